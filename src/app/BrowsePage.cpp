// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowsePage.h"

#include "CommandGate.h"
#include "FieldAccessible.h"
#include "NoteStore.h"
#include "ObjectNames.h"
#include "TextViews.h"
#include "TitleListModel.h"
#include "TitleListView.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

BrowsePage::BrowsePage(NoteStore& store, CommandGate& gate, QWidget* parent)
    : QWidget(parent), store_(store), gate_(gate) {
    // Before the filter field is made: the toolkit makes a field's face at its first change.
    TellFieldsWhole();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    auto* titlePane = new QWidget(splitter);
    auto* titleLayout = new QVBoxLayout(titlePane);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(0);
    filterField_ = new QLineEdit(titlePane);
    filterField_->setAccessibleName(tr("Filter"));
    filterField_->setPlaceholderText(tr("Filter"));
    titleList_ = new TitleListView(titlePane);
    titleLayout->addWidget(filterField_);
    titleLayout->addWidget(titleList_, 1);
    titleList_->setSelectionMode(QAbstractItemView::SingleSelection);
    titleList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    titleList_->viewport()->setCursor(Qt::CrossCursor);
    titleList_->setAccessibleName(tr("Note titles"));
    titles_ = new TitleListModel(store_.titles(), this);
    titleList_->setModel(titles_);
    connect(titles_, &TitleListModel::selectionSet, this, &BrowsePage::showStoreSelection);
    connect(titleList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BrowsePage::followUser);
    viewer_ = MakeTextView(splitter, tr("Note"));
    viewer_->setReadOnly(true);
    // A caret that keys move, and select with, still read-only: a screen reader reads the note
    // line by line and word by word as it moves.
    viewer_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    connect(titles_, &TitleListModel::modelReset, this, &BrowsePage::hintWhenEmpty);
    connect(titles_, &TitleListModel::rowsInserted, this, &BrowsePage::hintWhenEmpty);
    connect(titles_, &TitleListModel::rowsRemoved, this, &BrowsePage::hintWhenEmpty);
    hintWhenEmpty();
    splitter->addWidget(titlePane);
    splitter->addWidget(viewer_);
    // A wider window widens the viewer; the list keeps the width it was given.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({185, 543 - 185});
    layout->addWidget(splitter);
    NameObjects({{this, "TabSheet1"},
                 {splitter, "Splitter1"},
                 {titleList_, "ListBox2"},
                 {filterField_, "FilterEdit"},
                 {viewer_, "Memo1"}});
}

// The model watches the store's title list: it goes before the store does, whoever owns both.
BrowsePage::~BrowsePage() {
    delete titles_;
}

// The view's selection differs from the store's only when the user made it: the store's own
// choices are shown in the view before anything else happens.
void BrowsePage::followUser() {
    if (titles_->isChanging())
        return;
    const QModelIndexList rows = titleList_->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? -1 : rows.first().row();
    if (row == titles_->rowOf(store_.titles().selected()))
        return;
    store_.titles().select(titles_->positionOf(row));
    emit titleChosen();
    gate_.run([&] {
        const int position = store_.titles().selected();
        if (position >= 0)
            store_.ShowNote(std::string(store_.titles()[position]));
    });
}

// With no note at all the viewer tells how to begin: a hint, never its text.
void BrowsePage::hintWhenEmpty() {
    const QString hint =
        store_.titles().count() == 0 ? tr("No notes yet: Ctrl+N writes one.") : QString();
    viewer_->setPlaceholderText(hint);
    viewer_->setAccessibleDescription(hint);
}

void BrowsePage::showStoreSelection(int row) {
    QItemSelectionModel* selection = titleList_->selectionModel();
    if (row < 0) {
        selection->clearSelection();
    } else {
        const QModelIndex index = titles_->index(row);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        titleList_->scrollTo(index);
    }
}
