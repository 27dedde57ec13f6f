// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseWatcher.h"

#include "WriteInProgress.h"

#include <QFile>
#include <QFileInfo>

// Gathers the signals of the file and its folder into one changed(): each signal restarts the
// timer in stirred, and settled tells once it runs out, or waits another round while the file is
// being written.
DatabaseWatcher::DatabaseWatcher(QObject* parent) : QObject(parent) {
    still_.setSingleShot(true);
    still_.setInterval(300);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &DatabaseWatcher::stirred);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &DatabaseWatcher::stirred);
    connect(&still_, &QTimer::timeout, this, &DatabaseWatcher::settled);
}

void DatabaseWatcher::watch(const QString& path) {
    // A change still waiting for the old path must not be told for the new one.
    still_.stop();
    if (const QStringList watched = watcher_.files() + watcher_.directories(); !watched.isEmpty())
        watcher_.removePaths(watched);
    path_ = path;
    if (path_.isEmpty())
        return;
    watcher_.addPath(QFileInfo(path_).absolutePath());
    if (QFileInfo::exists(path_))
        watcher_.addPath(path_);
}

// A file replaced by a rename, or removed and made again, is a new file to follow.
void DatabaseWatcher::stirred() {
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_))
        watcher_.addPath(path_);
    // start begins the wait anew: with 300 ms, signals at 0, 100 and 200 ms give one timeout, at
    // 500.
    still_.start();
}

void DatabaseWatcher::settled() {
    if (IsBeingWritten(QFile::encodeName(path_).toStdString())) {
        still_.start();
        return;
    }
    emit changed();
}
