// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TitleView.h"

// The title list's view as screen readers meet it: a table of one column. A list makes Orca
// fetch every row to count them before it says anything, which takes minutes at a million
// notes; a table tells its size at once. Only the rows a reader asks about are ever made.
class TitleListView : public TitleView {
    Q_OBJECT

public:
    explicit TitleListView(QWidget* parent = nullptr);

    // Tells screen readers the row the view is on as the focus, when the view has it, now
    // rather than after the focus came. Orca acts on the last focus it was told of and skips
    // the others: told again later, the row would be spoken after what came between.
    void tellCurrentRow();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool rowToTell_ = false;
};
