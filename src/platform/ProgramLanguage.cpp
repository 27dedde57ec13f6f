// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

// Loads both translations at construction and notes in loaded_ whether the program's own was
// found; install() and language() go by that. A missing Qt translation only brings a warning. The
// application keeps mere pointers to the translators, so this object must live as long as they are
// in use.
ProgramLanguage::ProgramLanguage(const QLocale& locale, const QString& folder) {
    if (!ours_.load(locale, QStringLiteral("jotwell"), QStringLiteral("_"), folder))
        return;
    // Qt's words in the language of ours, whichever of the user's languages that was.
    loaded_ = true;
    if (!qt_.load(QLocale(ours_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qWarning("Qt's own translation into %s is not installed: its buttons stay in English",
                 qPrintable(ours_.language()));
}

void ProgramLanguage::install() {
    if (!loaded_)
        return;
    // Qt searches the translator installed last first, so the program's own words win over Qt's.
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&ours_);
}

QString ProgramLanguage::language() const {
    return loaded_ ? ours_.language() : QString();
}

QString ProgramLanguage::TranslationsFolder() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../share/jotwell/translations"));
}
