#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace corvane {

namespace {

std::optional<QString> StandardFolder(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty() || !QDir().mkpath(path))
        return std::nullopt;
    return path;
}

} // namespace

std::optional<QByteArray> ReadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray contents = file.readAll();
        if (file.error() == QFile::NoError)
            return contents;
    }
    if (error)
        *error = file.errorString();
    return std::nullopt;
}

std::error_code ReplaceFile(const QString& path, const QByteArray& contents, FileAccess access)
{
    // The new file would take the place of a pipe, or of a device such as /dev/null.
    if (const QFileInfo old(path); old.exists() && !old.isFile() && !old.isDir())
        return std::make_error_code(std::errc::not_supported);
    QSaveFile file(path);
    errno = 0;
    const bool replaced =
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        (access == FileAccess::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
        file.write(contents) == contents.size() && file.commit();
    if (replaced)
        return {};
    return {errno ? errno : EIO, std::generic_category()};
}

std::optional<QString> PreferencesFolder()
{
    return StandardFolder(QStandardPaths::GenericConfigLocation);
}

std::optional<QString> ApplicationSupportFolder()
{
    return StandardFolder(QStandardPaths::GenericDataLocation);
}

} // namespace corvane
