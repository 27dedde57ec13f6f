// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Follows one file that other programs may write: its own changes, and those of its folder,
// where a file saved by a rename over it, or removed and made again, shows up. Tells once the
// file has been still for a moment and nobody has it open for writing. Nothing polls meanwhile.
class DatabaseWatcher : public QObject {
    Q_OBJECT

public:
    explicit DatabaseWatcher(QObject* parent = nullptr);

    // Follows path from now on; an empty path follows nothing.
    void watch(const QString& path);
    const QString& path() const { return path_; }
    // How long the file must be still.
    void setStillFor(int milliseconds) { still_.setInterval(milliseconds); }

signals:
    void changed();

private:
    void stirred();
    void settled();

    QFileSystemWatcher watcher_;
    QTimer still_;
    QString path_;
};
