/*
 * Builds the surroundings that tests run in: paths, a home folder, files that cannot be read, a
 * limit on file sizes, child processes and an X server. TemporaryHome, FullDisk and VirtualDisplay
 * work by scope, with the constructor setting up and the destructor clearing away. The variables
 * and the limit that they set hold for the whole process, and programs started by RunTool inherit
 * them.
 */
#include "support/test_support.h"

#include "platform/files.h"

#include <QDir>

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace corvane {

namespace {

constexpr int kPatienceMs = 240'000;

} // namespace

QString BuildPath(const QString& relativePath)
{
    return BUILD_DIR "/" + relativePath;
}

QString SourcePath(const QString& relativePath)
{
    return SOURCE_DIR "/" + relativePath;
}

QByteArray XMLAttributes(int count)
{
    QByteArray attributes;
    for (int number = 0; number < count; ++number)
        attributes += " a" + QByteArray::number(number) + "=''";
    return attributes;
}

QByteArray SamplePPDWithoutCustomSizes()
{
    QFile file(SourcePath("printers/corvane-cl-m40.ppd"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray ppd;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // A line that mentions CustomPageSize anywhere is dropped, whatever its keyword;
        // VariablePaperSize counts only as the keyword itself.
        if (!line.contains("CustomPageSize") && !line.startsWith("*VariablePaperSize"))
            ppd += line;
    }
    return ppd;
}

TemporaryHome::TemporaryHome()
{
    // A home made later takes these variables over, as a fixture's home does from the one in
    // main().
    qputenv("XDG_CONFIG_HOME", PathBytes(path("config")));
    qputenv("XDG_DATA_HOME", PathBytes(path("data")));
}

TemporaryHome::~TemporaryHome()
{
    // The removal below does the work instead of QTemporaryDir's own. With an error code it
    // reports a failure there rather than throwing out of a destructor.
    folder_.setAutoRemove(false);
    std::error_code ignored;
    std::filesystem::remove_all(PathBytes(folder_.path()).toStdString(), ignored);
}

QString TemporaryHome::write(const QString& name, const QByteArray& contents) const
{
    MakeFolders(QFileInfo(path(name)).path());
    EXPECT_FALSE(ReplaceFile(path(name), contents));
    return path(name);
}

bool PlantForeignLink(const QString& target, const QString& path)
{
    constexpr uid_t kAnotherUser = 4242;
    const QString folder = QFileInfo(path).path();
    // Each step runs only if the one before succeeded, so a false result may leave the folder or
    // the link behind. lchown changes the link and not its target, and -1 keeps the group.
    return geteuid() == 0 && MakeFolders(folder) && chmod(PathBytes(folder), 01777) == 0 &&
           symlink(PathBytes(target), PathBytes(path)) == 0 && lchown(PathBytes(path), kAnotherUser, -1) == 0;
}

// By default SIGXFSZ ends the process; only when it is ignored does the write return an error.
FullDisk::FullDisk(rlim_t mostBytes) : handler_(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit drops. A process without privileges could not raise a lowered hard limit
    // again in the destructor.
    const rlimit small{mostBytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
}

FullDisk::~FullDisk()
{
    // The limit is lifted before the signal's old handler returns, so no write in between can set
    // it off.
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
}

UnreadableFile::UnreadableFile(Kind kind, const QString& path, std::int64_t limitBytes) : kind_(kind)
{
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray file = QFile::encodeName(path);
    switch (kind) {
    case Pipe:
        EXPECT_EQ(mkfifo(file, S_IRUSR | S_IWUSR), 0);
        // The thread owns a copy of the name and a share of the flag, so it needs nothing from the
        // object itself. The jthread's destructor requests the stop and joins, which the loop
        // notices after a sleep of 20 ms.
        unblocker_ = std::jthread([file, waited = readerWaited_](const std::stop_token& stop) {
            const auto end = std::chrono::steady_clock::now() + kPatience;
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (std::chrono::steady_clock::now() < end)
                    continue;
                // Without waiting, a writer opens only while a reader has the pipe open.
                if (const int writer = open(file, O_WRONLY | O_NONBLOCK); writer >= 0) {
                    *waited = true;
                    // Closing at once, with nothing written, lets the waiting reader go on to an
                    // end of file.
                    close(writer);
                }
            }
        });
        break;
    case EndlessDevice:
        EXPECT_EQ(symlink("/dev/zero", file), 0);
        break;
    case Folder:
        EXPECT_TRUE(QDir().mkpath(path));
        break;
    case Oversized: {
        QFile sparse(path);
        EXPECT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(limitBytes + 1));
        break;
    }
    }
}

std::string UnreadableFile::name() const
{
    // In the order of Kind, whose value is the index.
    constexpr const char* kNames[] = {"a pipe", "/dev/zero", "a folder", "a file over the limit"};
    return kNames[kind_];
}

ToolResult RunTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // A program that reads its input to the end would otherwise wait for more.
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(kPatienceMs) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

VirtualDisplay::VirtualDisplay()
{
    // The server picks a free number, and tells it when it is ready.
    server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"});
    // The number may arrive in pieces, so this waits for a whole line or for a wait that fails.
    // From "99" and a line break the name becomes ":99".
    while (!server_.canReadLine() && server_.waitForReadyRead(kPatienceMs)) {
    }
    EXPECT_TRUE(server_.canReadLine()) << "Xvfb did not start: " << server_.readAllStandardError().data();
    name_ = ':' + server_.readLine().trimmed();
}

VirtualDisplay::~VirtualDisplay()
{
    server_.terminate();
    server_.waitForFinished();
}

QStringList VirtualDisplay::envArguments(const QStringList& command) const
{
    // Without an address libdbus launches a session bus for the display, and leaks while it does.
    return QStringList{"DISPLAY=" + name_, "QT_QPA_PLATFORM=xcb", "DBUS_SESSION_BUS_ADDRESS=disabled:"} +
           command;
}

} // namespace corvane
