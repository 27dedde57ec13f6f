// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartFolder.h"
#include "BaseFolder.h"
#include "FakeDialogs.h"
#include "FakeShellOpener.h"
#include "SettingsDialog.h"
#include "TestWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

namespace {

mode_t ModeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

// The folder named on the command line becomes the base folder: it is created when missing,
// and every file the program writes lands in it.
class StartFolderTest : public QObject {
    Q_OBJECT

private slots:
    // Each folder made is for its owner alone, whatever the umask; one that exists is kept.
    void aMissingFolderIsCreatedAndEntered() {
        BaseFolder started;
        const mode_t umask = ::umask(0);
        for (const QString& name : {QStringLiteral("notes"), QStringLiteral("deep/er/notes")}) {
            QDir::setCurrent(started.path());
            QCOMPARE(EnterStartFolder(name), QString());
            QCOMPARE(QDir::currentPath(), started.path(name));
        }
        for (const char* name : {"notes", "deep", "deep/er", "deep/er/notes"})
            QCOMPARE(ModeOf(started.path(name)), 0700u);
        QDir::setCurrent(started.path());
        QVERIFY(QDir(started.path()).mkdir("open"));
        ::chmod(QFile::encodeName(started.path("open")).constData(), 0755);
        for (const char* name : {"notes", "open"}) {
            QCOMPARE(EnterStartFolder(started.path(name)), QString()); // already there
            QCOMPARE(QDir::currentPath(), started.path(name));
        }
        QCOMPARE(ModeOf(started.path("open")), 0755u);
        ::umask(umask);
    }

    void aFolderThatCannotBeMadeIsReportedAndNothingChanges_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("failure");
        // Even root can't make a folder under a file, nor enter a file.
        QTest::newRow("under a file") << "file/notes"
                                      << "Cannot create the folder %1: Not a directory.";
        QTest::newRow("a file") << "file"
                                << "Cannot create the folder %1: Not a directory.";
        QTest::newRow("a name too long")
            << QString(300, u'n') << "Cannot create the folder %1: File name too long.";
    }
    void aFolderThatCannotBeMadeIsReportedAndNothingChanges() {
        QFETCH(QString, name);
        QFETCH(QString, failure);
        BaseFolder started;
        started.write("file", "x");
        const QString folder = started.path(name);
        QCOMPARE(EnterStartFolder(folder), failure.arg(folder));
        QCOMPARE(QDir::currentPath(), started.path());
        QCOMPARE(QDir(started.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"file"});
    }

    // Two runs as the program builds its windows after entering the folder. The first adds a
    // note, saves the settings, exports and closes with "Save database on exit"; without a
    // default.jw the save asks for a name, given in the folder the file dialog opens in (the
    // current one). The second run finds the note there and saves over it.
    void everyFileLandsInTheStartFolderAndNowhereElse() {
        BaseFolder started;
        const QString folder = started.path("home/.local/share/jotwell");
        FakeDialogs dialogs;
        FakeShellOpener shell;
        const auto run = [&](const QString& title) {
            QDir::setCurrent(started.path());
            QCOMPARE(EnterStartFolder(folder), QString());
            TestWindow::Options options;
            options.show = TestWindow::Options::Show::Shown;
            TestWindow form1(dialogs, shell, std::move(options));
            SettingsDialog& form3 = form1.settingsDialog();
            form1.menuItem("New1")->trigger();
            form1.write(title, "body");
            QTimer::singleShot(0, &form3, [&form1, &form3] {
                form1.in<QCheckBox>(form3, "CheckBox2")->setChecked(true); // Save database on exit
                form1.in<QToolButton>(form3, "SpeedButton5")->click();
            });
            form1.button("ToolbarButton979")->click();
            form1.button("ToolbarButton9712")->click();
            dialogs.fileNames = {QDir::current().absoluteFilePath("default.jw")};
            QVERIFY(form1.close());
        };
        run("first");
        QCOMPARE(dialogs.fileDialogs.size(), 1);
        run("second");
        QCOMPARE(dialogs.fileDialogs.size(), 1); // the second run saved without asking
        QCOMPARE(dialogs.errors, QStringList());

        QDir::setCurrent(started.path());
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
                 (QStringList{"default.jw", "default.jw.bak", "jotwell.dat", "notes.txt"}));
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            QCOMPARE(ModeOf(folder + "/" + name), 0600u); // private, whatever the umask
        QCOMPARE(ModeOf(folder), 0700u);
        QFile database(folder + "/default.jw");
        QVERIFY(database.open(QIODevice::ReadOnly));
        const QByteArray saved = database.readAll();
        QVERIFY(saved.startsWith("first~") && saved.contains("\r\nsecond~"));
        QCOMPARE(shell.requests.size(), 2);
        QCOMPARE(shell.requests[1].target, folder + "/notes.txt");
        const auto entries = [&](const QString& name) {
            return QDir(started.path(name))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        };
        QCOMPARE(entries({}), QStringList{"home"});
        QCOMPARE(entries("home"), QStringList{".local"});
        QCOMPARE(entries("home/.local"), QStringList{"share"});
    }
};

QTEST_MAIN(StartFolderTest)
#include "StartFolderTest.moc"
