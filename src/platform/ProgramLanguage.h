// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The program's words and Qt's own (the standard buttons and dialogs) in the user's language, as
// Qt reads it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG: both when Jotwell ships that
// language, neither when it doesn't, so that no window is half in one language and half in
// English.
class ProgramLanguage {
public:
    // folder holds the program's translations, jotwell_LANG.qm; Qt's own come from Qt's folder.
    explicit ProgramLanguage(const QLocale& locale = QLocale(),
                             const QString& folder = TranslationsFolder());
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // Puts the translations into the running application: again for each application made.
    void install();
    // The language of the words shown, as the translation names it ("de"); empty for English.
    QString language() const;

    // Where the program's translations are installed: under its data folder beside its own
    // folder of programs (PREFIX/share/jotwell/translations).
    static QString TranslationsFolder();

private:
    QTranslator ours_;
    QTranslator qt_;
    bool loaded_ = false;
};
