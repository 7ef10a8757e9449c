#include "platform/files.h"

#include "platform/text.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtEndian>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <tuple>

namespace corvane {

namespace {

constexpr char16_t kFirstEscape = 0xDC80, kLastEscape = 0xDCFF;

/// Every folder that is made here is the user's alone; one that is there is left as it is.
constexpr mode_t kNewFolderMode = S_IRWXU;
/// A file for its owner alone, as every new file is until it holds all of its contents; and one for anyone,
/// as the system's mask and ACLs then cut it.
constexpr mode_t kOwnerOnlyFile = S_IRUSR | S_IWUSR,
                 kAnyoneFile = kOwnerOnlyFile | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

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
    ~Descriptor() { reset(-1); }

    void reset(int opened)
    {
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = opened;
    }

    int descriptor;
};

FileStamp StampFrom(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool SameTime(const timespec& one, const timespec& two)
{
    return one.tv_sec == two.tv_sec && one.tv_nsec == two.tv_nsec;
}

std::function<void(const QString& path)> gOnFileReplaced;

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

/// A path followed part by part as the system does, from one open folder to the next, so that no folder
/// can be swapped for a link between its check and its use. Each link on the way, in any part and in the
/// target of any link, is followed only as MayFollowLink allows for the folder that holds it.
class PathWalk {
public:
    /// Walks to the folder of the last part. `makeFolders` makes each folder of the path that is missing,
    /// the last part's too, and goes into it; as the system does, it makes none where a link leads nowhere.
    /// Only a link can stop the walk with an error; a part that cannot be looked up stops it where it is, and
    /// failure() says why.
    PathWalk(const QByteArray& path, const LinkOwners& owners = {}, bool makeFolders = false);

    const std::error_code& error() const { return error_; }
    /// Why the walk has stopped short, or error().
    std::error_code failure() const { return error_ ? error_ : stuck_; }
    /// The folder that the walk has come to, open for the calls that take a folder.
    int folder() const { return folder_.descriptor; }
    /// The last part; empty where the path ends in a folder, by `/`, `.` or `..`. Where the walk is stuck,
    /// the part that it could not look up and those after it.
    const QByteArray& name() const { return name_; }
    /// The path that the walk has come to, each link on it replaced by where it leads.
    QByteArray path() const
    {
        const QByteArray folder = (absolute_ ? "/" : "") + parts_.join('/');
        return folder.isEmpty() || folder.endsWith('/') ? folder + name_ : folder + '/' + name_;
    }

private:
    // As many as the system follows.
    static constexpr int kMostLinks = 40;

    std::error_code walk(const LinkOwners& owners, bool makeFolders);
    /// Follows the link `part` of the folder, whose status is `status`.
    std::error_code follow(const QByteArray& part, struct stat& status, const LinkOwners& owners);

    /// Goes into the folder that the descriptor holds; false when there is none.
    bool enter(int opened)
    {
        folder_.reset(opened);
        return opened >= 0 && fstat(opened, &folderStatus_) == 0;
    }
    bool enterPart(const QByteArray& part);
    bool enterRoot()
    {
        absolute_ = true;
        parts_.clear();
        return enter(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    /// The walk ends where it is: the part and those still ahead are left.
    std::error_code stop(const QByteArray& part)
    {
        stuck_ = LastError();
        name_ = part;
        while (!ahead_.isEmpty())
            name_ += '/' + ahead_.takeLast();
        return {};
    }
    /// Puts the parts of a path in the order that they are taken from the end; a path that ends in `/` ends
    /// in a folder, as one that ends in `.` does.
    void pushParts(const QByteArray& path);

    Descriptor folder_{-1};
    struct stat folderStatus_ {};
    bool absolute_;
    QByteArrayList parts_, ahead_;
    /// How many of the parts ahead, at the start of the list, are of the path itself, not of a link's target.
    qsizetype given_ = 0;
    QByteArray name_;
    int followed_ = 0;
    std::error_code error_, stuck_;
};

PathWalk::PathWalk(const QByteArray& path, const LinkOwners& owners, bool makeFolders)
    : absolute_(path.startsWith('/'))
{
    pushParts(path);
    given_ = ahead_.size();
    if (!enter(::open(absolute_ ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC)))
        error_ = stop(ahead_.isEmpty() ? QByteArray() : ahead_.takeLast());
    else
        error_ = walk(owners, makeFolders);
}

void PathWalk::pushParts(const QByteArray& path)
{
    if (path.endsWith('/'))
        ahead_.append(".");
    const QByteArrayList parts = path.split('/');
    for (qsizetype part = parts.size() - 1; part >= 0; --part) {
        if (!parts[part].isEmpty())
            ahead_.append(parts[part]);
    }
}

bool PathWalk::enterPart(const QByteArray& part)
{
    if (part != "..") {
        if (!enter(openat(folder(), part, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)))
            return false;
        parts_.append(part);
        return true;
    }
    if (!enter(openat(folder(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC)))
        return false;
    // No part of the path so far is a link, so `..` undoes the last one, as it does for the system.
    if (!parts_.isEmpty() && parts_.last() != "..")
        parts_.removeLast();
    else if (!absolute_)
        parts_.append(part);
    return true;
}

std::error_code PathWalk::walk(const LinkOwners& owners, bool makeFolders)
{
    while (!ahead_.isEmpty()) {
        const QByteArray part = ahead_.takeLast();
        const bool last = ahead_.isEmpty(), given = ahead_.size() < given_;
        given_ = std::min(given_, ahead_.size());
        if (part == "." || part == "..") {
            if (part == ".." && !enterPart(part))
                return stop(part);
            continue;
        }
        struct stat status {};
        if (fstatat(folder(), part, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && last && !makeFolders) {
                name_ = part;
                return {};
            }
            if (errno != ENOENT || !makeFolders || !given)
                return stop(part);
            if ((mkdirat(folder(), part, kNewFolderMode) != 0 && errno != EEXIST) ||
                fstatat(folder(), part, &status, AT_SYMLINK_NOFOLLOW) != 0)
                return stop(part);
        }
        if (S_ISLNK(status.st_mode)) {
            if (const std::error_code error = follow(part, status, owners))
                return error;
            continue;
        }
        if (last && !(makeFolders && S_ISDIR(status.st_mode))) {
            name_ = part;
            return {};
        }
        errno = ENOTDIR;
        if (!S_ISDIR(status.st_mode) || !enterPart(part))
            return stop(part);
    }
    return {};
}

std::error_code PathWalk::follow(const QByteArray& part, struct stat& status, const LinkOwners& owners)
{
    // The link itself is judged and read, so that no other can be swapped in between.
    const Descriptor link{openat(folder(), part, O_PATH | O_NOFOLLOW | O_CLOEXEC)};
    if (link.descriptor < 0 || fstat(link.descriptor, &status) != 0)
        return LastError();
    if (followed_++ == kMostLinks)
        return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    // What has taken the link's place is looked at anew.
    if (!S_ISLNK(status.st_mode)) {
        ahead_.append(part);
        return {};
    }
    const uid_t owner = owners ? owners(PathFromBytes(path() + part), status.st_uid) : status.st_uid;
    if (!MayFollowLink({owner, folderStatus_.st_uid, folderStatus_.st_mode}, geteuid()))
        return WriteRefusal::ForeignLink;
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = readlinkat(link.descriptor, "", target.data(), target.size());
    if (length < 0)
        return LastError();
    if (length == target.size())
        return std::make_error_code(std::errc::filename_too_long);
    if (length == 0)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    target.truncate(length);
    if (target.startsWith('/') && !enterRoot())
        return LastError();
    pushParts(target);
    return {};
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

/// A new file of a name that nobody has in the folder, beside `name`; its name is in `created`.
int CreateBeside(int folder, const QByteArray& name, mode_t mode, QByteArray& created)
{
    constexpr int kTries = 100, kLettersOfName = 6;
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The name of the file and the letters, where they fit in a name.
    const QByteArray start = name.size() + 1 + kLettersOfName <= NAME_MAX ? name : ".replacing";
    for (int tried = 0; tried < kTries; ++tried) {
        created = start + '.';
        for (int letter = 0; letter < kLettersOfName; ++letter)
            created += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        const int descriptor =
            openat(folder, created, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

/// The mask that the system applies to the permissions of a new file. It is read where the system tells it,
/// since setting it to learn it would change it for a moment for every thread.
mode_t FileCreationMask()
{
    // The file holds little more than 1 KiB.
    constexpr std::int64_t kStatusBytes = 64 * 1024;
    constexpr QByteArrayView kMaskField = "Umask:";
    for (const QByteArray& line :
         ReadFile("/proc/self/status", kStatusBytes).value_or(QByteArray()).split('\n')) {
        bool read = false;
        const uint mask =
            line.startsWith(kMaskField) ? line.mid(kMaskField.size()).trimmed().toUInt(&read, 8) : 0;
        if (read)
            return mask & 0777;
    }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

/// The permissions that the system gives a file that is made in the folder with 0666: where the folder has a
/// default ACL, those that it grants, which the umask does not cut; or else 0666 less the umask. A default
/// ACL that cannot be read leaves the file its owner's alone.
mode_t NewFileMode(int folder)
{
    // As the system keeps an ACL: its version, then for each entry a tag, permissions and an id, each
    // little-endian.
    constexpr std::uint32_t kACLVersion = 2;
    constexpr qsizetype kVersionBytes = 4, kEntryBytes = 8;
    enum : std::uint16_t { kOwnerEntry = 0x01, kGroupEntry = 0x04, kMaskEntry = 0x10, kOthersEntry = 0x20 };
    // The folder is open for looking it up only, which the calls on attributes do not take.
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(folder);
    constexpr auto kDefaultACL = "system.posix_acl_default";
    const ssize_t size = getxattr(path, kDefaultACL, nullptr, 0);
    if (size < 0 && (errno == ENODATA || errno == ENOTSUP || errno == ENOENT))
        return kAnyoneFile & ~FileCreationMask();
    QByteArray acl(std::max<ssize_t>(size, 0), Qt::Uninitialized);
    if (size < kVersionBytes || getxattr(path, kDefaultACL, acl.data(), acl.size()) != size ||
        (size - kVersionBytes) % kEntryBytes != 0 ||
        qFromLittleEndian<std::uint32_t>(acl.constData()) != kACLVersion)
        return kOwnerOnlyFile;
    mode_t owner = 0, group = 0, others = 0;
    std::optional<mode_t> mask;
    for (qsizetype at = kVersionBytes; at < size; at += kEntryBytes) {
        const auto tag = qFromLittleEndian<std::uint16_t>(acl.constData() + at);
        const mode_t permissions = qFromLittleEndian<std::uint16_t>(acl.constData() + at + 2) & 07;
        if (tag == kOwnerEntry)
            owner = permissions;
        else if (tag == kGroupEntry)
            group = permissions;
        else if (tag == kMaskEntry)
            mask = permissions;
        else if (tag == kOthersEntry)
            others = permissions;
    }
    // Where there is a mask, the group's permissions of the file are those of the mask.
    return kAnyoneFile & (owner << 6 | mask.value_or(group) << 3 | others);
}

/// Renames the file of the folder to its name and the first of the endings that nothing in the folder has,
/// and never replaces anything; EEXIST when every name is taken.
std::error_code RenameToFreeName(int folder, const QByteArray& name, const QByteArrayList& endings)
{
    for (const QByteArray& ending : endings) {
        const QByteArray free = name + ending;
        int renamed = renameat2(folder, name, folder, free, RENAME_NOREPLACE);
        // Where the folder's file system cannot rename without replacing, a second name is made, which never
        // replaces either, and the first removed.
        if (renamed != 0 && errno == EINVAL) {
            renamed = linkat(folder, name, folder, free, 0);
            if (renamed == 0)
                unlinkat(folder, name, 0);
        }
        if (renamed == 0)
            return {};
        if (errno != EEXIST)
            return LastError();
    }
    return std::make_error_code(std::errc::file_exists);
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
    const PathWalk made(bytes, {}, true);
    return KindOfFile(path) == FileKind::Folder;
}

std::error_code MakeFolder(const QString& path)
{
    const auto [folder, name] = FolderAndName(PathBytes(path));
    const PathWalk walk(folder + '/');
    if (const std::error_code failure = walk.failure())
        return failure;
    if (name.isEmpty() || name == "." || name == "..")
        return std::make_error_code(std::errc::file_exists);
    if (mkdirat(walk.folder(), name, kNewFolderMode) != 0)
        return LastError();
    return {};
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

std::optional<QByteArray> ReadFile(const QString& path, std::int64_t limitBytes, FileError* error,
                                   std::optional<FileStamp>* stamp)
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
    if (stamp)
        *stamp = StampFrom(status);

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

bool FileStamp::operator==(const FileStamp& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat status {};
    if (stat(PathBytes(path), &status) != 0)
        return std::nullopt;
    return StampFrom(status);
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

std::error_code FileToReplace(const QString& path, QString& target, const LinkOwners& owners)
{
    const PathWalk walk(PathBytes(path), owners);
    if (walk.error())
        return walk.error();
    target = PathFromBytes(walk.path());
    return {};
}

std::error_code ReplaceFile(const QString& path, const QByteArray& contents, FileAccess access,
                            std::optional<FileStamp>* written, const QByteArrayList& keptEndings)
{
    const PathWalk walk(PathBytes(path));
    if (const std::error_code failure = walk.failure())
        return failure;
    const QByteArray& name = walk.name();
    if (name.isEmpty())
        return std::make_error_code(std::errc::is_a_directory);
    const int folder = walk.folder();
    struct stat old {};
    const bool replacing = fstatat(folder, name, &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    // The new file would take the place of a pipe, or of a device such as /dev/null.
    if (replacing && !S_ISREG(old.st_mode))
        return std::make_error_code(std::errc::not_supported);
    if (replacing && faccessat(folder, name, W_OK, 0) != 0)
        return LastError();

    // Nobody else can open the new file before it holds all of the contents, and so keep reading what
    // follows. Only then does it get the permissions that it is to have: those of the file that it
    // replaces, or those that the system gives a new file.
    const mode_t mode = access == FileAccess::OwnerOnly ? kOwnerOnlyFile
                        : replacing                     ? old.st_mode & 0777
                                                        : NewFileMode(folder);
    QByteArray temporary;
    Descriptor file{CreateBeside(folder, name, kOwnerOnlyFile, temporary)};
    if (file.descriptor < 0)
        return LastError();
    // A file that is replaced keeps its group too, so that its permissions still mean whom they meant. Where
    // the user may not give it that group, it has the group that a new file gets, as it had before.
    if (replacing)
        std::ignore = fchown(file.descriptor, -1, old.st_gid);
    errno = 0;
    struct stat done {};
    const auto failed = [&](std::error_code error) {
        unlinkat(folder, temporary, 0);
        return error;
    };
    if (!WriteWhole(file.descriptor, contents) || fchmod(file.descriptor, mode) != 0 ||
        fstat(file.descriptor, &done) != 0)
        return failed(LastError());
    // The old file is moved aside only now, so that a write that fails leaves it where it was.
    if (replacing && !keptEndings.isEmpty()) {
        if (const std::error_code error = RenameToFreeName(folder, name, keptEndings))
            return failed(error);
    }
    if (renameat(folder, temporary, folder, name) != 0)
        return failed(LastError());
    if (const auto call = gOnFileReplaced)
        call(path);
    // The descriptor still holds the file that was written, whatever has taken its place since. The rename
    // has changed its time of change, so that stamp is taken now, and the file is known by it only when it
    // was not changed in the meantime. The descriptor is closed only now: fsync has already told whether the
    // contents are on the disk.
    struct stat placed {};
    if (written) {
        *written = fstat(file.descriptor, &placed) == 0 && placed.st_size == done.st_size &&
                           SameTime(placed.st_mtim, done.st_mtim)
                       ? std::optional(StampFrom(placed))
                       : std::nullopt;
    }
    file.reset(-1);
    // The new name is on the disk too.
    if (const Descriptor folderToSync{openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        folderToSync.descriptor >= 0)
        fsync(folderToSync.descriptor);
    return {};
}

void OnFileReplaced(std::function<void(const QString& path)> call)
{
    gOnFileReplaced = std::move(call);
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
