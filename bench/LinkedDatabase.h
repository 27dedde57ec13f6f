// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

// Makes folder the current folder, with database linked in it as the default.jw that a start
// reads; false, once it has said why, when there is no such file or the link can't be made.
inline bool StartBesideDatabase(const QTemporaryDir& folder, const char* database) {
    const QString path = QFileInfo(QString::fromLocal8Bit(database)).absoluteFilePath();
    if (!QFileInfo(path).isFile() || !QFile::link(path, folder.filePath("default.jw"))) {
        std::fprintf(stderr, "%s: no file to link into %s\n", database, qPrintable(folder.path()));
        return false;
    }
    return QDir::setCurrent(folder.path());
}
