#include "support/test_support.h"

#include "platform/files.h"

#include <QDir>
#include <QProcess>

namespace corvane {

QString BuildPath(const QString& relativePath)
{
    return BUILD_DIR "/" + relativePath;
}

QString SourcePath(const QString& relativePath)
{
    return SOURCE_DIR "/" + relativePath;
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
    constexpr int kPatienceMs = 240'000;
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(kPatienceMs) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace corvane
