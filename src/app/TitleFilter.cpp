// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleFilter.h"

#include "Announcement.h"
#include "PrimaryFold.h"
#include "RecordLine.h"
#include "StatusMessage.h"
#include "TextCodec.h"
#include "TitleListView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>

#include <new>

QString FilteredCounter(int selectedRow, int shown, int count) {
    return TitleFilter::tr("Record: %1 / %2 of %3").arg(selectedRow + 1).arg(shown).arg(count);
}

TitleFilter::TitleFilter(NoteStore& store, TitleListModel& model, QListView& list, QLineEdit& field)
    : QObject(&field), store_(store), model_(model), list_(list), field_(field) {
    field_.hide();
    field_.installEventFilter(this);
    connect(&field_, &QLineEdit::textEdited, this, &TitleFilter::textEdited);
    counterPause_.setSingleShot(true);
    counterPause_.setInterval(700);
    connect(&counterPause_, &QTimer::timeout, this, &TitleFilter::sayCounter);
    // A load or a new database replaces the lists: the search stops before their lines go, and
    // filters the new ones once they are all there.
    connect(&model_, &TitleListModel::replacing, this, [this] {
        searching_.stop();
        filter_.reset();
        lists_.reset();
    });
    connect(&model_, &TitleListModel::replaced, this, &TitleFilter::listsChanged,
            Qt::QueuedConnection);
}

TitleFilter::~TitleFilter() = default;

// The focus first: a reader that hears of the text chosen before the focus comes takes the
// field for the focus already, and never says that it came.
void TitleFilter::open() {
    field_.show();
    field_.setFocus();
    field_.selectAll();
}

// Every note is shown again, then the focus and the list's row are told, and last the text
// goes: Orca acts on the last focus it was told of, and took the text's going for a change in
// the field it still thought had the focus ("Selection deleted.").
void TitleFilter::close() {
    counterPause_.stop();
    const bool filtered = model_.filtered();
    needle_.clear();
    lists_.reset();
    showAll();
    list_.setFocus();
    if (auto* titles = qobject_cast<TitleListView*>(&list_))
        titles->tellCurrentRow();
    field_.clear();
    field_.hide();
    if (filtered)
        say(tr("Every note is shown again"));
}

void TitleFilter::say(const QString& words) {
    if (auto* window = qobject_cast<QMainWindow*>(field_.window()))
        Announcement::of(*window).say(words);
}

// Once the typing pauses, not at each key, and the list of the last key is shown.
void TitleFilter::sayCounter() {
    if (shownTicket_ != ticket_ || !field_.isVisible())
        return;
    if (!model_.filtered()) {
        say(tr("Every note is shown"));
        return;
    }
    say(FilteredCounter(model_.rowOf(store_.titles().selected()), model_.rowCount(),
                        store_.records().count()));
}

void TitleFilter::showAll() {
    searching_.stop();
    filter_.reset();
    shownTicket_ = ++ticket_;
    if (model_.filtered()) {
        model_.setFilter(nullptr);
        store_.UpdateCounter();
    }
    emit shown();
}

void TitleFilter::stop() {
    searching_.stop();
    lists_.reset();
}

void TitleFilter::listsChanged() {
    lists_.reset();
    if (!needle_.empty())
        post();
}

void TitleFilter::textEdited() {
    const std::string needle = PrimaryFold(TrimBlanks(FromQt(field_.text())));
    if (needle == needle_)
        return;
    counterPause_.start();
    needle_ = needle;
    if (needle_.empty())
        showAll();
    else
        post();
}

void TitleFilter::post() {
    if (!lists_)
        lists_ = std::make_shared<Lists>(Lists{store_.records().lines(), store_.titles().entries(),
                                               store_.encoding(), ++generation_});
    const std::uint64_t ticket = ++ticket_;
    searching_.post(
        [this, lists = lists_, needle = needle_, ticket](const LatestJob::Cancelled& cancelled) {
            try {
                if (!filter_ || filterGeneration_ != lists->generation) {
                    filter_.reset();
                    filter_ = std::make_unique<NoteFilter>(std::move(lists->records), lists->titles,
                                                           lists->encoding);
                    lists->titles = {};
                    filterGeneration_ = lists->generation;
                }
                if (const auto positions = filter_->positionsHolding(needle, cancelled))
                    QMetaObject::invokeMethod(
                        this, [this, shown = *positions, ticket] { show(shown, ticket); },
                        Qt::QueuedConnection);
            } catch (const std::bad_alloc&) {
                // Too little memory to filter: every note stays shown, and the status bar says why.
                filter_.reset();
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        showAll();
                        if (auto* window = qobject_cast<QMainWindow*>(field_.window()))
                            StatusMessage::of(*window).show(
                                tr("Too little memory to filter the notes"));
                    },
                    Qt::QueuedConnection);
            }
        });
}

void TitleFilter::show(const TitleListModel::Positions& positions, std::uint64_t ticket) {
    if (ticket != ticket_)
        return;
    model_.setFilter(positions);
    KeepSelectionShown(store_, model_);
    store_.UpdateCounter();
    shownTicket_ = ticket;
    emit shown();
    counterPause_.start();
}

bool TitleFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &field_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        list_.setFocus();
        // Into the list as a user steps into it: the first row, unless one is chosen.
        if (!list_.selectionModel()->hasSelection() && model_.rowCount() > 0)
            list_.setCurrentIndex(model_.index(0));
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
