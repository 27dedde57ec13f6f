// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "LinkedDatabase.h"
#include "SearchDialog.h"
#include "TestWindow.h"
#include "TimingReport.h"
#include "TitleFilter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Words of the generated notes, typed into the filter one key at a time.
const char* const Typed[] = {"garden plan", "weekly report", "milk", "doctor", "coffee"};

} // namespace

// jotwell_find_timing DATABASE: opens the main window, headless, on DATABASE and times finding.
// The filter: each key of a few words typed into it, from the key to the filtered list painted
// (a key that leaves the text as the search takes it, a blank at the end, changes nothing and
// takes no time). F3: each step through the matches of a search, to the note painted. Prints
// the 95th percentile, the median and the slowest of each, one figure a line.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATABASE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QTemporaryDir folder;
    if (!StartBesideDatabase(folder, argv[1]))
        return 1;

    QtDialogs dialogs;
    FakeDialogs unused;
    FakeShellOpener shell;
    TestWindow form(unused, shell, {.dialogs = &dialogs, .show = TestWindow::Options::Show::Shown});
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&form.window());
    std::printf("notes %d\n", form.store().records().count());
    QListView* list = form.titleList();
    QLineEdit* filterEdit = form.filterField();
    QPlainTextEdit* viewer = form.viewer();

    QTest::keyClick(list, Qt::Key_L, Qt::ControlModifier);
    auto* filter = filterEdit->findChild<TitleFilter*>();
    bool shown = false;
    QObject::connect(filter, &TitleFilter::shown, [&] { shown = true; });
    std::vector<double> keys;
    for (const char* word : Typed) {
        filterEdit->selectAll();
        for (const char* key = word; *key; ++key) {
            const std::string before = filter->needle();
            shown = false;
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(filterEdit, *key);
            if (filter->needle() != before) {
                while (!shown)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                list->viewport()->repaint();
            }
            keys.push_back(Milliseconds(clock));
        }
    }
    std::printf("rows-shown %d\n", list->model()->rowCount());
    Report("filter", keys);
    QTest::keyClick(filterEdit, Qt::Key_Escape);

    SearchDialog& search = form.searchDialog();
    QTimer::singleShot(0, &search, [&] {
        form.in<QLineEdit>(search, "Edit1")->setText(QStringLiteral("garden"));
        form.in<QToolButton>(search, "SpeedButton1")->click();
    });
    form.button("ToolbarButton9710")->click();
    std::vector<double> steps;
    for (int step = 0; step < 40; ++step) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(list, Qt::Key_F3, step % 4 == 3 ? Qt::ShiftModifier : Qt::NoModifier);
        list->viewport()->repaint();
        viewer->viewport()->repaint();
        steps.push_back(Milliseconds(clock));
    }
    Report("f3", steps);
    return 0;
}
