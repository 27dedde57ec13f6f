// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteHistoryDialog.h"

#include "HistoryListView.h"
#include "HistoryLog.h"
#include "HistoryTableModel.h"
#include "ObjectNames.h"
#include "RecordLine.h"
#include "TextCodec.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using Column = HistoryTableModel::Column;

// Joins a list of versions to a read-only view of the chosen one. The model is made in the
// initializer list, as the list needs it, and the connections to the selection model come after
// MakeHistoryList, which gives the view that model. chosenChanged is the one place that updates
// the text and both restoring buttons.
NoteHistoryDialog::NoteHistoryDialog(QWidget* parent)
    : QDialog(parent), model_(new HistoryTableModel({Column::When, Column::TitleAndText},
                                                    {tr("When"), tr("Text")}, this)) {
    resize(640, 440);
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    // Neither the list nor the text can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    list_ = MakeHistoryList(splitter, *model_, tr("Versions"));
    list_->horizontalHeader()->resizeSection(0, 130);
    text_ = new QPlainTextEdit(splitter);
    text_->setReadOnly(true);
    text_->setAccessibleName(tr("Version text"));
    splitter->addWidget(list_);
    splitter->addWidget(text_);
    auto* buttons = new QDialogButtonBox(this);
    restoreButton_ = buttons->addButton(tr("Restore"), QDialogButtonBox::ActionRole);
    copyButton_ = buttons->addButton(tr("Restore as a copy"), QDialogButtonBox::ActionRole);
    closeButton_ = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    NameObjects({{this, "NoteHistory"},
                 {list_, "VersionList"},
                 {text_, "VersionText"},
                 {restoreButton_, "RestoreButton"},
                 {copyButton_, "CopyButton"},
                 {closeButton_, "CloseButton"}});

    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &NoteHistoryDialog::chosenChanged);
    // A reset empties the selection without selectionChanged; this clears the text and disables
    // the buttons even when no version follows.
    connect(model_, &QAbstractItemModel::modelReset, this, &NoteHistoryDialog::chosenChanged);
    connect(restoreButton_, &QPushButton::clicked, this, &NoteHistoryDialog::restoreAsked);
    connect(copyButton_, &QPushButton::clicked, this, &NoteHistoryDialog::restoreCopyAsked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Row n is versions[n] throughout, since this dialog never narrows the model. The encoding is
// stored before a row is chosen, because choosing one decodes its text at once.
void NoteHistoryDialog::setVersions(const QString& title, const std::vector<NoteVersion>& versions,
                                    TextEncoding encoding) {
    setWindowTitle(tr("History of %1").arg(title));
    encoding_ = encoding;
    std::vector<HistoryTableModel::Entry> entries;
    entries.reserve(versions.size());
    for (const NoteVersion& version : versions)
        entries.push_back({version.line, version.when});
    model_->setEntries(std::move(entries), encoding);
    // Five versions choose row 5 - 2 = 3, the one before the present note. A single version
    // chooses row 0, and an empty list gives -1, which chooses none.
    ChooseRow(*list_, static_cast<int>(versions.size()) - (versions.size() > 1 ? 2 : 1));
    list_->setFocus();
}

// The row serves as the entry index directly; that holds only as long as showOnly isn't called on
// this model.
std::string_view NoteHistoryDialog::chosenLine() const {
    const int row = ChosenRow(*list_);
    return row < 0 ? std::string_view() : model_->entry(row).line;
}

QDateTime NoteHistoryDialog::chosenTime() const {
    const int row = ChosenRow(*list_);
    return row < 0 ? QDateTime() : model_->timeOf(row);
}

// The newest version is the note as it is: restoring it would change nothing.
void NoteHistoryDialog::chosenChanged() {
    const int row = ChosenRow(*list_);
    // With five versions, rows 0 to 3 can be restored and row 4 can't. A copy may be made of any
    // of them, the newest included.
    restoreButton_->setEnabled(row >= 0 && row + 1 < model_->rowCount());
    copyButton_->setEnabled(row >= 0);
    const std::string_view line = chosenLine();
    // The title, an empty line, then the whole decoded body, unlike the list, which shows only the
    // body's start. An empty line view means that no version is chosen.
    text_->setPlainText(line.empty()
                            ? QString()
                            : ToShownText(FieldView(line, 1), encoding_) + QStringLiteral("\n\n") +
                                  ToViewerText(DecodeBody(FieldView(line, 3)), encoding_));
}
