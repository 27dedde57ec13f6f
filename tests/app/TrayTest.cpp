// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "SettingsDialog.h"
#include "TestWindow.h"
#include "TrayIcon.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTest>
#include <QToolButton>

#include <memory>

// The notification area and always on top, on a real X display with a window manager and a
// notification area of their own.
class TrayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BaseFolder> base;
    FakeDialogs dialogs;
    FakeShellOpener shell;

    // The main window; "Minimize on startup" ticked as asked.
    std::unique_ptr<TestWindow> start(bool minimizeOnStartup = false) {
        TestWindow::Options options;
        options.show = TestWindow::Options::Show::Hidden;
        auto form = std::make_unique<TestWindow>(dialogs, shell, std::move(options));
        minimizeOnStartupBox(*form)->setChecked(minimizeOnStartup);
        form->window().show();
        if (!QTest::qWaitForWindowExposed(&form->window()))
            qWarning("the window was not exposed");
        return form;
    }
    static QCheckBox* minimizeOnStartupBox(TestWindow& form) {
        return form.in<QCheckBox>(form.settingsDialog(), "CheckBox1");
    }
    static QString run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }
    // The mapped native windows that now stand for the main window (a changed on-top flag
    // gives it a new one).
    static QStringList shownWindows(const QWidget& window) {
        return run("xdotool", {"search", "--onlyvisible", "--name",
                               QRegularExpression::escape(window.windowTitle())})
            .split('\n', Qt::SkipEmptyParts);
    }
    // Asks the window manager.
    static bool keptAbove(const QWidget& window) {
        for (const QString& id : shownWindows(window)) {
            if (run("xprop", {"-id", id, "_NET_WM_STATE"}).contains("_NET_WM_STATE_ABOVE"))
                return true;
        }
        return false;
    }

    // Minimises the window as the user does, through the window manager; true once it is gone
    // from view. Asked again until then: the window's own late activation may undo a minimise.
    static bool minimised(const QWidget& window) {
        for (const QString& id : shownWindows(window))
            run("xdotool", {"windowminimize", id});
        QTest::qWait(200);
        return window.isMinimized() || !window.isVisible();
    }

    // The icon's own window, which the notification area holds: named after the application
    // and, unlike Qt's hidden helper windows of the same name, with a window class.
    static QString trayIconWindow() {
        const QString name = QCoreApplication::applicationName();
        const QRegularExpression iconLine("^\\s*(0x[0-9a-f]+) \"" + name + "\": \\(\"" + name);
        for (const QString& line : run("xwininfo", {"-root", "-tree"}).split('\n')) {
            const QRegularExpressionMatch match = iconLine.match(line);
            if (match.hasMatch())
                return match.captured(1);
        }
        return {};
    }

private slots:
    void initTestCase() {
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
    }
    void init() {
        base = std::make_unique<BaseFolder>();
        dialogs = FakeDialogs{};
    }
    void cleanup() { base.reset(); }

    void minimisingHidesInTheTrayAndAClickBringsItBack() {
        auto form = start();
        auto* icon = form->window().findChild<QSystemTrayIcon*>();
        QVERIFY(icon);
        QVERIFY(!icon->isVisible());

        QTRY_VERIFY(minimised(form->window()));
        QTRY_VERIFY(!form->window().isVisible());
        QTRY_VERIFY(shownWindows(form->window()).isEmpty());
        QVERIFY(form->trayIcon().IconVisible());
        QVERIFY(icon->isVisible());
        QCOMPARE(icon->toolTip(), QString("Jotwell"));

        // A real left click on the icon, in the window that the notification area holds for it
        // (QSystemTrayIcon::geometry() does not know where that is on X11).
        QString iconWindow;
        QTRY_VERIFY(!(iconWindow = trayIconWindow()).isEmpty());
        run("xdotool", {"mousemove", "--window", iconWindow, "8", "8", "click", "1"});
        QTRY_VERIFY(form->window().isVisible());
        QTRY_VERIFY(!shownWindows(form->window()).isEmpty());
        QVERIFY(!form->window().isMinimized());
        QVERIFY(!icon->isVisible());
        QVERIFY(!form->trayIcon().IconVisible());
    }

    // A right click on the icon opens its menu; "New note" brings the window back on a new
    // note's edit page, ready to type.
    void theIconsMenuOffersTheWaysIn() {
        auto form = start();
        auto* icon = form->window().findChild<QSystemTrayIcon*>();
        QTRY_VERIFY(minimised(form->window()));
        QTRY_VERIFY(icon->isVisible());
        QMenu* menu = icon->contextMenu();
        QVERIFY(menu);
        QStringList offered;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                offered << action->text();
        QCOMPARE(offered, (QStringList{"New note", "Search...", "Show Jotwell", "Exit"}));

        QString iconWindow;
        QTRY_VERIFY(!(iconWindow = trayIconWindow()).isEmpty());
        run("xdotool", {"mousemove", "--window", iconWindow, "8", "8", "click", "3"});
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        menu->actions().front()->trigger();
        QTRY_VERIFY(form->window().isVisible());
        QVERIFY(!form->window().isMinimized());
        QVERIFY(!icon->isVisible());
        QVERIFY(form->editPage().isVisible());
        QTRY_VERIFY(form->titleEditor()->hasFocus());
    }

    void onTopFollowsTheToggleAndKeepsThePlace() {
        auto form = start();
        form->window().move(100, 120);
        QTRY_COMPARE(form->window().pos(), QPoint(100, 120));
        const QRect before = form->window().frameGeometry();
        QVERIFY(!keptAbove(form->window()));

        form->button("ToolbarButton978")->click();
        QVERIFY(form->button("ToolbarButton978")->isChecked());
        QTRY_VERIFY(keptAbove(form->window()));
        QTRY_COMPARE(form->window().frameGeometry(), before);

        form->button("ToolbarButton978")->click();
        QVERIFY(!form->button("ToolbarButton978")->isChecked());
        QTRY_VERIFY(!keptAbove(form->window()));
        QTRY_COMPARE(form->window().frameGeometry(), before);
        QVERIFY(form->window().isVisible());
    }

    void onTopSurvivesHidingInTheTray() {
        auto form = start();
        form->button("ToolbarButton978")->click();
        QTRY_VERIFY(keptAbove(form->window()));
        QTRY_VERIFY(minimised(form->window()));
        QTRY_VERIFY(!form->window().isVisible());
        form->trayIcon().RestoreFromTray();
        QTRY_VERIFY(form->window().isVisible());
        QTRY_VERIFY(keptAbove(form->window()));
        QVERIFY(form->button("ToolbarButton978")->isChecked());
    }

    void startUpHideHappensOnceAndNeverAfterARestore() {
        auto form = start(true);
        QTRY_VERIFY(!form->window().isVisible());
        QVERIFY(form->window().startHidden());
        QVERIFY(form->trayIcon().IconVisible());
        QTRY_VERIFY(shownWindows(form->window()).isEmpty());

        emit form->trayIcon().OnClick();
        QTRY_VERIFY(!shownWindows(form->window()).isEmpty());
        form->window().repaint();
        QTest::qWait(300);
        QVERIFY(form->window().isVisible());
        QVERIFY(!form->trayIcon().IconVisible());
    }

    void aBoxTickedLaterHidesAtTheNextPaint() {
        auto form = start(false);
        form->window().repaint();
        QTest::qWait(100);
        QVERIFY(form->window().isVisible());
        QVERIFY(!form->window().startHidden());

        minimizeOnStartupBox(*form)->setChecked(true);
        form->window().update();
        QTRY_VERIFY(!form->window().isVisible());
        QVERIFY(form->window().startHidden());
        QVERIFY(form->trayIcon().IconVisible());
    }

    // Last: it takes the notification area away and starts a new one.
    void withoutANotificationAreaMinimisingStaysAMinimise() {
        auto form = start();
        QTRY_VERIFY(minimised(form->window()));
        QTRY_VERIFY(form->trayIcon().IconVisible());
        QTRY_VERIFY(!trayIconWindow().isEmpty());

        run("kill", {qEnvironmentVariable("JOTWELL_TRAYER_PID")});
        QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 15000);
        emit form->trayIcon().OnClick();
        QTRY_VERIFY(!shownWindows(form->window()).isEmpty());

        QTRY_VERIFY(minimised(form->window()));
        QTest::qWait(300);
        QVERIFY(form->window().isVisible());
        QVERIFY(!form->trayIcon().IconVisible());

        // The start-up hide only minimises.
        auto second = start(true);
        QTRY_VERIFY(second->window().isMinimized());
        QVERIFY(second->window().startHidden());
        QTest::qWait(300);
        QVERIFY(second->window().isVisible());
        QVERIFY(!second->trayIcon().IconVisible());

        // A new notification area takes the icon again while it is meant to be shown.
        form->trayIcon().setIconVisible(true);
        QProcess::startDetached("trayer", {"--edge", "top"});
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
        QTRY_VERIFY(!trayIconWindow().isEmpty());
    }
};

QTEST_MAIN(TrayTest)
#include "TrayTest.moc"
