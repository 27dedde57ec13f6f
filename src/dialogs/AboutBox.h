// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QToolButton;
class ShellOpener;
class TCommander;
class TLabel3D;

// The about box: the product name, the edition and a credits line in relief, and buttons that
// write to the maker, open the maker's web page and close the box.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(ShellOpener& shell, QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    TLabel3D* Label3D1 = nullptr;
    TLabel3D* Label3D2 = nullptr;
    TLabel3D* Label3D3 = nullptr;
    QToolButton* SpeedButton1 = nullptr; // mail
    QToolButton* SpeedButton2 = nullptr; // web page
    QToolButton* SpeedButton3 = nullptr; // close
    TCommander* Commander1 = nullptr;

    // Set at build time: where the maker is reached.
    static QString MakerMailAddress();
    static QString MakerWebPage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
};
