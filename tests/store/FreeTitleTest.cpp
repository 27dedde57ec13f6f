// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreeTitle.h"
#include "FakeViews.h"
#include "NoteStore.h"

#include <gtest/gtest.h>

// Fills a store with four notes, then checks that a taken title gets a number from 2 up and an
// unused one comes back unchanged.
TEST(FreeTitle, TheFirstNumberThatNoNoteHasIsAdded) {
    FakeViews views;
    NoteStore store(views, MakeLocaleCollator());
    // The lower-case title takes number 2 despite its case, so 3, the gap before 4, is the first
    // free.
    for (const char* title : {"Plan (1/2/24)", "plan (1/2/24) 2", "Plan (1/2/24) 4", "Other"})
        store.AddNote(title, "body");
    const struct {
        const char* wanted;
        const char* free;
    } cases[] = {
        {"Plan (1/2/24)", "Plan (1/2/24) 3"},
        {"Other", "Other 2"},
        {"New one", "New one"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FreeTitle(store, c.wanted), c.free) << c.wanted;
}
