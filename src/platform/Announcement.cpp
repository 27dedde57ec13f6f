// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMainWindow>
#include <QStatusBar>

namespace {

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    // No description: Orca would read it after every message.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return {};
        return static_cast<Announcement*>(widget())->words();
    }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("Announcement"))
        return new AnnouncementAccessible(static_cast<Announcement*>(object));
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(MakeAccessible), true);
    setObjectName(QStringLiteral("Announcement"));
    hide();
}

Announcement& Announcement::of(QMainWindow& window) {
    QStatusBar* bar = window.statusBar();
    if (auto* announcement = bar->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly))
        return *announcement;
    return *new Announcement(bar);
}

// Told as shown though it stays hidden: a reader hears each message, the same one again too,
// and nothing shows on the screen.
void Announcement::say(const QString& words) {
    words_ = words;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
