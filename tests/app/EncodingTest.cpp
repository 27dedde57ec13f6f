// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "PdfReader.h"
#include "TestWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// A database the Windows program wrote: "é" is the byte E9, "€" 80. The second note holds the
// five bytes that Windows-1252 leaves out.
const QList<QByteArray> Windows1252Lines = {
    "Caf\xE9~01/01/2001 - 01:01:01~cr\xE8me br\xFBl\xE9"
    "e^price \x80~",
    "Na\xEFve~02/02/2002 - 02:02:02~kept \x81\x8D\x8F\x90\x9D as they are~",
    "Plain~03/03/2003 - 03:03:03~ascii only~",
};

} // namespace

// A database written in Windows-1252, shown, edited, searched, exported, printed and saved in it.
class EncodingTest : public WindowTestCase {
    Q_OBJECT

private:
    // Built anew by init() for each test and let go in cleanup(), so no selection, edit page or
    // unsaved note passes from one test to the next.
    std::unique_ptr<TestWindow> window;

    // Opens the edit page on the note at a row of the title list, counted from 0 in the order
    // shown: row 2 is "Plain". A failed check here leaves this helper only, and the calling test
    // goes on.
    void modify(int row) {
        // The row is selected first, because the button is told nothing about which note to edit.
        window->clickTitle(row);
        window->button("ToolbarButton976")->click();
        QVERIFY(window->inEditMode());
    }

private slots:
    void init() {
        freshStart();
        // The file has to be in the folder before the window is made: the tests expect its notes
        // at once, without opening anything.
        base->write("default.jw", DatabaseBytes(Windows1252Lines));
        window = std::make_unique<TestWindow>(
            dialogs, shell, TestWindow::Options{.show = TestWindow::Options::Show::Shown});
    }
    void cleanup() {
        // The window goes before the folder, so that it never outlives the files it works on.
        window.reset();
        base.reset();
    }

    // The notes not edited keep their bytes; the edited one is written in Windows-1252, its
    // no-break space and "€" included.
    void notesAreShownAndAnEditedOneIsSavedInWindows1252() {
        TestWindow& w = *window;
        QCOMPARE(w.titles(), QStringList({"Café", "Naïve", "Plain"}));
        // No title has been clicked yet, so this is the first note, selected from the start. The
        // "^" stored between "brûlée" and "price" is shown as a line break.
        QCOMPARE(w.viewer()->toPlainText(), QString("crème brûlée\nprice €"));
        w.clickTitle(1);
        // Each of the five bytes without a Windows-1252 character is shown as the control
        // character of the same number, 81 as U+0081. That keeps the mapping reversible, which the
        // comparison of the saved bytes below depends on.
        QCOMPARE(w.viewer()->toPlainText(),
                 QString("kept \u0081\u008D\u008F\u0090\u009D as they are"));

        modify(2);
        QCOMPARE(w.titleEditor()->text(), QString("Plain"));
        w.write("Plain déjà", "prix: 5\u00A0€\nœuvre");
        QVERIFY(!w.inEditMode());
        QCOMPARE(w.titles(), QStringList({"Café", "Naïve", "Plain déjà"}));

        // The name is laid ready before the click, as the answer to the file dialog that the save
        // opens while click() runs.
        dialogs.fileNames = {base->path("default.jw")};
        w.button("ToolbarButton974")->click();
        QVERIFY(dialogs.errors.isEmpty());
        QVERIFY(w.messages().isEmpty());
        const QList<QByteArray> saved = base->read("default.jw").split('\n');
        // Three notes, each ended by "\r\n", split at "\n" into four pieces: three that keep their
        // "\r" and an empty last one.
        QCOMPARE(saved.size(), 4);
        QCOMPARE(saved[0], Windows1252Lines[0] + '\r');
        QCOMPARE(saved[1], Windows1252Lines[1] + '\r');
        // The date between title and body is left out of the comparison. In the body the no-break
        // space is A0, "€" is 80, the line break is "^" and "œ" is 9C, one byte each.
        QVERIFY2(saved[2].startsWith("Plain d\xE9j\xE0~") &&
                     saved[2].endsWith("~prix: 5\xA0\x80^\x9Cuvre~\r"),
                 saved[2].constData());
        // The backup is the file as it was before the save, byte for byte.
        QCOMPARE(base->read("default.jw.bak"), DatabaseBytes(Windows1252Lines));
    }

    // The user stays on the edit page with the texts as typed, told which characters to change;
    // "€" is one that Windows-1252 has.
    void charactersWindows1252LacksAreRefusedByName_data() {
        QTest::addColumn<bool>("newNote");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("named");
        // "ó" is missing from the expected names because Windows-1252 has it; only "Ł" and "ź"
        // have no byte there.
        QTest::newRow("new note, title") << true << "Łódź"
                                         << "x"
                                         << R"("Ł" (U+0141), "ź" (U+017A))";
        // The title passes, "€" included, so the message names characters of the body alone.
        QTest::newRow("new note, body") << true << "Tokyo €"
                                        << "日本"
                                        << R"("日" (U+65E5), "本" (U+672C))";
        QTest::newRow("modified, title") << false << "zł"
                                         << "x"
                                         << R"("ł" (U+0142))";
        // The "€" and the line break before "日" are accepted, and only "日" is named.
        QTest::newRow("modified, body") << false << "Café"
                                        << "2 €\n日"
                                        << R"("日" (U+65E5))";
    }
    void charactersWindows1252LacksAreRefusedByName() {
        TestWindow& w = *window;
        QFETCH(bool, newNote);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, named);
        // Both ways into the edit page lead to the same write() below, so a new note and a changed
        // one must be refused alike.
        if (newNote) {
            w.menuItem("New1")->trigger();
        } else {
            modify(0);
        }
        w.write(title, body);
        // One message names all the characters at once, in the order they are typed, rather than
        // one message for each.
        QCOMPARE(w.messages(), QStringList{"This database is written in Windows-1252, which can't "
                                           "hold " +
                                           named + ". Change those characters to save the note."});
        QVERIFY(w.inEditMode());
        QCOMPARE(w.titleEditor()->text(), title);
        QCOMPARE(w.bodyEditor()->toPlainText(), body);
        // The refusal must come before the store is touched: no fourth note, the first record's
        // bytes as loaded, and nothing marked as unsaved.
        QCOMPARE(w.store().records().count(), 3);
        QCOMPARE(w.store().records()[0], std::string_view(Windows1252Lines[0].constData()));
        QVERIFY(!w.store().changed());

        // Without this the first refusal would still be in the list, and the check after the
        // second write would fail.
        dialogs.messages.clear();
        // The same edit page is used again, which shows that a refused note can be put right and
        // saved without starting over.
        w.write("Prices €", "œ");
        QVERIFY(w.messages().isEmpty());
        QVERIFY(!w.inEditMode());
        QCOMPARE(w.store().records().count(), newNote ? 4 : 3);
        // A new note is the fourth record. The changed one stays record 0 although "Prices €" now
        // sorts last by title: records keep their own order, apart from that of the title list.
        const std::string_view record = w.store().records()[newNote ? 3 : 0];
        QVERIFY(record.starts_with("Prices \x80~") && record.ends_with("~\x9C~"));
    }

    // Typed text is searched for in the database's bytes; text it can't hold is in no note.
    void searchingFindsTheTypedTextInWindows1252() {
        TestWindow& w = *window;
        // The note has a capital "N", so the match ignores case; "ï" has to become the byte EF to
        // be found.
        w.search("naïve");
        QCOMPARE(w.selectedRow(), 1);
        QVERIFY(w.messages().isEmpty());
        // The match lies above the row selected by the search before, so a search isn't limited to
        // the rows below the selection.
        w.search("brûlée");
        QCOMPARE(w.selectedRow(), 0);
        QCOMPARE(w.viewer()->toPlainText(), QString("crème brûlée\nprice €"));
        // "ł" and "ź" have no byte in this database. The answer is the ordinary "Not found...",
        // and the selection stays where it was.
        w.search("łódź");
        QCOMPARE(w.messages(), QStringList{"Not found..."});
        QCOMPARE(w.selectedRow(), 0);
    }

    // The export keeps the notes' bytes; printing shows their characters.
    void exportKeepsTheBytesAndPrintingShowsTheCharacters() {
        TestWindow& w = *window;
        w.button("ToolbarButton9712")->click();
        QVERIFY(dialogs.errors.isEmpty());
        // The literal is broken before "e" because a hex escape takes in every hex digit that
        // follows: "\xE9e" would be read as one number. In the export the stored "^" has become
        // "\r\n".
        QVERIFY(base->read("notes.txt")
                    .startsWith("\r\nCaf\xE9  (01/01/2001 - 01:01:01)\r\n"
                                "cr\xE8me br\xFBl\xE9"
                                "e\r\nprice \x80\r\n"));
        QVERIFY(base->read("notes.txt").contains("kept \x81\x8D\x8F\x90\x9D as they are\r\n"));

        const QString pdf = base->path("printed.pdf");
        // The printout goes to a PDF file, whose text is then read back as lines, so characters
        // are compared here and not bytes.
        dialogs.printFiles = {pdf};
        w.button("ToolbarButton971")->click();
        QVERIFY(dialogs.errors.isEmpty());
        const QStringList printed = PdfTextLines(pdf);
        QVERIFY2(printed.mid(0, 3) ==
                     QStringList({"Café (01/01/2001 - 01:01:01)", "crème brûlée", "price €"}),
                 qPrintable(printed.join('|')));
    }

    // A new database, or one in UTF-8, takes every character; the Windows-1252 one read again is
    // Windows-1252 again.
    void aNewDatabaseIsUtf8() {
        TestWindow& w = *window;
        w.menuItem("NewFile1")->trigger();
        w.newNote("日本", "zł");
        QVERIFY(w.messages().isEmpty());
        // The new database gets a name of its own, which leaves default.jw in Windows-1252 on disk
        // for the second half of the test.
        dialogs.fileNames = {base->path("utf8.jw")};
        w.button("ToolbarButton974")->click();
        // "日" and "本" take three bytes each in UTF-8, and "ł" below takes two, C5 82.
        QVERIFY(base->read("utf8.jw").startsWith("\xE6\x97\xA5\xE6\x9C\xAC~"));
        QVERIFY(base->read("utf8.jw").endsWith("~z\xC5\x82~\r\n"));

        // Two names for two clicks, used in this order. The encoding must be settled for each file
        // as it is opened: if it were carried over, one of the two title lists below would come
        // out wrong.
        dialogs.fileNames = {base->path("default.jw"), base->path("utf8.jw")};
        w.button("ToolbarButton975")->click();
        QCOMPARE(w.titles(), QStringList({"Café", "Naïve", "Plain"}));
        w.button("ToolbarButton975")->click();
        QCOMPARE(w.titles(), QStringList{"日本"});
        QCOMPARE(w.viewer()->toPlainText(), QString("zł"));
    }
};

// The tests show widgets, so they need the full application object that this macro makes.
QTEST_MAIN(EncodingTest)
#include "EncodingTest.moc"
