#include "host/print_dialog.h"

#include "platform/files.h"
#include "platform/property_list.h"
#include "support/plugin_fixture.h"

#include <QDeadlineTimer>
#include <QDir>

#include <filesystem>

namespace corvane {
namespace {

using std::filesystem::perms;

class PrintDialogTest : public PlugInTest {
protected:
    /// Starts the real program in a real window, and presses the key there until the program ends.
    ToolResult answerOnADisplay(const QString& key, const QStringList& options = {})
    {
        const VirtualDisplay display;
        const auto xdotool = [&](const QStringList& words) {
            return RunTool("env", display.envArguments(QStringList{"xdotool"} + words)).output.trimmed();
        };
        QProcess dialog;
        dialog.start("env", display.envArguments(QStringList{program, "--output", output} + options));
        // However slow the machine: a key that comes before the window has the focus is simply repeated.
        const QDeadlineTimer patience(std::chrono::minutes(3));
        while (dialog.state() != QProcess::NotRunning && !dialog.waitForFinished(200) &&
               !patience.hasExpired()) {
            if (const QString window = xdotool({"search", "--onlyvisible", "--name", "^Print"});
                !window.isEmpty())
                xdotool({"windowfocus", window, "key", key});
        }
        const bool ended =
            dialog.state() == QProcess::NotRunning && dialog.exitStatus() == QProcess::NormalExit;
        return {ended ? dialog.exitCode() : -1, dialog.readAllStandardOutput(),
                dialog.readAllStandardError()};
    }

    const QString program = BuildPath("bin/print-dialog");
    const QString output = home.path("out/ticket.plist");
    const QString earlierTicket = home.write("out/ticket.plist", "earlier");
};

TEST_F(PrintDialogTest, ReturnPrintsATicketThatOnlyItsOwnerCanRead)
{
    const QString settings = home.write("in.plist", PropertyListXML(Dictionary{{"Foreign", 7}}));
    const ToolResult result = answerOnADisplay("Return", {"--settings", settings, "--job-name", "Menü & Co"});
    ASSERT_EQ(result.exitCode, 0) << result.errors.data();
    EXPECT_EQ(std::filesystem::status(output.toStdString()).permissions(),
              perms::owner_read | perms::owner_write);

    const ToolResult judged = RunTool("python3", {"-c", R"(
import os, plistlib, pwd, socket, sys
ticket = plistlib.load(open(sys.argv[1], "rb"))
assert ticket["Foreign"] == 7
assert ticket["com.apple.print.JobInfo.PMJobName"] == "Men\u00fc & Co"
assert ticket["com.corvane.print.VORNOptions"] == {"VORNOptionAll": True}
assert ticket["com.corvane.print.ControllerInformation.ControllerFamily"] == "Servane"
assert ticket["com.corvane.print.ClientInformation.UserName"] == pwd.getpwuid(os.getuid()).pw_name
assert ticket["com.corvane.print.ClientInformation.ComputerName"] == socket.gethostname()
)",
                                                  output});
    EXPECT_EQ(judged.exitCode, 0) << judged.errors.data();
}

TEST_F(PrintDialogTest, EscapeCancelsAndWritesNothing)
{
    const ToolResult result = answerOnADisplay("Escape");
    EXPECT_EQ(result.exitCode, 1);
    // A sanitizer that finds something ends the program with the same status.
    EXPECT_FALSE(result.errors.contains("Sanitizer")) << result.errors.data();
    EXPECT_EQ(ReadFile(output, read_limits::kSettings), "earlier");
}

TEST_F(PrintDialogTest, WhatKeepsItFromStartingIsSaidInOneLine)
{
    const std::pair<QStringList, QByteArray> cases[] = {
        {{"--colour"}, "unknown option --colour"},
        {{"--ppd"}, "--ppd needs a value"},
        {{"--paper", "napkin"}, "unknown paper napkin"},
        {{"--ppd", home.path("none")}, "cannot read the PPD"},
        {{"--ppd", earlierTicket}, "is not a PPD"},
        {{"--settings", home.path("none")}, "No such file"},
        {{"--settings", earlierTicket}, "cannot read the settings"},
        {{"--settings", home.write("crowded", "<plist" + XMLAttributes(400'000) + "><dict/></plist>")},
         "more attributes than a property list has"},
        {{"--settings", home.write("array", PropertyListXML(Array()))}, "not a dictionary"},
        {{"--plugins", home.path("none")}, "no plug-in folder"},
        {{"--output", home.path("none/ticket.plist")}, "cannot write a ticket"},
        {{"--output", home.path("out")}, "cannot write a ticket"},
        {{"--output", "/dev/null"}, "cannot write a ticket"},
        {{"--output", ""}, "cannot write a ticket"},
        {{}, "cannot open a display"},
    };
    const QStringList withoutDisplay{"-uDISPLAY", "-uWAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb", program};
    for (const auto& [options, reason] : cases) {
        const ToolResult result = RunTool("env", withoutDisplay + options);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.errors.toStdString(),
                    testing::MatchesRegex("print-dialog: [^\n]*" + reason.toStdString() + "[^\n]*\n"));
    }
}

TEST_F(PrintDialogTest, ASettingsFileOrPPDThatIsNoRegularFileOfASaneSizeIsSaidInOneLine)
{
    const std::pair<QString, std::int64_t> options[] = {{"--settings", read_limits::kSettings},
                                                        {"--ppd", read_limits::kPPD}};
    const QStringList withoutDisplay{"-uDISPLAY", "-uWAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb", program};
    for (const auto& [option, limit] : options) {
        for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
            const QString path = home.path("file" + option + QString::number(kind));
            const UnreadableFile file(kind, path, limit);
            const ToolResult result = Patiently(file, [&] {
                return RunTool("env", withoutDisplay + QStringList{option, path});
            });
            EXPECT_EQ(result.exitCode, 2) << file.name();
            EXPECT_THAT(
                result.errors.toStdString(),
                testing::MatchesRegex("print-dialog: cannot read the (settings|PPD) [^\n]*: "
                                      "it is (not a regular file|a folder|larger than [0-9]+ MiB)\n"));
        }
    }
}

TEST_F(PrintDialogTest, StaysOpenWhenTheTicketCannotBeWritten)
{
    hooks["remove"] = [&] { QDir(home.path("out")).removeRecursively(); };
    hooks["restore"] = [&] { QDir().mkpath(home.path("out")); };
    auto outcome = PrintDialog::Outcome::Cancelled;
    EXPECT_TRUE(play(R"(
        call remove
        ok
        expect alert "ticket.plist cannot be written: No such file or directory."
        ok
        call restore
        ok
        expect file $HOME/out/ticket.plist shows VORNOptionAll)",
                     [&] { outcome = PrintDialog(session, BuildPath("plugins"), output).run(); }));
    EXPECT_EQ(outcome, PrintDialog::Outcome::Printed);
}

TEST_F(PrintDialogTest, SkipsABundleThatDoesNotLoad)
{
    home.write("plugins/Empty.plugin/Contents/Info.plist", "");
    home.write("plugins/NoCode.plugin/Contents/Info.plist", PropertyListXML(bundle.info()));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LoadPlugIns(home.path("plugins")).empty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex(".*Empty.plugin: .*names no factory.*NoCode.plugin: .*Panteo.so.*"));
}

TEST_F(PrintDialogTest, TheOptionsDescribeThePage)
{
    useOptions({"--paper", "iso-a4", "--landscape"});
    const Dictionary paper{{keys::PMPaperName, "iso-a4"},
                           {keys::PMUnadjustedPaperRect, Array{0.0, 0.0, 842.0, 595.0}}};
    EXPECT_EQ(session.tickets[kPageFormatTicket].items(),
              (Dictionary{{keys::PaperInfoTicket, paper}, {keys::PMOrientation, kLandscape}}));
}

} // namespace
} // namespace corvane
