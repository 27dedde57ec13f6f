// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NoteViews.h"

#include <array>
#include <string>

// Remembers what the store last wrote into each view.
struct FakeViews : NoteViews {
    std::string viewer, titleEditor, bodyEditor;
    std::array<std::string, 3> status;
    TextEncoding encoding = TextEncoding::Utf8;
    // Counts each call of a text setter, even one that writes the same text again; setTextEncoding
    // leaves it alone.
    int writes = 0;

    void setViewerText(std::string_view text) override { viewer = text, ++writes; }
    void setTitleEditorText(std::string_view text) override { titleEditor = text, ++writes; }
    void setBodyEditorText(std::string_view text) override { bodyEditor = text, ++writes; }
    void setStatusText(int panel, std::string_view text) override {
        // Panels run from 0 to 2; at() throws std::out_of_range for any other number, a negative
        // one included, instead of writing outside the array.
        status.at(panel) = text;
        ++writes;
    }
    void setTextEncoding(TextEncoding told) override { encoding = told; }
};
