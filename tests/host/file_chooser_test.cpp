// The toolkit reads its settings file when a file chooser opens, and locks and replaces it when a chooser or
// the colour picker closes.
#include "platform/files.h"
#include "platform/standard_dialogs.h"
#include "support/plugin_fixture.h"

#include <sys/stat.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <span>
#include <thread>
#include <tuple>

namespace corvane {
namespace {

constexpr auto kOwnFolder = "config/com.corvane.print.toolkit";

/// The toolkit's own folder as it is once it has been made: nobody else's to enter.
void MakeOwnFolder(const TemporaryHome& home)
{
    ASSERT_TRUE(MakeFolders(home.path("config")));
    ASSERT_EQ(mkdir(PathBytes(home.path(kOwnFolder)), S_IRWXU), 0);
}

struct SettingsPlace {
    const char* what;
    const char* path;
    /// Whether the toolkit's own folder is there already; else it is made from the earlier file.
    bool folderMade;
};

/// The earlier file, which is read only when the folder is made, and the file and lock that the toolkit
/// reads, locks and replaces from then on.
constexpr SettingsPlace kPlaces[] = {
    {"the earlier settings file", "config/QtProject.conf", false},
    {"the settings file", "config/com.corvane.print.toolkit/QtProject.conf", true},
    {"the lock", "config/com.corvane.print.toolkit/QtProject.conf.lock", true},
};

/// What stands at the path, without following a link: a file that is left alone keeps all of it.
std::tuple<ino_t, mode_t, off_t> Identity(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(lstat(PathBytes(path), &status), 0) << path.toStdString();
    return {status.st_ino, status.st_mode & S_IFMT, status.st_size};
}

TEST(FileChooser, OpensAndClosesWhateverTakesThePlaceOfTheSettingsFileOrItsLock)
{
    // Export's chooser, and Import's. A program that waits is stopped long after the few seconds that this
    // takes, also under the sanitizers, so that the test fails instead of hanging.
    constexpr auto kScenario = "panel Advanced\nclick KPDE 652\ncancel\nclick KPDE 651\ncancel\ncancel\n";
    for (const SettingsPlace& place : kPlaces) {
        for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
            const TemporaryHome home;
            if (place.folderMade)
                MakeOwnFolder(home);
            const QString path = home.path(place.path);
            const UnreadableFile file(kind, path, read_limits::kSettings);
            const auto before = Identity(path);
            const ToolResult result = RunTool("timeout", {"30", BuildPath("bin/drive"), "--home", home.path(),
                                                          home.write("choose.drive", kScenario)});
            const std::string what = file.name() + " at " + place.what;
            EXPECT_EQ(result.exitCode, 0) << what << ": " << result.errors.data();
            EXPECT_EQ(Identity(path), before) << what;
            EXPECT_FALSE(file.keptAReaderWaiting()) << what;
        }
    }
}

class FileChooserTest : public PlugInTest {};

TEST_F(FileChooserTest, LeavesAloneAPipeThatTakesThePlaceOfTheSettingsFileOrItsLockWhileItOrThePickerIsOpen)
{
    // The toolkit waits for as long as a lock in its way is young, which would hang this test.
    const std::jthread watchdog([](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, stop, std::chrono::minutes(2), [] { return false; });
        if (!stop.stop_requested()) {
            std::fputs("The dialog still waits on its settings after two minutes\n", stderr);
            std::_Exit(EXIT_FAILURE);
        }
    });
    // What each one would write as it goes: the place visited, or a colour of the user's own.
    const std::tuple<const char*, QString, std::function<void()>> dialogs[] = {
        {"the file chooser", "call swap\ncancel", [] { ChooseFileToSave("Save"); }},
        {"the colour picker", "call swap\npress 'Add to Custom Colors'\ncancel", [] { PickColor(Qt::red); }},
    };
    for (const auto& [dialog, scenario, show] : dialogs) {
        for (const SettingsPlace& place : std::span(kPlaces).subspan(1)) {
            const TemporaryHome fresh;
            MakeOwnFolder(fresh);
            fresh.write(kPlaces[1].path, "[FileDialog]\n");
            const QString path = fresh.path(place.path);
            std::optional<UnreadableFile> pipe;
            hooks["swap"] = [&] {
                QFile::remove(path);
                pipe.emplace(UnreadableFile::Pipe, path, read_limits::kSettings);
            };
            EXPECT_TRUE(play(scenario, show)) << dialog << ", " << place.what;
            EXPECT_TRUE(std::filesystem::is_fifo(PathBytes(path).toStdString()))
                << dialog << ", " << place.what;
            EXPECT_FALSE(pipe && pipe->keptAReaderWaiting()) << dialog << ", " << place.what;
        }
    }
}

} // namespace
} // namespace corvane
