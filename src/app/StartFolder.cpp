// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartFolder.h"

#include "TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

// Creates folder and the parents it lacks, each for its owner alone (0700, whatever the umask):
// the notes are nobody else's business. Folders that exist are left as they are.
std::error_code CreatePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        std::error_code ignored;
        if (std::filesystem::is_directory(made, ignored))
            continue;
        if (::mkdir(made.c_str(), 0700) != 0)
            return {errno == EEXIST ? ENOTDIR : errno, std::generic_category()};
        ::chmod(made.c_str(), 0700);
    }
    return {};
}

} // namespace

QString EnterStartFolder(const QString& folder) {
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    const auto failure = [&](const char* text, const std::error_code& error) {
        return QCoreApplication::translate("StartFolder", text)
            .arg(folder, QString::fromLocal8Bit(error.message()));
    };
    std::error_code error = CreatePrivateFolders(path);
    if (error)
        return failure(QT_TRANSLATE_NOOP("StartFolder", "Cannot create the folder %1: %2."), error);
    std::filesystem::current_path(path, error);
    if (error)
        return failure(QT_TRANSLATE_NOOP("StartFolder", "Cannot enter the folder %1: %2."), error);
    return {};
}

std::string StartBaseDir() {
    return FromQt(QDir::currentPath()) + "/";
}
