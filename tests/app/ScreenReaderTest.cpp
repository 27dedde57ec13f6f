// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"
#include "Announcement.h"
#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "SearchDialog.h"
#include "SettingsDialog.h"
#include "TestWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The order in which a field takes the focus and its text or caret change: the toolkit tells a
// screen reader of each as it happens.
class FieldWatch : public QObject {
public:
    explicit FieldWatch(QLineEdit& field) : field_(field), focused_(field.hasFocus()) {
        field.installEventFilter(this);
        const auto changed = [this] { changes << (focused_ ? "text" : "text unfocused"); };
        connect(&field, &QLineEdit::textChanged, this, changed);
        connect(&field, &QLineEdit::selectionChanged, this, changed);
        connect(&field, &QLineEdit::cursorPositionChanged, this, changed);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &field_ &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            focused_ = event->type() == QEvent::FocusIn;
            changes << (focused_ ? "focus in" : "focus out");
        }
        return false;
    }

    QStringList changes;

private:
    QLineEdit& field_;
    bool focused_;
};

QAccessibleInterface* Reader(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// Every control below `reader`, hidden ones too, as assistive tools walk the tree; the rows of
// lists are their own business.
void Walk(QAccessibleInterface* reader, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(reader);
    if (reader->role() == QAccessible::List)
        return;
    for (int i = 0; i < reader->childCount(); ++i) {
        if (QAccessibleInterface* child = reader->child(i))
            Walk(child, visit);
    }
}

} // namespace

// The main window as a screen reader reads it, through Qt's accessibility interface.
class ScreenReaderTest : public WindowTestCase {
    Q_OBJECT

private:
    std::unique_ptr<TestWindow> start() {
        TestWindow::Options options;
        options.show = TestWindow::Options::Show::Shown;
        auto form = std::make_unique<TestWindow>(dialogs, shell, std::move(options));
        if (!QTest::qWaitForWindowExposed(&form->window()))
            qWarning("the window was not exposed");
        return form;
    }

private slots:
    void init() { freshStart(); }
    void cleanup() {
        QVERIFY(dialogs.errors.isEmpty());
        base.reset();
    }

    // What each panel shows is its name; what it is, its description.
    void thePanelsReadWhatTheyShow() {
        base->write("default.jw", "alpha~01/01/2001 - 01:01:01~first~\r\n"
                                  "beta~02/02/2002 - 02:02:02~second~\r\n");
        auto form = start();
        const struct {
            int panel;
            QString name;
            QString description;
        } panels[] = {
            {0, "default.jw", "Database file"},
            {1, "Record: 1 / 2", "Record counter"},
            {2, "Created / Modified at: 01/01/2001 - 01:01:01", "Time stamp"},
        };
        for (const auto& row : panels) {
            QAccessibleInterface* reader = Reader(form->panel(row.panel));
            QVERIFY(reader);
            QCOMPARE(reader->role(), QAccessible::StaticText);
            QCOMPARE(reader->text(QAccessible::Name), row.name);
            QCOMPARE(reader->text(QAccessible::Description), row.description);
        }

        form->menuItem("NewFile1")->trigger();
        QCOMPARE(Reader(form->panel(0))->text(QAccessible::Name), QString("N/A"));
    }

    // Every control says what it is; the lead quotes this list.
    void everyControlHasItsName() {
        auto form = start();
        form->menuItem("New1")->trigger(); // the save button takes its name from the command
        const struct {
            QWidget* widget;
            QString name;
            QAccessible::Role role;
        } controls[] = {
            {form->button("ToolbarButton973"), "New", QAccessible::ButtonMenu},
            {form->button("ToolbarButton975"), "Open a database", QAccessible::Button},
            {form->button("ToolbarButton976"), "Modify the selected note", QAccessible::Button},
            {form->button("ToolbarButton974"), "Save the database", QAccessible::Button},
            {form->button("ToolbarButton9711"), "Delete the selected note", QAccessible::Button},
            {form->button("ToolbarButton9710"), "Search", QAccessible::Button},
            {form->button("ToolbarButton979"), "Settings", QAccessible::Button},
            {form->button("ToolbarButton978"), "Allways on top", QAccessible::Button},
            {form->button("ToolbarButton9712"), "Export to notepad", QAccessible::Button},
            {form->button("ToolbarButton971"), "Print", QAccessible::Button},
            {form->button("ToolbarButton977"), "About", QAccessible::Button},
            {form->button("ToolbarButton972"), "Exit", QAccessible::Button},
            {form->in<QToolBar>(form->window(), "Toolbar971")
                 ->findChild<QToolButton*>("qt_toolbar_ext_button"),
             "More buttons", QAccessible::CheckBox},
            {form->titleList(), "Note titles", QAccessible::Table},
            {form->filterField(), "Filter", QAccessible::EditableText},
            {form->viewer(), "Note", QAccessible::EditableText},
            {form->titleEditor(), "Title", QAccessible::EditableText},
            {form->saveNoteButton(), "Save Note", QAccessible::Button},
            {form->cancelButton(), "Cancel", QAccessible::Button},
            {form->bodyEditor(), "Note text", QAccessible::EditableText},
        };
        for (const auto& row : controls) {
            QAccessibleInterface* reader = Reader(row.widget);
            QVERIFY(reader);
            QCOMPARE(reader->text(QAccessible::Name), row.name);
            QCOMPARE(reader->role(), row.role);
        }
        QVERIFY(Reader(form->viewer())->state().readOnly);
    }

    // The title list reads as a table of one column that tells its size at once: a reader that
    // counts a list's items fetches every one. Its rows are the notes' titles, its current
    // row is where the focus is, and a reader choosing a row shows that note.
    void theTitleListIsATableOfTitles() {
        QByteArray notes;
        const int count = 20000;
        for (int i = 0; i < count; ++i)
            notes += QByteArray::number(100000 + i) + "~01/01/2001 - 01:01:01~body " +
                     QByteArray::number(i) + "~\r\n";
        base->write("default.jw", notes);
        auto form = start();
        QAccessibleInterface* list = Reader(form->titleList());
        QCOMPARE(list->role(), QAccessible::Table);
        QAccessibleTableInterface* table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), count);
        QCOMPARE(table->columnCount(), 1);
        QCOMPARE(list->childCount(), count);

        QAccessibleInterface* last = list->child(count - 1);
        QVERIFY(last && last->isValid());
        QCOMPARE(last->role(), QAccessible::Cell);
        QCOMPARE(last->text(QAccessible::Name), QString::number(100000 + count - 1));
        QCOMPARE(last->tableCellInterface()->rowIndex(), count - 1);
        QCOMPARE(list->indexOfChild(last), count - 1);
        QCOMPARE(last->parent(), list);
        QVERIFY(!list->child(count));

        form->titleList()->setFocus();
        QTest::keyClick(form->titleList(), Qt::Key_End);
        QCOMPARE(list->focusChild(), last);
        QVERIFY(last->state().focused && last->state().selected);
        QCOMPARE(table->selectedRows(), QList<int>{count - 1});

        QVERIFY(table->selectRow(2));
        QCOMPARE(form->viewer()->toPlainText(), QString("body 2"));
        QVERIFY(list->child(2)->state().selected);

        // A note added changes the rows: what a reader was given before is read again.
        form->menuItem("New1")->trigger();
        form->titleEditor()->setText("0 first");
        form->bodyEditor()->setPlainText("new");
        form->saveNoteButton()->click();
        QCOMPARE(table->rowCount(), count + 1);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QString("0 first"));
        QCOMPARE(list->child(count)->text(QAccessible::Name), QString::number(100000 + count - 1));
    }

    // No button, shown or hidden, in any of the windows goes without a name.
    void noButtonIsUnnamed() {
        auto form = start();
        QStringList unnamed;
        for (QWidget* window :
             {static_cast<QWidget*>(&form->window()), static_cast<QWidget*>(&form->searchDialog()),
              static_cast<QWidget*>(&form->settingsDialog()),
              static_cast<QWidget*>(&form->aboutBox())}) {
            int buttons = 0;
            Walk(Reader(window), [&](QAccessibleInterface* reader) {
                const QAccessible::Role role = reader->role();
                if (role != QAccessible::Button && role != QAccessible::ButtonMenu &&
                    role != QAccessible::CheckBox)
                    return;
                ++buttons;
                if (reader->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << window->windowTitle() + ": " +
                                   reader->object()->metaObject()->className() + " " +
                                   reader->text(QAccessible::Description);
            });
            QVERIFY(buttons > 0);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        QToolButton* picture =
            form->in<QToolButton>(*form->in<QWidget>(form->window(), "TabSheet2"), "SpeedButton3");
        QCOMPARE(Reader(picture)->text(QAccessible::Name),
                 QString("Picture for saving a new note"));
        QVERIFY(Reader(picture)->state().invisible);
    }

    // The about box says what it is, and its three buttons are reached and pressed by keys.
    void theAboutBoxByKeyboard() {
        auto form = start();
        AboutBox& box = form->aboutBox();
        QCOMPARE(Reader(&box)->text(QAccessible::Name), QString("About Jotwell"));
        QCOMPARE(Reader(&box)->role(), QAccessible::Dialog);
        QStringList focused;
        bool openAfterButtons = false;
        bool closedByKeys = false;
        auto key = [&](Qt::Key pressed) {
            QTest::keyClick(box.focusWidget(), pressed);
            focused << (box.focusWidget() ? box.focusWidget()->accessibleName() : QString());
        };
        QTimer::singleShot(0, &box, [&] {
            focused << box.focusWidget()->accessibleName();
            key(Qt::Key_Tab);
            key(Qt::Key_Return);
            key(Qt::Key_Tab);
            key(Qt::Key_Space);
            openAfterButtons = box.isVisible();
            key(Qt::Key_Tab);
            key(Qt::Key_Return);
            closedByKeys = !box.isVisible();
            box.close();
        });
        form->button("ToolbarButton977")->click();
        QTRY_VERIFY(!qApp->activeModalWidget());
        QVERIFY(openAfterButtons);
        QVERIFY(closedByKeys);
        QCOMPARE(focused.mid(0, 6),
                 QStringList({"Close", "Write to the maker", "Write to the maker",
                              "The maker's web page", "The maker's web page", "Close"}));
        QVERIFY(!box.isVisible());
        QCOMPARE(shell.requests.size(), 2);
        QCOMPARE(shell.requests[0].target, "mailto:" + AboutBox::MakerMailAddress());
        QCOMPARE(shell.requests[1].target, AboutBox::MakerWebPage());

        // Shown again, it starts on the close button again.
        QTimer::singleShot(0, &box, [&] {
            focused = {box.focusWidget()->accessibleName()};
            QTest::keyClick(box.focusWidget(), Qt::Key_Escape);
            box.close();
        });
        form->button("ToolbarButton977")->click();
        QTRY_VERIFY(!qApp->activeModalWidget());
        QCOMPARE(focused, QStringList{"Close"});
    }

    // However it is pressed, the on-top button puts the window on top and reads as pressed.
    void onTopFollowsTheButtonHoweverItIsPressed() {
        auto form = start();
        auto onTop = [&] {
            return form->window().windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        };
        auto pressed = [&] { return Reader(form->button("ToolbarButton978"))->state().pressed; };
        auto act = [&](const QString& action) {
            QAccessibleActionInterface* actions =
                Reader(form->button("ToolbarButton978"))->actionInterface();
            QVERIFY(actions);
            QVERIFY(actions->actionNames().contains(action));
            actions->doAction(action);
        };
        QVERIFY(!onTop());
        QVERIFY(!pressed());
        QVERIFY(Reader(form->button("ToolbarButton978"))->state().checkable);

        act(QAccessibleActionInterface::toggleAction());
        QVERIFY(onTop());
        QVERIFY(pressed());
        QVERIFY(Reader(form->button("ToolbarButton978"))->state().checked);
        act(QAccessibleActionInterface::pressAction());
        QVERIFY(!onTop());
        QVERIFY(!pressed());

        form->button("ToolbarButton978")->click();
        QVERIFY(onTop());
        form->button("ToolbarButton978")->toggle();
        QVERIFY(!onTop());
        QVERIFY(form->window().isVisible());
    }

    // A command that moves the focus into a field moves it there before the field's text or
    // caret changes: a reader told of the text first takes the field for the focus already and
    // never says that it came. Modify opens the note on its title each time, wherever the focus
    // was on the edit page before.
    void theFocusComesBeforeTheText() {
        base->write("default.jw", "alpha~01/01/2001 - 01:01:01~first~\r\n"
                                  "beta~02/02/2002 - 02:02:02~second~\r\n");
        auto form = start();
        PressKey(form->titleList(), Qt::CTRL | Qt::Key_L);
        QTest::keyClicks(form->filterField(), "a");
        PressKey(form->filterField(), Qt::Key_Down);
        const struct {
            const char* command;
            std::function<void()> before;
            QKeyCombination key;
            QLineEdit* field;
        } commands[] = {
            {"Modify after a new note left on its text",
             [&] {
                 form->menuItem("New1")->trigger();
                 QTest::keyClicks(form->titleEditor(), "gamma");
                 form->bodyEditor()->setFocus();
                 QTest::keyClicks(form->bodyEditor(), "third");
                 form->saveNoteButton()->click();
             },
             Qt::Key_F2, form->titleEditor()},
            {"New note after a Modify", [&] { PressKey(form->titleEditor(), Qt::Key_Escape); },
             Qt::CTRL | Qt::Key_N, form->titleEditor()},
            {"Modify again", [&] { PressKey(form->titleEditor(), Qt::Key_Escape); }, Qt::Key_F2,
             form->titleEditor()},
            {"the filter holding text", [&] { PressKey(form->titleEditor(), Qt::Key_Escape); },
             Qt::CTRL | Qt::Key_L, form->filterField()},
        };
        for (const auto& row : commands) {
            row.before();
            QVERIFY2(form->titleList()->hasFocus(), row.command);
            FieldWatch watch(*row.field);
            PressKey(form->titleList(), row.key);
            QVERIFY2(row.field->hasFocus(), row.command);
            QVERIFY2(watch.changes.size() > 1, row.command);
            QVERIFY2(watch.changes.front() == "focus in", qPrintable(watch.changes.join(", ")));
            QVERIFY2(!watch.changes.contains("text unfocused"), row.command);
        }
        QCOMPARE(form->filterField()->selectedText(), QString("a"));
    }

    // Back on the title list, its current row is what it reports as the focus: a reader names
    // the title, not only "table".
    void theListNamesItsRowWhenTheFocusComesBack() {
        base->write("default.jw", "alpha~01/01/2001 - 01:01:01~first~\r\n"
                                  "beta~02/02/2002 - 02:02:02~second~\r\n");
        auto form = start();
        form->clickTitle(1);
        const struct {
            const char* how;
            std::function<void()> back;
        } returns[] = {
            {"a cancelled Modify",
             [&] {
                 PressKey(form->titleList(), Qt::Key_F2);
                 PressKey(form->titleEditor(), Qt::Key_Escape);
             }},
            {"Escape in the filter",
             [&] {
                 PressKey(form->titleList(), Qt::CTRL | Qt::Key_L);
                 PressKey(form->filterField(), Qt::Key_Escape);
             }},
        };
        for (const auto& row : returns) {
            row.back();
            QVERIFY2(form->titleList()->hasFocus(), row.how);
            QAccessibleInterface* list = Reader(form->titleList());
            QVERIFY2(list->focusChild(), row.how);
            QCOMPARE(list->focusChild()->text(QAccessible::Name), QString("beta"));
            QVERIFY(list->focusChild()->state().focused);
        }
    }

    // A field's text is one run of attributes, as a reader joins them to cut out the line it
    // speaks: the toolkit's own runs of no length lost the last character. The field is still
    // read, chosen and changed through the same face.
    void fieldTextsAreReadWhole() {
        auto form = start();
        form->menuItem("New1")->trigger();
        for (QLineEdit* field :
             {form->titleEditor(), form->filterField(), &form->searchDialog().textField()}) {
            field->setText("Paper 100440");
            QAccessibleInterface* reader = Reader(field);
            QCOMPARE(reader->role(), QAccessible::EditableText);
            QVERIFY(reader->state().editable);
            QCOMPARE(reader->text(QAccessible::Value), QString("Paper 100440"));
            QAccessibleTextInterface* text = reader->textInterface();
            for (const int offset : {0, 11}) {
                int start = -1;
                int end = -1;
                QCOMPARE(text->attributes(offset, &start, &end), QString());
                QCOMPARE(std::pair(start, end), std::pair(0, 12));
                QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
                         QString("Paper 100440"));
            }
            text->setSelection(0, 6, 12);
            QCOMPARE(field->selectedText(), QString("100440"));
            int start = -1;
            int end = -1;
            text->selection(0, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(6, 12));
            reader->editableTextInterface()->replaceText(0, 5, "Note");
            QCOMPARE(field->text(), QString("Note 100440"));
        }
    }

    // The viewer has a caret that keys move and select with, and takes no text; readers get its
    // words and lines as they count them.
    void theViewerIsReadWithACaret() {
        base->write("default.jw", "alpha~01/01/2001 - 01:01:01~one two^three four^five~\r\n");
        auto form = start();
        form->clickTitle(0);
        QPlainTextEdit* viewer = form->viewer();
        viewer->setFocus();
        QVERIFY(Reader(viewer)->state().readOnly);
        const struct {
            QKeyCombination key;
            int position;
            QString selected;
        } moves[] = {
            {Qt::Key_Down, 8, {}},
            {Qt::CTRL | Qt::Key_Right, 14, {}},
            {Qt::SHIFT | Qt::Key_End, 18, "four"},
            {Qt::CTRL | Qt::Key_Home, 0, {}},
        };
        QAccessibleTextInterface* text = Reader(viewer)->textInterface();
        QVERIFY(text);
        for (const auto& move : moves) {
            PressKey(viewer, move.key);
            QCOMPARE(viewer->textCursor().selectedText(), move.selected);
            QCOMPARE(viewer->textCursor().position(), move.position);
            QCOMPARE(text->cursorPosition(), move.position);
        }
        QTest::keyClicks(viewer, "x");
        QCOMPARE(viewer->toPlainText(), QString("one two\nthree four\nfive"));
        QVERIFY(!Reader(viewer)->editableTextInterface());

        // Words run to the next word, spaces and line breaks included, and a line ends after
        // its break: the caret that Ctrl+Right put at "four" (14) has "three " behind it.
        const struct {
            int offset;
            QAccessible::TextBoundaryType type;
            QString before, at, after;
        } pieces[] = {
            {14, QAccessible::WordBoundary, "three ", "four\n", "five"},
            {0, QAccessible::WordBoundary, "", "one ", "two\n"},
            {3, QAccessible::WordBoundary, "", "one ", "two\n"},
            {23, QAccessible::WordBoundary, "four\n", "five", ""},
            {10, QAccessible::LineBoundary, "one two\n", "three four\n", "five"},
            {0, QAccessible::LineBoundary, "", "one two\n", "three four\n"},
        };
        for (const auto& piece : pieces) {
            int start = -1;
            int end = -1;
            QCOMPARE(text->textBeforeOffset(piece.offset, piece.type, &start, &end), piece.before);
            QCOMPARE(text->textAtOffset(piece.offset, piece.type, &start, &end), piece.at);
            QCOMPARE(text->text(start, end), piece.at);
            QCOMPARE(text->textAfterOffset(piece.offset, piece.type, &start, &end), piece.after);
        }
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(5, &start, &end), QString());
        QCOMPARE(std::pair(start, end), std::pair(0, 23));

        // The note's text on the edit page takes text through the same face.
        form->menuItem("New1")->trigger();
        QAccessibleInterface* body = Reader(form->bodyEditor());
        QVERIFY(body->state().editable);
        body->editableTextInterface()->insertText(0, "typed by a reader");
        QCOMPARE(form->bodyEditor()->toPlainText(), QString("typed by a reader"));
        QCOMPARE(body->textInterface()->textAtOffset(6, QAccessible::WordBoundary, &start, &end),
                 QString("by "));
    }

    // Each status message is announced through the window's notification, and the filter's
    // counter once the typing pauses; Escape in the filter says that every note is shown again,
    // the focus gone to the list before the field's text goes.
    void statusMessagesAreAnnounced() {
        base->write("default.jw", "alpha~01/01/2001 - 01:01:01~common~\r\n"
                                  "beta~02/02/2002 - 02:02:02~common~\r\n"
                                  "gamma~03/03/2003 - 03:03:03~other~\r\n");
        auto form = start();
        QAccessibleInterface* reader = Reader(&Announcement::of(form->window()));
        QCOMPARE(reader->role(), QAccessible::Notification);
        QVERIFY(reader->text(QAccessible::Description).isEmpty());
        form->search("common");
        const struct {
            QKeyCombination key;
            QString words;
        } messages[] = {
            {Qt::Key_F3, "Match 1 of 2"},
            {Qt::Key_F3, "Match 2 of 2"},
            {Qt::Key_Delete, "Delete that note?"}, // a question, then
            {Qt::CTRL | Qt::Key_Z, "Deleted note \"beta\" restored."},
        };
        for (const auto& message : messages) {
            PressKey(form->titleList(), message.key);
            if (!message.words.endsWith('?'))
                QCOMPARE(reader->text(QAccessible::Name), message.words);
        }

        PressKey(form->titleList(), Qt::CTRL | Qt::Key_L);
        QTest::keyClicks(form->filterField(), "comm");
        QCOMPARE(reader->text(QAccessible::Name), QString("Deleted note \"beta\" restored."));
        QTRY_COMPARE(reader->text(QAccessible::Name), form->panelText(1));
        QVERIFY(form->panelText(1).endsWith(" / 2 of 3"));
        FieldWatch watch(*form->filterField());
        PressKey(form->filterField(), Qt::Key_Escape);
        QCOMPARE(reader->text(QAccessible::Name), QString("Every note is shown again"));
        QVERIFY(form->titleList()->hasFocus());
        QCOMPARE(watch.changes.front(), QString("focus out"));
        QVERIFY(watch.changes.contains("text unfocused"));
        QVERIFY(!watch.changes.contains("text"));
        QVERIFY(!form->filterField()->isVisible());
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
