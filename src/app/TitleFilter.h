// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LatestJob.h"
#include "NoteFilter.h"
#include "NoteStore.h"
#include "TitleListModel.h"

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>

class QLineEdit;
class QListView;

// Panel 1 while the list is filtered: the selected row among the rows shown (0 for none), the
// rows shown and the notes in all.
QString FilteredCounter(int selectedRow, int shown, int count);

// Filter as you type: a field above the title list, hidden until asked for, that narrows the
// list to the notes whose record line holds its text, case and accents folded (PrimaryFold). The
// lists stay as they are: only the rows shown change. The notes are searched on a thread of their
// own; a newer key cancels an older search, and only the list of the field's latest text is shown.
class TitleFilter : public QObject {
    Q_OBJECT

public:
    TitleFilter(NoteStore& store, TitleListModel& model, QListView& list, QLineEdit& field);
    ~TitleFilter() override;

    // Shows the field, its text chosen, with the focus.
    void open();
    // Empties and hides the field and shows every note again, keeping the selected one; the
    // focus goes to the list.
    void close();
    // The field's text as the filter takes it (trimmed, folded, in UTF-8), empty when it filters
    // none.
    const std::string& needle() const { return needle_; }
    // Stops the search before the lists change, and filters again the lists that changed.
    void stop();
    void listsChanged();

signals:
    // A filtered list, or the whole list again, is shown.
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the lines of the lists start, as they were when copied.
    struct Lists {
        HeldLines records;
        HeldLines titles;
        TextEncoding encoding;
        std::uint64_t generation = 0;
    };

    void textEdited();
    void post();
    void show(const TitleListModel::Positions& positions, std::uint64_t ticket);
    void showAll();
    // Tells a screen reader the words, or how many notes the list now shows.
    void say(const QString& words);
    void sayCounter();

    NoteStore& store_;
    TitleListModel& model_;
    QListView& list_;
    QLineEdit& field_;
    std::string needle_;
    std::shared_ptr<Lists> lists_;
    std::uint64_t generation_ = 0;
    // Each search posted has its ticket; a result is shown only for the latest one.
    std::uint64_t ticket_ = 0;
    std::uint64_t shownTicket_ = 0;
    // From the last key, or the last list shown, to the counter spoken.
    QTimer counterPause_;
    // Used by the searching thread only, or while it stops.
    std::unique_ptr<NoteFilter> filter_;
    std::uint64_t filterGeneration_ = 0;
    // Last, so that it goes first: it waits for the thread, which uses the members above.
    LatestJob searching_;
};
