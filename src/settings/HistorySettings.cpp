// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistorySettings.h"

#include "Errors.h"
#include "TextFile.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// Takes spaces, tabs and carriage returns off both ends, so lines ending in "\r\n" read like plain
// ones. The result is a view into text and lives no longer than it.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A whole number from 1 to most, or none.
std::optional<std::int64_t> Count(std::string_view text, std::int64_t most) {
    std::int64_t value = 0;
    // The end check refuses "90 days", where parsing stops at the space; a number too big for 64
    // bits comes back as an error. A leading "+" is refused as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > most)
        return std::nullopt;
    return value;
}

} // namespace

// Lines are taken in order, so the last valid one for a key wins; a refused value leaves what an
// earlier line or the default gave.
HistoryLimits ReadHistoryLimits(std::string_view bytes) {
    HistoryLimits limits;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = bytes.substr(0, end);
        // A last line without "\n" is taken whole, and bytes must then become empty or the loop
        // would not end.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        if (key == "history-days") {
            if (const auto days = Count(value, 100 * 365))
                limits.days = static_cast<int>(*days);
        } else if (key == "history-megabytes") {
            // The cap keeps the shift in range: 2^20 megabytes are 2^40 bytes, and 64 become
            // 67108864.
            if (const auto megabytes = Count(value, std::int64_t{1} << 20))
                limits.bytes = *megabytes << 20;
        }
    }
    return limits;
}

std::string HistorySettingsFile(const char* configHome, const char* home) {
    // A relative, empty or unset folder is passed over, so the result never depends on the current
    // directory.
    if (configHome && configHome[0] == '/')
        return std::string(configHome) + "/jotwell/jotwell.conf";
    if (home && home[0] == '/')
        return std::string(home) + "/.config/jotwell/jotwell.conf";
    return {};
}

HistoryLimits LoadHistoryLimits() {
    const std::string file =
        HistorySettingsFile(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    std::string bytes;
    try {
        if (!file.empty() && IsRegularFile(file))
            ReadFileBytes(file, bytes);
    } catch (const PlatformError&) {
        return {}; // a file that cannot be read leaves the defaults
    }
    return ReadHistoryLimits(bytes);
}
