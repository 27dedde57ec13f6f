// SPDX-License-Identifier: GPL-3.0-or-later
// Loads any bytes as a database, saves the notes and loads them again: every line read must come
// back the same, in the same encoding, and the title list must hold the titles in order.
#include "Check.h"
#include "Database.h"
#include "FakeViews.h"
#include "RecordLine.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A folder of this process's own in the temporary folder, which fuzz/run makes in memory
// (every save makes its file reach the disk) and removes afterwards.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("jotwell-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::vector<std::string> Records(const NoteStore& store) {
    std::vector<std::string> lines;
    for (int i = 0; i < store.records().count(); ++i)
        lines.emplace_back(store.records()[i]);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string in = (Folder() / "in.jw").string();
    const std::string out = (Folder() / "out.jw").string();
    std::ofstream(in, std::ios::binary | std::ios::trunc) << input;

    // Made once: a collator takes longer to make than most inputs to load.
    static FakeViews views;
    static NoteStore store{views, MakeCollator("")};
    static NoteStore again{views, MakeCollator("")};
    static const std::unique_ptr<Collator> collator = MakeCollator("");
    LoadDatabase(store, in);
    std::vector<std::string> expected;
    for (std::string_view line : SplitTextLines(input))
        expected.emplace_back(line);
    const std::vector<std::string> read = Records(store);
    Check(read == expected, "the records are not the file's lines");
    std::string text;
    for (const std::string& line : read)
        text += line + "\n";
    Check(store.encoding() == EncodingOf(text), "the encoding is not that of the lines read");
    Check(store.titles().count() == store.records().count(), "a title is missing");
    for (int i = 1; i < store.titles().count(); ++i)
        Check(collator->compare(store.titles()[i - 1], store.titles()[i]) <= 0,
              "the titles are out of order");

    std::filesystem::remove(out);
    SaveDatabase(store, out);
    std::string written;
    for (const std::string& line : read)
        written += line + "\r\n";
    std::ifstream saved(out, std::ios::binary);
    Check(std::string(std::istreambuf_iterator<char>(saved), {}) == written,
          "the file saved is not the lines read");

    LoadDatabase(again, out);
    Check(Records(again) == read, "the notes saved do not load the same");
    Check(again.encoding() == store.encoding(), "the notes saved load in another encoding");
    return 0;
}
