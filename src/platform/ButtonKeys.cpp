#include "ButtonKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcut>

namespace {

class EnabledFollower : public QObject {
public:
    EnabledFollower(QAbstractButton& button, QObject& follower)
        : QObject(&follower), button_(button), follower_(follower) {
        button.installEventFilter(this);
        update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &button_ && event->type() == QEvent::EnabledChange)
            update();
        return false;
    }

private:
    void update() { follower_.setProperty("enabled", button_.isEnabled()); }

    QAbstractButton& button_;
    QObject& follower_;
};

} // namespace

QShortcut* AddButtonKey(QAbstractButton& button, const QKeySequence& key, QWidget& scope,
                        Qt::ShortcutContext context) {
    auto* shortcut = new QShortcut(key, &scope);
    shortcut->setContext(context);
    QObject::connect(shortcut, &QShortcut::activated, &button, &QAbstractButton::click);
    FollowEnabled(button, *shortcut);
    return shortcut;
}

void FollowEnabled(QAbstractButton& button, QObject& follower) {
    new EnabledFollower(button, follower);
}
