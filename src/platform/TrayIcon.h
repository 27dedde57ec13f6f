// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;
class QWidget;

// The main window's icon in the notification area. Minimising the window hides it there when
// MinimizeToTray is set. Where the desktop has no notification area, minimising stays an
// ordinary minimise and HideToTray minimises, so the window can never be lost.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(QWidget* window);
    ~TrayIcon() override;

    QString Hint;
    QIcon Icon;
    bool MinimizeToTray = false;

    bool IconVisible() const { return iconVisible_; }
    void setIconVisible(bool visible);
    void HideToTray();
    void RestoreFromTray();
    // The menu that a right click on the icon opens.
    void setMenu(QMenu* menu);

    static bool available();

signals:
    // A left click on the icon.
    void OnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QSystemTrayIcon* icon_;
    bool iconVisible_ = false;
};
