// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeletedNotesDialog.h"

#include "HistoryListView.h"
#include "HistoryLog.h"
#include "HistoryTableModel.h"
#include "ObjectNames.h"
#include "RecordLine.h"
#include "RecordTextFilter.h"
#include "TextCodec.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using Column = HistoryTableModel::Column;

// Builds the dialog around one model, which the initializer list makes first because
// MakeHistoryList needs it. The signals then keep the parts in step: typing runs applyFilter,
// which resets the model, and each reset or change of selection runs chosenChanged, which sets the
// Restore button and the empty label. The filter and the restored marks are made by setNotes, so
// that call must come before any typing.
DeletedNotesDialog::DeletedNotesDialog(QWidget* parent)
    : QDialog(parent),
      model_(new HistoryTableModel({Column::Title, Column::When, Column::Text},
                                   {tr("Title"), tr("Deleted"), tr("Text")}, this)) {
    setWindowTitle(tr("Deleted notes"));
    resize(640, 400);
    auto* layout = new QVBoxLayout(this);
    filterField_ = new QLineEdit(this);
    filterField_->setPlaceholderText(tr("Filter"));
    filterField_->setAccessibleName(tr("Filter"));
    filterField_->setClearButtonEnabled(true);
    list_ = MakeHistoryList(this, *model_, tr("Deleted notes"));
    list_->horizontalHeader()->resizeSection(0, 180);
    list_->horizontalHeader()->resizeSection(1, 130);
    emptyLabel_ = new QLabel(this);
    auto* buttons = new QDialogButtonBox(this);
    restoreButton_ = buttons->addButton(tr("Restore"), QDialogButtonBox::ActionRole);
    forgetButton_ = buttons->addButton(tr("Forget history"), QDialogButtonBox::ActionRole);
    closeButton_ = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    // Return typed in the filter field reaches the dialog and presses this button, so a note can
    // be found and restored without leaving the field.
    restoreButton_->setDefault(true);
    layout->addWidget(filterField_);
    layout->addWidget(list_, 1);
    layout->addWidget(emptyLabel_);
    layout->addWidget(buttons);
    NameObjects({{this, "DeletedNotes"},
                 {filterField_, "FilterEdit"},
                 {list_, "DeletedList"},
                 {emptyLabel_, "EmptyLabel"},
                 {restoreButton_, "RestoreButton"},
                 {forgetButton_, "ForgetButton"},
                 {closeButton_, "CloseButton"}});

    connect(filterField_, &QLineEdit::textChanged, this, &DeletedNotesDialog::applyFilter);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DeletedNotesDialog::chosenChanged);
    // A reset drops the selection without sending selectionChanged. When the new list is empty no
    // row is chosen afterwards either, so this connection alone brings the empty label up to date.
    connect(model_, &QAbstractItemModel::modelReset, this, &DeletedNotesDialog::chosenChanged);
    connect(restoreButton_, &QPushButton::clicked, this, &DeletedNotesDialog::restoreAsked);
    connect(forgetButton_, &QPushButton::clicked, this, &DeletedNotesDialog::forgetAsked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Going through click() means that nothing is asked while the button is disabled.
    connect(list_, &QTableView::activated, restoreButton_, &QPushButton::click);
}

DeletedNotesDialog::~DeletedNotesDialog() = default;

// Entry n, mark n in restored_ and line n given to the filter all belong to notes[n]; the other
// methods rely on these matching indices. The marks are renewed before setEntries, because its
// reset runs chosenChanged at once, and that reads them when the list is empty.
void DeletedNotesDialog::setNotes(const std::vector<DeletedNote>& notes, TextEncoding encoding) {
    encoding_ = encoding;
    std::vector<HistoryTableModel::Entry> entries;
    std::vector<std::string_view> lines;
    entries.reserve(notes.size());
    lines.reserve(notes.size());
    for (const DeletedNote& note : notes) {
        entries.push_back({note.line, note.when});
        lines.push_back(note.line);
    }
    filter_ = std::make_unique<RecordTextFilter>(lines);
    restored_.assign(notes.size(), false);
    model_->setEntries(std::move(entries), encoding);
    {
        // setEntries already shows every note. Without the blocker, clearing a field that held
        // text would run applyFilter and reset the model a second time.
        const QSignalBlocker quiet(filterField_);
        filterField_->clear();
    }
    ChooseRow(*list_, model_->rowCount() > 0 ? 0 : -1);
    filterField_->setFocus();
}

// A row counts only the notes shown, so entryAt turns it into an index first: with entries 2 and 5
// shown, row 1 gives the line of entry 5.
std::string_view DeletedNotesDialog::chosenLine() const {
    const int row = ChosenRow(*list_);
    return row < 0 ? std::string_view() : model_->entry(model_->entryAt(row)).line;
}

void DeletedNotesDialog::removeChosen() {
    const int row = ChosenRow(*list_);
    if (row < 0)
        return;
    // The entry is only marked, never erased, since the filter's results are indices that erasing
    // would shift.
    restored_[model_->entryAt(row)] = true;
    applyFilter();
    // applyFilter chose row 0, so the saved row is chosen again; the next note has moved up into
    // it. If row 2 of 3 was the last, min(2, 1) chooses row 1; if the only note went, min(0, -1)
    // gives -1 and nothing is chosen.
    ChooseRow(*list_, std::min(row, model_->rowCount() - 1));
}

// Text that the notes' encoding can't hold is in none of them.
void DeletedNotesDialog::applyFilter() {
    const std::optional<std::string> text = FromQt(filterField_->text(), encoding_);
    std::vector<int> shown;
    if (text) {
        const std::vector<int>& holding = filter_->holding(UpperAscii(TrimBlanks(*text)));
        shown.reserve(holding.size());
        std::copy_if(holding.begin(), holding.end(), std::back_inserter(shown),
                     [&](int entry) { return !restored_[entry]; });
    }
    model_->showOnly(std::move(shown));
    ChooseRow(*list_, model_->rowCount() > 0 ? 0 : -1);
}

void DeletedNotesDialog::chosenChanged() {
    restoreButton_->setEnabled(ChosenRow(*list_) >= 0);
    const bool empty = model_->rowCount() == 0;
    // Both texts mean an empty list. With three notes, two of them restored and the third filtered
    // out, a false mark is found and the filter is named as the cause. When all are restored, or
    // there were none, the search reaches the end.
    if (empty) {
        const bool none = std::find(restored_.begin(), restored_.end(), false) == restored_.end();
        emptyLabel_->setText(none ? tr("No deleted notes.")
                                  : tr("No deleted note holds that text."));
    }
    emptyLabel_->setVisible(empty);
}
