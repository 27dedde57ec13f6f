// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A status bar panel: its text centred, at least `minimumWidth` wide and wider as its text needs.
// Where the bar has no room for the whole text it shows the middle elided when `elides`, and is
// never narrower than its text otherwise. Assistive tools read the whole text as the panel's name
// and `role` as its description.
class StatusBarPanel : public QLabel {
    Q_OBJECT

public:
    StatusBarPanel(const QString& role, int minimumWidth, bool elides, QWidget* parent = nullptr);

    // The text as drawn in the room the panel has.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRoom() const;

    int minimumWidth_;
    bool elides_;
};
