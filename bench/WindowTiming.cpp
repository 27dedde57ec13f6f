// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "NoteGenerator.h"
#include "SearchDialog.h"
#include "TestWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Lets the window handle what is pending and paint itself, as it would on screen.
void Settle(TestWindow& w) {
    QCoreApplication::processEvents();
    w->grab();
}

// Milliseconds that step takes until the window has settled.
template <class Step> double Time(TestWindow& form, Step step) {
    QElapsedTimer timer;
    timer.start();
    step();
    Settle(form);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Answers every dialog at once, as a user who knows what to pick: the next file name, a PDF
// file for printing, Yes to every question; a print's progress stops after stopAfter pages.
struct ScriptedDialogs : Dialogs {
    QString fileName;
    QString pdf;
    int stopAfter = 0;
    double firstPage = 0;
    QElapsedTimer clock;

    void showError(QWidget*, const QString& text, const QString& detail) override {
        std::printf("error: %s %s\n", qPrintable(text), qPrintable(detail));
    }
    void showFault(QWidget*, const QString& text) override {
        std::printf("fault: %s\n", qPrintable(text));
    }
    bool showMessage(QWidget*, MessageKind, const QString&, const QString&) override {
        return true;
    }
    int ask(QWidget*, const Question&) override { return 0; }
    bool runFileDialog(QWidget*, FileDialog& dialog) override {
        dialog.fileName = fileName;
        return true;
    }
    bool runPrintDialog(QWidget*, QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        clock.start();
        return true;
    }
    // Laying out goes on to the end; printing stops after stopAfter pages.
    std::unique_ptr<Progress> showProgress(QWidget*, const QString&, int maximum) override {
        struct Pages : Progress {
            ScriptedDialogs& dialogs;
            bool printing;
            Pages(ScriptedDialogs& d, bool p) : dialogs(d), printing(p) {}
            bool setValue(int value) override {
                if (!printing)
                    return true;
                if (value == 1)
                    dialogs.firstPage = static_cast<double>(dialogs.clock.nsecsElapsed()) / 1e6;
                return dialogs.stopAfter == 0 || value < dialogs.stopAfter;
            }
        };
        return std::make_unique<Pages>(*this, maximum > 0);
    }
    bool runColorDialog(QWidget*, QColor&) override { return false; }
    bool runFontDialog(QWidget*, FontDialog&) override { return false; }
};

double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Report(const char* what, double ms, TestWindow& form) {
    std::printf("%-44s %9.1f ms   %s\n", what, ms,
                qPrintable(form.panelText(1) + " | " +
                           form.viewer()->toPlainText().left(30).replace('\n', ' ')));
}

} // namespace

// jotwell_window_timing [NOTES [PAGES]]: opens the main window, headless, on a generated
// "default.jw" of NOTES notes (a million unless given) in a temporary folder, and prints how long
// each step that a user waits for takes: the start up to the first note painted, scrolling the
// title list, clicking a title, going to the end of the list and back with the keyboard; then
// the long commands: open, save, a search that finds nothing, export, and a print to a PDF file
// stopped after PAGES pages (20 unless given; 0 prints it whole), with the peak memory.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int notes = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    WriteGeneratedDatabase("default.jw", notes);

    ScriptedDialogs dialogs;
    QElapsedTimer timer;
    timer.start();
    FakeDialogs unused;
    FakeShellOpener shell;
    TestWindow form(unused, shell,
                    {.dialogs = &dialogs, .show = TestWindow::Options::Show::Hidden});
    const double created = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    form->show();
    Settle(form);
    Report("start: create (loads the database)", created, form);
    Report("start: up to the first note painted", static_cast<double>(timer.nsecsElapsed()) / 1e6,
           form);

    QListView* list = form.titleList();
    QScrollBar* scroll = list->verticalScrollBar();
    double slowest = 0;
    for (int page = 1; page <= 50; ++page)
        slowest = std::max(
            slowest, Time(form, [&] { scroll->setValue(scroll->value() + scroll->pageStep()); }));
    Report("scroll a page down, slowest of 50", slowest, form);
    Report("scroll to the middle of the list",
           Time(form, [&] { scroll->setValue(scroll->maximum() / 2); }), form);

    auto click = [&](int visibleRow) {
        const int row = list->indexAt(QPoint(5, 5)).row() + visibleRow;
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    };
    Report("click a title", Time(form, [&] { click(3); }), form);
    Report("click another title", Time(form, [&] { click(1); }), form);
    Report("key End: the last title", Time(form, [&] { QTest::keyClick(list, Qt::Key_End); }),
           form);
    Report("key Up", Time(form, [&] { QTest::keyClick(list, Qt::Key_Up); }), form);
    Report("key Home: the first title", Time(form, [&] { QTest::keyClick(list, Qt::Key_Home); }),
           form);
    Report("key Page Down", Time(form, [&] { QTest::keyClick(list, Qt::Key_PageDown); }), form);

    // The long commands: each freezes the window for as long as it takes.
    std::printf("peak memory before the long commands        %9.1f MB\n", PeakMegabytes());
    dialogs.fileName = folder.filePath("default.jw");
    Report("open the database again", Time(form, [&] { form.button("ToolbarButton975")->click(); }),
           form);
    dialogs.fileName = folder.filePath("saved.jw");
    Report("save it under another name",
           Time(form, [&] { form.button("ToolbarButton974")->click(); }), form);
    Report(
        "search, found nowhere",
        Time(form,
             [&] {
                 SearchDialog& search = form.searchDialog();
                 form.in<QLineEdit>(search, "Edit1")->setText(QString::fromLatin1(NeedleNowhere));
                 QTimer::singleShot(0, &search, &QDialog::accept);
                 form.button("ToolbarButton9710")->click();
             }),
        form);
    Report("export", Time(form, [&] { form.button("ToolbarButton9712")->click(); }), form);
    dialogs.pdf = folder.filePath("printed.pdf");
    dialogs.stopAfter = argc > 2 ? std::atoi(argv[2]) : 20;
    const double printed = Time(form, [&] { form.button("ToolbarButton971")->click(); });
    Report("print: up to the first page handed over", dialogs.firstPage, form);
    std::printf("print: %d pages, then stopped             %9.1f ms\n", dialogs.stopAfter, printed);
    std::printf("peak memory after printing                  %9.1f MB\n", PeakMegabytes());
    return 0;
}
