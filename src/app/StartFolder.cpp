#include "StartFolder.h"

#include <QFile>

#include <filesystem>
#include <system_error>

QString EnterStartFolder(const QString& folder) {
    const std::filesystem::path path(QFile::encodeName(folder).toStdString());
    const auto failure = [&](const char* what, const std::error_code& error) {
        return QStringLiteral("Cannot %1 the folder %2: %3.")
            .arg(QLatin1String(what), folder, QString::fromLocal8Bit(error.message()));
    };
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        return failure("create", error);
    std::filesystem::current_path(path, error);
    if (error)
        return failure("enter", error);
    return {};
}
