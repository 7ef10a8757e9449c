// What every test program shares: paths, a fresh home folder, and readable failures.
#pragma once

#include "platform/value.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

namespace corvane {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << Describe(value).toStdString();
}
inline void PrintTo(const Dictionary& dictionary, std::ostream* out)
{
    PrintTo(Value(dictionary), out);
}

QString BuildPath(const QString& relativePath);
QString SourcePath(const QString& relativePath);

/// The sample printer's PPD without the lines that offer a custom page size, as many printers have it.
QByteArray SamplePPDWithoutCustomSizes();

/// An empty folder that stands in for the user's home, with the preferences in `config` and `data`.
class TemporaryHome {
public:
    TemporaryHome();

    QString path(const QString& name = {}) const { return folder_.filePath(name); }
    /// Returns the file's path.
    QString write(const QString& name, const QByteArray& contents) const;

private:
    QTemporaryDir folder_;
};

struct ToolResult {
    /// -1 when the program could not be started or did not end by itself.
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

/// Runs one of our programs or an independent judge, such as xmllint, to its end.
ToolResult RunTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// An X server without a screen or a window manager, for what the offscreen platform cannot show.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// The arguments with which `env` runs the command on this display.
    QStringList envArguments(const QStringList& command) const;

private:
    QProcess server_;
    QString name_;
};

/// A test program that finds this variable set shows its windows on the display, not offscreen.
constexpr auto kOnDisplayVariable = "CORVANE_TEST_ON_DISPLAY";

} // namespace corvane
