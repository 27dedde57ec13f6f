// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "ItemViews.h"
#include "RecordLine.h"
#include "MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const QByteArray TwoNotes = "Bravo~02/02/2002 - 02:02:02~second~\r\n"
                            "alpha~01/01/2001 - 01:01:01~first^line~\r\n";

} // namespace

// The note and database commands, driven through the real buttons and menu items.
class CommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BaseFolder> base;
    FakeDialogs dialogs;
    FakeShellOpener shell;

    std::unique_ptr<MainWindow> start(const QByteArray& database) {
        base->write("default.jw", database);
        auto form = std::make_unique<MainWindow>(dialogs, MakeLocaleCollator(), shell, SystemFileOps());
        form->show();
        return form;
    }
    static QStringList titles(MainWindow& form) {
        QStringList out;
        for (int row = 0; row < form.ListBox2->model()->rowCount(); ++row)
            out << form.ListBox2->model()->index(row, 0).data().toString();
        return out;
    }
    static int selectedRow(MainWindow& form) { return SelectedRow(*form.ListBox2); }
    static void select(MainWindow& form, int row) { ClickRow(*form.ListBox2, row); }
    static void write(MainWindow& form, const QString& title, const QString& body) {
        form.Edit1->setText(title);
        form.Memo2->setPlainText(body);
        form.SpeedButton1->click();
    }
    static bool inEditMode(MainWindow& form) {
        return form.PageControl1->currentWidget() == form.TabSheet2;
    }
    QStringList warnings() const {
        QStringList texts;
        for (const FakeDialogs::Message& m : dialogs.messages) {
            if (m.kind == MessageKind::Warning)
                texts << m.text;
        }
        return texts;
    }
    static QString panel(MainWindow& form, int n) { return form.StatusPanel[n]->text(); }

private slots:
    void init() {
        base = std::make_unique<BaseFolder>();
        dialogs = FakeDialogs{};
    }
    void cleanup() { base.reset(); }

    void newNoteGoesToItsSortedPlaceAndTheViewerStays() {
        auto form = start(TwoNotes);
        form->New1->trigger();
        QVERIFY(inEditMode(*form));
        QCOMPARE(form->SpeedButton1->toolTip(), QString("Save Note"));
        QVERIFY(form->Edit1->text().isEmpty() && form->Memo2->toPlainText().isEmpty());
        QVERIFY(!form->ToolbarButton975->isEnabled());
        write(*form, "  beta ", "one\ntwo");
        QVERIFY(!inEditMode(*form));
        QVERIFY(form->ToolbarButton975->isEnabled());
        // Blanks sort before letters; the selection stays with the title it was on.
        QCOMPARE(titles(*form), QStringList({"  beta ", "alpha", "Bravo"}));
        QCOMPARE(form->Memo1->toPlainText(), QString("first\nline"));
        QCOMPARE(selectedRow(*form), 1);
        QCOMPARE(panel(*form, 1), QString("Record: 1 / 2")); // the counter is left as it was
        const std::string_view line = form->store().records()[2];
        QCOMPARE(QString::fromStdString(ExtractField(line, 1)), QString("  beta "));
        QCOMPARE(QString::fromStdString(ExtractField(line, 3)), QString("one^two"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void badNotesAreRefusedAndStayInEditMode_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("warning");
        const QString fill = "You must fill the title and the body fields!!!";
        const QString exists = "This note allready exists!!!";
        const QString storable =
            "The title and the body can't hold \"~\", Ctrl-Z or a lone carriage return!!!";
        QTest::newRow("duplicate by case") << "ALPHA"
                                           << "x" << exists;
        QTest::newRow("duplicate by blanks") << " \tBravo  "
                                             << "x" << exists;
        QTest::newRow("empty title") << ""
                                     << "x" << fill;
        QTest::newRow("blank title") << "   "
                                     << "x" << fill;
        QTest::newRow("blank body") << "new"
                                    << "  \n \n\t" << fill;
        QTest::newRow("tilde in title") << "a~b"
                                        << "x" << storable;
        QTest::newRow("tilde in body") << "new"
                                       << "x~y" << storable;
        QTest::newRow("ctrl-z in body") << "new" << QString("x\x1ay") << storable;
    }
    void badNotesAreRefusedAndStayInEditMode() {
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, warning);
        auto form = start(TwoNotes);
        form->New1->trigger();
        write(*form, title, body);
        QCOMPARE(warnings(), QStringList{warning});
        QVERIFY(inEditMode(*form));
        QCOMPARE(form->Edit1->text(), title);
        QCOMPARE(form->store().records().count(), 2);
    }

    void modifyRenamesInPlaceAndMovesTheTimestamp() {
        auto form = start(TwoNotes + "charlie~03/03/2003 - 03:03:03~third~\r\n");
        select(*form, 0); // alpha
        form->ToolbarButton976->click();
        QVERIFY(inEditMode(*form));
        QCOMPARE(form->SpeedButton1->toolTip(), QString("Modify Note"));
        QCOMPARE(form->Edit1->text(), QString("alpha"));
        QCOMPARE(form->Memo2->toPlainText(), QString("first\nline"));
        write(*form, "zulu", "changed");
        QVERIFY(!inEditMode(*form));
        QCOMPARE(titles(*form), QStringList({"zulu", "Bravo", "charlie"}));
        QCOMPARE(selectedRow(*form), 0);
        QCOMPARE(form->Memo1->toPlainText(), QString("changed"));
        const std::string stamp = ExtractField(form->store().records()[1], 2);
        QVERIFY(stamp != "01/01/2001 - 01:01:01");
        QCOMPARE(panel(*form, 2), QString::fromStdString("Created / Modified at: " + stamp));
        QCOMPARE(form->store().records()[0],
                 std::string_view("Bravo~02/02/2002 - 02:02:02~second~"));

        // A modification may take another note's title.
        select(*form, 2);
        form->ToolbarButton976->click();
        write(*form, "Bravo", "now a twin");
        QCOMPARE(titles(*form), QStringList({"zulu", "Bravo", "Bravo"}));
        QVERIFY(warnings().isEmpty());
    }

    void commandsNeedingASelectionDoNothingWithout() {
        auto form = start("");
        form->ToolbarButton976->click();
        form->ToolbarButton9711->click();
        QVERIFY(!inEditMode(*form));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void deleteShowsTheFollowerOrNothingAtTheEnd() {
        auto form = start(TwoNotes + "charlie~03/03/2003 - 03:03:03~third~\r\n");
        select(*form, 0);
        dialogs.answers = {false};
        form->ToolbarButton9711->click();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].kind, MessageKind::Confirmation);
        QCOMPARE(dialogs.messages[0].text, QString("Delete that note?"));
        QCOMPARE(titles(*form).size(), 3);
        QCOMPARE(form->Memo1->toPlainText(), QString("first\nline"));

        form->ToolbarButton9711->click(); // Yes
        QCOMPARE(titles(*form), QStringList({"Bravo", "charlie"}));
        QCOMPARE(form->store().records().count(), 2);
        QCOMPARE(selectedRow(*form), 0);
        QCOMPARE(form->Memo1->toPlainText(), QString("second"));
        QCOMPARE(panel(*form, 1), QString("Record: 1 / 2"));

        select(*form, 1);
        form->ToolbarButton9711->click();
        QCOMPARE(titles(*form), QStringList({"Bravo"}));
        QCOMPARE(selectedRow(*form), -1);
        QVERIFY(form->Memo1->toPlainText().isEmpty());
        QCOMPARE(panel(*form, 1), QString("Record: 2 / 2")); // the counter keeps its text
        QCOMPARE(panel(*form, 2), QString("Created / Modified at: 03/03/2003 - 03:03:03"));
    }

    void cancelKeepsTheEditorsTexts() {
        auto form = start(TwoNotes);
        form->New1->trigger();
        form->Edit1->setText("draft");
        form->Memo2->setPlainText("unsaved");
        form->SpeedButton2->click();
        QVERIFY(!inEditMode(*form));
        QCOMPARE(form->Edit1->text(), QString("draft"));
        QCOMPARE(form->Memo2->toPlainText(), QString("unsaved"));
        QCOMPARE(form->store().records().count(), 2);
        for (QToolButton* b :
             {form->ToolbarButton973, form->ToolbarButton975, form->ToolbarButton976,
              form->ToolbarButton974, form->ToolbarButton9711, form->ToolbarButton9710})
            QVERIFY(b->isEnabled());
    }

    void openMovesTheCurrentPath() {
        auto form = start(TwoNotes);
        base->write("b.jw", "only~04/04/2004 - 04:04:04~b~\r\n");
        dialogs.fileNames = {base->path("b.jw")};
        form->ToolbarButton975->click();
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Jotwell - Load database"));
        QCOMPARE(dialogs.fileDialogs[0].filter, QString("Jotwell database (*.jw)"));
        QCOMPARE(dialogs.fileDialogs[0].defaultSuffix, QString("jw"));
        QCOMPARE(titles(*form), QStringList{"only"});
        QCOMPARE(QString::fromStdString(form->session().currentFile()), base->path("b.jw"));
        QCOMPARE(panel(*form, 0), QString("b.jw"));

        // A name with no file behind it loads nothing, reports nothing and becomes current.
        dialogs.fileNames = {base->path("none.jw")};
        form->ToolbarButton975->click();
        QCOMPARE(titles(*form), QStringList{"only"});
        QCOMPARE(QString::fromStdString(form->session().currentFile()), base->path("none.jw"));
        QCOMPARE(dialogs.fileDialogs[1].fileName, base->path("b.jw")); // the last name chosen

        dialogs.fileNames = {QString()};
        form->ToolbarButton975->click();
        QCOMPARE(QString::fromStdString(form->session().currentFile()), base->path("none.jw"));
        QVERIFY(dialogs.errors.isEmpty());
    }

    void saveKeepsABackupAndFailuresKeepThePath() {
        auto form = start(TwoNotes);
        base->write("other.jw", "old content\r\n");
        // Another database is replaced only when the user says so; No writes nothing anywhere.
        dialogs.fileNames = {base->path("other.jw"), base->path("other.jw")};
        form->ToolbarButton974->click();
        QCOMPARE(dialogs.fileDialogs[0].title, QString("Jotwell - Save database"));
        QCOMPARE(dialogs.fileDialogs[0].mode, FileDialog::Save);
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(dialogs.questions[0].text, QString("other.jw already exists. Replace it?"));
        QCOMPARE(dialogs.questions[0].defaultButton, 1);
        QCOMPARE(base->read("other.jw"), QByteArray("old content\r\n"));
        QVERIFY(!QFile::exists(base->path("other.jw.bak")));
        QCOMPARE(QString::fromStdString(form->session().currentFile()), base->path("default.jw"));
        dialogs.choices = {0};
        form->ToolbarButton974->click();
        QCOMPARE(base->read("other.jw"), TwoNotes);
        QCOMPARE(base->read("other.jw.bak"), QByteArray("old content\r\n"));
        QCOMPARE(QString::fromStdString(form->session().currentFile()), base->path("other.jw"));

        dialogs.fileNames = {QString()};
        form->ToolbarButton974->click();
        QCOMPARE(QString::fromStdString(form->session().currentFile()), base->path("other.jw"));

        base->write("plain", "x");
        dialogs.fileNames = {base->path("plain/below.jw")};
        form->StatusPanel[0]->setText("before");
        form->ToolbarButton974->click();
        QCOMPARE(dialogs.errors, QStringList{"I/O error 20."});
        QCOMPARE(QString::fromStdString(form->session().currentFile()), base->path("other.jw"));
        QCOMPARE(panel(*form, 0), QString("before"));
    }

    void newDatabaseEmptiesTheListsOnly() {
        auto form = start(TwoNotes);
        const QString counter = panel(*form, 1);
        const QString stamp = panel(*form, 2);
        form->NewFile1->trigger();
        QVERIFY(titles(*form).isEmpty());
        QCOMPARE(form->store().records().count(), 0);
        QVERIFY(form->Memo1->toPlainText().isEmpty());
        QCOMPARE(panel(*form, 0), QString("N/A"));
        QCOMPARE(panel(*form, 1), counter);
        QCOMPARE(panel(*form, 2), stamp);
        QVERIFY(form->session().currentFile().empty());
        QCOMPARE(base->read("default.jw"), TwoNotes); // no file is touched
    }

    void endToEndTheSavedFileHoldsTheNotes() {
        auto form = start("keep~01/01/2001 - 01:01:01~as it was~\r\n");
        form->New1->trigger();
        write(*form, "new", "a\nb");
        form->New1->trigger();
        write(*form, "gone", "soon");
        select(*form, titles(*form).indexOf("new"));
        form->ToolbarButton976->click();
        write(*form, "renamed", "c");
        select(*form, titles(*form).indexOf("gone"));
        form->ToolbarButton9711->click();
        dialogs.fileNames = {base->path("saved.jw")};
        form->ToolbarButton974->click();

        const QList<QByteArray> lines = base->read("saved.jw").split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QByteArray("keep~01/01/2001 - 01:01:01~as it was~\r"));
        QVERIFY(lines[1].startsWith("renamed~") && lines[1].endsWith("~c~\r"));
        QCOMPARE(lines[1].size(), QByteArray("renamed~").size() + 21 + 4);
        QVERIFY(lines[2].isEmpty());

        dialogs.fileNames = {base->path("saved.jw")};
        form->ToolbarButton975->click();
        QCOMPARE(titles(*form), QStringList({"keep", "renamed"}));
        QVERIFY(dialogs.errors.isEmpty());
    }

    void exitClosesTheWindow() {
        auto form = start(TwoNotes);
        QVERIFY(form->isVisible());
        form->ToolbarButton972->click();
        QVERIFY(!form->isVisible());
    }

    void realDialogsAreAnsweredByTheirOwnButtons() {
        QtDialogs real;
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QString("Confirm"));
            QCOMPARE(box->text(), QString("Delete that note?"));
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!real.showMessage(nullptr, MessageKind::Confirmation, "Delete that note?"));

        FileDialog save{
            FileDialog::Save, "Jotwell - Save database", "Jotwell database (*.jw)", "jw", {}};
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->windowTitle(), QString("Jotwell - Save database"));
            box->selectFile(base->path("typed"));
            static_cast<QDialog*>(box)->accept();
        });
        QVERIFY(real.runFileDialog(nullptr, save));
        QCOMPARE(save.fileName, base->path("typed.jw"));

        // A name chosen elsewhere before does not move where a dialog without a name starts.
        QDir(base->path()).mkdir("elsewhere");
        FileDialog open{FileDialog::Open, "Jotwell - Load database", "Jotwell database (*.jw)",
                        "jw", base->path("elsewhere/x.jw")};
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!real.runFileDialog(nullptr, open));
        save.fileName.clear();
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->directory().canonicalPath(), QDir(base->path()).canonicalPath());
            box->reject();
        });
        QVERIFY(!real.runFileDialog(nullptr, save));
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
