// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The placeholders of a text, %L1 counted as %1: %1 to %99 and %n.
QSet<QString> Placeholders(const QString& text) {
    // At most two digits are taken, so "%123" counts as %12 followed by a 3. The L stays outside
    // the capture, which makes "%L1" and "%1" equal in the set.
    static const QRegularExpression mark(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : mark.globalMatch(text))
        found.insert(QLatin1Char('%') + match.captured(1));
    return found;
}

// The letter after a single "&" ("&&" is an ampersand), lower-case; empty for none.
QString Accelerator(const QString& text) {
    // Stops one short of the end, as an "&" in last place has no letter after it.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        // Steps over the second "&" of a pair, so that it isn't read as the start of an
        // accelerator: "R&&D &Save" gives "s", not "d".
        ++i;
    }
    return {};
}

struct Message {
    QString context;
    QString source;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    // One entry for a plain translation, one for each plural form of a counted one, none when the
    // text is blank.
    QStringList forms;
};

// Reads the file in one forward pass and sets language from the root element; without that element
// language keeps its old value. A file that can't be opened or parsed ends the whole test program,
// so a caller never sees a partial list.
QList<Message> ReadMessages(const QString& path, QString& language) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("can't read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == u"name") {
            // Holds for the messages that follow, until the next name is read.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Added with only its context; the source and translation elements inside it then fill
            // in the last entry. Those two branches rely on a message having been opened before
            // them.
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            Message& message = messages.last();
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            QString text;
            // Walks the children by hand, because readElementText() by default treats a nested
            // numerusform as an error. The atEnd() test also ends the loop on broken XML, which
            // the check after the main loop then reports.
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                                     xml.name() == u"translation")) {
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    message.forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            // Plain text counts only when there are no plural forms; otherwise it is the white
            // space between them. The text is stored untrimmed.
            if (message.forms.isEmpty() && !text.trimmed().isEmpty())
                message.forms << text;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// What is wrong with a translation file, one line a fault: a language other than its name's,
// texts not translated or no longer in the sources, placeholders lost or made up, and two
// accelerators of one letter in a context.
QStringList Faults(const QString& path) {
    QStringList faults;
    QString language;
    const QList<Message> messages = ReadMessages(path, language);
    // The base name ends at the first dot, so "jotwell_de.ts" passes with the language "de". The
    // second prefix admits the deliberately faulty file used by the test below.
    if (QFileInfo(path).baseName() != QLatin1String("jotwell_") + language &&
        QFileInfo(path).baseName() != QLatin1String("faulty_") + language)
        faults << QStringLiteral("language %1 is not the file's").arg(language);
    QHash<QString, QString> accelerators; // context and letter: the source that has it
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        // A finished message is also at fault if it has no form or if one of its plural forms is
        // empty. The rest of the checks are skipped, as they need a complete text.
        if (!m.type.isEmpty() || m.forms.isEmpty() || m.forms.contains(QString())) {
            faults << where + QLatin1Char(' ') +
                          (m.type.isEmpty() ? QStringLiteral("empty") : m.type);
            continue;
        }
        const QSet<QString> wanted = Placeholders(m.source);
        QSet<QString> inAnyForm;
        for (const QString& form : m.forms) {
            const QSet<QString> held = Placeholders(form);
            // Gathered over all forms because %n is judged for the message as a whole: "one note"
            // beside "%n notes" passes, but the mark missing from both forms is a loss.
            inAnyForm += held;
            for (const QString& mark : wanted - held)
                if (mark != QLatin1String("%n")) // a singular may say "one" for %n
                    faults << where + QStringLiteral(" loses ") + mark;
            for (const QString& mark : held - wanted)
                faults << where + QStringLiteral(" adds ") + mark;
        }
        if (wanted.contains(QStringLiteral("%n")) && !inAnyForm.contains(QStringLiteral("%n")))
            faults << where + QStringLiteral(" loses %n");
        // Only the first form is looked at, so plural forms of one message can't clash with each
        // other.
        const QString letter = Accelerator(m.forms.front());
        if (letter.isEmpty())
            continue;
        // The context is part of the key, so the same letter may serve in two contexts. The first
        // message to use a letter keeps it, and later ones are reported against that one.
        const QString key = m.context + QLatin1Char('&') + letter;
        if (accelerators.contains(key))
            faults << where + QStringLiteral(" takes &%1 of \"%2\"").arg(letter, accelerators[key]);
        else
            accelerators.insert(key, m.source);
    }
    // Two plural forms that both lose %1 produce the same line twice; one is kept, in its first
    // position.
    faults.removeDuplicates();
    return faults;
}

} // namespace

class TranslationFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Every translation shipped is whole, as its folder holds it.
    void translationsAreWhole_data() {
        QTest::addColumn<QString>("path");
        const QDir folder(qEnvironmentVariable("JOTWELL_TS_DIR"));
        const QStringList files = folder.entryList({QStringLiteral("jotwell_*.ts")});
        // A wrong or empty folder would otherwise give no rows and hide that nothing was checked.
        QVERIFY2(files.size() >= 3, qPrintable(folder.path()));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
    void translationsAreWhole() {
        QFETCH(QString, path);
        const QStringList faults = Faults(path);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each kind of fault is found, and only faults are.
    void faultsAreFound() {
        // The comparison is exact in wording and order. Faults come in the order of the messages
        // in the file, so "&Search" is the one reported because "&Open" took the letter before it.
        QCOMPARE(Faults(QStringLiteral(JOTWELL_FAULTY_TS)),
                 (QStringList{
                     "Box: \"Save the changes to %1?\" loses %1",
                     "Box: \"&Search\" takes &ö of \"&Open\"",
                     "Box: \"Print\" unfinished",
                     "Box: \"Gone\" vanished",
                     "Other: \"%n notes of %1 added.\" loses %1",
                     "Other: \"A copy of %1 set aside; %n in all.\" adds %2",
                 }));
    }
};

// Runs on a core application without widgets, so no display is needed.
QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "TranslationFilesTest.moc"
