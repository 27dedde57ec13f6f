// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "AtomicFile.h"
#include "IntegerText.h"

namespace {

constexpr int FaceNameLimit = 31;

// A byte that continues a character of the locale's (UTF-8) encoding rather than starting one.
bool ContinuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

} // namespace

void SetFontName(Look& look, std::string_view name) {
    if (name.empty())
        return;
    std::size_t end = 0;
    int characters = 0;
    for (; end < name.size(); ++end) {
        // The first byte of the 32nd character stops the loop, with end at that byte. Counting
        // characters and not bytes lets 31 two-byte letters keep all their 62 bytes, and no
        // character is split.
        if (!ContinuesCharacter(name[end]) && ++characters > FaceNameLimit)
            break;
    }
    look.fontName = name.substr(0, end);
}

std::string SettingsPath(const std::string& directory) {
    return directory + "jotwell.dat";
}

void ReadSettings(std::string_view bytes, Settings& settings, const std::string& source) {
    const std::vector<std::string_view> lines = SplitTextLines(bytes);
    std::size_t next = 0;
    auto readLine = [&] {
        // next moves on even past the last line, so it is the one-based number of the line just
        // asked for, which the error detail below relies on.
        const std::size_t at = next++;
        return at < lines.size() ? lines[at] : std::string_view();
    };
    try {
        // Empty content runs no block and leaves settings alone. Once a block has begun all its
        // ten lines are asked for, so content that ends before a font size throws, as StrToInt
        // refuses an empty text.
        while (next < lines.size()) {
            // This order, the list's four lines, the editor's four, then the two flags, must stay
            // the one SettingsLines writes.
            for (Look* look : {&settings.list, &settings.editor}) {
                look->color = StringToColor(readLine());
                look->fontColor = StringToColor(readLine());
                SetFontName(*look, readLine());
                look->fontSize = StrToInt(readLine());
            }
            if (readLine() == "1")
                settings.minimizeOnStartup = true;
            if (readLine() == "1")
                settings.saveOnExit = true;
        }
    } catch (ConvertError& error) {
        // The line just read.
        error.setDetail(
            std::vector<Message>{{MessageId::SettingsLine, {source, std::to_string(next)}}});
        throw;
    }
}

// An empty font name still takes a line of its own; leaving it out would shift the lines after it
// into the wrong fields. ReadSettings passes over such a line and keeps the name it had.
std::vector<std::string> SettingsLines(const Settings& settings) {
    std::vector<std::string> lines;
    for (const Look* look : {&settings.list, &settings.editor}) {
        lines.push_back(std::to_string(look->color));
        lines.push_back(std::to_string(look->fontColor));
        lines.push_back(look->fontName);
        lines.push_back(std::to_string(look->fontSize));
    }
    lines.push_back(settings.minimizeOnStartup ? "1" : "0");
    lines.push_back(settings.saveOnExit ? "1" : "0");
    return lines;
}

bool LoadSettings(const std::string& directory, Settings& settings) {
    const std::string path = SettingsPath(directory);
    if (!IsRegularFile(path))
        return false;
    std::string bytes;
    ReadFileBytes(path, bytes);
    ReadSettings(bytes, settings, path);
    return true;
}

void SaveSettings(const std::string& directory, const Settings& settings, FileOps& ops) {
    const std::vector<std::string> lines = SettingsLines(settings);
    WriteFileAtomically(
        SettingsPath(directory),
        [&](TextFileWriter& writer) {
            // Runs before WriteFileAtomically returns, so holding lines by reference is sound. An
            // exception here makes it discard the new content.
            for (const std::string& line : lines)
                writer.writeLine(line);
        },
        ops);
}
