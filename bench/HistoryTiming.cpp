// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryLog.h"
#include "JournalFormat.h"
#include "JournalPlace.h"
#include "LinkedDatabase.h"
#include "NoteGenerator.h"
#include "RecordLine.h"
#include "TestWindow.h"
#include "TimingReport.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

// Words of the generated notes, typed into the deleted notes' filter one key at a time.
const char* const Typed[] = {"garden plan", "weekly report", "milk", "doctor", "coffee"};

constexpr int Entries = 100'000;
constexpr int Deletions = 60'000;
constexpr int Versions = 100; // of the note selected at the start

// A history of Entries changes over the last days: notes that the database doesn't hold
// deleted, others changed, and the selected note (current) changed Versions times to what it is.
std::string MakeHistory(std::string_view current) {
    NoteGenerator gone(1970);
    std::string bytes(HistoryFirstLine);
    const std::int64_t now = std::time(nullptr);
    std::string before;
    std::string after;
    for (int i = 0; i < Entries; ++i) {
        HistoryChange change{now - (Entries - i) * 5, HistoryCause::Edit, {}, {}};
        const int version = i - (Entries - Versions);
        if (version >= 0) {
            before = version == 0 ? MakeRecordLine(FieldView(current, 1), "01/01/2020 - 00:00:00",
                                                   "first version")
                                  : after;
            after = version + 1 == Versions
                        ? std::string(current)
                        : MakeRecordLine(FieldView(current, 1), FormatTimestamp({}),
                                         "version " + std::to_string(version));
        } else {
            before = gone.nextRecordLine();
            after = i < Deletions ? std::string() : gone.nextRecordLine();
        }
        change.before = before;
        change.after = after;
        AppendChange(bytes, change);
    }
    return bytes;
}

// Milliseconds from pressing key in the window to its dialog's list painted, for each of rounds
// opens; during the last open, act runs on the dialog.
std::vector<double> TimeOpening(TestWindow& form, QKeyCombination key, const char* list, int rounds,
                                const std::function<void(QDialog&)>& act = {}) {
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            NamedChild<QTableView>(*dialog, list)->viewport()->repaint();
            times.push_back(Milliseconds(clock));
            if (act && round + 1 == rounds)
                act(*dialog);
            dialog->reject();
        });
        // Offscreen, nobody makes the window active again after a dialog: its keys need that.
        QApplication::setActiveWindow(&form.window());
        clock.start();
        QTest::keyClick(form.titleList(), key.key(), key.keyboardModifiers());
    }
    return times;
}

} // namespace

// jotwell_history_timing DATABASE: opens the main window, headless, on DATABASE with a history
// of 100,000 changes and times the history's dialogs: opening "Deleted notes" and "History of
// this note" (from the key to the list painted), and each key of a few words typed into the
// deleted notes' filter (to the list painted). Prints the 95th percentile, the median and the
// slowest of each, one figure a line, then what an open spends where: reading the history,
// finding the deleted notes, finding a note's versions.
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

    FakeDialogs dialogs;
    FakeShellOpener shell;
    TestWindow form(dialogs, shell, {.show = TestWindow::Options::Show::Shown});
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&form.window());
    NotesSession& session = form.session();
    form.clickTitle(0);
    const int record =
        form.store().recordAt(form.store().titles().selected(), NoteStore::RecordOf::Edited);
    if (record < 0) {
        std::fprintf(stderr, "%s: no note to choose\n", argv[1]);
        return 1;
    }
    const std::string history =
        HistoryFileOf(JournalFolder(), session.currentFile(), session.baseDir());
    QFile file(QString::fromStdString(history));
    if (!MakePrivateFolders(QFileInfo(file).path().toStdString()) ||
        !file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray::fromStdString(MakeHistory(form.store().records()[record]))) < 0) {
        std::fprintf(stderr, "%s: can't be written\n", history.c_str());
        return 1;
    }
    file.close();
    std::printf("notes %d\n", form.store().records().count());

    std::vector<double> keys;
    const std::vector<double> deletedOpen = TimeOpening(
        form, Qt::CTRL | Qt::SHIFT | Qt::Key_T, "DeletedList", 11, [&](QDialog& dialog) {
            auto* list = NamedChild<QTableView>(dialog, "DeletedList");
            auto* filter = NamedChild<QLineEdit>(dialog, "FilterEdit");
            std::printf("deleted-rows %d\n", list->model()->rowCount());
            for (const char* word : Typed) {
                filter->clear();
                for (const char* key = word; *key; ++key) {
                    QElapsedTimer clock;
                    clock.start();
                    QTest::keyClick(filter, *key);
                    list->viewport()->repaint();
                    keys.push_back(Milliseconds(clock));
                }
            }
        });
    for (const QString& error : dialogs.errors + dialogs.errorDetails)
        std::fprintf(stderr, "error: %s\n", qPrintable(error));
    if (deletedOpen.empty())
        return 1;
    Report("deleted-open", deletedOpen);
    Report("deleted-filter", keys);
    Report("history-open",
           TimeOpening(form, Qt::CTRL | Qt::Key_H, "VersionList", 11, [](QDialog& dialog) {
               std::printf("versions %d\n",
                           NamedChild<QTableView>(dialog, "VersionList")->model()->rowCount());
           }));

    QElapsedTimer clock;
    clock.start();
    file.open(QIODevice::ReadOnly);
    const qsizetype bytes = file.readAll().size();
    std::printf("read-file-ms %.2f (%lld bytes)\n", Milliseconds(clock),
                static_cast<long long>(bytes));
    clock.start();
    const HistoryLog log = session.readHistory();
    std::printf("read-history-ms %.2f\n", Milliseconds(clock));
    clock.start();
    const std::size_t deleted = DeletedNotes(log, form.store().records()).size();
    std::printf("deleted-notes-ms %.2f (%zu)\n", Milliseconds(clock), deleted);
    clock.start();
    const std::size_t versions = VersionsOf(log, form.store().records()[record]).size();
    std::printf("versions-of-ms %.2f (%zu)\n", Milliseconds(clock), versions);
    return 0;
}
