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
    std::string Label1;

    QFrame* Panel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // List Color
    QToolButton* SpeedButton2 = nullptr; // List Text attributes
    QToolButton* SpeedButton3 = nullptr; // Editor Color
    QToolButton* SpeedButton4 = nullptr; // Editor text attributes
    QFrame* Panel2 = nullptr;
    QListWidget* ListBox1 = nullptr; // holds the list look
    QPlainTextEdit* Memo1 = nullptr; // holds the editor look
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;      // Minimize on startup
    QCheckBox* CheckBox2 = nullptr;      // Save database on exit
    QToolButton* SpeedButton5 = nullptr; // Save
    QToolButton* SpeedButton6 = nullptr; // Abort

    // The folder of the settings file, with its "/"; the Settings command sets it.
    void setFolder(const std::string& folder) { Label1 = folder; }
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
    void FormActivate();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();

    void createDisplayGroup();
    void createStartupGroup();
    void createButtons();
    void pickColor(QWidget& preview);
    void pickFont(QWidget& preview);

    Dialogs& dialogs_;
    // The pickers open on what was last confirmed in them.
    QColor ColorDialog1 = Qt::black;
    FontDialog FontDialog1;
    TColor fontDialogColor_ = clWindowText;
};
