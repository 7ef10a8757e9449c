#include "platform/files.h"

#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace corvane {

namespace {

std::optional<QString> StandardFolder(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty() || !QDir().mkpath(path))
        return std::nullopt;
    return path;
}

struct Descriptor {
    explicit Descriptor(int opened) : descriptor(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    int descriptor;
};

} // namespace

std::optional<QByteArray> ReadFile(const QString& path, std::int64_t limitBytes, FileError* error)
{
    const auto fail = [error](bool refused, const QString& reason) {
        if (error)
            *error = {refused, reason};
        return std::nullopt;
    };
    const auto failWithErrno = [&] { return fail(false, QString::fromLocal8Bit(std::strerror(errno))); };
    const auto tooLarge = [&] {
        return fail(true, Format("it is larger than %d MiB", limitBytes / kMebibyte));
    };

    const Descriptor file{
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.descriptor < 0)
        return failWithErrno();
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0)
        return failWithErrno();
    if (S_ISDIR(status.st_mode))
        return fail(true, "it is a folder");
    if (!S_ISREG(status.st_mode))
        return fail(true, "it is not a regular file");
    if (status.st_size > limitBytes)
        return tooLarge();

    // The size is only a first guess: files such as those of /proc give none, and a file can grow.
    QByteArray contents(std::max<std::int64_t>(status.st_size, 1) + 1, Qt::Uninitialized);
    std::int64_t filled = 0;
    for (;;) {
        if (filled == contents.size()) {
            if (filled > limitBytes)
                return tooLarge();
            contents.resize(std::min(2 * filled, limitBytes + 1));
        }
        const ssize_t got = ::read(file.descriptor, contents.data() + filled, contents.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failWithErrno();
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > limitBytes)
        return tooLarge();
    contents.truncate(filled);
    return contents;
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
