/*
 * Checks that stored settings survive failed writes, damage, odd files and planted links, and that
 * the user can be told what was not kept. Two stores take part, user preferences and XML data;
 * most tests loop over kFolders, which gives both the same read and write calls, inside a
 * TemporaryHome. Failed writes leave entries that TakeUnkeptWrites() hands out and removes, so the
 * order of those calls matters.
 */
#include "common/preferences.h"

#include "common/pde.h"
#include "platform/files.h"
#include "platform/property_list.h"
#include "support/test_support.h"

#include <QDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace corvane {
namespace {

constexpr auto kFile = "settings.plist";
// Passed with a write to say what is lost if it fails; TakeUnkeptWrites() gives it back with the
// reason.
constexpr StringKey kKept = "Kept Typed Input"_key;

// One store as the tests see it. The calls are plain function pointers, so the lambdas below can
// capture nothing; write returns true when the contents were stored.
struct Folder {
    const char* path;
    Dictionary (*read)();
    bool (*write)(const Dictionary&);
    /// How a file that cannot be parsed, and a write that fails, are reported; empty when they are not.
    const char* parseReport;
    const char* writeReport;
    std::int64_t limitBytes;
};

// The stores differ in what they report: preferences tell of a failed write but stay silent on a
// file that does not parse, and XML data does the reverse. WriteXMLData() returns an error code,
// which is false on success, hence the negation. One test takes the second row by its index, so
// the order counts.
constexpr Folder kFolders[] = {
    {"config/", [] { return CopyUserPreferences(kFile).value(); },
     [](const Dictionary& contents) { return WriteUserPreferences(kFile, contents, kKept); }, "",
     "WriteUserPreferences() failed (", read_limits::kSettings},
    {"data/Corvane/", [] { return CopyXMLData(kFile).value_or(Dictionary()); },
     [](const Dictionary& contents) { return !WriteXMLData(kFile, contents, kKept); },
     "CopyXMLData()::CFPropertyListCreateFromXMLData() error: ", "", read_limits::kSupport},
};

/// Runs the action and checks what it wrote to standard error: one line that begins so, or nothing.
template <class Action>
auto Reported(const char* report, Action action)
{
    // Google Test allows one capture of standard error at a time, so the action must not start its
    // own.
    testing::internal::CaptureStderr();
    const auto result = action();
    const std::string said = testing::internal::GetCapturedStderr();
    if (*report) {
        EXPECT_THAT(said, testing::StartsWith(report));
        EXPECT_THAT(said, testing::EndsWith("\n"));
    } else {
        EXPECT_EQ(said, "");
    }
    return result;
}

TEST(Preferences, AFullDiskLeavesTheOldFileWhole)
{
    const TemporaryHome home;
    const Dictionary old{{"name", "old"}};
    for (const Folder& folder : kFolders) {
        ASSERT_TRUE(folder.write(old));
        const bool written = Reported(folder.writeReport, [&] {
            // The limit holds just for this write: 5000 letters do not fit under 1000, and it is
            // lifted before the checks.
            const FullDisk full(1000);
            return folder.write({{"name", QString(5000, 'x')}});
        });
        EXPECT_FALSE(written);
        EXPECT_EQ(folder.read(), old);
        // Hidden files are listed as well, so a temporary file left behind would show.
        EXPECT_EQ(QDir(home.path(folder.path)).entryList(QDir::Files | QDir::Hidden), QStringList{kFile});
    }
}

/// Contents whose property list is larger than `bytes`.
Dictionary LargerThan(std::int64_t bytes)
{
    // An XML property list holds data as Base64, 4 characters for 3 bytes. For 64 MiB, 67108864 /
    // 4 * 3 + 1 = 50331649 bytes become 67108868 characters, past the limit even before the
    // markup.
    return {{"font", QByteArray(bytes / 4 * 3 + 1, 'x')}};
}

TEST(Preferences, NothingLargerThanItsReadLimitIsWrittenAndTheUserIsToldWhy)
{
    const TemporaryHome home;
    gBundle = Bundle::open(BuildPath("plugins/Panteo.plugin"));
    const Dictionary old{{"name", "old"}};
    for (const Folder& folder : kFolders) {
        ASSERT_TRUE(folder.write(old));
        const QString path = home.path(folder.path + QString(kFile));
        const auto before = ReadFile(path, folder.limitBytes);
        EXPECT_FALSE(
            Reported(folder.writeReport, [&] { return folder.write(LargerThan(folder.limitBytes)); }));
        EXPECT_EQ(ReadFile(path, folder.limitBytes), before);
        EXPECT_EQ(folder.read(), old);
        EXPECT_EQ(TakeUnkeptWrites(), (QList<UnkeptWrite>{{kKept, "it would be larger than 64 MiB"}}));
    }
}

TEST(Preferences, WhatFailedWritesDidNotKeepIsToldOnceForEachThing)
{
    const TemporaryHome home;
    constexpr StringKey kOther = "Kept Watermarks"_key;
    const QString tooLarge =
        QString::fromStdString(std::make_error_code(std::errc::file_too_large).message());
    {
        const FullDisk full(1000);
        testing::internal::CaptureStderr();
        for (const char* key : {"a", "b"})
            EXPECT_FALSE(WriteUserPreference(kFile, key, QString(5000, 'x'), kKept));
        EXPECT_NE(WriteXMLData(kFile, {{"c", QString(5000, 'x')}}, kOther), std::error_code());
        EXPECT_FALSE(WriteUserPreferences(kFile, {{"d", QString(5000, 'x')}}, kKept));
        testing::internal::GetCapturedStderr();
    }
    // Four failed writes give two entries, one for each key. Taking by key removes just that
    // entry, a plain take removes the rest, and then nothing is left.
    EXPECT_EQ(TakeUnkeptWrites(kOther), (QList<UnkeptWrite>{{kOther, tooLarge}}));
    EXPECT_EQ(TakeUnkeptWrites(), (QList<UnkeptWrite>{{kKept, tooLarge}}));
    EXPECT_EQ(TakeUnkeptWrites(), QList<UnkeptWrite>());
    EXPECT_TRUE(WriteUserPreference(kFile, "e", 1, kKept));
    EXPECT_EQ(TakeUnkeptWrites(), QList<UnkeptWrite>());
}

TEST(Preferences, AWriteThatFailsAgainAsItWasIsToldOnceButToACallerThatAsksForIt)
{
    const TemporaryHome home;
    const QString tooLarge =
        QString::fromStdString(std::make_error_code(std::errc::file_too_large).message());
    const QList<UnkeptWrite> told{{kKept, tooLarge}};
    const Dictionary same{{"a", QString(5000, 'x')}};
    testing::internal::CaptureStderr();
    {
        const FullDisk full(1000);
        EXPECT_NE(WriteXMLData(kFile, same, kKept), std::error_code());
        EXPECT_EQ(TakeUnkeptWrites(), told);
        // As each switch of panels tries it again.
        EXPECT_NE(WriteXMLData(kFile, same, kKept), std::error_code());
        // The same contents failing for the same reason are not told twice to a plain call, but a
        // call that names the key gets them again. Other contents count as a new failure.
        EXPECT_EQ(TakeUnkeptWrites(), QList<UnkeptWrite>());
        EXPECT_NE(WriteXMLData(kFile, same, kKept), std::error_code());
        EXPECT_EQ(TakeUnkeptWrites(kKept), told);
        EXPECT_NE(WriteXMLData(kFile, {{"b", QString(5000, 'x')}}, kKept), std::error_code());
        EXPECT_EQ(TakeUnkeptWrites(), told);
    }
    // A write that succeeds ends the silence, so the old failure is news again.
    EXPECT_EQ(WriteXMLData(kFile, {{"c", 1}}, kKept), std::error_code());
    const FullDisk full(1000);
    EXPECT_NE(WriteXMLData(kFile, same, kKept), std::error_code());
    EXPECT_EQ(TakeUnkeptWrites(), told);
    testing::internal::GetCapturedStderr();
}

TEST(Preferences, ADamagedFileReadsAsEmptyAndIsKeptBesideTheNewOne)
{
    for (const Folder& folder : kFolders) {
        // Damage comes in two kinds: text that does not parse, and a good property list whose root
        // is an array, not a dictionary. The second reads as empty too, but without a report.
        for (const auto& [damaged, report] :
             {std::pair(QByteArray("<plist><dict><key>cut o"), folder.parseReport),
              {PropertyListXML(Array{1}), ""}}) {
            const TemporaryHome home;
            const QString path = home.write(folder.path + QString(kFile), damaged);
            EXPECT_EQ(Reported(report, folder.read), Dictionary());
            EXPECT_EQ(ReadFile(path, read_limits::kSettings), damaged);

            EXPECT_TRUE(folder.write({{"write", 1}}));
            // The second write meets a good file, so it must leave the copy made by the first
            // alone.
            EXPECT_TRUE(folder.write({{"write", 2}}));
            EXPECT_EQ(folder.read()["write"], 2);
            EXPECT_EQ(ReadFile(path + ".damaged", read_limits::kSettings), damaged);
        }
    }
}

TEST(Preferences, EveryFileKeepsThePermissionsThatTheUserGaveItAndItsLinkWhenItIsDamaged)
{
    // With this mask a new file usually gets 0666 less 022, that is 0644. Neither 0600 nor 0640
    // equals it, so a replaced file that lost its permissions is noticed.
    const mode_t usualMask = umask(022);
    for (const Folder& folder : kFolders) {
        for (const QByteArray& before :
             {QByteArray("<plist><dict><key>cut o"), PropertyListXML(Dictionary{})}) {
            for (const mode_t mode : {0600, 0640}) {
                const TemporaryHome home;
                const QString path = home.write(folder.path + QString(kFile), before);
                chmod(PathBytes(path), mode);
                Reported(before.startsWith("<plist><dict><key>cut") ? folder.parseReport : "", folder.read);
                EXPECT_TRUE(folder.write({{"write", 1}}));
                EXPECT_EQ(folder.read()["write"], 1);
                struct stat status {};
                ASSERT_EQ(stat(PathBytes(path), &status), 0);
                EXPECT_EQ(status.st_mode & 0777, mode) << folder.path << " " << before.data();
            }
        }
        // A link of the user's own to a damaged file elsewhere stays, and the file that it leads to is kept
        // beside the new one.
        const TemporaryHome home;
        const QString target = home.write("elsewhere/" + QString(kFile), "<plist>cut");
        // symlink() creates no folders, and nothing has been written in this home's store yet.
        MakeFolders(home.path(folder.path));
        const QString path = home.path(folder.path + QString(kFile));
        ASSERT_EQ(symlink(PathBytes(target), PathBytes(path)), 0);
        Reported(folder.parseReport, folder.read);
        EXPECT_TRUE(folder.write({{"write", 1}}));
        EXPECT_EQ(KindOfFile(path), FileKind::Regular);
        // The write follows the link and lands in the target, so the damaged copy lies beside the
        // target and not beside the link.
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << folder.path;
        EXPECT_EQ(ParsePropertyList(ReadFile(target, folder.limitBytes).value_or("")),
                  Value(Dictionary{{"write", 1}}))
            << folder.path;
        EXPECT_EQ(ReadFile(target + ".damaged", folder.limitBytes), "<plist>cut") << folder.path;
    }
    umask(usualMask);
}

TEST(Preferences, NothingIsMovedOrWrittenThroughAFolderLinkThatAnotherUserHasPlanted)
{
    const TemporaryHome home;
    const QByteArray damaged = "<plist><dict><key>cut o";
    // Each store's folder under shared becomes a link to the one under victim. The variables below
    // send both stores through these links, so a write that followed one would change the victim's
    // file or leave a copy beside it.
    for (const char* folder : {"config", "data"}) {
        if (!PlantForeignLink(home.path(QString("victim/") + folder), home.path(QString("shared/") + folder)))
            GTEST_SKIP() << "only root can give a link to another user";
    }
    qputenv("XDG_CONFIG_HOME", PathBytes(home.path("shared/config")));
    qputenv("XDG_DATA_HOME", PathBytes(home.path("shared/data")));
    for (const Folder& folder : kFolders) {
        const QString path = home.write("victim/" + QString(folder.path) + kFile, damaged);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(folder.write({{"write", 1}})) << folder.path;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(ReadFile(path, read_limits::kSettings), damaged) << folder.path;
        EXPECT_EQ(FolderEntries(QFileInfo(path).path()), QStringList{kFile}) << folder.path;
        EXPECT_EQ(TakeUnkeptWrites(),
                  (QList<UnkeptWrite>{{kKept, "It is a link that another user has put in a shared folder"}}));
    }
}

TEST(Preferences, ADamagedFileIsReportedAtEachReadingThoughItIsParsedOnce)
{
    // The row of the XML data, the store that reports a file it cannot parse.
    const Folder& folder = kFolders[1];
    const TemporaryHome home;
    home.write(folder.path + QString(kFile), "<plist><dict><key>cut o");
    // Long enough for the file's clock to have moved on, so that what was parsed is kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    // The second reading is answered from the kept result, and the report must still come.
    for (int reading = 0; reading < 2; ++reading)
        EXPECT_EQ(Reported(folder.parseReport, folder.read), Dictionary()) << reading;
}

TEST(Preferences, EachDamagedCopyIsKeptUnderANameOfItsOwn)
{
    for (const Folder& folder : kFolders) {
        const TemporaryHome home;
        const QString path = home.path(folder.path + QString(kFile));
        const std::pair<QByteArray, QString> copies[] = {
            {"<plist>first", ".damaged"}, {"<plist>second", ".damaged-2"}, {"<plist>third", ".damaged-3"}};
        // Each round damages the file again, reads it and writes over it. The copies are compared
        // after the last round, so one that a later round had overwritten would show.
        for (const auto& [damaged, suffix] : copies) {
            home.write(folder.path + QString(kFile), damaged);
            Reported(folder.parseReport, folder.read);
            EXPECT_TRUE(folder.write({{"write", 1}}));
        }
        for (const auto& [damaged, suffix] : copies)
            EXPECT_EQ(ReadFile(path + suffix, read_limits::kSettings), damaged) << suffix.toStdString();
        EXPECT_EQ(folder.read()["write"], 1);
    }
}

TEST(Preferences, WhatIsNoRegularFileOfASaneSizeReadsAsAbsentAndOnlyAFileIsReplaced)
{
    for (const Folder& folder : kFolders) {
        for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
            const TemporaryHome home;
            const QString path = home.path(folder.path + QString(kFile));
            const UnreadableFile file(kind, path, folder.limitBytes);
            // Nothing is reported, even by the store that reports files it cannot parse, since
            // these contents do not reach the parser.
            EXPECT_EQ(Patiently(file, [&] { return Reported("", folder.read); }), Dictionary())
                << file.name();

            // Just the oversized kind is a regular file: it is kept aside and replaced. For the
            // other kinds the write fails, and no file takes their place.
            const bool aFile = kind == UnreadableFile::Oversized;
            const bool written = Patiently(file, [&] {
                return Reported(aFile ? "" : folder.writeReport, [&] {
                    return folder.write({{"write", 1}});
                });
            });
            EXPECT_EQ(written, aFile) << file.name();
            EXPECT_EQ(QFileInfo(path).isFile(), aFile) << file.name();
            const QFileInfo kept(path + ".damaged");
            // The oversized file is one byte over the limit, and -1 stands for no copy at all.
            EXPECT_EQ(kept.exists() ? kept.size() : -1, aFile ? folder.limitBytes + 1 : -1) << file.name();
        }
    }
}

TEST(Preferences, WritingOneKeyKeepsTheOthers)
{
    const TemporaryHome home;
    // A missing file in a usable folder reads as empty, not as a failure.
    EXPECT_EQ(CopyUserPreferences(kFile), Dictionary());
    WriteUserPreference(kFile, "a", 1, kKept);
    WriteUserPreference(kFile, "b", 2, kKept);
    EXPECT_EQ(CopyUserOrShippedPreferences(kFile), (Dictionary{{"a", 1}, {"b", 2}}));
}

TEST(Preferences, TheShippedDefaultsStandInForAMissingFolder)
{
    const TemporaryHome home;
    const Dictionary shipped{{"name", "shipped"}};
    // With a file in its place the folder cannot be used, so reading gives no value at all and the
    // shipped dictionary answers instead. Writing one key has to fail as well.
    home.write("config", "a file in the folder's place");
    home.write("data/Corvane/CorvaneFeatures.plist", PropertyListXML(shipped));
    EXPECT_EQ(CopyUserPreferences(kFile), std::nullopt);
    EXPECT_EQ(CopyUserOrShippedPreferences(kFile), shipped);
    EXPECT_FALSE(WriteUserPreference(kFile, "name", "mine", kKept));
    const QString missing =
        QString::fromStdString(std::make_error_code(std::errc::no_such_file_or_directory).message());
    EXPECT_EQ(TakeUnkeptWrites(), (QList<UnkeptWrite>{{kKept, missing}}));
}

} // namespace
} // namespace corvane
