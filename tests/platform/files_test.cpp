/*
 * Exercises the reading, replacing, naming and linking of files on a real file system, inside
 * temporary homes, down to permissions, groups, ACLs and names that are not UTF-8. ReplaceFile and
 * FileToReplace return an error code, so EXPECT_FALSE around them means success. Several tests
 * change what belongs to the whole process, such as the umask, environment variables, a signal
 * handler or the file size limit, so they must not run beside other threads that make files.
 * Checks that need a foreign owner or group run as root, and are skipped or left out for other
 * users.
 */
#include "platform/files.h"
#include "platform/standard_dialogs.h"

#include "support/test_support.h"

#include <QSettings>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>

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
        // Indexed by the kind itself, so the reasons must stand in the order of
        // UnreadableFile::Kind, and a new kind needs an entry here. The last one spells out
        // read_limits::kPPD and has to change with it.
        constexpr const char* kReasons[] = {"it is not a regular file", "it is not a regular file",
                                            "it is a folder", "it is larger than 16 MiB"};
        EXPECT_EQ(error.reason, kReasons[kind]);
    }
}

// Asks QSettings for the path that it would use, so the tests see where the toolkit's settings
// really go.
QString ToolkitSettingsFile()
{
    return QSettings(QSettings::UserScope, "QtProject").fileName();
}

/// A folder of the user's that nobody else may enter, and no link.
bool IsPrivateFolder(const QString& path)
{
    // lstat looks at the link itself, so a link to a private folder fails the S_ISDIR check
    // instead of passing for the folder it leads to.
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
    // The temporary QSettings above has written List by the time it is destroyed. If the second
    // call copied the earlier file once more, viewMode would come back as Other.
    home.write("config/QtProject.conf", "[FileDialog]\nviewMode=Other\n");
    SettleToolkitSettings();
    EXPECT_EQ(QSettings(QSettings::UserScope, "QtProject").value("FileDialog/viewMode"), "List");
    EXPECT_EQ(ReadFile(earlier, read_limits::kSettings), "[FileDialog]\nviewMode=Other\n");
}

TEST(ToolkitSettings, GoToATemporaryFolderOfTheirOwnWhileTheirFolderIsNotTheUsersAlone)
{
    const auto own = [](const TemporaryHome& home) { return home.path("config/com.corvane.print.toolkit"); };
    // The umask takes bits away from the mode given to mkdir, so chmod sets it again to have
    // exactly the mode that the case asks for.
    const auto makeOwn = [&](const TemporaryHome& home, mode_t mode) {
        QDir().mkpath(home.path("config"));
        EXPECT_EQ(mkdir(QFile::encodeName(own(home)), mode), 0);
        EXPECT_EQ(chmod(QFile::encodeName(own(home)), mode), 0);
    };
    // Two things must hold: the settings have left the home folder, and the folder that they went
    // to is itself private. It has to be called while the home still exists and before the next
    // call of SettleToolkitSettings.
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
             // The folder passes as private here, so the refusal has to come from looking at the
             // settings file inside it.
             makeOwn(home, 0700);
             const QString target = home.write("target", "[FileDialog]\n");
             EXPECT_EQ(symlink(QFile::encodeName(target), QFile::encodeName(own(home) + "/QtProject.conf")),
                       0);
         }},
    };
    // Only the superuser can give a folder to another user.
    if (geteuid() == 0) {
        // The mode stays 0700 and the group is left alone by the -1, so the owner is the one thing
        // wrong with the folder.
        folders.emplace_back("another user's", [&](const TemporaryHome& home) {
            makeOwn(home, 0700);
            EXPECT_EQ(chown(QFile::encodeName(own(home)), 65534, static_cast<gid_t>(-1)), 0);
        });
        folders.emplace_back(
            "reached through a link that another user has planted", [&](const TemporaryHome& home) {
                // The folder at the end is in order once more; what is wrong is the way to it, as
                // XDG_CONFIG_HOME names a path in a sticky folder.
                makeOwn(home, 0700);
                EXPECT_TRUE(PlantForeignLink(home.path("config"), home.path("sticky/config")));
                qputenv("XDG_CONFIG_HOME", PathBytes(home.path("sticky/config")));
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
        // QSettings guards its file with a lock file of the same name plus .lock, so something
        // unreadable under either name could hold it up.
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
    // The limit itself is still allowed: four bytes pass with a limit of 4 and are refused with 3.
    const QString four = home.write("four", "1234");
    EXPECT_EQ(ReadFile(four, 4), "1234");
    EXPECT_EQ(ReadFile(four, 3), std::nullopt);

    // A file of /proc gives its size as nothing, much as a file that grows while it is read outruns the size
    // that it gave.
    FileError error;
    // The file is longer than 100 bytes while its given size is 0, so the refusal can only come
    // from counting what is read. With room enough the same file is read far enough to contain the
    // stack's entry, which shows that a size of 0 does not end the reading early.
    EXPECT_EQ(ReadFile("/proc/self/maps", 100, &error), std::nullopt);
    EXPECT_TRUE(error.refused);
    EXPECT_THAT(ReadFile("/proc/self/maps", kMebibyte).value_or(""), testing::HasSubstr("[stack]"));

    // The same FileError is passed again while refused is still true from above, so a plain
    // failure has to set it back to false.
    EXPECT_EQ(ReadFile(home.path("missing"), 4, &error), std::nullopt);
    EXPECT_FALSE(error.refused);
    EXPECT_EQ(error.reason, "No such file or directory");
}

TEST(ReplaceFile, LeavesAPipeOrDeviceInPlace)
{
    const TemporaryHome home;
    const std::string pipe = home.path("pipe").toStdString();
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    // Here an error is wanted. Renaming a finished file over the pipe would have worked and left a
    // regular file in its place, which the next check rules out.
    EXPECT_TRUE(ReplaceFile(home.path("pipe"), "contents"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

/// A name of the home folder as the system has it, bytes that need not be UTF-8 included.
QString InHome(const TemporaryHome& home, const QByteArray& name)
{
    // Joined as bytes and decoded in one go, so an odd byte in the name passes through
    // PathFromBytes just as it does in the code under test.
    return PathFromBytes(PathBytes(home.path()) + '/' + name);
}

TEST(PathBytes, GivesBackEveryByteAndReadsUTF8AsTheToolkitDoes)
{
    // The name before the last is written in two pieces because a hex escape takes in all hex
    // digits that follow it, and the A would become part of the escape.
    const QByteArray names[] = {
        "plain.plist",
        "Men\xc3\xbc",
        "\xf0\x9f\x96\xa8 printer",
        "ticket\xff.plist",
        "\x80",
        // Too long for its character, a surrogate, beyond U+10FFFF, cut short, and cut short before a letter.
        "\xc0\x80",
        "\xed\xb2\x80",
        "\xf4\x90\x80\x80",
        "end\xe2\x82",
        "\xe2\x82"
        "A",
        "\xef\xbf\xbd",
    };
    for (const QByteArray& name : names) {
        EXPECT_EQ(PathBytes(PathFromBytes(name)), name) << name.toHex().data();
        // The toolkit turns bad bytes into U+FFFD, from which they can't be won back, so for such
        // names PathFromBytes has to give another text. The last name is a real U+FFFD in valid
        // UTF-8 and has to stay the plain character.
        if (QUtf8StringView(name).isValidUtf8())
            EXPECT_EQ(PathFromBytes(name), QString::fromUtf8(name)) << name.toHex().data();
        else
            EXPECT_NE(PathFromBytes(name), QString::fromUtf8(name)) << name.toHex().data();
    }
    // Every pair of bytes after a letter, and every lead byte of a longer sequence with each kind of
    // follower.
    for (int first = 0; first < 256; ++first) {
        // Starts at 1 because a file name cannot hold a null byte. The third byte is then tried as
        // a letter, as the lowest and highest continuation byte, and as the first value above
        // those.
        for (int second = 1; second < 256; ++second) {
            for (const char third : {'\0', 'A', '\x80', '\xbf', '\xc0'}) {
                QByteArray name = QByteArray("a") + char(first) + char(second);
                // Fills the sequence up to its full length: E2 82 gets one more byte and F0 9F
                // gets two, so with 80 as the third they become E2 82 80 and F0 9F 80 80, both
                // valid.
                if (first >= 0xE0)
                    name += QByteArray(3, third).left(first >= 0xF0 ? 2 : 1);
                if (name.contains('\0'))
                    continue;
                // ASSERT ends the test at the first wrong name; with 256 × 255 × 5 rounds, EXPECT
                // could print hundreds of thousands of failures.
                ASSERT_EQ(PathBytes(PathFromBytes(name)), name) << name.toHex().data();
                if (QUtf8StringView(name).isValidUtf8()) {
                    ASSERT_EQ(PathFromBytes(name), QString::fromUtf8(name)) << name.toHex().data();
                }
            }
        }
    }
    // A text that no path gave is written as the toolkit writes it.
    for (const QString& text : {QString("Men\u00fc"), QString(QChar(0xD800)) + 'x', QString(QChar(0xDC41))})
        EXPECT_EQ(PathBytes(text), text.toUtf8());
}

TEST(DisplayPath, ShowsWhatIsNoUTF8AndControlCharactersEscaped)
{
    // The expected texts are raw strings where they hold escapes, so the backslash is a shown
    // character: the newline appears as the four characters \x0a. Valid letters and symbols
    // outside ASCII stay as they are.
    const std::pair<QByteArray, QString> cases[] = {
        {"ticket\xff.plist", R"(ticket\xff.plist)"},
        {"Men\xc3\xbc \xf0\x9f\x96\xa8.plist", "Men\u00fc \U0001F5A8.plist"},
        {"two\nlines\x7f", R"(two\x0alines\x7f)"},
        {"\xc0\x80", R"(\xc0\x80)"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(DisplayPath(PathFromBytes(name)), shown);
}

TEST(ReplaceFile, WritesANameThatIsNoUTF8AsItsBytes)
{
    const TemporaryHome home;
    const QString folder = InHome(home, "folder\xfe"), file = InHome(home, "folder\xfe/ticket\xff.plist");
    ASSERT_TRUE(MakeFolders(folder));
    EXPECT_EQ(KindOfFile(folder), FileKind::Folder);
    // The first call makes the file and the second replaces it, which are different paths through
    // ReplaceFile; the same goes for the longest name below.
    EXPECT_FALSE(ReplaceFile(file, "first"));
    EXPECT_FALSE(ReplaceFile(file, "second"));
    EXPECT_EQ(ReadFile(file, 100), "second");
    // As long a name as the system takes.
    const QString longest = folder + '/' + QString(NAME_MAX, 'n');
    EXPECT_FALSE(ReplaceFile(longest, "first"));
    EXPECT_FALSE(ReplaceFile(longest, "second"));
    EXPECT_EQ(ReadFile(longest, 100), "second");
    // The exact lists show that no temporary file stays behind, and that no second folder was made
    // under a name in which the bad byte had been replaced. For the longest name, a temporary name
    // made by adding to it would be over NAME_MAX and refused by the system, so a shorter one has
    // to do.
    EXPECT_EQ(FolderEntries(folder),
              (QStringList{QString(NAME_MAX, 'n'), PathFromBytes("ticket\xff.plist")}));
    EXPECT_EQ(FolderEntries(home.path()), QStringList{PathFromBytes("folder\xfe")});
}

TEST(ReplaceFile, KeepsThePermissionsOfTheOldFileOrGivesOnlyItsOwnerAny)
{
    const TemporaryHome home;
    const QString kept = home.write("kept", "old"), owned = home.write("owned", "old");
    chmod(QFile::encodeName(kept), 0640);
    chmod(QFile::encodeName(owned), 0644);
    // By default an old file's mode carries over, so 0640 stays. OwnerOnly overrides it, cutting
    // 0644 down to 0600, and gives a new file 0600 too.
    EXPECT_FALSE(ReplaceFile(kept, "new"));
    EXPECT_FALSE(ReplaceFile(owned, "new", FileAccess::OwnerOnly));
    EXPECT_FALSE(ReplaceFile(home.path("fresh"), "new", FileAccess::OwnerOnly));
    const auto permissions = [&](const char* name) {
        return std::filesystem::status(home.path(name).toStdString()).permissions();
    };
    using std::filesystem::perms;
    EXPECT_EQ(permissions("kept"), perms::owner_read | perms::owner_write | perms::group_read);
    EXPECT_EQ(permissions("owned"), perms::owner_read | perms::owner_write);
    EXPECT_EQ(permissions("fresh"), perms::owner_read | perms::owner_write);
    EXPECT_EQ(ReadFile(kept, 100), "new");
}

/// A default ACL as the system keeps it: a version, then a tag, permissions and an id for each entry.
QByteArray DefaultACL(std::initializer_list<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>> entries)
{
    QByteArray bytes = QByteArray::fromHex("02000000");
    for (const auto& [tag, permissions, id] : entries) {
        // Each number is laid down with its low byte first, whatever the machine's own byte order.
        // An entry with tag 2, permissions 6 and id 4242, which is 0x1092, becomes 02 00 06 00 92
        // 10 00 00.
        const std::array<unsigned char, 8> entry{
            static_cast<unsigned char>(tag),         static_cast<unsigned char>(tag >> 8),
            static_cast<unsigned char>(permissions), static_cast<unsigned char>(permissions >> 8),
            static_cast<unsigned char>(id),          static_cast<unsigned char>(id >> 8),
            static_cast<unsigned char>(id >> 16),    static_cast<unsigned char>(id >> 24)};
        bytes.append(reinterpret_cast<const char*>(entry.data()), entry.size());
    }
    return bytes;
}

TEST(ReplaceFile, GivesEveryNewFileThePermissionsGroupAndACLThatTheSystemGivesANewFileThere)
{
    // The entries for the owner, group, mask and others name nobody, so they carry kNoOne as their
    // id; kUser alone needs a real one.
    constexpr std::uint16_t kOwner = 0x01, kUser = 0x02, kGroup = 0x04, kMask = 0x10, kOthers = 0x20;
    constexpr std::uint32_t kNoOne = 0xFFFFFFFF, kAnotherUser = 4242;
    struct Case {
        const char* name;
        mode_t mask;
        QByteArray defaultACL;
        /// The folder hands its group, 4242, to what is made in it.
        bool setGroup = false;
    } const cases[] = {
        {"umask 077", 077, {}},
        {"umask 027", 027, {}},
        {"umask 002", 002, {}},
        {"a default ACL for the owner alone", 022,
         DefaultACL({{kOwner, 6, kNoOne}, {kGroup, 0, kNoOne}, {kOthers, 0, kNoOne}})},
        {"a default ACL for another user and the group", 077,
         DefaultACL({{kOwner, 7, kNoOne},
                     {kUser, 6, kAnotherUser},
                     {kGroup, 4, kNoOne},
                     {kMask, 6, kNoOne},
                     {kOthers, 4, kNoOne}})},
        {"a folder that hands on its group", 022, {}, true},
    };
    // Setting the umask is also the way to read the old one. With 022 in force, the folder made
    // below gets its full 0755.
    const mode_t usualMask = umask(022);
    for (const Case& test : cases) {
        const TemporaryHome home;
        const QByteArray folder = QFile::encodeName(home.path("folder"));
        ASSERT_EQ(mkdir(folder, 0755), 0);
        if (!test.defaultACL.isEmpty() && setxattr(folder, "system.posix_acl_default", test.defaultACL.data(),
                                                   test.defaultACL.size(), 0) != 0) {
            ADD_FAILURE() << "the file system keeps no ACL";
            continue;
        }
        // The set-group-ID bit in 02755 is what makes Linux give files made in the folder its
        // group instead of the user's.
        if (test.setGroup && (chown(folder, -1, 4242) != 0 || chmod(folder, 02755) != 0))
            GTEST_SKIP() << "only root can give a folder another group";
        // Both files are made under this mask from the same request, 0666. With 027 alone that
        // gives 0640. A default ACL takes the place of the umask: in the case with another user,
        // the mask entry 6 and others 4 give 0664 in spite of 077.
        umask(test.mask);
        // The system's own new file is the judge.
        const int made = open(folder + "/bySystem", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        close(made);
        const std::error_code error = ReplaceFile(home.path("folder/replaced"), "new");
        // Put back before any assertion can leave the test, and before the next round makes its
        // home and folder.
        umask(022);
        ASSERT_GE(made, 0);
        EXPECT_FALSE(error) << test.name;
        struct stat bySystem {
        }, replaced{};
        ASSERT_EQ(stat(folder + "/bySystem", &bySystem), 0);
        ASSERT_EQ(stat(folder + "/replaced", &replaced), 0);
        EXPECT_EQ(replaced.st_mode, bySystem.st_mode) << test.name;
        EXPECT_EQ(replaced.st_gid, bySystem.st_gid) << test.name;
        // A file without an ACL makes getxattr return -1, which becomes an empty array here, so
        // two files that both have none compare as equal.
        const auto acl = [&](const char* name) {
            QByteArray bytes(1024, 0);
            const ssize_t size =
                getxattr(folder + '/' + name, "system.posix_acl_access", bytes.data(), bytes.size());
            return bytes.left(std::max<ssize_t>(size, 0));
        };
        EXPECT_EQ(acl("replaced").toHex(' '), acl("bySystem").toHex(' ')) << test.name;
    }
    umask(usualMask);
}

TEST(ReplaceFile, KeepsTheGroupOfTheFileThatItReplaces)
{
    constexpr gid_t kAnotherGroup = 4242;
    // OwnerOnly takes away what the group may do, from 0640 to 0600, but the file still belongs to
    // the same group.
    for (const FileAccess access : {FileAccess::Usual, FileAccess::OwnerOnly}) {
        const TemporaryHome home;
        const QString file = home.write("file", "old");
        chmod(QFile::encodeName(file), 0640);
        // The -1 leaves the owner as it is, so the group is the one thing changed. Without the
        // right to do so the test has nothing to show.
        if (chown(QFile::encodeName(file), -1, kAnotherGroup) != 0)
            GTEST_SKIP() << "only root can give a file a group that the user is not in";
        EXPECT_FALSE(ReplaceFile(file, "new", access));
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(file), &status), 0);
        EXPECT_EQ(status.st_gid, kAnotherGroup);
        EXPECT_EQ(status.st_mode & 0777, access == FileAccess::Usual ? 0640 : 0600);
    }
}

TEST(ReplaceFile, LeavesTheOldContentsWholeAndNoTraceAfterAFailedWrite)
{
    const TemporaryHome home;
    const QString file = home.write("file", "old");
    // The lambda ends the limit as soon as ReplaceFile returns, so the checks below run on a disk
    // that works again. The text has 22 bytes, and the write fails after 4.
    const std::error_code error = [&] {
        const FullDisk disk(4);
        return ReplaceFile(file, "longer than four bytes");
    }();

    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(ReadFile(file, 100), "old");
    // The old file is alone in the folder, so the unfinished new one has been removed.
    EXPECT_EQ(FolderEntries(home.path()), QStringList{"file"});
}

/// While it lives, a write that outgrows `mostBytes` fails as on a full disk, and the permissions of each
/// file in the folder are taken at that moment, as someone who opened one of them then would have them.
class PermissionsWhileWriting {
public:
    // A signal handler gets no pointer to an object, so the folder and the findings are static and
    // one instance at a time may live. Both are set before the handler is installed, since it
    // reads them. A write that starts at the limit raises SIGXFSZ, and once the handler has
    // returned the write fails with EFBIG, which callers see as file_too_large.
    PermissionsWhileWriting(const QString& folder, rlim_t mostBytes)
    {
        folder_ = PathBytes(folder);
        seen_.clear();
        struct sigaction look {};
        look.sa_handler = [](int) {
            // Only this test's thread writes, and it is in the system's write, not in the allocator.
            const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder_), closedir);
            // If the folder can't be opened the loop is not entered, and seen_ stays empty.
            while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
                struct stat status {};
                // Names that begin with a dot are passed over, which leaves out the folder itself
                // and its parent. Should the signal come twice, emplace keeps the permissions
                // found first.
                if (entry->d_name[0] != '.' && fstatat(dirfd(listing.get()), entry->d_name, &status, 0) == 0)
                    seen_.emplace(entry->d_name, status.st_mode & 0777);
            }
        };
        // The handler must be in place before the limit drops, because the default action of
        // SIGXFSZ ends the process. The destructor goes the other way round for the same reason.
        sigaction(SIGXFSZ, &look, &usualHandler_);
        getrlimit(RLIMIT_FSIZE, &usualLimit_);
        // Lowers the soft limit and keeps the hard one, which an ordinary user could not raise
        // again.
        const rlimit small{mostBytes, usualLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    PermissionsWhileWriting(const PermissionsWhileWriting&) = delete;
    PermissionsWhileWriting& operator=(const PermissionsWhileWriting&) = delete;
    ~PermissionsWhileWriting()
    {
        setrlimit(RLIMIT_FSIZE, &usualLimit_);
        sigaction(SIGXFSZ, &usualHandler_, nullptr);
    }

    // Static, so the findings can still be read after the object is gone; they last until the next
    // one is constructed.
    static const std::map<std::string, mode_t>& seen() { return seen_; }

private:
    static inline QByteArray folder_;
    static inline std::map<std::string, mode_t> seen_;
    rlimit usualLimit_{};
    struct sigaction usualHandler_ {};
};

TEST(ReplaceFile, MakesEveryNewFileItsOwnersAloneUntilItHoldsAllOfItsContents)
{
    struct Case {
        const char* name;
        std::optional<mode_t> before;
        FileAccess access;
        /// Under the umask 027.
        mode_t after;
    } const cases[] = {
        {"new", std::nullopt, FileAccess::Usual, 0640},
        {"readable by all", 0644, FileAccess::Usual, 0644},
        {"readable by others but not the group", 0604, FileAccess::Usual, 0604},
        {"the owner's", 0600, FileAccess::Usual, 0600},
        {"new and the owner's", std::nullopt, FileAccess::OwnerOnly, 0600},
        {"readable by all and to be the owner's", 0644, FileAccess::OwnerOnly, 0600},
    };
    // A new file asks for 0666, and 027 leaves 0640 of that, which is the expected mode in the
    // first case.
    const mode_t usualMask = umask(027);
    for (const Case& test : cases) {
        const TemporaryHome home;
        const QString file = home.path("file");
        if (test.before) {
            home.write("file", "old");
            chmod(QFile::encodeName(file), *test.before);
        }
        const std::error_code error = [&] {
            const PermissionsWhileWriting disk(home.path(), 4);
            return ReplaceFile(file, "longer than four bytes", test.access);
        }();
        EXPECT_EQ(error, std::errc::file_too_large);
        // A copy, since the old file is taken out of it next.
        std::map<std::string, mode_t> beingWritten = PermissionsWhileWriting::seen();
        if (test.before) {
            // The old file is still there with its old mode in the middle of the write. Taking it
            // out leaves just the files that ReplaceFile has made.
            EXPECT_EQ(beingWritten.extract("file").mapped(), *test.before) << test.name;
        }
        // One new file, named after the old one, is at 0600 even where the result will be 0644.
        // Wider permissions may come only once the contents are complete, or others could open a
        // half-written file.
        EXPECT_THAT(beingWritten, testing::ElementsAre(testing::Pair(testing::StartsWith("file."), 0600)))
            << test.name;

        // The limit is gone by now, so this write succeeds and shows the mode that the finished
        // file ends with.
        EXPECT_FALSE(ReplaceFile(file, "new", test.access));
        EXPECT_EQ(std::filesystem::status(file.toStdString()).permissions(),
                  static_cast<std::filesystem::perms>(test.after))
            << test.name;
    }
    umask(usualMask);
}

TEST(MakeFolders, MakesEachMissingFolderForTheUserAloneAndLeavesThoseThatAreThere)
{
    const TemporaryHome home;
    ASSERT_EQ(mkdir(QFile::encodeName(home.path("open")), 0755), 0);
    chmod(QFile::encodeName(home.path("open")), 0755);
    ASSERT_TRUE(MakeFolders(home.path("open/made/below")));
    // MakeFolder returns an error code, where false is success, while MakeFolders returns true for
    // success.
    ASSERT_FALSE(MakeFolder(home.path("open/one")));
    qputenv("XDG_CONFIG_HOME", PathBytes(home.path("open/config/home")));
    qputenv("XDG_DATA_HOME", PathBytes(home.path("open/data/home")));
    // Asking for these two folders makes them, together with the missing parents open/config and
    // open/data.
    ASSERT_TRUE(PreferencesFolder() && ApplicationSupportFolder());
    const std::pair<const char*, mode_t> folders[] = {
        {"open", 0755},      {"open/made", 0700},      {"open/made/below", 0700},
        {"open/one", 0700},  {"open/config", 0700},    {"open/config/home", 0700},
        {"open/data", 0700}, {"open/data/home", 0700},
    };
    // The folder that was there keeps 0755, while those made inside it get 0700 and do not take
    // after their parent.
    for (const auto& [name, mode] : folders) {
        EXPECT_EQ(std::filesystem::status(home.path(name).toStdString()).permissions(),
                  static_cast<std::filesystem::perms>(mode))
            << name;
    }

    // Through a link of the user's to a folder, but not where a link leads nowhere, as the system does.
    ASSERT_EQ(symlink("open", QFile::encodeName(home.path("there"))), 0);
    // The link leads to a path whose first folder does not exist. The listing below must not show
    // a folder named nowhere, so nothing is made at the far end of such a link.
    ASSERT_EQ(symlink("nowhere/deeper", QFile::encodeName(home.path("dangling"))), 0);
    EXPECT_TRUE(MakeFolders(home.path("there/through")));
    EXPECT_FALSE(MakeFolders(home.path("dangling/below")));
    EXPECT_EQ(FolderEntries(home.path()), (QStringList{"dangling", "open", "there"}));
    EXPECT_EQ(KindOfFile(home.path("open/through")), FileKind::Folder);
}

TEST(MayFollowLink, OnlyTheUsersOrTheFolderOwnersLinkInAFolderThatEveryoneMayWriteAndOnlyOwnersClear)
{
    // The ids are plain numbers and no file is touched, so the whole rule can be tried without
    // being root.
    constexpr uid_t kUser = 1000, kOther = 1001, kRoot = 0;
    struct Case {
        LinkPlace place;
        bool followed;
    } const cases[] = {
        {{kOther, kRoot, 01777}, false}, // another user's link in /tmp
        {{kUser, kRoot, 01777}, true},   // the user's own
        {{kRoot, kRoot, 01777}, true},   // the folder's owner's
        {{kOther, kOther, 01777}, true}, // in a shared folder of the link's owner
        {{kOther, kRoot, 01773}, false}, // whoever else may write there
        {{kOther, kRoot, 00777}, true},  // anyone could have replaced the file itself
        {{kOther, kRoot, 01775}, true},  // only the owner and the group may write there
        {{kOther, kUser, 00755}, true},
    };
    // A link is refused when three things meet: the folder is sticky, others may write to it, and
    // the link's owner is neither the user nor the folder's owner. In 01773 the last digit still
    // holds the write bit 2, so it is refused; 01775 lacks that bit and 00777 lacks the sticky
    // one, so both are followed.
    for (const Case& test : cases)
        EXPECT_EQ(MayFollowLink(test.place, kUser), test.followed) << std::oct << test.place.folderMode;
}

TEST(ReplaceFile, FollowsALinkInASharedFolderOnlyWhenTheUserOrTheFolderOwnerOwnsIt)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    constexpr uid_t kOther = 4242;
    const TemporaryHome home;
    const QString target = home.write("mine/target", "old");
    // lchown changes the owner of the link itself; chown would follow it and give away the target.
    const auto link = [&](const QString& name, uid_t owner) {
        const QString path = home.path(name);
        MakeFolders(QFileInfo(path).path());
        EXPECT_EQ(symlink(QFile::encodeName(target), QFile::encodeName(path)), 0);
        EXPECT_EQ(lchown(QFile::encodeName(path), owner, -1), 0);
        return path;
    };
    ASSERT_TRUE(MakeFolders(home.path("sticky")) && MakeFolders(home.path("others")));
    // MakeFolders makes folders at 0700, so the shared mode with the sticky bit has to be set
    // afterwards.
    chmod(QFile::encodeName(home.path("sticky")), 01777);
    chmod(QFile::encodeName(home.path("others")), 01777);
    ASSERT_EQ(chown(QFile::encodeName(home.path("others")), kOther, -1), 0);

    const QString planted = link("sticky/planted", kOther);
    // A link of the user's own that leads on to the planted one.
    ASSERT_EQ(symlink(QFile::encodeName(planted), QFile::encodeName(home.path("mine/onward"))), 0);
    // A planted link to a folder that everyone may write to, where a link of anyone's leads to the target.
    link("theirs/out.plist", kOther);
    chmod(QFile::encodeName(home.path("theirs")), 0777);
    ASSERT_EQ(symlink(QFile::encodeName(home.path("theirs")), QFile::encodeName(home.path("sticky/jobs"))),
              0);
    ASSERT_EQ(lchown(QFile::encodeName(home.path("sticky/jobs")), kOther, -1), 0);
    // The foreign link is met in three places: as the path itself, behind a link of the user's
    // own, and as a folder in the middle of the path. A check of the last name alone would let the
    // third through.
    for (const QString& refused : {planted, home.path("mine/onward"), home.path("sticky/jobs/out.plist")}) {
        QString resolved;
        EXPECT_EQ(FileToReplace(refused, resolved), WriteRefusal::ForeignLink);
        EXPECT_EQ(ReplaceFile(refused, "new"), WriteRefusal::ForeignLink);
        EXPECT_EQ(ReadFile(target, 100), "old");
        EXPECT_TRUE(std::filesystem::is_symlink(planted.toStdString()));
    }

    // Makes the contents differ in each round, so a write that never reached the target can't be
    // hidden by the round before.
    int written = 0;
    // The first link is the user's own and the second belongs to the folder's owner. The third is
    // a stranger's, but it lies in a folder that nobody else may write to. In all three the target
    // is rewritten and the link stays a link.
    for (const QString& followed :
         {link("sticky/own", geteuid()), link("others/theirs", kOther), link("private/theirs", kOther)}) {
        QString resolved;
        EXPECT_FALSE(FileToReplace(followed, resolved));
        EXPECT_EQ(resolved, target);
        const QByteArray contents = "new " + QByteArray::number(++written);
        EXPECT_FALSE(ReplaceFile(followed, contents)) << followed.toStdString();
        EXPECT_EQ(ReadFile(target, 100), contents);
        EXPECT_TRUE(std::filesystem::is_symlink(followed.toStdString()));
    }
}

TEST(FileToReplace, JudgesEveryLinkOnThePathByTheFolderThatHoldsIt)
{
    // The folders of /tmp and of another user that everyone may write to; the other user's links are told
    // to the walk, since only root could give them away.
    const TemporaryHome home;
    const QString target = home.write("mine/target", "old");
    ASSERT_TRUE(MakeFolders(home.path("sticky")) && MakeFolders(home.path("theirs")));
    chmod(QFile::encodeName(home.path("sticky")), 01777);
    chmod(QFile::encodeName(home.path("theirs")), 0777);
    // A relative text is stored as given, and so counts from the folder that holds the link:
    // sticky/up with ../theirs leads to theirs beside sticky.
    const auto makeLink = [&](const QString& name, const QString& to) {
        EXPECT_EQ(symlink(QFile::encodeName(to), QFile::encodeName(home.path(name))), 0)
            << name.toStdString();
    };
    makeLink("sticky/jobs", home.path("theirs"));
    makeLink("theirs/out.plist", target);
    makeLink("sticky/up", "../theirs");
    makeLink("sticky/planted", target);
    makeLink("mine/onward", home.path("sticky/planted"));
    makeLink("mine/via", "../sticky/jobs");
    makeLink("mine/whole", home.path("sticky/up/out.plist"));
    makeLink("mine/loop", "loop");

    // In sticky/up/../mine/target the two dots must be taken from where the link leads: up goes to
    // theirs, whose parent is the home. Striking out up/.. as text would give sticky/mine/target,
    // which does not exist.
    struct Case {
        QString path;
        /// Each link that the walk meets, in its order.
        QStringList links;
    } const cases[] = {
        {"sticky/jobs/out.plist", {"sticky/jobs", "theirs/out.plist"}},
        {"sticky/up/out.plist", {"sticky/up", "theirs/out.plist"}},
        {"sticky/up/../mine/target", {"sticky/up"}},
        {"sticky/planted", {"sticky/planted"}},
        {"mine/onward", {"mine/onward", "sticky/planted"}},
        {"mine/via/out.plist", {"mine/via", "sticky/jobs", "theirs/out.plist"}},
        {"mine/whole", {"mine/whole", "sticky/up", "theirs/out.plist"}},
        {"mine/target", {}},
    };
    for (const Case& test : cases) {
        QStringList met;
        // Builds the function that the walk asks for the owner of each link it meets. It notes the
        // link in met and passes on the true owner, except for the planted one, which gets an id
        // that is neither the user's nor the folder owner's. An empty name plants none.
        const auto owners = [&](const QString& planted) {
            return [&, planted](const QString& link, uid_t owner) {
                met.append(QDir(home.path()).relativeFilePath(link));
                return !planted.isEmpty() && link == home.path(planted) ? geteuid() + 1 : owner;
            };
        };
        QString resolved;
        EXPECT_FALSE(FileToReplace(home.path(test.path), resolved, owners({})));
        // Compared before the inner loop, whose walks append to met as well.
        EXPECT_EQ(met, test.links) << test.path.toStdString();
        EXPECT_EQ(resolved, target) << test.path.toStdString();
        for (const QString& planted : test.links) {
            // A link in a folder that is no shared one is followed whoever has put it there.
            const bool shared = planted.startsWith("sticky/");
            // theirs is open to all but not sticky, and mine is the user's own, so a foreign link
            // there is followed. Each link on the path takes its turn as the planted one, so a
            // check skipped at any step would show.
            EXPECT_EQ(FileToReplace(home.path(test.path), resolved, owners(planted)),
                      shared ? std::error_code(WriteRefusal::ForeignLink) : std::error_code())
                << test.path.toStdString() << " through " << planted.toStdString();
        }
    }

    // No more links than the system follows, however they are spread over the path.
    QString resolved;
    EXPECT_EQ(FileToReplace(home.path("mine/loop"), resolved), std::errc::too_many_symbolic_link_levels);
    // Builds a chain in which every link leads to the one before, and mine/1 to the folder itself,
    // so that mine/40/target takes 40 links and mine/41/target takes 41. The even ones go by way
    // of ../mine/, so the count must not start again when the walk changes folders.
    makeLink("mine/1", ".");
    for (int step = 2; step <= 40; ++step)
        makeLink(QString("mine/%1").arg(step), (step % 2 ? "" : "../mine/") + QString::number(step - 1));
    EXPECT_FALSE(FileToReplace(home.path("mine/40/target"), resolved));
    EXPECT_EQ(resolved, target);
    makeLink("mine/41", "40");
    EXPECT_EQ(FileToReplace(home.path("mine/41/target"), resolved), std::errc::too_many_symbolic_link_levels);
}

TEST(ChosenPath, FindsTheFileThatTheChooserHasDecodedAsTheToolkitDoes)
{
    const TemporaryHome home;
    // The comma inside the call makes the folder first, since ReplaceFile needs it to be there,
    // and then gives the file's path as the value.
    for (const QByteArray name : {"d\xff/a\xff.xml", "d\xff/b\xfe.xml", "d\xff/b\xfd.xml", "plain/c.xml"})
        ASSERT_FALSE(
            ReplaceFile((MakeFolders(QFileInfo(InHome(home, name)).path()), InHome(home, name)), "x"));
    // The folder's name as the toolkit decodes it: the byte ff has become U+FFFD, which no longer
    // tells which byte it was.
    const QString lossy = home.path(QString("d%1/").arg(QChar(0xFFFD)));
    // Both b\xfe.xml and b\xfd.xml decode to the same text, so there is no telling which was
    // chosen, and the name stays as it came. Its folder is still found, for just one fits.
    const std::pair<QString, QString> cases[] = {
        {lossy + QString("a%1.xml").arg(QChar(0xFFFD)), InHome(home, "d\xff/a\xff.xml")},
        // Not one file but two decode alike.
        {lossy + QString("b%1.xml").arg(QChar(0xFFFD)),
         InHome(home, "d\xff/") + QString("b%1.xml").arg(QChar(0xFFFD))},
        // A new name to save in such a folder.
        {lossy + "new.xml", InHome(home, "d\xff/new.xml")},
        {home.path("plain/c.xml"), home.path("plain/c.xml")},
        {home.path("plain/new.xml"), home.path("plain/new.xml")},
    };
    // Compared in their displayed form, so that a failure prints bad bytes as readable escapes.
    for (const auto& [chosen, found] : cases)
        EXPECT_EQ(DisplayPath(ChosenPath(chosen)), DisplayPath(found));
}

TEST(PreferencesFolder, IsTheFolderThatTheEnvironmentNamesByItsBytes)
{
    const TemporaryHome home;
    qputenv("XDG_CONFIG_HOME", PathBytes(home.path()) + "/config\xff");
    qputenv("XDG_DATA_HOME", PathBytes(home.path()) + "/data\xff");
    EXPECT_EQ(PreferencesFolder(), InHome(home, "config\xff"));
    EXPECT_EQ(ApplicationSupportFolder(), InHome(home, "data\xff"));
    // Asking for the folders has made them under their exact bytes, and the listing shows no
    // second pair with the bad byte replaced.
    EXPECT_EQ(FolderEntries(home.path()), (QStringList{InHome(home, "config\xff").section('/', -1),
                                                       InHome(home, "data\xff").section('/', -1)}));

    // With both variables unset the paths come from HOME instead. Its trailing slash must not be
    // doubled in the result.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    const QByteArray usualHome = qgetenv("HOME");
    qputenv("HOME", PathBytes(home.path()) + "/home\xff/");
    EXPECT_EQ(PreferencesFolder(), InHome(home, "home\xff/.config"));
    EXPECT_EQ(ApplicationSupportFolder(), InHome(home, "home\xff/.local/share"));
    // HOME serves the whole process, so it is put back for later tests. The checks above use
    // EXPECT, which does not leave the test, so this line is reached even when they fail.
    qputenv("HOME", usualHome);
    EXPECT_EQ(KindOfFile(InHome(home, "home\xff/.local/share")), FileKind::Folder);
}

} // namespace
} // namespace corvane
