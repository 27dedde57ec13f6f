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

SettingsDialog::SettingsDialog(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setWindowTitle(QStringLiteral("Settings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(264, 301);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setBackgroundRole(QPalette::Button);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(rect());
    createDisplayGroup();
    createStartupGroup();
    createButtons();

    NameObjects({{Panel1, "Panel1"},
                 {GroupBox1, "GroupBox1"},
                 {SpeedButton1, "SpeedButton1"},
                 {SpeedButton2, "SpeedButton2"},
                 {SpeedButton3, "SpeedButton3"},
                 {SpeedButton4, "SpeedButton4"},
                 {Panel2, "Panel2"},
                 {ListBox1, "ListBox1"},
                 {Memo1, "Memo1"},
                 {GroupBox2, "GroupBox2"},
                 {CheckBox1, "CheckBox1"},
                 {CheckBox2, "CheckBox2"},
                 {SpeedButton5, "SpeedButton5"},
                 {SpeedButton6, "SpeedButton6"}});

    // Tab moves on from the preview memo, through the preview list and the tick boxes, then
    // the buttons below them and the pickers above.
    Memo1->setTabChangesFocus(true);
    QWidget* order[] = {Memo1,        ListBox1,     CheckBox1,    CheckBox2,    SpeedButton5,
                        SpeedButton6, SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4};
    for (std::size_t n = 0; n + 1 < std::size(order); ++n)
        setTabOrder(order[n], order[n + 1]);
    Memo1->setFocus();

    FontDialog1.font = QFont(QStringLiteral("MS Sans Serif"), 8);
    setSettings(Settings{});

    CentreOnScreen(*this);
}

void SettingsDialog::createDisplayGroup() {
    GroupBox1 = new QGroupBox(QStringLiteral("Display settings"), Panel1);
    GroupBox1->setGeometry(8, 8, 249, 177);
    SpeedButton1 = MakeButton(GroupBox1, QStringLiteral("List Color"), {8, 24, 113, 22});
    SpeedButton2 = MakeButton(GroupBox1, QStringLiteral("List Text attributes"), {8, 48, 113, 22});
    SpeedButton3 = MakeButton(GroupBox1, QStringLiteral("Editor Color"), {128, 24, 113, 22});
    SpeedButton4 =
        MakeButton(GroupBox1, QStringLiteral("Editor text attributes"), {128, 48, 113, 22});
    connect(SpeedButton1, &QToolButton::clicked, this, &SettingsDialog::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &SettingsDialog::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &SettingsDialog::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &SettingsDialog::SpeedButton4Click);

    Panel2 = new QFrame(GroupBox1);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(8, 72, 233, 97);
    ListBox1 = new QListWidget(Panel2);
    ListBox1->setGeometry(8, 8, 89, 81);
    ListBox1->setAccessibleName(QStringLiteral("Title list preview"));
    for (int n = 1; n <= 6; ++n)
        ListBox1->addItem(QStringLiteral("note #%1").arg(n));
    Memo1 = new QPlainTextEdit(QStringLiteral("This is a sample note"), Panel2);
    Memo1->setGeometry(104, 8, 121, 81);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setAccessibleName(QStringLiteral("Editor preview"));
}

void SettingsDialog::createStartupGroup() {
    GroupBox2 = new QGroupBox(QStringLiteral("Startup / Shutdown events"), Panel1);
    GroupBox2->setGeometry(8, 192, 249, 73);
    CheckBox1 = MakeTickBox(GroupBox2, QStringLiteral("Minimize on startup"), {8, 24, 113, 17});
    CheckBox2 = MakeTickBox(GroupBox2, QStringLiteral("Save database on exit"), {8, 48, 137, 17});
}

void SettingsDialog::createButtons() {
    SpeedButton5 = MakeButton(Panel1, QStringLiteral("Save"), {24, 272, 105, 22});
    SpeedButton5->setIcon(QIcon(QStringLiteral(":/icons/diskette.svg")));
    SpeedButton6 = MakeButton(Panel1, QStringLiteral("Abort"), {136, 272, 105, 22});
    SpeedButton6->setIcon(QIcon(QStringLiteral(":/icons/abort.svg")));
    for (QToolButton* button : {SpeedButton5, SpeedButton6}) {
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    connect(SpeedButton5, &QToolButton::clicked, this, &SettingsDialog::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &SettingsDialog::SpeedButton6Click);
}

bool SettingsDialog::minimizeOnStartup() const {
    return CheckBox1->isChecked();
}

bool SettingsDialog::saveOnExit() const {
    return CheckBox2->isChecked();
}

Settings SettingsDialog::settings() const {
    return {LookOf(*ListBox1), LookOf(*Memo1), CheckBox1->isChecked(), CheckBox2->isChecked()};
}

void SettingsDialog::setSettings(const Settings& settings) {
    SetLook(*ListBox1, settings.list);
    SetLook(*Memo1, settings.editor);
    CheckBox1->setChecked(settings.minimizeOnStartup);
    CheckBox2->setChecked(settings.saveOnExit);
}

bool SettingsDialog::loadSettings(const std::string& directory) {
    Settings read = settings();
    try {
        const bool found = ::LoadSettings(directory, read);
        setSettings(read);
        return found;
    } catch (...) {
        setSettings(read);
        throw;
    }
}

void SettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void SettingsDialog::FormActivate() {
    ListBox1->setCurrentRow(0);
}

void SettingsDialog::pickColor(QWidget& preview) {
    if (!dialogs_.runColorDialog(this, ColorDialog1))
        return;
    Look look = LookOf(preview);
    look.color = ExplicitColor(ColorDialog1);
    SetLook(preview, look);
}

void SettingsDialog::pickFont(QWidget& preview) {
    FontDialog1.color = ColorOf(fontDialogColor_);
    if (!dialogs_.runFontDialog(this, FontDialog1))
        return;
    if (FontDialog1.colorPicked)
        fontDialogColor_ = ExplicitColor(FontDialog1.color);
    Look look = LookOf(preview);
    look.fontColor = fontDialogColor_;
    SetFontName(look, FromQt(FontDialog1.font.family()));
    if (FontDialog1.font.pointSize() > 0)
        look.fontSize = FontDialog1.font.pointSize();
    SetLook(preview, look);
}

void SettingsDialog::SpeedButton1Click() {
    pickColor(*ListBox1);
}

void SettingsDialog::SpeedButton3Click() {
    pickColor(*Memo1);
}

void SettingsDialog::SpeedButton2Click() {
    pickFont(*ListBox1);
}

void SettingsDialog::SpeedButton4Click() {
    pickFont(*Memo1);
}

void SettingsDialog::SpeedButton5Click() {
    if (Guard(dialogs_, this, [&] { SaveSettings(Label1, settings()); }))
        accept();
}

void SettingsDialog::SpeedButton6Click() {
    reject();
}
