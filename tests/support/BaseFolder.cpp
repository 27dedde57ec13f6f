// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Moves the process into a fresh temporary folder and points XDG_STATE_HOME at another; the old
// values, read before either changes, are put back by the destructor.
BaseFolder::BaseFolder()
    : previous_(QDir::currentPath()), previousState_(qgetenv("XDG_STATE_HOME")) {
    QDir::setCurrent(dir_.path());
    qputenv("XDG_STATE_HOME", QFile::encodeName(state_.path()));
}

BaseFolder::~BaseFolder() {
    // The body runs before the members are destroyed, so the process has left the folder when
    // QTemporaryDir removes it.
    QDir::setCurrent(previous_);
    // Null means the variable was not set, so it is removed again rather than left empty.
    if (previousState_.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", previousState_);
}

QString BaseFolder::path(const QString& name) const {
    return name.isEmpty() ? dir_.path() : dir_.filePath(name);
}

void BaseFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file %s", qPrintable(path(name)));
}

QByteArray BaseFolder::read(const QString& name) const {
    QFile file(path(name));
    // A file that cannot be opened reads like an empty one; exists() tells a missing one apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool BaseFolder::exists(const QString& name) const {
    return QFileInfo::exists(path(name));
}
