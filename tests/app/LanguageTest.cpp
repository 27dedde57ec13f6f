// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"
#include "Dialogs.h"
#include "JournalContent.h"
#include "Label3D.h"
#include "MessageText.h"
#include "ProgramLanguage.h"
#include "SettingsDialog.h"
#include "StatusMessage.h"
#include "TestWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

// The program in the user's language: the main window, Qt's own standard buttons and the core's
// messages, from the translations the build made; English, whole, for a language not shipped.
class LanguageTest : public WindowTestCase {
    Q_OBJECT

private:
    static std::unique_ptr<ProgramLanguage> speak(const char* language) {
        auto spoken = std::make_unique<ProgramLanguage>(QLocale(QLatin1String(language)),
                                                        QStringLiteral(JOTWELL_TRANSLATIONS_DIR));
        spoken->install();
        return spoken;
    }
    // The standard buttons of the confirmation box, read while it is shown, then closed.
    static QStringList confirmationButtons() {
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* button : box->buttons())
                texts << button->text();
            box->reject();
        });
        QtDialogs().showMessage(nullptr, MessageKind::Confirmation, QStringLiteral("?"));
        texts.sort();
        return texts;
    }

    // The texts of a dialog of fixed size that its controls can't show whole.
    static QStringList cutTexts(const QWidget& dialog) {
        QStringList cut;
        // A tick box needs its mark beside its text; a button, its text and picture.
        for (const QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->sizeHint().width() > box->width())
                cut << box->text();
        for (const QToolButton* button : dialog.findChildren<QToolButton*>()) {
            const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            if (button->fontMetrics().horizontalAdvance(button->text()) + picture > button->width())
                cut << button->text();
        }
        for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
            if (group->fontMetrics().horizontalAdvance(group->title()) + 16 > group->width())
                cut << group->title();
        for (const TLabel3D* label : dialog.findChildren<TLabel3D*>())
            if (label->fontMetrics().horizontalAdvance(label->plainCaption()) > label->width())
                cut << label->plainCaption();
        return cut;
    }

private slots:
    void init() { freshStart(); }
    void cleanup() {
        QTRY_VERIFY(!QApplication::activeModalWidget());
        base.reset();
    }

    void mainWindowInGerman() {
        const auto german = speak("de_DE");
        QCOMPARE(german->language(), QString("de"));
        base->write("default.jw", "alpha~01/01/2001 - 01:01:01~first~\r\n");
        TestWindow w(dialogs, shell);
        QCOMPARE(w.button("ToolbarButton974")->toolTip(), QString("Datenbank speichern"));
        QCOMPARE(w.button("ToolbarButton9711")->accessibleName(),
                 QString("Ausgewählte Notiz löschen"));
        QCOMPARE(w.menuItem("New1")->text(), QString("Neue Notiz"));
        QCOMPARE(w.panelText(1), QString("Datensatz: 1 / 1"));
        QCOMPARE(w.panelText(2), QString("Erstellt / Geändert am: 01/01/2001 - 01:01:01"));
        QCOMPARE(w->windowTitle(), QString("Jotwell ( Tamsel-Ausgabe )"));
        // Notes with no file: the core's words for it, in German too.
        w.menuItem("NewFile1")->trigger();
        QCOMPARE(w.panelText(0), QString("k. A."));
        QCOMPARE(MessageText(w.session().nameMessage()), QString("Unbenannt"));
    }

    // Qt's own words for its standard buttons come with ours, in the same language.
    void standardButtonsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("German") << "de_DE" << QStringList{"&Ja", "&Nein"};
        QTest::newRow("French") << "fr_FR" << QStringList{"&Non", "&Oui"};
        QTest::newRow("Spanish") << "es_ES" << QStringList{"&No", "&Sí"};
        QTest::newRow("not shipped") << "pt_PT" << QStringList{"&No", "&Yes"};
    }
    void standardButtonsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, buttons);
        const auto spoken = speak(language.toLatin1().constData());
        QCOMPARE(confirmationButtons(), buttons);
    }

    // A number shown takes the form its language gives it; English keeps its own words.
    void pluralMessages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("German, one") << "de_DE" << 1 << "1 Notiz aus kopie.jw hinzugefügt.";
        QTest::newRow("German, three") << "de_DE" << 3 << "3 Notizen aus kopie.jw hinzugefügt.";
        QTest::newRow("French, none") << "fr_FR" << 0 << "0 note de kopie.jw ajoutée.";
        QTest::newRow("English, one") << "pt_PT" << 1 << "1 note of kopie.jw added.";
        QTest::newRow("English, three") << "pt_PT" << 3 << "3 notes of kopie.jw added.";
    }
    void pluralMessages() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        const auto spoken = speak(language.toLatin1().constData());
        QCOMPARE(MessageText({MessageId::NotesOfCopyAdded, {"kopie.jw"}, count}), text);
    }

    // What a journal holds is told piece by piece, each in the language's own form.
    void journalSummaryInGerman() {
        const auto german = speak("de_DE");
        const std::string line = "a~01/01/2001 - 01:01:01~b~";
        JournalContent work;
        work.changes = {{JournalChange::Kind::Add, {}, line},
                        {JournalChange::Kind::Modify, line, line},
                        {JournalChange::Kind::Modify, line, line}};
        work.draft = JournalDraft{};
        QCOMPARE(MessageText(work.summary()),
                 QString("1 Notiz hinzugefügt, 2 geändert; eine Notiz in Arbeit"));
    }

    // The export tells how many notes went, in German as the window speaks it.
    void exportToldInGerman() {
        const auto german = speak("de_DE");
        base->write("default.jw", "alpha~01/01/2001 - 01:01:01~first~\r\n");
        TestWindow w(dialogs, shell);
        w.button("ToolbarButton9712")->click();
        QCOMPARE(w.statusMessage().text(),
                 QString("1 Notiz nach %1/notes.txt exportiert.").arg(QDir::currentPath()));
    }

    // The settings dialog and the about box keep their size in every language, and hold its
    // words.
    void fixedDialogsHoldTheirWords_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en_GB";
        QTest::newRow("German") << "de_DE";
        QTest::newRow("French") << "fr_FR";
        QTest::newRow("Spanish") << "es_ES";
    }
    void fixedDialogsHoldTheirWords() {
        QFETCH(QString, language);
        const auto spoken = speak(language.toLatin1().constData());
        SettingsDialog settings(dialogs);
        AboutBox about(shell);
        QCOMPARE(cutTexts(settings).join(QLatin1Char('|')), QString());
        QCOMPARE(cutTexts(about).join(QLatin1Char('|')), QString());
    }

    // A language we don't ship: the window and the messages stay in English, whole.
    void unshippedLanguageShowsEnglish() {
        const auto portuguese = speak("pt_BR");
        QVERIFY(portuguese->language().isEmpty());
        base->write("default.jw", "alpha~01/01/2001 - 01:01:01~first~\r\n");
        TestWindow w(dialogs, shell);
        QCOMPARE(w.button("ToolbarButton974")->toolTip(), QString("Save the database"));
        QCOMPARE(w.panelText(1), QString("Record: 1 / 1"));
        QCOMPARE(MessageText({MessageId::SaveChanges, {"default.jw"}}),
                 QString("Save the changes to default.jw?"));
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
