#include "common/preferences.h"

#include "platform/files.h"
#include "platform/property_list.h"
#include "platform/text.h"

#include <QDir>
#include <QHash>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

/// Moves a damaged file aside under the first free name of NAME.damaged, NAME.damaged-2 and so on, so
/// that a copy kept earlier is never written over.
std::error_code KeepDamaged(const QString& path)
{
    constexpr int kMostCopies = 1000;
    const QByteArray damaged = PathBytes(path);
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        const QByteArray kept = damaged + ".damaged" + (copy == 1 ? "" : '-' + QByteArray::number(copy));
        int renamed = renameat2(AT_FDCWD, damaged, AT_FDCWD, kept, RENAME_NOREPLACE);
        // Where the folder's file system cannot rename without replacing, a second name is made, which never
        // replaces either, and the first removed.
        if (renamed != 0 && errno == EINVAL) {
            renamed = link(damaged, kept);
            if (renamed == 0)
                unlink(damaged);
        }
        if (renamed == 0)
            return {};
        if (errno != EEXIST)
            return {errno, std::generic_category()};
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code ReplacePropertyList(const QString& path, const Dictionary& contents, std::int64_t limitBytes)
{
    // A damaged file has read as empty, so the new contents hold nothing of what might be rescued from it.
    if (KindOfFile(path) == FileKind::Regular && !ReadDictionary(path, limitBytes)) {
        if (const std::error_code error = KeepDamaged(path))
            return error;
    }
    const KnownFile& written = gKnownFiles[path] = {PropertyListXML(contents), contents};
    return ReplaceFile(path, written.xml);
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
    const auto xml = path ? ReadFile(*path, read_limits::kSupport) : std::nullopt;
    if (!xml)
        return std::nullopt;
    QString error;
    const Value contents = ParsePropertyList(*xml, &error);
    if (contents.isAbsent())
        Log("CopyXMLData()::CFPropertyListCreateFromXMLData() error: " + error + "\n");
    return contents.dictionary();
}

std::error_code WriteXMLData(const QString& fileName, const Dictionary& contents)
{
    const auto path = CopyPreferenceFileURL(fileName);
    return path ? ReplacePropertyList(*path, contents, read_limits::kSupport)
                : std::make_error_code(std::errc::no_such_file_or_directory);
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

bool WriteUserPreferences(const QString& fileName, const Dictionary& preferences)
{
    const auto path = UserPreferencesPath(fileName);
    if (!path)
        return false;
    const std::error_code error = ReplacePropertyList(*path, preferences, read_limits::kSettings);
    if (error)
        Log(Format("WriteUserPreferences() failed (%d)\n", error.value()));
    return !error;
}

bool WriteUserPreference(const QString& fileName, const QString& key, const Value& value)
{
    auto preferences = CopyUserPreferences(fileName);
    if (!preferences)
        return false;
    preferences->set(key, value);
    return WriteUserPreferences(fileName, *preferences);
}

QStringList CopyInputHistory(const QString& historyKey)
{
    if (historyKey.isEmpty())
        return {};
    return StringsOf(CopyUserPreferences(kInputHistoryFile).value_or(Dictionary())[historyKey]);
}

} // namespace corvane
