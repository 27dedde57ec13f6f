#include "Dialogs.h"
#include "NoteGenerator.h"
#include "Unit1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Lets the window handle what is pending and paint itself, as it would on screen.
void Settle(TForm1& form) {
    QCoreApplication::processEvents();
    form.grab();
}

// Milliseconds that step takes until the window has settled.
template <class Step> double Time(TForm1& form, Step step) {
    QElapsedTimer timer;
    timer.start();
    step();
    Settle(form);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void Report(const char* what, double ms, TForm1& form) {
    std::printf("%-44s %9.1f ms   %s\n", what, ms,
                qPrintable(form.StatusPanel[1]->text() + " | " +
                           form.Memo1->toPlainText().left(30).replace('\n', ' ')));
}

} // namespace

// jotwell_window_timing [NOTES]: opens the main window, headless, on a generated "default.jw"
// of NOTES notes (a million unless given) in a temporary folder, and prints how long each step
// that a user waits for takes: the start up to the first note painted, scrolling the title
// list, clicking a title, going to the end of the list and back with the keyboard.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int notes = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    WriteGeneratedDatabase("default.jw", notes);

    QtDialogs dialogs;
    QElapsedTimer timer;
    timer.start();
    TForm1 form(dialogs);
    const double created = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    form.show();
    Settle(form);
    Report("start: create (loads the database)", created, form);
    Report("start: up to the first note painted", static_cast<double>(timer.nsecsElapsed()) / 1e6,
           form);

    QScrollBar* scroll = form.ListBox2->verticalScrollBar();
    double slowest = 0;
    for (int page = 1; page <= 50; ++page)
        slowest = std::max(
            slowest, Time(form, [&] { scroll->setValue(scroll->value() + scroll->pageStep()); }));
    Report("scroll a page down, slowest of 50", slowest, form);
    Report("scroll to the middle of the list",
           Time(form, [&] { scroll->setValue(scroll->maximum() / 2); }), form);

    auto click = [&](int visibleRow) {
        const int row = form.ListBox2->indexAt(QPoint(5, 5)).row() + visibleRow;
        const QRect rect = form.ListBox2->visualRect(form.ListBox2->model()->index(row, 0));
        QTest::mouseClick(form.ListBox2->viewport(), Qt::LeftButton, {}, rect.center());
    };
    Report("click a title", Time(form, [&] { click(3); }), form);
    Report("click another title", Time(form, [&] { click(1); }), form);
    Report("key End: the last title",
           Time(form, [&] { QTest::keyClick(form.ListBox2, Qt::Key_End); }), form);
    Report("key Up", Time(form, [&] { QTest::keyClick(form.ListBox2, Qt::Key_Up); }), form);
    Report("key Home: the first title",
           Time(form, [&] { QTest::keyClick(form.ListBox2, Qt::Key_Home); }), form);
    Report("key Page Down", Time(form, [&] { QTest::keyClick(form.ListBox2, Qt::Key_PageDown); }),
           form);
    return 0;
}
