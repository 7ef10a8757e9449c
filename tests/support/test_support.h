// What every test program shares: paths, a fresh home folder, and readable failures.
#pragma once

#include "platform/value.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <thread>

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

/// `count` attributes of distinct names and empty values, each after a blank, for a start tag.
QByteArray XMLAttributes(int count);

/// An empty folder that stands in for the user's home, with the preferences in `config` and `data`.
class TemporaryHome {
public:
    TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;
    /// Removes the folder by the bytes of its names: the toolkit would find no name that is no UTF-8.
    ~TemporaryHome();

    QString path(const QString& name = {}) const { return folder_.filePath(name); }
    /// Returns the file's path.
    QString write(const QString& name, const QByteArray& contents) const;

private:
    QTemporaryDir folder_;
};

/// While it lives, no file can grow beyond `mostBytes`, as on a full disk: a write past it fails with EFBIG.
class FullDisk {
public:
    explicit FullDisk(rlim_t mostBytes);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit usual_{};
    void (*handler_)(int);
};

/// Something in a file's place that no reader may take: a pipe, a device without end, a folder, or a
/// regular file one byte larger than the reader's limit (sparse, so it costs no disk).
class UnreadableFile {
public:
    enum Kind { Pipe, EndlessDevice, Folder, Oversized };
    static constexpr Kind kKinds[] = {Pipe, EndlessDevice, Folder, Oversized};
    static constexpr auto kPatience = std::chrono::seconds(1);

    UnreadableFile(Kind kind, const QString& path, std::int64_t limitBytes);

    /// For a failure's message.
    std::string name() const;

    /// Whether a reader has been waiting for a writer to the pipe, in this process or another, until the
    /// patience was over.
    bool keptAReaderWaiting() const { return *readerWaited_; }

private:
    Kind kind_;
    std::shared_ptr<std::atomic<bool>> readerWaited_ = std::make_shared<std::atomic<bool>>(false);
    /// Once the patience is over, it opens a pipe's other end again and again, so that a reader that
    /// waits for a writer fails its test instead of hanging it.
    std::jthread unblocker_;
};

/// Runs the action and checks that it ends within UnreadableFile::kPatience.
template <class Action>
decltype(auto) Patiently(const UnreadableFile& file, Action action)
{
    struct Clock {
        ~Clock()
        {
            EXPECT_LT(std::chrono::steady_clock::now() - start, UnreadableFile::kPatience) << file.name();
        }
        const UnreadableFile& file;
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    } clock{file};
    return action();
}

/// Puts a link to `target` at `path` as another user would: into a folder that everyone may write to and only
/// owners may clear, which it makes so. Only root can give a link to another user; false for anyone else.
bool PlantForeignLink(const QString& target, const QString& path);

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
