// A stored named paper or watermark survives a process that is killed while it writes, a read-only folder and
// a full disk.

#include "common/preferences.h"
#include "common/watermark_store.h"
#include "model/stock_library.h"
#include "platform/files.h"
#include "platform/property_list.h"
#include "support/test_support.h"

#include <QDir>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace corvane {
namespace {

struct Store {
    /// For the test's name.
    const char* name;
    /// Where its file is, below the folder of the preferences or of the application's data.
    const char* file;
    /// Stores an entry of that name; it takes some thousands of bytes.
    bool (*save)(const QString& name);
    bool (*has)(const QString& name);
};

const QString kLongText(2000, 'x');

constexpr Store kStores[] = {
    {"NamedPapers", "config/com.corvane.print.stocklibrary",
     [](const QString& name) {
         StockLibraryList list;
         list.add(StockLibrary({{"Stock", Dictionary{{"CustomName", name}, {"Description", kLongText}}}}));
         return list.write();
     },
     [](const QString& name) { return StockLibraryList().isDuplicate(name); }},
    {"Watermarks", "data/Corvane/com.corvane.printing.watermarks.plist",
     [](const QString& name) {
         const QStringList names = loadWatermarkList(kWatermarkFile).value_or(QStringList());
         return saveWatermarkData(kWatermarkFile, {.textString = name, .filePath = kLongText}) &&
                saveWatermarkList(kWatermarkFile, names + QStringList{name});
     },
     [](const QString& name) {
         return loadWatermarkData(kWatermarkFile, name).has_value() &&
                loadWatermarkList(kWatermarkFile).value_or(QStringList()).contains(name);
     }},
};

void PrintTo(const Store& store, std::ostream* out)
{
    *out << store.name;
}

class StoredFiles : public testing::TestWithParam<Store> {
protected:
    const Store& store = GetParam();
    TemporaryHome home;
};

/// Whether the file is a whole property list, and nothing lies beside it but what it may leave behind.
testing::AssertionResult IsWhole(const QString& path)
{
    if (ReadPropertyList(path, read_limits::kSettings).dictionary() == std::nullopt)
        return testing::AssertionFailure() << path.toStdString() << " is damaged";
    if (QFile::exists(path + ".damaged"))
        return testing::AssertionFailure() << path.toStdString() << " has been taken for damaged";
    return testing::AssertionSuccess();
}

TEST_P(StoredFiles, KeepWhatWasStoredWhenTheWriterIsKilled)
{
    ASSERT_TRUE(store.save("Kept"));
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (int entry = 0;; ++entry)
                store.save(Format("Paper %d.%d", round, entry));
        }
        ASSERT_GT(writer, 0);
        usleep(static_cast<useconds_t>(2000 + 1500 * round));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));

        EXPECT_TRUE(IsWhole(home.path(store.file))) << "round " << round;
        EXPECT_TRUE(store.has("Kept")) << "round " << round;
    }
    EXPECT_TRUE(store.save("After"));
    EXPECT_TRUE(store.has("Kept"));
    EXPECT_TRUE(IsWhole(home.path(store.file)));
}

/// Runs the check in a child process that has a small disk of its own, a tmpfs in a mount namespace of its
/// own, for the preferences and the application's data. Returns what went wrong, or "no disk".
std::string OnSmallDisk(const TemporaryHome& home, const std::function<std::string(const QString&)>& check)
{
    int channel[2];
    if (pipe(channel) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const QString disk = home.path("disk");
        const bool root = geteuid() == 0;
        const uid_t user = geteuid();
        const gid_t group = getegid();
        std::string result = "no disk";
        if (unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            if (!root) {
                std::ofstream("/proc/self/setgroups") << "deny";
                std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
                std::ofstream("/proc/self/gid_map") << group << ' ' << group << " 1";
            }
            // Nothing that is mounted here may reach the rest of the machine.
            if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 && QDir().mkpath(disk) &&
                mount("tmpfs", qPrintable(disk), "tmpfs", 0, "size=256k") == 0) {
                qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk + "/config"));
                qputenv("XDG_DATA_HOME", QFile::encodeName(disk + "/data"));
                result = check(disk);
            }
        }
        (void)!write(channel[1], result.data(), result.size());
        _exit(0);
    }
    close(channel[1]);
    std::string result;
    char buffer[256];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(count));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return "the child has crashed";
    return result;
}

TEST_P(StoredFiles, KeepWhatWasStoredOnAFullDiskAndInAReadOnlyFolder)
{
    const std::string problems = OnSmallDisk(home, [this](const QString& disk) {
        std::string found;
        const auto expect = [&found](bool holds, const char* what) {
            if (!holds)
                found += std::string(what) + "; ";
        };
        expect(store.save("Kept"), "the first paper is not stored");
        {
            // Every byte that is left.
            std::ofstream filler(qPrintable(disk + "/filler"));
            const std::string block(4096, 'f');
            while (filler.write(block.data(), block.size()) && filler.flush()) {
            }
        }
        expect(!store.save("Too much"), "a full disk takes more");
        expect(store.has("Kept"), "a full disk loses what was stored");
        expect(IsWhole(disk + '/' + store.file), "a full disk damages the file");
        QFile::remove(disk + "/filler");
        expect(store.save("After"), "an emptied disk takes no more");

        expect(mount(nullptr, qPrintable(disk), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0, "no remount");
        expect(!store.save("Read-only"), "a read-only folder takes more");
        expect(store.has("Kept") && store.has("After"), "a read-only folder loses what was stored");
        expect(IsWhole(disk + '/' + store.file), "a read-only folder damages the file");
        return found;
    });
    if (problems == "no disk")
        GTEST_SKIP() << "this machine gives a test no disk of its own";
    EXPECT_EQ(problems, "");
}

INSTANTIATE_TEST_SUITE_P(Stores, StoredFiles, testing::ValuesIn(kStores), testing::PrintToStringParamName());

} // namespace
} // namespace corvane
