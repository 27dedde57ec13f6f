// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusBarPanel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

StatusBarPanel::StatusBarPanel(const QString& role, int minimumWidth, bool elides, QWidget* parent)
    : QLabel(parent), minimumWidth_(minimumWidth), elides_(elides) {
    setAlignment(Qt::AlignCenter);
    // No accessible name: a label's name is then its text, which is what the panel shows.
    setAccessibleDescription(role);
}

QSize StatusBarPanel::sizeHint() const {
    // A few pixels either side, as the toolkit's own panels leave.
    const int needed = fontMetrics().horizontalAdvance(text()) + 2 * (margin() + frameWidth() + 4);
    return {std::max(minimumWidth_, needed), QLabel::sizeHint().height()};
}

QSize StatusBarPanel::minimumSizeHint() const {
    if (!elides_)
        return sizeHint();
    return {minimumWidth_, QLabel::minimumSizeHint().height()};
}

QRect StatusBarPanel::textRoom() const {
    return contentsRect().adjusted(margin(), 0, -margin(), 0);
}

QString StatusBarPanel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, textRoom().width());
}

void StatusBarPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRoom(), static_cast<int>(alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}
