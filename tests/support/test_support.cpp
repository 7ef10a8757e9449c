#include "support/test_support.h"

#include "platform/files.h"

#include <QDir>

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

QByteArray SamplePPDWithoutCustomSizes()
{
    QFile file(SourcePath("printers/corvane-cl-m40.ppd"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray ppd;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (!line.contains("CustomPageSize") && !line.startsWith("*VariablePaperSize"))
            ppd += line;
    }
    return ppd;
}

TemporaryHome::TemporaryHome()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
}

QString TemporaryHome::write(const QString& name, const QByteArray& contents) const
{
    QDir().mkpath(QFileInfo(path(name)).path());
    EXPECT_FALSE(ReplaceFile(path(name), contents));
    return path(name);
}

ToolResult RunTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(kPatienceMs) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

VirtualDisplay::VirtualDisplay()
{
    // The server picks a free number, and tells it when it is ready.
    server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"});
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
