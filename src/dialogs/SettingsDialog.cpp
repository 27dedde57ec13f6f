// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsDialog.h"
#include "CentreOnScreen.h"
#include "ObjectNames.h"

#include "ColorOnScreen.h"
#include "Guard.h"
#include "TextCodec.h"
#include "WidgetLook.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>
#include <iterator>

namespace {

// Captions were measured for "MS Sans Serif"; the wider faces that stand in for it here are
// drawn a little narrower so that they fit the same buttons and tick boxes.
QFont CaptionFont() {
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QToolButton* MakeButton(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* button = new QToolButton(parent);
    button->setFont(CaptionFont());
    button->setText(text);
    button->setGeometry(geometry);
    // Reached with Tab and pressed with Space; a click leaves the focus where it is.
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A tick box is as wide as its caption needs, if that is more; nothing stands to its right.
QCheckBox* MakeTickBox(QWidget* parent, const QString& text, QRect geometry) {
    auto* box = new QCheckBox(text, parent);
    box->setFont(CaptionFont());
    geometry.setWidth(std::max(geometry.width(), box->sizeHint().width()));
    box->setGeometry(geometry);
    return box;
}

} // namespace

// Builds the widgets, which are also where the settings live: the two previews carry the looks and
// the tick boxes the switches, and settings() and setSettings() read and write them there. The
// groups and buttons must exist before they are named and put in tab order.
SettingsDialog::SettingsDialog(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setWindowTitle(tr("Settings"));
    // With CustomizeWindowHint only the hints listed are asked for, so the title bar gets no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(264, 301);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setBackgroundRole(QPalette::Button);

    panel_ = new QFrame(this);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setGeometry(rect());
    createDisplayGroup();
    createStartupGroup();
    createButtons();

    NameObjects({{panel_, "Panel1"},
                 {displayGroup_, "GroupBox1"},
                 {listColorButton_, "SpeedButton1"},
                 {listFontButton_, "SpeedButton2"},
                 {editorColorButton_, "SpeedButton3"},
                 {editorFontButton_, "SpeedButton4"},
                 {previewPanel_, "Panel2"},
                 {listPreview_, "ListBox1"},
                 {editorPreview_, "Memo1"},
                 {startupGroup_, "GroupBox2"},
                 {minimizeOnStartup_, "CheckBox1"},
                 {saveOnExit_, "CheckBox2"},
                 {saveButton_, "SpeedButton5"},
                 {abortButton_, "SpeedButton6"}});

    // Tab moves on from the preview memo, through the preview list and the tick boxes, then
    // the buttons below them and the pickers above.
    editorPreview_->setTabChangesFocus(true);
    QWidget* order[] = {editorPreview_,     listPreview_,     minimizeOnStartup_, saveOnExit_,
                        saveButton_,        abortButton_,     listColorButton_,   listFontButton_,
                        editorColorButton_, editorFontButton_};
    // Each call links one pair, so the ten widgets need nine calls, n running from 0 to 8.
    for (std::size_t n = 0; n + 1 < std::size(order); ++n)
        setTabOrder(order[n], order[n + 1]);
    editorPreview_->setFocus();

    // The font the first font dialog opens with, whichever preview it is for.
    lastFont_.font = QFont(QStringLiteral("MS Sans Serif"), 8);
    // Gives the widgets the default settings, so that settings() has a full set to return before
    // anything is loaded.
    setSettings(Settings{});

    CentreOnScreen(*this);
}

// Makes the four pickers and the two previews they act on. The previews are real list and editor
// widgets, so a chosen look appears on them as it is picked, and it is read back from them when
// saving.
void SettingsDialog::createDisplayGroup() {
    displayGroup_ = new QGroupBox(tr("Display settings"), panel_);
    displayGroup_->setGeometry(8, 8, 249, 177);
    listColorButton_ = MakeButton(displayGroup_, tr("List Color"), {8, 24, 113, 22});
    listFontButton_ = MakeButton(displayGroup_, tr("List Text attributes"), {8, 48, 113, 22});
    editorColorButton_ = MakeButton(displayGroup_, tr("Editor Color"), {128, 24, 113, 22});
    editorFontButton_ = MakeButton(displayGroup_, tr("Editor text attributes"), {128, 48, 113, 22});
    connect(listColorButton_, &QToolButton::clicked, this, &SettingsDialog::pickListColor);
    connect(listFontButton_, &QToolButton::clicked, this, &SettingsDialog::pickListFont);
    connect(editorColorButton_, &QToolButton::clicked, this, &SettingsDialog::pickEditorColor);
    connect(editorFontButton_, &QToolButton::clicked, this, &SettingsDialog::pickEditorFont);

    previewPanel_ = new QFrame(displayGroup_);
    previewPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    previewPanel_->setGeometry(8, 72, 233, 97);
    listPreview_ = new QListWidget(previewPanel_);
    listPreview_->setGeometry(8, 8, 89, 81);
    listPreview_->setAccessibleName(tr("Title list preview"));
    for (int n = 1; n <= 6; ++n)
        listPreview_->addItem(tr("note #%1").arg(n));
    editorPreview_ = new QPlainTextEdit(tr("This is a sample note"), previewPanel_);
    editorPreview_->setGeometry(104, 8, 121, 81);
    editorPreview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editorPreview_->setAccessibleName(tr("Editor preview"));
}

void SettingsDialog::createStartupGroup() {
    startupGroup_ = new QGroupBox(tr("Startup / Shutdown events"), panel_);
    startupGroup_->setGeometry(8, 192, 249, 73);
    minimizeOnStartup_ = MakeTickBox(startupGroup_, tr("Minimize on startup"), {8, 24, 113, 17});
    saveOnExit_ = MakeTickBox(startupGroup_, tr("Save database on exit"), {8, 48, 137, 17});
}

// Save goes through save(), which may keep the dialog open; Abort rejects it without writing
// anything.
void SettingsDialog::createButtons() {
    saveButton_ = MakeButton(panel_, tr("Save"), {24, 272, 105, 22});
    saveButton_->setIcon(QIcon(QStringLiteral(":/icons/diskette.svg")));
    abortButton_ = MakeButton(panel_, tr("Abort"), {136, 272, 105, 22});
    abortButton_->setIcon(QIcon(QStringLiteral(":/icons/abort.svg")));
    for (QToolButton* button : {saveButton_, abortButton_}) {
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    connect(saveButton_, &QToolButton::clicked, this, &SettingsDialog::save);
    connect(abortButton_, &QToolButton::clicked, this, &SettingsDialog::reject);
}

bool SettingsDialog::minimizeOnStartup() const {
    return minimizeOnStartup_->isChecked();
}

bool SettingsDialog::saveOnExit() const {
    return saveOnExit_->isChecked();
}

// Reads the widgets as they are now, so choices not yet saved are included.
Settings SettingsDialog::settings() const {
    return {LookOf(*listPreview_), LookOf(*editorPreview_), minimizeOnStartup(), saveOnExit()};
}

void SettingsDialog::setSettings(const Settings& settings) {
    SetLook(*listPreview_, settings.list);
    SetLook(*editorPreview_, settings.editor);
    minimizeOnStartup_->setChecked(settings.minimizeOnStartup);
    saveOnExit_->setChecked(settings.saveOnExit);
}

// Loads into a copy of what the widgets hold, so a value that LoadSettings leaves untouched keeps
// its present setting. The result tells whether LoadSettings found any.
bool SettingsDialog::loadSettings(const std::string& directory) {
    Settings read = settings();
    try {
        const bool found = ::LoadSettings(directory, read);
        setSettings(read);
        return found;
    } catch (...) {
        // Whatever was read before the failure is still shown; then the same exception goes on to
        // the caller.
        setSettings(read);
        throw;
    }
}

void SettingsDialog::showEvent(QShowEvent* event) {
    // The first sample note is chosen at each showing, so the list preview shows a selected row
    // too.
    QDialog::showEvent(event);
    selectFirstNote();
}

void SettingsDialog::selectFirstNote() {
    listPreview_->setCurrentRow(0);
}

// Both previews share lastColor_, so the dialog opens on the colour picked last, for either of
// them. Cancelling leaves the preview as it was.
void SettingsDialog::pickColor(QWidget& preview) {
    if (!dialogs_.runColorDialog(this, lastColor_))
        return;
    // The whole look is read, one part changed and all of it set again, which keeps the preview's
    // font and font colour.
    Look look = LookOf(preview);
    look.color = ExplicitColor(lastColor_);
    SetLook(preview, look);
}

// Like pickColor, but with two remembered values: lastFont_ holds the font of the last dialog, and
// fontDialogColor_ the text colour, which is handed in anew each time. Both serve the list and the
// editor alike.
void SettingsDialog::pickFont(QWidget& preview) {
    lastFont_.color = ColorOf(fontDialogColor_);
    if (!dialogs_.runFontDialog(this, lastFont_))
        return;
    // The remembered colour changes only when the user picked one; choosing just a font keeps the
    // earlier colour.
    if (lastFont_.colorPicked)
        fontDialogColor_ = ExplicitColor(lastFont_.color);
    Look look = LookOf(preview);
    // Set whether or not a colour was picked this time, so a colour picked for the list also
    // reaches the editor at its next font choice.
    look.fontColor = fontDialogColor_;
    SetFontName(look, FromQt(lastFont_.font.family()));
    // A font sized in pixels reports a point size of -1; the preview then keeps the size it had.
    if (lastFont_.font.pointSize() > 0)
        look.fontSize = lastFont_.font.pointSize();
    SetLook(preview, look);
}

void SettingsDialog::pickListColor() {
    pickColor(*listPreview_);
}

void SettingsDialog::pickEditorColor() {
    pickColor(*editorPreview_);
}

void SettingsDialog::pickListFont() {
    pickFont(*listPreview_);
}

void SettingsDialog::pickEditorFont() {
    pickFont(*editorPreview_);
}

// The dialog closes as accepted only when Guard returns true. Otherwise it stays open with the
// choices still in its widgets, and Save can be pressed again.
void SettingsDialog::save() {
    if (Guard(dialogs_, this, [&] { SaveSettings(folder_, settings()); }))
        accept();
}
