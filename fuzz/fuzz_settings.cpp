// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a settings file; settings read whole are written and read back the same.
#include "Check.h"
#include "Errors.h"
#include "IntegerText.h"
#include "SettingsFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Settings settings;
    try {
        ReadSettings({reinterpret_cast<const char*>(data), size}, settings);
    } catch (const ConvertError&) {
        return 0;
    }
    std::string file;
    for (const std::string& line : SettingsLines(settings))
        file += line + "\r\n";
    Settings again;
    ReadSettings(file, again);
    Check(again == settings, "the settings written read back otherwise");
    return 0;
}
