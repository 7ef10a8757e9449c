// Reading and replacing whole files, and the folders that settings are kept in.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

#include <optional>
#include <system_error>

namespace corvane {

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

/// Why a file was not read.
struct FileError {
    /// The file is there, but it is no regular file or it is larger than the limit.
    bool refused = false;
    QString reason;
};

/// The whole file, when it is a regular file of at most `limitBytes`. It is opened without waiting, so a
/// pipe or a device in the file's place is refused at once, and it is read no further than the limit, so
/// a file that grows meanwhile is refused too.
std::optional<QByteArray> ReadFile(const QString& path, std::int64_t limitBytes, FileError* error = nullptr);

enum class FileAccess { Usual, OwnerOnly };

/// Replaces the file in one step: after a failure or a crash the old contents are still whole.
std::error_code ReplaceFile(const QString& path, const QByteArray& contents,
                            FileAccess access = FileAccess::Usual);

/// `$XDG_CONFIG_HOME`; nothing when that folder neither exists nor can be made.
std::optional<QString> PreferencesFolder();

/// `$XDG_DATA_HOME`, likewise.
std::optional<QString> ApplicationSupportFolder();

} // namespace corvane
