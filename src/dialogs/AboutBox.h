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

    // Set at build time: where the maker is reached.
    static QString MakerMailAddress();
    static QString MakerWebPage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Hands the maker's address or page to the desktop's program for it.
    void reachMaker(const QString& target);

    QFrame* panel_ = nullptr;
    TLabel3D* nameLabel_ = nullptr;
    TLabel3D* editionLabel_ = nullptr;
    TLabel3D* creditsLabel_ = nullptr;
    QToolButton* mailButton_ = nullptr;
    QToolButton* webButton_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    TCommander* opener_ = nullptr;
};
