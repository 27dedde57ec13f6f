// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ColorValue.h"
#include "TextFile.h"

#include <string>
#include <string_view>
#include <vector>

// One half of the look: the title list's, or the note editors'.
struct Look {
    TColor color = clWindow; // background
    TColor fontColor = clWindowText;
    std::string fontName = "MS Sans Serif";
    int fontSize = 8; // points

    bool operator==(const Look&) const = default;
};

// The look and the two start/stop options, as the settings dialog holds them.
struct Settings {
    Look list;
    Look editor;
    bool minimizeOnStartup = false;
    bool saveOnExit = false;

    bool operator==(const Settings&) const = default;
};

// Gives the look's font a face name as a font keeps one: its first 31 characters. An empty
// name changes nothing.
void SetFontName(Look& look, std::string_view name);

// The settings file in a folder given with its trailing "/".
std::string SettingsPath(const std::string& directory);

// Reads settings file content into settings, in blocks of ten lines until the content ends; a
// line missing from the last block reads as empty. Each line takes effect as soon as it is
// read, so a ConvertError leaves the earlier lines in settings. A flag line of "1" ticks its
// option; nothing unticks one. A ConvertError's detail names source and the line.
void ReadSettings(std::string_view bytes, Settings& settings,
                  const std::string& source = "jotwell.dat");

// The ten lines of the settings file.
std::vector<std::string> SettingsLines(const Settings& settings);

// Reads the settings file of directory into settings; false, with nothing changed, when there
// is no such file. Throws InOutError or ConvertError.
bool LoadSettings(const std::string& directory, Settings& settings);

// Writes the settings file of directory whole; a failure leaves the previous file as it was.
void SaveSettings(const std::string& directory, const Settings& settings,
                  FileOps& ops = SystemFileOps());
