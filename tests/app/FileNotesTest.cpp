// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileNotes.h"
#include "BaseFolder.h"
#include "CutShortExit.h"
#include "MappedFile.h"
#include "StartFolder.h"

#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Complete lines with their "\r\n", so that the two can be joined, or repeated, to make a valid
// database file.
const QByteArray Oil = "Oil~01/01/2001 - 00:00:00~olive oil~\r\n";
const QByteArray Tea = "Tea~01/01/2001 - 00:00:00~green~\r\n";

// The lines of a database file that start with title and "~".
int LinesOf(const QByteArray& file, const QByteArray& title) {
    int count = 0;
    // The "~" is part of the match, so "Oil" doesn't count a title that merely begins with it. The
    // empty piece after the last line break matches nothing.
    for (const QByteArray& line : file.split('\n'))
        count += line.startsWith(title + '~');
    return count;
}

} // namespace

// The commands on the database file, with no Jotwell running: a note added and saved as Save
// saves it, or refused with the edit page's message; the notes searched.
class FileNotesTest : public QObject {
    Q_OBJECT

private slots:
    void aNoteIsSavedWithItsBackup() {
        // Made first in each test: the database that StartBaseDir() leads to is the one in this
        // folder, so it has to exist before the call.
        const BaseFolder folder;
        folder.write("default.jw", Oil);
        const ChannelReply reply = FileNoteAdder(StartBaseDir()).add("Rice", "basmati\r\nbrown");
        QCOMPARE(reply.status, 0);
        QCOMPARE(folder.read("default.jw.bak"), Oil);
        const QByteArray saved = folder.read("default.jw");
        // The old note is still at the start, byte for byte, and the new one comes after it.
        QVERIFY(saved.startsWith(Oil));
        // The typed "\r\n" is stored as a single "^", because a real line break would end the
        // record.
        QVERIFY2(saved.contains("~basmati^brown~\r\n"), saved.constData());
        QCOMPARE(LinesOf(saved, "Rice"), 1);
    }

    void aDatabaseIsMadeWhereThereIsNone() {
        const BaseFolder folder;
        QCOMPARE(FileNoteAdder(StartBaseDir()).add("First", "note").status, 0);
        QCOMPARE(LinesOf(folder.read("default.jw"), "First"), 1);
        // With no earlier file there is nothing to back up, and no empty backup may be left
        // behind.
        QVERIFY(!folder.exists("default.jw.bak"));
    }

    void aRefusedNoteSaysWhyAndChangesNothing_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("a title taken") << "Oil"
                                       << "more"
                                       << "This note allready exists!!!";
        // Spaces and line breaks alone count as nothing filled in.
        QTest::newRow("a blank body") << "Rice"
                                      << " \r\n "
                                      << "You must fill the title";
        // "~" separates the fields of a record, so a title holding one would be read back as two
        // fields.
        QTest::newRow("a tilde") << "Ri~ce"
                                 << "x"
                                 << "can't hold \"~\"";
    }
    void aRefusedNoteSaysWhyAndChangesNothing() {
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(QString, message);
        const BaseFolder folder;
        folder.write("default.jw", Oil);
        const ChannelReply reply = FileNoteAdder(StartBaseDir()).add(title, body);
        // A refusal is told by the status, 1, and its reason by the text. The file and the missing
        // backup show that no save was begun.
        QCOMPARE(reply.status, 1);
        QVERIFY2(QString::fromStdString(reply.text).contains(message), reply.text.c_str());
        QCOMPARE(folder.read("default.jw"), Oil);
        QVERIFY(!folder.exists("default.jw.bak"));
    }

    // Another program's change between the read and the save is merged, not overwritten.
    void aChangeMadeMeanwhileIsMerged() {
        const BaseFolder folder;
        folder.write("default.jw", Oil);
        // The adder reads the database when it is made, so it has to be made between the two
        // writes. Made after the second, it would know "Tea" already and there would be nothing to
        // merge.
        FileNoteAdder adder(StartBaseDir());
        folder.write("default.jw", Oil + Tea);
        const ChannelReply reply = adder.add("Rice", "basmati");
        // A merge counts as success; the text of the reply still tells of it.
        QCOMPARE(reply.status, 0);
        QVERIFY2(QString::fromStdString(reply.text).contains("has changed on disk"),
                 reply.text.c_str());
        const QByteArray saved = folder.read("default.jw");
        // "Oil" is in both versions and must come out once, beside the one note that each side
        // added.
        QCOMPARE(LinesOf(saved, "Oil"), 1);
        QCOMPARE(LinesOf(saved, "Tea"), 1);
        QCOMPARE(LinesOf(saved, "Rice"), 1);
    }

    void theSearchPrintsTheTitlesOfTheFile() {
        const BaseFolder folder;
        folder.write("default.jw", Oil + Tea);
        // The stored body begins with "olive", with no space before it, so the spaces around the
        // search text must be dropped for this to match.
        QCOMPARE(SearchDatabaseFile(StartBaseDir(), " olive "), (ChannelReply{0, "Oil\n"}));
        // "2001" is found in the dates only, so the whole record is searched. The titles come one
        // to a line.
        QCOMPARE(SearchDatabaseFile(StartBaseDir(), "2001"), (ChannelReply{0, "Oil\nTea\n"}));
        QCOMPARE(SearchDatabaseFile(StartBaseDir(), "coffee"), (ChannelReply{1, ""}));
        // Windows-1252, as the Windows program wrote it: "é" is one byte there.
        folder.write("default.jw", "Caf\xe9~01/01/2001 - 00:00:00~cr\xe8me~\r\n");
        // The search text is turned into the file's encoding, "è" into the byte E8, and the title
        // found is turned back for the reply.
        QCOMPARE(SearchDatabaseFile(StartBaseDir(), "crème"), (ChannelReply{0, "Café\n"}));
        // "ł" has no byte in Windows-1252, so this is an ordinary miss with status 1, not an
        // error.
        QCOMPARE(SearchDatabaseFile(StartBaseDir(), "łyżka"), (ChannelReply{1, ""}));
    }

    void aSearchWithoutADatabaseSaysSo() {
        const BaseFolder folder;
        const ChannelReply reply = SearchDatabaseFile(StartBaseDir(), "oil");
        // 2 keeps a missing database apart from a search without a match, which is 1.
        QCOMPARE(reply.status, 2);
        QVERIFY2(reply.text.find("default.jw") != std::string::npos, reply.text.c_str());
    }

    // The search reads the file mapped: another program that cuts it short meanwhile ends the
    // command with a status and a line that say so, not a crash.
    void aFileCutShortWhileReadEndsTheCommand() {
        const BaseFolder folder;
        // 38 bytes 4096 times is 155648, many memory pages, so the last byte is far from the start
        // of the mapping.
        folder.write("default.jw", Oil.repeated(4096));
        const std::string path = folder.path("default.jw").toStdString();
        int pipe[2];
        QCOMPARE(::pipe(pipe), 0);
        // The command's end is the thing tested, so it happens in a child process; the parent
        // reads what the child says through the pipe.
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(pipe[1], STDERR_FILENO);
            // Has to be in place before the mapped bytes are read, since it is what turns the
            // fault into a message and a status.
            const CutShortExit cutShort(path);
            const MappedFile file(path);
            // The mapping keeps its old size while the file has shrunk to nothing, so reading its
            // last byte raises SIGBUS. Printing the byte makes sure it is really read. Should no
            // fault come, the child ends with 0 and the status check fails.
            if (::truncate(path.c_str(), 0) == 0)
                std::printf("%c", file.bytes()[file.bytes().size() - 1]);
            ::_exit(0);
        }
        ::close(pipe[1]);
        // Zeroed, and one byte longer than the read may fill, so the text is always terminated.
        char said[256] = {};
        const ssize_t got = ::read(pipe[0], said, sizeof said - 1);
        ::close(pipe[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // An exit of its own, not death by the signal, which waitpid() would report differently.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 2);
        QVERIFY(got > 0);
        QCOMPARE(QString::fromUtf8(said),
                 QString::fromStdString("jotwell: " + path +
                                        " was cut short by another program while it was read.\n"));
    }
};

// No widgets are used, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(FileNotesTest)
#include "FileNotesTest.moc"
