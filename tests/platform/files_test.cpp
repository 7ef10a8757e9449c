#include "platform/files.h"
#include "platform/standard_dialogs.h"

#include "support/test_support.h"

#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace corvane {
namespace {

TEST(ReadFile, RefusesAtOnceWhatIsNoRegularFileOfASaneSize)
{
    for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
        const TemporaryHome home;
        const UnreadableFile file(kind, home.path("file"), read_limits::kPPD);
        FileError error;
        EXPECT_EQ(Patiently(file, [&] { return ReadFile(home.path("file"), read_limits::kPPD, &error); }),
                  std::nullopt)
            << file.name();
        EXPECT_TRUE(error.refused) << file.name();
        constexpr const char* kReasons[] = {"it is not a regular file", "it is not a regular file",
                                            "it is a folder", "it is larger than 16 MiB"};
        EXPECT_EQ(error.reason, kReasons[kind]);
    }
}

QString ToolkitSettingsFile()
{
    return QSettings(QSettings::UserScope, "QtProject").fileName();
}

/// A folder of the user's that nobody else may enter, and no link.
bool IsPrivateFolder(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
}

TEST(ToolkitSettings, AreKeptInAFolderOfTheirOwnThatStartsFromTheEarlierFile)
{
    const TemporaryHome home;
    const QString earlier = home.write("config/QtProject.conf", "[FileDialog]\nviewMode=Detail\n");
    SettleToolkitSettings();
    EXPECT_EQ(ToolkitSettingsFile(), home.path("config/com.corvane.print.toolkit/QtProject.conf"));
    EXPECT_TRUE(IsPrivateFolder(home.path("config/com.corvane.print.toolkit")));
    EXPECT_EQ(QSettings(QSettings::UserScope, "QtProject").value("FileDialog/viewMode"), "Detail");

    // From then on the earlier file is neither read nor written.
    QSettings(QSettings::UserScope, "QtProject").setValue("FileDialog/viewMode", "List");
    home.write("config/QtProject.conf", "[FileDialog]\nviewMode=Other\n");
    SettleToolkitSettings();
    EXPECT_EQ(QSettings(QSettings::UserScope, "QtProject").value("FileDialog/viewMode"), "List");
    EXPECT_EQ(ReadFile(earlier, read_limits::kSettings), "[FileDialog]\nviewMode=Other\n");
}

TEST(ToolkitSettings, GoToATemporaryFolderOfTheirOwnWhileTheirFolderIsNotTheUsersAlone)
{
    const auto own = [](const TemporaryHome& home) { return home.path("config/com.corvane.print.toolkit"); };
    const auto makeOwn = [&](const TemporaryHome& home, mode_t mode) {
        QDir().mkpath(home.path("config"));
        EXPECT_EQ(mkdir(QFile::encodeName(own(home)), mode), 0);
        EXPECT_EQ(chmod(QFile::encodeName(own(home)), mode), 0);
    };
    const auto expectElsewhere = [](const TemporaryHome& home, const std::string& what) {
        EXPECT_FALSE(ToolkitSettingsFile().startsWith(home.path())) << what;
        EXPECT_TRUE(IsPrivateFolder(QFileInfo(ToolkitSettingsFile()).path())) << what;
    };

    std::vector<std::pair<std::string, std::function<void(const TemporaryHome&)>>> folders = {
        {"open to others", [&](const TemporaryHome& home) { makeOwn(home, 0755); }},
        {"a link to a private folder",
         [&](const TemporaryHome& home) {
             EXPECT_EQ(mkdir(QFile::encodeName(home.path("elsewhere")), 0700), 0);
             QDir().mkpath(home.path("config"));
             EXPECT_EQ(symlink(QFile::encodeName(home.path("elsewhere")), QFile::encodeName(own(home))), 0);
         }},
        {"a regular file",
         [](const TemporaryHome& home) { home.write("config/com.corvane.print.toolkit", "x"); }},
        {"holding a link as its settings file",
         [&](const TemporaryHome& home) {
             makeOwn(home, 0700);
             const QString target = home.write("target", "[FileDialog]\n");
             EXPECT_EQ(symlink(QFile::encodeName(target), QFile::encodeName(own(home) + "/QtProject.conf")),
                       0);
         }},
    };
    // Only the superuser can give a folder to another user.
    if (geteuid() == 0) {
        folders.emplace_back("another user's", [&](const TemporaryHome& home) {
            makeOwn(home, 0700);
            EXPECT_EQ(chown(QFile::encodeName(own(home)), 65534, static_cast<gid_t>(-1)), 0);
        });
    }
    for (const auto& [what, setUp] : folders) {
        const TemporaryHome home;
        setUp(home);
        SettleToolkitSettings();
        expectElsewhere(home, what);
    }

    // Not a link to an endless device: should the file be read after all, that would never end.
    for (const char* name : {"QtProject.conf", "QtProject.conf.lock"}) {
        for (const UnreadableFile::Kind kind :
             {UnreadableFile::Pipe, UnreadableFile::Folder, UnreadableFile::Oversized}) {
            const TemporaryHome home;
            makeOwn(home, 0700);
            const UnreadableFile file(kind, own(home) + '/' + name, read_limits::kSettings);
            Patiently(file, SettleToolkitSettings);
            expectElsewhere(home, file.name() + " at " + name);
        }
    }
}

TEST(ReadFile, ReadsNoFurtherThanTheLimitWhateverSizeTheFileGives)
{
    const TemporaryHome home;
    const QString four = home.write("four", "1234");
    EXPECT_EQ(ReadFile(four, 4), "1234");
    EXPECT_EQ(ReadFile(four, 3), std::nullopt);

    // A file of /proc gives its size as nothing, much as a file that grows while it is read outruns the size
    // that it gave.
    FileError error;
    EXPECT_EQ(ReadFile("/proc/self/maps", 100, &error), std::nullopt);
    EXPECT_TRUE(error.refused);
    EXPECT_THAT(ReadFile("/proc/self/maps", kMebibyte).value_or(""), testing::HasSubstr("[stack]"));

    EXPECT_EQ(ReadFile(home.path("missing"), 4, &error), std::nullopt);
    EXPECT_FALSE(error.refused);
    EXPECT_EQ(error.reason, "No such file or directory");
}

TEST(ReplaceFile, LeavesAPipeOrDeviceInPlace)
{
    const TemporaryHome home;
    const std::string pipe = home.path("pipe").toStdString();
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_TRUE(ReplaceFile(home.path("pipe"), "contents"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

} // namespace
} // namespace corvane
