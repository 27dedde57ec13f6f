// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dialogs.h"
#include "SettingsFile.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QFrame;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

// The settings dialog. Its preview list and memo and its two tick boxes are the only copy of the
// settings while the program runs; Save writes them to the settings file and closes the dialog
// accepted, Abort closes it rejected.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SettingsDialog(Dialogs& dialogs, QWidget* parent = nullptr);

    // The folder of the settings file, with its "/"; the Settings command sets it.
    void setFolder(const std::string& folder) { folder_ = folder; }
    const std::string& folder() const { return folder_; }
    // The two tick boxes.
    bool minimizeOnStartup() const;
    bool saveOnExit() const;

    // The settings the controls hold.
    Settings settings() const;
    void setSettings(const Settings& settings);

    // Reads the settings file of directory into the controls; false when there is none. A line
    // that fails leaves the lines before it in the controls.
    bool loadSettings(const std::string& directory);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectFirstNote();
    void pickListColor();
    void pickListFont();
    void pickEditorColor();
    void pickEditorFont();
    void save();

    void createDisplayGroup();
    void createStartupGroup();
    void createButtons();
    void pickColor(QWidget& preview);
    void pickFont(QWidget& preview);

    Dialogs& dialogs_;
    std::string folder_;

    QFrame* panel_ = nullptr;
    QGroupBox* displayGroup_ = nullptr;
    QToolButton* listColorButton_ = nullptr;
    QToolButton* listFontButton_ = nullptr;
    QToolButton* editorColorButton_ = nullptr;
    QToolButton* editorFontButton_ = nullptr;
    QFrame* previewPanel_ = nullptr;
    QListWidget* listPreview_ = nullptr;      // holds the list look
    QPlainTextEdit* editorPreview_ = nullptr; // holds the editor look
    QGroupBox* startupGroup_ = nullptr;
    QCheckBox* minimizeOnStartup_ = nullptr;
    QCheckBox* saveOnExit_ = nullptr;
    QToolButton* saveButton_ = nullptr;
    QToolButton* abortButton_ = nullptr;

    // The pickers open on what was last confirmed in them.
    QColor lastColor_ = Qt::black;
    FontDialog lastFont_;
    TColor fontDialogColor_ = clWindowText;
};
