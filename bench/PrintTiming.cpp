// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"
#include "LinkedDatabase.h"
#include "TestWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

double Milliseconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Answers the print dialog with a PDF file and every question with Yes, and times the print
// from the moment the dialog is accepted: up to the printing box (the layout before it and the
// question) and up to the first page it is told of: the progress hears of a page once all its
// text has gone to the printer's painter, just before the printer starts the next. Printing stops
// after stopAfter pages (0: it goes on to the end).
struct PrintDialogs : Dialogs {
    QString pdf;
    int stopAfter = 0;
    QElapsedTimer clock;
    double countPass = -1;
    double firstPage = -1;
    int pages = 0;
    int questions = 0;

    void showError(QWidget*, const QString& text, const QString& detail) override {
        std::fprintf(stderr, "error: %s %s\n", qPrintable(text), qPrintable(detail));
    }
    void showFault(QWidget*, const QString& text) override {
        std::fprintf(stderr, "fault: %s\n", qPrintable(text));
    }
    bool showMessage(QWidget*, MessageKind, const QString&, const QString&) override {
        return true;
    }
    int ask(QWidget*, const Question&) override {
        ++questions;
        return 0;
    }
    bool runFileDialog(QWidget*, FileDialog&) override { return false; }
    bool runPrintDialog(QWidget*, QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        clock.start();
        return true;
    }
    std::unique_ptr<Progress> showProgress(QWidget*, const QString& text, int) override {
        struct Box : Progress {
            PrintDialogs& dialogs;
            bool printing;
            Box(PrintDialogs& d, bool p) : dialogs(d), printing(p) {}
            // Told once for every page finished.
            bool setValue(int) override {
                if (!printing)
                    return true;
                if (++dialogs.pages == 1)
                    dialogs.firstPage = Milliseconds(dialogs.clock);
                return dialogs.stopAfter == 0 || dialogs.pages < dialogs.stopAfter;
            }
        };
        const bool printing = text == QStringLiteral("Printing the notes...");
        if (printing)
            countPass = Milliseconds(clock);
        return std::make_unique<Box>(*this, printing);
    }
    bool runColorDialog(QWidget*, QColor&) override { return false; }
    bool runFontDialog(QWidget*, FontDialog&) override { return false; }
};

} // namespace

// jotwell_print_timing DATABASE [PAGES]: opens the main window, headless, on DATABASE (linked
// into a temporary folder) and prints the notes to a PDF file there through the print command,
// answering Yes to the question; the print is cancelled after PAGES pages (200 unless given; 0
// prints them all).
// Prints one figure a line: the milliseconds from the print dialog's acceptance to the printing
// box (the layout pass and the question) and to the first page handed to the printer, the pages
// printed, and the peak resident memory before and after printing and the ratio of the two.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATABASE [PAGES]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QTemporaryDir folder;
    if (!StartBesideDatabase(folder, argv[1]))
        return 1;

    PrintDialogs dialogs;
    dialogs.pdf = folder.filePath("printed.pdf");
    dialogs.stopAfter = argc > 2 ? std::atoi(argv[2]) : 200;
    FakeDialogs unused;
    FakeShellOpener shell;
    TestWindow form(unused, shell, {.dialogs = &dialogs, .show = TestWindow::Options::Show::Shown});
    QCoreApplication::processEvents();

    std::printf("notes %d\n", form.store().records().count());
    const double peakBefore = PeakMegabytes();
    std::printf("peak-rss-before-mb %.1f\n", peakBefore);
    form.button("ToolbarButton971")->click();
    std::printf("count-pass-ms %.1f\n", dialogs.countPass);
    std::printf("first-page-ms %.1f\n", dialogs.firstPage);
    std::printf("pages-printed %d\n", dialogs.pages);
    std::printf("questions %d\n", dialogs.questions);
    std::printf("peak-rss-after-mb %.1f\n", PeakMegabytes());
    std::printf("print-peak-ratio %.3f\n", PeakMegabytes() / peakBefore);
    return 0;
}
