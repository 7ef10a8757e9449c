#include "platform/files.h"

#include "platform/text.h"

#include <QDir>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

namespace corvane {

namespace {

constexpr char16_t kFirstEscape = 0xDC80, kLastEscape = 0xDCFF;

/// The length of the UTF-8 sequence at the start of `bytes`, or 0 where it is none: a sequence that is cut
/// short, too long for its character, a surrogate or beyond U+10FFFF is none.
qsizetype SequenceLength(const unsigned char* bytes, qsizetype available)
{
    const unsigned char lead = bytes[0];
    if (lead < 0x80)
        return 1;
    // The range of the second byte, which rules out the sequences that are too long and the surrogates.
    unsigned char low = 0x80, high = 0xBF;
    qsizetype length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || available < length || bytes[1] < low || bytes[1] > high)
        return 0;
    for (qsizetype next = 2; next < length; ++next) {
        if (bytes[next] < 0x80 || bytes[next] > 0xBF)
            return 0;
    }
    return length;
}

bool IsEscape(const QString& path, qsizetype at)
{
    return path[at].unicode() >= kFirstEscape && path[at].unicode() <= kLastEscape &&
           (at == 0 || !path[at - 1].isHighSurrogate());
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

std::error_code LastError()
{
    return {errno ? errno : EIO, std::generic_category()};
}

/// The folder and the name of a path: `.` is the folder of a name alone, and `/` that of `/name`.
std::pair<QByteArray, QByteArray> FolderAndName(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? "/" : path.left(slash), path.mid(slash + 1)};
}

class RefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "corvane.files"; }
    std::string message(int condition) const override
    {
        if (static_cast<WriteRefusal>(condition) == WriteRefusal::ForeignLink)
            return "It is a link that another user has put in a shared folder";
        return "Refused";
    }
};

std::error_code ResolveFinalLinks(QByteArray& path)
{
    // As many as the system follows.
    constexpr int kMostLinks = 40;
    for (int followed = 0;; ++followed) {
        struct stat link {};
        if (lstat(path, &link) != 0 || !S_ISLNK(link.st_mode))
            return {};
        if (followed == kMostLinks)
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        const QByteArray folder = FolderAndName(path).first;
        struct stat place {};
        if (stat(folder, &place) != 0)
            return LastError();
        if (!MayFollowLink({link.st_uid, place.st_uid, place.st_mode}, geteuid()))
            return WriteRefusal::ForeignLink;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = readlink(path, target.data(), target.size());
        if (length < 0)
            return LastError();
        if (length == target.size())
            return std::make_error_code(std::errc::filename_too_long);
        target.truncate(length);
        path = target.startsWith('/') ? target : folder + '/' + target;
    }
}

/// Writes all of the contents, and makes sure that they are on the disk.
bool WriteWhole(int descriptor, const QByteArray& contents)
{
    for (qsizetype written = 0; written < contents.size();) {
        const ssize_t done = ::write(descriptor, contents.constData() + written, contents.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return false;
        written += done;
    }
    return fsync(descriptor) == 0;
}

/// A new file of a name that nobody has, beside `path`; its name is in `created`.
int CreateBeside(const QByteArray& path, mode_t mode, QByteArray& created)
{
    constexpr int kTries = 100, kLettersOfName = 6;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The name of the file and the letters, where they fit in a name.
    const auto [folder, name] = FolderAndName(path);
    const QByteArray start = name.size() + 1 + kLettersOfName <= NAME_MAX ? path : folder + "/.replacing";
    for (int tried = 0; tried < kTries; ++tried) {
        created = start + '.';
        for (int letter = 0; letter < kLettersOfName; ++letter)
            created += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        const int descriptor = ::open(created, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

std::optional<QString> StandardFolder(const char* variable, const char* belowHome)
{
    QString path = PathFromBytes(qgetenv(variable));
    if (path.isEmpty()) {
        const QString home = PathFromBytes(qgetenv("HOME"));
        path = QDir::cleanPath(home.isEmpty() ? "/" : home) + belowHome;
    }
    if (!MakeFolders(path))
        return std::nullopt;
    return path;
}

} // namespace

QByteArray PathBytes(const QString& path)
{
    QByteArray bytes;
    qsizetype copied = 0;
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (!IsEscape(path, at))
            continue;
        bytes += QStringView(path).mid(copied, at - copied).toUtf8();
        bytes += static_cast<char>(path[at].unicode() - 0xDC00);
        copied = at + 1;
    }
    return copied == 0 ? path.toUtf8() : bytes + QStringView(path).mid(copied).toUtf8();
}

QString PathFromBytes(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    QString path;
    qsizetype copied = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        if (const qsizetype length = SequenceLength(data + at, bytes.size() - at)) {
            at += length;
            continue;
        }
        path += QString::fromUtf8(bytes.constData() + copied, at - copied);
        path += QChar(static_cast<char16_t>(0xDC00 + data[at]));
        copied = ++at;
    }
    return copied == 0 ? QString::fromUtf8(bytes) : path + QString::fromUtf8(bytes.mid(copied));
}

bool IsUTF8Path(const QString& path)
{
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (IsEscape(path, at))
            return false;
    }
    return true;
}

QString DisplayPath(const QString& path)
{
    QString shown;
    for (qsizetype at = 0; at < path.size(); ++at) {
        const char16_t unit = path[at].unicode();
        if (IsEscape(path, at) || unit < 0x20 || unit == 0x7F)
            shown += QString::asprintf("\\x%02x", unit & 0xFF);
        else
            shown += path[at];
    }
    return shown;
}

QString ChosenPath(const QString& chosen)
{
    QByteArray path;
    const QStringList parts = chosen.split('/');
    for (qsizetype part = 0; part < parts.size(); ++part) {
        if (part > 0)
            path += '/';
        const QByteArray given = PathBytes(parts[part]);
        struct stat status {};
        if (parts[part].isEmpty() || lstat(path + given, &status) == 0) {
            path += given;
            continue;
        }
        const QString folder = PathFromBytes(path.isEmpty() ? "." : path);
        QByteArray found;
        int alike = 0;
        for (const QString& entry : FolderEntries(folder)) {
            if (QString::fromUtf8(PathBytes(entry)) == parts[part] && alike++ == 0)
                found = PathBytes(entry);
        }
        path += alike == 1 ? found : given;
    }
    return PathFromBytes(path);
}

FileKind KindOfFile(const QString& path)
{
    struct stat status {};
    if (stat(PathBytes(path), &status) != 0)
        return FileKind::Missing;
    if (S_ISREG(status.st_mode))
        return FileKind::Regular;
    return S_ISDIR(status.st_mode) ? FileKind::Folder : FileKind::Other;
}

bool MakeFolders(const QString& path)
{
    const QByteArray bytes = PathBytes(path);
    if (bytes.isEmpty())
        return false;
    for (qsizetype slash = bytes.indexOf('/', 1); slash >= 0; slash = bytes.indexOf('/', slash + 1))
        mkdir(bytes.left(slash), 0777);
    mkdir(bytes, 0777);
    return KindOfFile(path) == FileKind::Folder;
}

QStringList FolderEntries(const QString& folder)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(PathBytes(folder)), closedir);
    QList<QByteArray> names;
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        if (const QByteArray name(entry->d_name); name != "." && name != "..")
            names += name;
    }
    std::ranges::sort(names);
    QStringList entries;
    for (const QByteArray& name : names)
        entries += PathFromBytes(name);
    return entries;
}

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

    const Descriptor file{::open(PathBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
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

QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    for (const QString& name : FolderEntries(folder)) {
        const QString path = folder + '/' + name;
        struct stat status {};
        if (name.startsWith('.') || lstat(PathBytes(path), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode))
            files += FilesBelow(path);
        else if (KindOfFile(path) == FileKind::Regular)
            files += path;
    }
    return files;
}

std::error_code make_error_code(WriteRefusal refusal)
{
    static const RefusalCategory category;
    return {static_cast<int>(refusal), category};
}

bool MayFollowLink(const LinkPlace& place, uid_t user)
{
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    return (place.folderMode & kShared) != kShared || place.linkOwner == user ||
           place.linkOwner == place.folderOwner;
}

std::error_code FileToReplace(const QString& path, QString& target)
{
    QByteArray bytes = PathBytes(path);
    if (const std::error_code error = ResolveFinalLinks(bytes))
        return error;
    target = PathFromBytes(bytes);
    return {};
}

std::error_code ReplaceFile(const QString& path, const QByteArray& contents, FileAccess access)
{
    QByteArray target = PathBytes(path);
    if (const std::error_code error = ResolveFinalLinks(target))
        return error;
    if (FolderAndName(target).second.isEmpty())
        return std::make_error_code(std::errc::is_a_directory);
    struct stat old {};
    const bool replacing = lstat(target, &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    // The new file would take the place of a pipe, or of a device such as /dev/null.
    if (replacing && !S_ISREG(old.st_mode))
        return std::make_error_code(std::errc::not_supported);
    if (replacing && ::access(target, W_OK) != 0)
        return LastError();

    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    constexpr mode_t kAnyone = kOwnerOnly | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    QByteArray temporary;
    Descriptor file{CreateBeside(target, access == FileAccess::OwnerOnly ? kOwnerOnly : kAnyone, temporary)};
    if (file.descriptor < 0)
        return LastError();
    errno = 0;
    // The mode of creation is cut by the umask, and a file that is replaced keeps its permissions.
    const bool permitted = access == FileAccess::OwnerOnly ? fchmod(file.descriptor, kOwnerOnly) == 0
                           : replacing                     ? fchmod(file.descriptor, old.st_mode & 0777) == 0
                                                           : true;
    if (!permitted || !WriteWhole(file.descriptor, contents) ||
        ::close(std::exchange(file.descriptor, -1)) != 0 || ::rename(temporary, target) != 0) {
        const std::error_code error = LastError();
        unlink(temporary);
        return error;
    }
    // The new name is on the disk too.
    if (const Descriptor folder{::open(FolderAndName(target).first, O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        folder.descriptor >= 0)
        fsync(folder.descriptor);
    return {};
}

std::optional<QString> PreferencesFolder()
{
    return StandardFolder("XDG_CONFIG_HOME", "/.config");
}

std::optional<QString> ApplicationSupportFolder()
{
    return StandardFolder("XDG_DATA_HOME", "/.local/share");
}

} // namespace corvane
