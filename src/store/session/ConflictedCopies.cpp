// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConflictedCopies.h"

#include "Errors.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// A file name as its stem and its extension, the dot included; a name that starts with its only
// dot has no extension.
struct NameParts {
    std::string_view stem;
    std::string_view extension;
};

NameParts SplitName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return {name, {}};
    return {name.substr(0, dot), name.substr(dot)};
}

// Takes count digits from the front of text.
bool TakeDigits(std::string_view& text, std::size_t count) {
    if (text.size() < count ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    text.remove_prefix(count);
    return true;
}

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What Syncthing puts between stem and extension: ".sync-conflict-YYYYMMDD-HHMMSS-DEVICE", the
// device a short ID; older versions left it out.
bool IsSyncthingMark(std::string_view mark) {
    constexpr std::string_view Start = ".sync-conflict-";
    if (!mark.starts_with(Start))
        return false;
    mark.remove_prefix(Start.size());
    if (!TakeDigits(mark, 8) || !mark.starts_with('-'))
        return false;
    mark.remove_prefix(1);
    if (!TakeDigits(mark, 6))
        return false;
    if (mark.empty())
        return true;
    return mark.size() > 1 && mark[0] == '-' &&
           std::all_of(mark.begin() + 1, mark.end(), IsAsciiAlnum);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view lower) {
    const auto found =
        std::search(text.begin(), text.end(), lower.begin(), lower.end(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
    return found != text.end();
}

// What the others put there: " (conflicted copy DATE TIME)", " (HOST's conflicted copy DATE)"
// and the like.
bool IsConflictedCopyMark(std::string_view mark) {
    return mark.starts_with(" (") && mark.ends_with(')') &&
           ContainsIgnoringCase(mark.substr(2, mark.size() - 3), "conflicted copy");
}

} // namespace

bool IsConflictedCopy(std::string_view fileName, std::string_view databaseName) {
    const NameParts database = SplitName(databaseName);
    if (fileName.size() <= databaseName.size() || !fileName.starts_with(database.stem) ||
        !fileName.ends_with(database.extension))
        return false;
    const std::string_view mark = fileName.substr(
        database.stem.size(), fileName.size() - database.stem.size() - database.extension.size());
    return IsSyncthingMark(mark) || IsConflictedCopyMark(mark);
}

std::vector<std::string> ConflictedCopies(const std::string& databasePath) {
    namespace fs = std::filesystem;
    const fs::path database(databasePath);
    const fs::path folder = database.has_parent_path() ? database.parent_path() : ".";
    const std::string databaseName = database.filename().string();
    std::vector<std::string> copies;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        std::error_code unreadable; // a link to nowhere is no copy
        if (IsConflictedCopy(name, databaseName) && entries->is_regular_file(unreadable))
            copies.push_back((folder / name).string());
    }
    if (error) {
        InOutError failure(error.value());
        failure.setFile(folder.string());
        throw failure;
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}
