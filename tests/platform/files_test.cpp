#include "platform/files.h"
#include "platform/standard_dialogs.h"

#include "support/test_support.h"

#include <QSettings>

#include <sys/stat.h>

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

TEST(ToolkitSettings, AFileThatIsNoRegularFileOfASaneSizeIsLeftAlone)
{
    const auto settingsFile = [] { return QSettings(QSettings::UserScope, "QtProject").fileName(); };
    // Not a link to an endless device: should the file be read after all, that would never end.
    for (const UnreadableFile::Kind kind :
         {UnreadableFile::Pipe, UnreadableFile::Folder, UnreadableFile::Oversized}) {
        const TemporaryHome home;
        QDir().mkpath(home.path("config"));
        const UnreadableFile file(kind, home.path("config/QtProject.conf"), read_limits::kSettings);
        EXPECT_NE(Patiently(file,
                            [&] {
                                SettleToolkitSettings();
                                return settingsFile();
                            }),
                  home.path("config/QtProject.conf"))
            << file.name();
    }
    const TemporaryHome home;
    home.write("config/QtProject.conf", "[FileDialog]\nviewMode=Detail\n");
    SettleToolkitSettings();
    EXPECT_EQ(settingsFile(), home.path("config/QtProject.conf"));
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
