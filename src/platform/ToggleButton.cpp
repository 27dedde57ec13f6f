// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToggleButton.h"

#include <QAccessibleWidget>

namespace {

// Gives a ToggleButton its own accessible object in place of Qt's. The first button made installs
// the factory, which leaves objects of other classes to Qt. The accessible object stores no state:
// it reads the button when asked and its actions work on the button, so the two can't disagree.
class ToggleButtonAccessible : public QAccessibleWidget {
public:
    explicit ToggleButtonAccessible(ToggleButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = state.pressed = button()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction())
            button()->click();
        else if (name == toggleAction())
            button()->toggle();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    ToggleButton* button() const { return static_cast<ToggleButton*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    // The cast decides, not the class name, so subclasses are taken too.
    if (auto* button = qobject_cast<ToggleButton*>(object))
        return new ToggleButtonAccessible(button);
    return nullptr;
}

} // namespace

ToggleButton::ToggleButton(QWidget* parent) : QToolButton(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
    // Without this, click() and toggle() would leave the button unchecked.
    setCheckable(true);
}
