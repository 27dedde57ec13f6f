// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIdentity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The window icon comes from the desktop's icon theme under the program's desktop id, and
// from the bundled picture where the theme has no such icon.
class ProgramIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void theIconComesFromTheThemeOrTheBundle() {
        QTemporaryDir themes;
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        const QIcon bundled = AppIcon();
        QVERIFY(!bundled.isNull());
        QCOMPARE(bundled.name(), QString());
        QVERIFY(!bundled.pixmap(16).isNull());

        // A theme that holds the icon, laid out as the install puts it.
        QVERIFY(QDir(themes.path()).mkpath("hicolor/scalable/apps"));
        QFile index(themes.filePath("hicolor/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=hicolor\nDirectories=scalable/apps\n\n"
                    "[scalable/apps]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        index.close();
        QVERIFY(QFile::copy(":/icons/jotwell.svg",
                            themes.filePath("hicolor/scalable/apps/" + AppId() + ".svg")));
        QIcon::setThemeName(QStringLiteral("hicolor")); // looks again
        const QIcon themed = AppIcon();
        QCOMPARE(themed.name(), AppId());
        QVERIFY(!themed.pixmap(16).isNull());
    }
};

QTEST_MAIN(ProgramIdentityTest)
#include "ProgramIdentityTest.moc"
