// Reading and replacing whole files, the folders that settings are kept in, and paths as the system has them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <cstdint>
#include <ctime>

#include <functional>
#include <optional>
#include <system_error>

namespace corvane {

/// The system names a file by bytes, which need not be UTF-8, and the toolkit's own conversions turn
/// every byte that is not into U+FFFD. A path is therefore held as a text that keeps each byte: what is
/// UTF-8 reads as itself, and each other byte B as the lone surrogate U+DC00 + B (U+DC80 to U+DCFF).
/// Every path that comes from the system goes through PathFromBytes, and every one that goes to it through
/// PathBytes, so that PathBytes(PathFromBytes(bytes)) == bytes. A path without such bytes is plain UTF-8.
QByteArray PathBytes(const QString& path);
QString PathFromBytes(const QByteArray& bytes);

/// Whether every byte of the path is UTF-8, so that the toolkit's own conversions and text files keep it.
bool IsUTF8Path(const QString& path);

/// The path as a message shows it: each byte that is no UTF-8, and each control character, as `\xff`.
QString DisplayPath(const QString& path);

/// The path that a file chooser has answered with, as the system has it. The chooser decodes names as the
/// toolkit does, so each part of the path that is not there as given is taken to be the one entry of its
/// folder whose name the toolkit decodes alike. A part that has no such entry, or several, stays as given.
QString ChosenPath(const QString& chosen);

enum class FileKind { Missing, Regular, Folder, Other };

/// What is at the path after its links; Missing also when it cannot be looked at.
FileKind KindOfFile(const QString& path);

/// Makes the folder and those above it where they are missing, each for the user alone, and through no link
/// that MayFollowLink refuses; true when the folder is there.
bool MakeFolders(const QString& path);

/// Makes the one folder for the user alone, where the path leads as FileToReplace says; EEXIST when something
/// is there.
std::error_code MakeFolder(const QString& path);

/// The names in the folder, but for `.` and `..`, in the order of their bytes.
QStringList FolderEntries(const QString& folder);

/// The paths of the files in the folder and in the folders below it, but for hidden ones; a link to a file
/// counts, a link to a folder is not gone into.
QStringList FilesBelow(const QString& folder);

constexpr std::int64_t kMebibyte = 1 << 20;

/// The most that is read of each kind of file. Each is far beyond what a sound file of its kind holds, and
/// far below what would keep the dialog busy or out of memory.
namespace read_limits {
/// A file in the Preferences folder, and a print-settings ticket.
constexpr std::int64_t kSettings = 64 * kMebibyte;
/// A file in the "Corvane" folder of Application Support. The watermark file keeps font programs; it is
/// parsed once, and a larger one would keep the dialog busy for seconds at start.
constexpr std::int64_t kSupport = 64 * kMebibyte;
/// A Vorn job ticket.
constexpr std::int64_t kJobTicket = 32 * kMebibyte;
constexpr std::int64_t kPPD = 16 * kMebibyte;
/// A watermark's picture.
constexpr std::int64_t kPicture = 128 * kMebibyte;
constexpr std::int64_t kFont = 64 * kMebibyte;
/// A file of a bundle, such as a window, a picture, a string table or a help page.
constexpr std::int64_t kResource = 16 * kMebibyte;
} // namespace read_limits

/// What tells one state of a file on disk from another: a file written anew gets another inode, and one
/// changed in place another size or time.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& other) const;
};

/// The stamp of what is at the path after its links.
std::optional<FileStamp> StampOf(const QString& path);

/// Why a file was not read.
struct FileError {
    /// The file is there, but it is no regular file or it is larger than the limit.
    bool refused = false;
    QString reason;
};

/// The whole file, when it is a regular file of at most `limitBytes`. It is opened without waiting, so a
/// pipe or a device in the file's place is refused at once, and it is read no further than the limit, so
/// a file that grows meanwhile is refused too. `stamp` is that of the file that was read, as it was before it
/// was read.
std::optional<QByteArray> ReadFile(const QString& path, std::int64_t limitBytes, FileError* error = nullptr,
                                   std::optional<FileStamp>* stamp = nullptr);

enum class FileAccess { Usual, OwnerOnly };

/// Why ReplaceFile refuses, beside the system's own errors.
enum class WriteRefusal {
    /// The path leads through a link that someone else has put in a folder that everyone may write to and
    /// only owners may clear, such as /tmp.
    ForeignLink = 1,
};
std::error_code make_error_code(WriteRefusal refusal);

/// Who owns a link, and the folder that it is in.
struct LinkPlace {
    uid_t linkOwner;
    uid_t folderOwner;
    mode_t folderMode;
};

/// Whether the user may follow the link. In a folder that everyone may write to and only owners may clear,
/// anybody can put a link where the user means to write; there the system (with fs.protected_symlinks)
/// follows only a link of the user or of the folder's owner, and so do we, whatever that setting is.
bool MayFollowLink(const LinkPlace& place, uid_t user);

/// Who owns a link that the walk of a path meets, from its path (as far as the walk has resolved it) and
/// its owner on the disk. Only the superuser can give a link to another user, so a test says so here.
using LinkOwners = std::function<uid_t(const QString& link, uid_t owner)>;

/// The file that ReplaceFile(path) would replace: the path with each link on it, in any of its parts and in
/// the targets of links, replaced by where it leads. Each link is followed only as MayFollowLink allows for
/// the folder that holds it, and no more than 40 of them, as the system does.
std::error_code FileToReplace(const QString& path, QString& target, const LinkOwners& owners = {});

/// Replaces the file in one step: the new contents go into a new file beside it, which takes its place once
/// they are on the disk, so after a failure or a crash the old contents are still whole. The path is
/// followed as FileToReplace says, part by part from one open folder to the next, and a link at its end
/// replaces its target. A pipe or a device is never replaced. The new file is its owner's alone until its
/// contents are on the disk; only then does it get the permissions of the old file, or those that the system
/// gives a new one there (0666 less the umask, or what the folder's default ACL grants). With OwnerOnly it
/// stays its owner's alone. It keeps the old file's group where the user may give it that group. `written` is
/// the stamp of the file that was written, as it is once in place, even when another has taken its place
/// since; nothing when it was changed the moment it got there. With `keptEndings`, the old file is kept, as
/// it is, beside the new one under its name and the first of those endings that nothing in its folder has;
/// nothing is replaced when all of them are taken (EEXIST).
std::error_code ReplaceFile(const QString& path, const QByteArray& contents,
                            FileAccess access = FileAccess::Usual,
                            std::optional<FileStamp>* written = nullptr,
                            const QByteArrayList& keptEndings = {});

/// Calls `call` with the path each time ReplaceFile has put its file in place, before it takes the stamp:
/// there a test stands in for another writer that replaces the file in turn. Nothing is called by default.
void OnFileReplaced(std::function<void(const QString& path)> call);

/// `$XDG_CONFIG_HOME`; nothing when that folder neither exists nor can be made.
std::optional<QString> PreferencesFolder();

/// `$XDG_DATA_HOME`, likewise.
std::optional<QString> ApplicationSupportFolder();

} // namespace corvane

template <>
struct std::is_error_code_enum<corvane::WriteRefusal> : std::true_type {};
