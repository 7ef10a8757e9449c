#include "common/preferences.h"

#include "common/pde.h"
#include "common/watermark_store.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/property_list.h"
#include "platform/standard_dialogs.h"
#include "platform/text.h"

#include <QDir>
#include <QHash>

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace corvane {

namespace {

std::optional<QString> UserPreferencesPath(const QString& fileName)
{
    const auto folder = PreferencesFolder();
    return folder ? std::optional(QDir(*folder).filePath(fileName)) : std::nullopt;
}

struct KnownFile {
    QByteArray xml;
    Value contents;
};

/// What each file held when it was last read or written. A long list of named papers takes far longer to
/// parse than to read and compare.
QHash<QString, KnownFile> gKnownFiles;

std::optional<Dictionary> ReadDictionary(const QString& path, std::int64_t limitBytes)
{
    const QByteArray xml = ReadFile(path, limitBytes).value_or(QByteArray());
    KnownFile& known = gKnownFiles[path];
    if (xml != known.xml)
        known = {xml, ParsePropertyList(xml)};
    return known.contents.dictionary();
}

/// A file's clock ticks coarsely, so a file changed in place within a second of being read may still have
/// the stamp that was read; such a stamp is not trusted.
bool IsSettled(const FileStamp& stamp)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return stamp.changed.tv_sec < now.tv_sec - 1;
}

struct ParsedFile {
    FileStamp stamp;
    Value contents;
    /// Why the file is no property list, so that each reading of a damaged file says so, as the first did.
    QString parseError;
};

/// The files of the "Corvane" folder as last read or written, known by their stamp. The watermark file holds
/// font programs and may be tens of megabytes, which take seconds to parse, so it is parsed again only when
/// it has changed on disk; the text is not kept.
QHash<QString, ParsedFile> gParsedFiles;

/// `parseError` is set when the file is no property list.
Value ReadSupportFile(const QString& path, QString* parseError = nullptr)
{
    if (const auto known = gParsedFiles.constFind(path); known != gParsedFiles.cend()) {
        if (known->stamp == StampOf(path)) {
            if (parseError)
                *parseError = known->parseError;
            return known->contents;
        }
        gParsedFiles.erase(known);
    }
    // Known by the stamp of the file that is read, whatever has taken its path since it was looked at.
    std::optional<FileStamp> stamp;
    const auto xml = ReadFile(path, read_limits::kSupport, nullptr, &stamp);
    if (!xml)
        return {};
    QString error;
    Value contents = ParsePropertyList(*xml, &error);
    if (stamp && IsSettled(*stamp))
        gParsedFiles.insert(path, {*stamp, contents, error});
    if (parseError)
        *parseError = error;
    return contents;
}

struct Unkept {
    StringKey kept;
    std::error_code error;
    std::int64_t limitBytes;
    /// The same write, with the same contents, failed before in the same way, and the user was told.
    bool toldBefore = false;
};

QList<Unkept> gUnkept;

/// A failed write of a file: the contents it would have given the file, and why it failed.
struct Failure {
    std::size_t contents;
    std::error_code error;

    bool operator==(const Failure&) const = default;
};

/// The last failed write of each file, until one succeeds. A write that is tried again as it was, as each
/// switch of panels tries to store the watermark's layout and font, fails as the user has already been told.
QHash<QString, Failure> gFailures;

const std::error_category& PastReadLimitCategory()
{
    static const class : public std::error_category {
        const char* name() const noexcept override { return "read limit"; }
        std::string message(int /*value*/) const override { return "larger than the file may be read"; }
    } category;
    return category;
}

const std::error_code kPastReadLimit(EFBIG, PastReadLimitCategory());

/// `file` is the file's path, or its name where it has no folder.
void RememberUnkept(StringKey kept, std::error_code error, std::int64_t limitBytes, const QString& file,
                    const QByteArray& xml)
{
    CallAfterEachAction(TellUnkeptWrites);
    const Failure failure{qHash(xml), error};
    const auto before = gFailures.constFind(file);
    const bool toldBefore = before != gFailures.cend() && *before == failure;
    gFailures.insert(file, failure);
    if (const auto same = std::ranges::find(gUnkept, kept, &Unkept::kept); same != gUnkept.end())
        same->toldBefore = same->toldBefore && toldBefore;
    else
        gUnkept.append({kept, error, limitBytes, toldBefore});
}

/// Refuses contents that would be larger than the file may be read, since the next reading would then lose
/// all of it; the old file stays as it is. A damaged file is kept beside the new one under the first free
/// name of NAME.damaged, NAME.damaged-2 and so on, so that a copy kept earlier is never written over; the new
/// file takes its place as it would that of any file, and so keeps its permissions.
std::error_code ReplacePropertyList(const QString& path, const QByteArray& xml, std::int64_t limitBytes,
                                    bool damaged, FileAccess access = FileAccess::Usual,
                                    std::optional<FileStamp>* written = nullptr)
{
    constexpr int kMostCopies = 1000;
    if (xml.size() > limitBytes)
        return kPastReadLimit;
    // A damaged file has read as empty, so the new contents hold nothing of what might be rescued from it.
    QByteArrayList endings;
    for (int copy = 1; damaged && copy <= kMostCopies; ++copy)
        endings.append(".damaged" + (copy == 1 ? "" : '-' + QByteArray::number(copy)));
    return ReplaceFile(path, xml, access, written, endings);
}

} // namespace

std::optional<QString> CopyPreferenceFileURL(const QString& fileName)
{
    const auto support = ApplicationSupportFolder();
    if (!support)
        return std::nullopt;
    const QDir folder(*support + "/Corvane");
    return MakeFolders(folder.path()) ? std::optional(folder.filePath(fileName)) : std::nullopt;
}

std::optional<Dictionary> CopyXMLData(const QString& fileName)
{
    const auto path = CopyPreferenceFileURL(fileName);
    if (!path)
        return std::nullopt;
    QString error;
    const Value contents = ReadSupportFile(*path, &error);
    if (!error.isEmpty())
        Log("CopyXMLData()::CFPropertyListCreateFromXMLData() error: " + error + "\n");
    return contents.dictionary();
}

std::error_code WriteXMLData(const QString& fileName, const Dictionary& contents, StringKey kept)
{
    const auto path = CopyPreferenceFileURL(fileName);
    const QByteArray xml = PropertyListXML(contents);
    std::error_code error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (path) {
        const bool damaged = KindOfFile(*path) == FileKind::Regular && !ReadSupportFile(*path).dictionary();
        std::optional<FileStamp> written;
        error = ReplacePropertyList(*path, xml, read_limits::kSupport, damaged, FileAccess::Usual, &written);
        // What was just written is known without reading it back, by the stamp of the file that was written:
        // another dialog may have replaced it since. Our writers put a new file in place, which has another
        // inode, so only a writer that changes the file in place within the same tick of its clock could go
        // unseen.
        if (written)
            gParsedFiles.insert(*path, {*written, contents});
        else if (!error)
            gParsedFiles.remove(*path);
    }
    if (error)
        RememberUnkept(kept, error, read_limits::kSupport, path.value_or(fileName), xml);
    else
        gFailures.remove(*path);
    return error;
}

std::optional<Dictionary> CopyUserPreferences(const QString& fileName)
{
    const auto path = UserPreferencesPath(fileName);
    if (!path)
        return std::nullopt;
    return ReadDictionary(*path, read_limits::kSettings).value_or(Dictionary());
}

std::optional<Dictionary> CopyUserOrShippedPreferences(const QString& fileName)
{
    const auto preferences = CopyUserPreferences(fileName);
    return preferences ? preferences : CopyXMLData(kShippedDefaultsFile);
}

bool WriteUserPreferences(const QString& fileName, const Dictionary& preferences, StringKey kept,
                          FileAccess access)
{
    const auto path = UserPreferencesPath(fileName);
    KnownFile written{PropertyListXML(preferences), preferences};
    if (!path) {
        RememberUnkept(kept, std::make_error_code(std::errc::no_such_file_or_directory),
                       read_limits::kSettings, fileName, written.xml);
        return false;
    }
    const bool damaged =
        KindOfFile(*path) == FileKind::Regular && !ReadDictionary(*path, read_limits::kSettings);
    const std::error_code error =
        ReplacePropertyList(*path, written.xml, read_limits::kSettings, damaged, access);
    if (error) {
        Log(Format("WriteUserPreferences() failed (%d)\n", error.value()));
        RememberUnkept(kept, error, read_limits::kSettings, *path, written.xml);
    } else {
        gKnownFiles[*path] = std::move(written);
        gFailures.remove(*path);
    }
    return !error;
}

bool WriteUserPreference(const QString& fileName, const QString& key, const Value& value, StringKey kept,
                         FileAccess access)
{
    // Without a Preferences folder there is nothing to change, and the write of the key alone fails as a
    // whole file would.
    auto preferences = CopyUserPreferences(fileName).value_or(Dictionary());
    preferences.set(key, value);
    return WriteUserPreferences(fileName, preferences, kept, access);
}

QList<UnkeptWrite> TakeUnkeptWrites(StringKey kept)
{
    const Bundle& bundle = GetPDEBundle();
    QList<UnkeptWrite> writes;
    gUnkept.removeIf([&](const Unkept& unkept) {
        if (!kept.name.empty() && unkept.kept != kept)
            return false;
        if (kept.name.empty() && unkept.toldBefore)
            return true;
        writes.append({unkept.kept, unkept.error == kPastReadLimit
                                        ? bundle.format("Larger Than Read Limit"_key,
                                                        static_cast<int>(unkept.limitBytes / kMebibyte))
                                        : QString::fromStdString(unkept.error.message())});
        return true;
    });
    return writes;
}

void TellUnkeptWrites()
{
    const QList<UnkeptWrite> writes = TakeUnkeptWrites();
    if (writes.isEmpty())
        return;
    const Bundle& bundle = GetPDEBundle();
    QStringList lines;
    for (const auto& [kept, reason] : writes)
        lines.append(bundle.format("Not Kept Line"_key, bundle.localized(kept), reason));
    // Without its font the watermark's text cannot print as it was set up.
    const bool fontUnkept = std::ranges::find(writes, kWatermarkFontKept, &UnkeptWrite::kept) != writes.end();
    lines.append(bundle.localized(fontUnkept ? "Not Kept Font Advice"_key : "Not Kept Advice"_key));
    RunAlert({.message = bundle.localized("Not Kept Header"_key),
              .explanation = lines.join('\n'),
              .defaultButton = bundle.localized("OK Command"_key)});
}

QStringList CopyInputHistory(const QString& historyKey)
{
    if (historyKey.isEmpty())
        return {};
    return StringsOf(CopyUserPreferences(kInputHistoryFile).value_or(Dictionary())[historyKey]);
}

} // namespace corvane
