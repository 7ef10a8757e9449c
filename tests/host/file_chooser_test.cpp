// The toolkit reads its settings file when a file chooser opens, and locks and replaces it when one closes.
#include "platform/files.h"
#include "platform/standard_dialogs.h"
#include "support/plugin_fixture.h"

#include <filesystem>

namespace corvane {
namespace {

TEST(FileChooser, OpensAndClosesWhateverTakesThePlaceOfTheSharedSettingsFileOrItsLock)
{
    // Export's chooser, and Import's. A program that waits is stopped long after the few seconds that this
    // takes, also under the sanitizers, so that the test fails instead of hanging.
    constexpr auto kScenario = "panel Advanced\nclick KPDE 652\ncancel\nclick KPDE 651\ncancel\ncancel\n";
    for (const char* name : {"QtProject.conf", "QtProject.conf.lock"}) {
        for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
            const TemporaryHome home;
            const std::string path = home.path("config/").toStdString() + name;
            const UnreadableFile file(kind, QString::fromStdString(path), read_limits::kSettings);
            const auto type = std::filesystem::symlink_status(path).type();
            const ToolResult result = RunTool("timeout", {"30", BuildPath("bin/drive"), "--home", home.path(),
                                                          home.write("choose.drive", kScenario)});
            EXPECT_EQ(result.exitCode, 0) << file.name() << " at " << name << ": " << result.errors.data();
            EXPECT_EQ(std::filesystem::symlink_status(path).type(), type) << file.name() << " at " << name;
        }
    }
}

class FileChooserTest : public PlugInTest {};

TEST_F(FileChooserTest, LeavesAloneAPipeThatTakesThePlaceOfTheSharedSettingsFileWhileItIsOpen)
{
    const QString shared = home.write("config/QtProject.conf", "[FileDialog]\n");
    std::optional<UnreadableFile> pipe;
    hooks["swap"] = [&] {
        QFile::remove(shared);
        pipe.emplace(UnreadableFile::Pipe, shared, read_limits::kSettings);
    };
    EXPECT_TRUE(play("call swap\ncancel", [] { ChooseFileToSave("Save"); }));
    EXPECT_TRUE(std::filesystem::is_fifo(shared.toStdString()));
}

} // namespace
} // namespace corvane
