// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"
#include "SearchDialog.h"
#include "StatusMessage.h"
#include "TestWindow.h"

#include <QAccessible>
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

// Record order Bravo, alpha, charlie, delta; the title list shows alpha, Bravo, charlie, delta.
// "common" is in Bravo, alpha and delta.
const QByteArray FourNotes = "Bravo~02/02/2002 - 02:02:02~common one~\r\n"
                             "alpha~01/01/2001 - 01:01:01~common^two~\r\n"
                             "charlie~03/03/2003 - 03:03:03~third~\r\n"
                             "delta~04/04/2004 - 04:04:04~Common four, COMMON five~\r\n";

} // namespace

// Finding notes: stepping through a search's matches, the marks in the viewer, and the filter
// above the title list.
class FindTest : public WindowTestCase {
    Q_OBJECT

private:
    // The notes go to default.jw before the window is built, because the tests find them in the
    // title list without opening anything. A test that needs another database at the start passes
    // its own bytes; one that opens a second file later writes it to base itself.
    TestWindow start(const QByteArray& notes = FourNotes) {
        base->write("default.jw", notes);
        return TestWindow(dialogs, shell);
    }
    // A hidden label can still hold the text of the last step, so the text counts only while the
    // label shows. When it is hidden the result is a null string, which compares equal to an empty
    // one.
    static QString message(TestWindow& w) {
        StatusMessage& label = w.statusMessage();
        return label.isVisible() ? label.text() : QString();
    }
    // Returns as soon as the keys are sent, while the list may still be the old one. Callers
    // therefore wait with QTRY_COMPARE for the filtered titles before they look at the selection
    // or the viewer.
    static void typeFilter(TestWindow& w, const QString& text) {
        QTest::keyClicks(w.filterField(), text);
    }
    // Letters that no key of the test's keyboard has, each typed as a key that gives it.
    static void typeAnyText(TestWindow& w, const QString& text) {
        // QLineEdit inserts the text a key event carries, so an unknown key code is enough. The
        // loop sends one UTF-16 unit per event, which fits the letters typed here; a letter that
        // takes a surrogate pair would be split over two events.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w.filterField(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }

private slots:
    void init() { freshStart(); }
    // Runs after each test function and each data row. The window is a local of the test function
    // and is gone by now, so base is released after the window that used its folder. A test in
    // this class can't provoke an error box on purpose, since one recorded error fails it here.
    void cleanup() {
        QVERIFY(dialogs.errors.isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        base.reset();
    }

    void beforeAnySearchF3OpensTheSearch() {
        TestWindow w = start();
        bool opened = false;
        // Has to be queued before the key is pressed: the press does not return while the modal
        // dialog is open, and the timer fires in the dialog's own event loop. The click on the
        // button then ends the dialog and lets the press return.
        QTimer::singleShot(0, &w.searchDialog(), [&] {
            opened = QApplication::activeModalWidget() == &w.searchDialog();
            w.in<QToolButton>(w.searchDialog(), "SpeedButton2")->click();
        });
        PressKey(w.titleList(), Qt::Key_F3);
        QVERIFY(opened);
        // Leaving the dialog without a search keeps the first title of the list selected.
        QCOMPARE(w.selectedTitle(), QString("alpha"));
    }

    // From the last match the search shows, on through the record order and round again.
    void f3AndShiftF3StepInRecordOrderAndWrap() {
        TestWindow w = start();
        w.search("common");
        QCOMPARE(w.selectedTitle(), QString("delta"));
        // Each step starts from the note the step before it reached, so the order of the rows
        // matters. The matches in record order are Bravo 1, alpha 2 and delta 3; charlie has no
        // match and is passed over. Row four goes from 3 round to 1, and row five goes back from 1
        // to 3. Ctrl+G stands in for F3 in two rows, with and without Shift.
        const struct {
            QKeyCombination key;
            QString title;
            QString message;
        } steps[] = {
            {Qt::Key_F3, "Bravo", "Match 1 of 3"},
            {Qt::CTRL | Qt::Key_G, "alpha", "Match 2 of 3"},
            {Qt::Key_F3, "delta", "Match 3 of 3"},
            {Qt::Key_F3, "Bravo", "Match 1 of 3"},
            {Qt::SHIFT | Qt::Key_F3, "delta", "Match 3 of 3"},
            {Qt::CTRL | Qt::SHIFT | Qt::Key_G, "alpha", "Match 2 of 3"},
        };
        for (const auto& step : steps) {
            PressKey(w.titleList(), step.key);
            QCOMPARE(w.selectedTitle(), step.title);
            QCOMPARE(message(w), step.message);
            QVERIFY2(!w.panel(1)->isVisible(), "the message takes the panels' place");
            // A screen reader takes the label's accessible name, so the name has to change with
            // the text at each step.
            QCOMPARE(
                QAccessible::queryAccessibleInterface(&w.statusMessage())->text(QAccessible::Name),
                step.message);
        }
        // A title chosen by the user ends the message; the next step goes on from there.
        w.clickTitle(2);
        // Row 2 of the list is charlie, which holds no match, so there is no position left to tell
        // and the panels come back.
        QCOMPARE(message(w), QString());
        QVERIFY(w.panel(1)->isVisible());
        // Stepping goes by the place of charlie in the record order, not by the last match
        // reached: the next match after charlie is delta, and from charlie again the one before it
        // is alpha.
        PressKey(w.titleList(), Qt::Key_F3);
        QCOMPARE(w.selectedTitle(), QString("delta"));
        QCOMPARE(message(w), QString("Match 3 of 3"));
        w.clickTitle(2);
        PressKey(w.titleList(), Qt::SHIFT | Qt::Key_F3);
        QCOMPARE(w.selectedTitle(), QString("alpha"));
        // Neither wrapping nor stepping from a note without a match asks or tells anything in a
        // message box.
        QVERIFY(dialogs.messages.isEmpty());
    }

    void theViewerMarksEveryMatchOfTheSearch() {
        TestWindow w = start();
        w.search("common");
        const QList<QTextEdit::ExtraSelection> marks = w.viewer()->extraSelections();
        // The search ended on delta, whose body has the word twice in different case. The marks
        // ignore case, but their cursors select the body's own letters.
        QCOMPARE(marks.size(), 2);
        QCOMPARE(marks[0].cursor.selectedText(), QString("Common"));
        QCOMPARE(marks[1].cursor.selectedText(), QString("COMMON"));
        // Steps from delta round to Bravo, whose body has the word once, so the marks must be made
        // anew for the note shown.
        PressKey(w.titleList(), Qt::Key_F3);
        QCOMPARE(w.viewer()->extraSelections().size(), 1);
        w.search("n^t");
        QCOMPARE(w.selectedTitle(), QString("alpha"));
        QCOMPARE(w.viewer()->extraSelections().size(), 1); // a caret is a line break
    }

    void theFilterNarrowsTheListAsItIsTyped() {
        TestWindow w = start();
        QVERIFY(!w.filterField()->isVisible());
        QCOMPARE(w.filterField()->accessibleName(), QString("Filter"));
        PressKey(w.titleList(), Qt::CTRL | Qt::Key_L);
        QVERIFY(w.filterField()->isVisible());
        QVERIFY(w.filterField()->hasFocus());
        typeFilter(w, "Com");
        QTRY_COMPARE(w.titles(), (QStringList{"alpha", "Bravo", "delta"}));
        // The panel reads position in the list, titles in the list, then notes in the database:
        // alpha is 1st of the 3 found among 4.
        QCOMPARE(w.panelText(1), QString("Record: 1 / 3 of 4"));
        QCOMPARE(w.selectedTitle(), QString("alpha"));
        // The keys add to what is there, so the filter is now "Common f". Of the three notes left,
        // just delta goes on with an f, in "Common four".
        typeFilter(w, "mon f");
        QTRY_COMPARE(w.titles(), (QStringList{"delta"}));
        // The note shown went from the list: its first match is selected and shown instead.
        QCOMPARE(w.selectedTitle(), QString("delta"));
        QCOMPARE(w.panelText(1), QString("Record: 1 / 1 of 4"));
        QCOMPARE(w.viewer()->toPlainText(), QString("Common four, COMMON five"));
        QVERIFY(w.filterField()->hasFocus());
        typeFilter(w, "x");
        QTRY_COMPARE(w.titles(), QStringList());
        // With an empty list there is no selected note, so the viewer is emptied and the position
        // falls to 0.
        QCOMPARE(w.selectedTitle(), QString());
        QCOMPARE(w.viewer()->toPlainText(), QString());
        QCOMPARE(w.panelText(1), QString("Record: 0 / 0 of 4"));
        // The filter is "Common f" again. The note has to be shown anew as well as listed, since
        // the empty list cleared the viewer.
        QTest::keyClick(w.filterField(), Qt::Key_Backspace);
        QTRY_COMPARE(w.titles(), (QStringList{"delta"}));
        QCOMPARE(w.viewer()->toPlainText(), QString("Common four, COMMON five"));

        // The first Down moves the focus into the list but not the selection, so the note shown
        // stays.
        PressKey(w.filterField(), Qt::Key_Down);
        QVERIFY(w.titleList()->hasFocus());
        QCOMPARE(w.selectedTitle(), QString("delta"));
        QCOMPARE(w.viewer()->toPlainText(), QString("Common four, COMMON five"));
        QCOMPARE(w.viewer()->extraSelections().size(), 2); // the filter's text is marked
        QCOMPARE(w.panelText(1), QString("Record: 1 / 1 of 4"));

        PressKey(w.titleList(), Qt::CTRL | Qt::Key_L);
        // Escape clears the text as well as hiding the field, which brings back the full list and
        // removes the marks. The note stays selected, so its position goes from 1 of the filtered
        // list to 4 of the full one, and the panel drops its "of" part.
        PressKey(w.filterField(), Qt::Key_Escape);
        QVERIFY(!w.filterField()->isVisible());
        QCOMPARE(w.filterField()->text(), QString());
        QCOMPARE(w.titles().size(), 4);
        QCOMPARE(w.selectedTitle(), QString("delta"));
        QCOMPARE(w.panelText(1), QString("Record: 4 / 4"));
        QVERIFY(w.viewer()->extraSelections().isEmpty());
    }

    // The viewer marks what the filter found by the filter's own rule: accents and case folded.
    void theViewerMarksTheFiltersFoldedMatches() {
        TestWindow w = start("\xc3\x89l\xc3\xa8ve~01/01/2001 - 01:01:01~Une \xc3\xa9l\xc3\xa8ve, "
                             "un ELEVE~\r\n");
        PressKey(w.titleList(), Qt::CTRL | Qt::Key_L);
        typeFilter(w, "eleve");
        // Waits for the panel and not for the titles: the single note is listed before and after
        // filtering, so a wait for its title would end at once. The "of 1" appears when the filter
        // has been applied.
        QTRY_COMPARE(w.panelText(1), QString("Record: 1 / 1 of 1"));
        const QList<QTextEdit::ExtraSelection> marks = w.viewer()->extraSelections();
        QCOMPARE(marks.size(), 2);
        QCOMPARE(marks[0].cursor.selectedText(), QString::fromUtf8("\xc3\xa9l\xc3\xa8ve"));
        QCOMPARE(marks[1].cursor.selectedText(), QString("ELEVE"));
    }

    // The commands act on the note chosen in the filtered list, and the filter is applied again.
    void modifyAndDeleteFromAFilteredList() {
        TestWindow w = start();
        PressKey(w.titleList(), Qt::CTRL | Qt::Key_L);
        typeFilter(w, "common");
        QTRY_COMPARE(w.titles(), (QStringList{"alpha", "Bravo", "delta"}));
        w.clickTitle(1);
        w.button("ToolbarButton976")->click();
        QCOMPARE(w.titleEditor()->text(), QString("Bravo"));
        w.bodyEditor()->setPlainText("no longer");
        w.saveNoteButton()->click();
        QTRY_COMPARE(w.titles(), (QStringList{"alpha", "delta"}));
        // The title "Bravo" takes 5 characters, the tilde 1, the time stamp 21 and the next tilde
        // 1, so the body starts at 5 + 1 + 21 + 1 = 28. The stamp in between is left unchecked.
        QCOMPARE(w.store().records()[0].substr(0, 5), std::string_view("Bravo"));
        QCOMPARE(w.store().records()[0].substr(28), std::string_view("no longer~"));

        // Row 1 is now delta, while in the full list it would be Bravo. Deleting the wrong note
        // here would mean that rows are not taken through the filter.
        w.clickTitle(1);
        w.button("ToolbarButton9711")->click(); // answered Yes
        QCOMPARE(w.store().records().count(), 3);
        QCOMPARE(w.store().records().last("delta"), -1);
        QTRY_COMPARE(w.titles(), (QStringList{"alpha"}));
        QTRY_COMPARE(w.selectedTitle(), QString("alpha")); // the match left is shown
        QCOMPARE(w.viewer()->toPlainText(), QString("common\ntwo"));

        // A note added while the filter is on joins the list because its body matches.
        w.newNote("echo", "common again");
        QTRY_COMPARE(w.titles(), (QStringList{"alpha", "echo"}));
    }

    // Another database replaces the lists under the filter: it filters the new notes.
    void theFilterFollowsTheDatabaseOpened() {
        TestWindow w = start();
        PressKey(w.titleList(), Qt::CTRL | Qt::Key_L);
        typeFilter(w, "common");
        QTRY_COMPARE(w.titles(), (QStringList{"alpha", "Bravo", "delta"}));
        base->write("other.jw", "x~01/01/2001 - 01:01:01~common~\r\n"
                                "y~01/01/2001 - 01:01:01~rare~\r\n");
        // Queues the answer to the file dialog that the button opens, so it must be there before
        // the click. The filter's text is not typed again.
        dialogs.fileNames << base->path("other.jw");
        w.button("ToolbarButton975")->click();
        QTRY_COMPARE(w.titles(), (QStringList{"x"}));
        QCOMPARE(w.panelText(1), QString("Record: 1 / 1 of 2"));
    }

    // A database in Windows-1252 is filtered by its characters, case and accents folded.
    void theFilterTakesTheTextInTheNotesEncoding() {
        TestWindow w = start("caf\xe9~01/01/2001 - 01:01:01~cr\xe8me~\r\n"
                             "plain~01/01/2001 - 01:01:01~water~\r\n");
        PressKey(w.titleList(), Qt::CTRL | Qt::Key_L);
        // Mixes capitals with an accented small letter. It finds "crème" in the body, whose è is
        // the single byte E8 in the file.
        typeAnyText(w, QString::fromUtf8("CR\xc3\xa8"));
        QTRY_COMPARE(w.titles(), (QStringList{QString::fromUtf8("caf\xc3\xa9")}));
        typeAnyText(w, QString::fromUtf8("\xc5\x91")); // "ő", in no note
        QTRY_COMPARE(w.titles(), QStringList());
        // The word "CAFE" is in the title alone, so this also shows that the filter looks at
        // titles.
        w.filterField()->clear();
        typeAnyText(w, "CAFE");
        QTRY_COMPARE(w.titles(), (QStringList{QString::fromUtf8("caf\xc3\xa9")}));
    }

    // Case and accents are folded for every letter, as a collator at primary strength does.
    void theFilterFoldsCaseAndAccents_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        const auto utf8 = [](const char* text) { return QString::fromUtf8(text); };
        QTest::newRow("accents") << "eleve" << utf8("\xc3\x89l\xc3\xa8ve");
        QTest::newRow("capitals") << "ZURICH" << utf8("Z\xc3\xbcrich");
        // The literal is cut after \x9f because the e that follows is a hexadecimal digit and
        // would be read as part of the escape.
        QTest::newRow("sharp s") << "strasse"
                                 << utf8("Stra\xc3\x9f"
                                         "e");
        QTest::newRow("greek") << utf8("\xce\xba\xce\xb1\xce\xbb\xce\xb7")
                               << utf8("\xce\x9a\xce\x91\xce\x9b\xce\x89");
        // Here the typed text has the capitals and the diaeresis and the note has neither, so both
        // sides have to be folded, not just the note.
        QTest::newRow("cyrillic") << utf8("\xd0\x81\xd0\x9b\xd0\x9a\xd0\x90")
                                  << utf8("\xd0\xb5\xd0\xbb\xd0\xba\xd0\xb0");
        // One letter of the title answers to two typed ones, as with the sharp s, so a comparison
        // letter by letter would not find it.
        QTest::newRow("ligature") << "oeuvre" << utf8("\xc5\x93uvre");
    }
    void theFilterFoldsCaseAndAccents() {
        QFETCH(QString, typed);
        QFETCH(QString, found);
        // Each data row filters the same seven notes, so a fold that is too loose shows up as a
        // second title. The bodies are a bare hyphen and can't match.
        QByteArray notes;
        for (const char* title : {"\xc3\x89l\xc3\xa8ve", "Z\xc3\xbcrich",
                                  "Stra\xc3\x9f"
                                  "e",
                                  "\xce\x9a\xce\x91\xce\x9b\xce\x89",
                                  "\xd0\xb5\xd0\xbb\xd0\xba\xd0\xb0", "\xc5\x93uvre", "plain"})
            notes += QByteArray(title) + "~01/01/2001 - 01:01:01~-~\r\n";
        TestWindow w = start(notes);
        PressKey(w.titleList(), Qt::CTRL | Qt::Key_L);
        typeAnyText(w, typed);
        QTRY_COMPARE(w.titles(), QStringList{found});
        QCOMPARE(w.selectedTitle(), found);
    }

    // Typed faster than it is searched, the list ends as the filter of the whole text.
    void fastTypingEndsWithTheFilterOfTheFinalText() {
        QByteArray notes;
        // Multiples of 7 are tested first, so 21 gets "milk and bread" and not "mild cheese". That
        // leaves 4286 notes with milk and 8571 with mild, and "mil" matches both kinds.
        for (int i = 0; i < 30000; ++i)
            notes += "note " + QByteArray::number(i) + "~01/01/2001 - 00:00:00~" +
                     (i % 7 == 0   ? "milk and bread"
                      : i % 3 == 0 ? "mild cheese"
                                   : "water") +
                     "~\r\n";
        TestWindow w = start(notes);
        PressKey(w.titleList(), Qt::CTRL | Qt::Key_L);
        for (const QChar c : QString("mil"))
            QTest::keyClick(w.filterField(), c.toLatin1());
        // The text goes from "mil" to "mi" and ends as "milk and b". No wait comes between the
        // keys, so a search for a shorter text may still be under way, and a late result from it
        // would bring the mild cheese notes back.
        QTest::keyClick(w.filterField(), Qt::Key_Backspace);
        for (const QChar c : QString("lk and b"))
            QTest::keyClick(w.filterField(), c.toLatin1());
        // The multiples of 7 from 0 to 29999 are 0 to 4285 times 7, which is 4286 notes; adding 6
        // before the division rounds it up.
        QTRY_COMPARE(w.titleCount(), (30000 + 6) / 7);
        QTRY_COMPARE(w.panelText(1), QString("Record: 1 / 4286 of 30000"));
        // The first row, one in the middle and the last, 4285, must all give a title.
        for (int row : {0, 1000, 4285})
            QVERIFY(w.titleList()->model()->index(row, 0).data().toString().startsWith("note "));
    }
};

QTEST_MAIN(FindTest)
#include "FindTest.moc"
