/*
 * Runs the print dialog in two ways: as the built program in a process of its own, and as a
 * PrintDialog object inside the test that a scripted scenario plays. The process tests judge it by
 * exit status, error text and the ticket it leaves: status 0 is a printed job, 1 a cancelled one
 * and 2 a start that failed. Tests that need a window go through a virtual display and a simulated
 * key, while those about refused options take the display away, so that no dialog can open. The
 * in-process tests work on the fixture's session and hooks, which lets them change the disk while
 * the dialog is open.
 */
#include "host/print_dialog.h"

#include "platform/files.h"
#include "platform/property_list.h"
#include "support/plugin_fixture.h"

#include <QDeadlineTimer>
#include <QDir>

#include <unistd.h>

#include <filesystem>
#include <functional>

namespace corvane {
namespace {

using std::filesystem::perms;

/// The command as bash runs it, each word by its bytes: the toolkit would pass on each byte of a path that
/// is no UTF-8 as U+FFFD.
QStringList ByBytes(const QStringList& command)
{
    // With exec the program takes the place of bash, so its exit status reaches the caller
    // directly. The whole line is ASCII, since each byte is spelt in hex: the two bytes "a\xff"
    // become $'\x61\xff'. An empty word becomes $'', which bash still passes on as an argument;
    // the case of an empty --output depends on that.
    QString line = "exec";
    for (const QString& word : command) {
        line += " $'";
        // Without the cast a signed char of 0xff would be widened to ffffffff, of which bash reads
        // two digits as the byte and leaves the rest as text.
        for (const char byte : PathBytes(word))
            line += QString::asprintf("\\x%02x", static_cast<unsigned char>(byte));
        line += '\'';
    }
    return {"bash", "-c", line};
}

// Each test gets its own folders and ticket path; members are built in the order they are
// declared, so output is set before the file at that path is written.
class PrintDialogTest : public PlugInTest {
protected:
    /// Starts the real program in a real window, and presses the key there until the program ends.
    ToolResult answerOnADisplay(const QString& key, const QStringList& options = {})
    {
        // Declared before the process, so that it is destroyed after it and the dialog does not
        // lose its display while it runs.
        const VirtualDisplay display;
        const auto xdotool = [&](const QStringList& words) {
            return RunTool("env", display.envArguments(QStringList{"xdotool"} + words)).output.trimmed();
        };
        QProcess dialog;
        // A test's own options follow the fixture's --output; a test that names another ticket
        // counts on the later one being used.
        dialog.start("env",
                     display.envArguments(ByBytes(QStringList{program, "--output", output} + options)));
        // However slow the machine: a key that comes before the window has the focus is simply repeated.
        const QDeadlineTimer patience(std::chrono::minutes(3));
        // waitForFinished gives up after 200 ms, which sets the pace at which the key is repeated.
        // The state is asked first because waitForFinished also returns false for a process that
        // has already ended.
        while (dialog.state() != QProcess::NotRunning && !dialog.waitForFinished(200) &&
               !patience.hasExpired()) {
            // An empty answer means that no window whose title begins with "Print" is visible yet,
            // and the loop goes round again. The window may close between the search and the key
            // press, so the result of the second call is not looked at.
            if (const QString window = xdotool({"search", "--onlyvisible", "--name", "^Print"});
                !window.isEmpty())
                xdotool({"windowfocus", window, "key", key});
        }
        // A crash, or a program still running when patience ends, becomes -1, which can't be
        // mistaken for printed, cancelled or failed to start.
        const bool ended =
            dialog.state() == QProcess::NotRunning && dialog.exitStatus() == QProcess::NormalExit;
        return {ended ? dialog.exitCode() : -1, dialog.readAllStandardOutput(),
                dialog.readAllStandardError()};
    }

    /// A path in the home folder, as the system has it.
    QString inHome(const QByteArray& name) const
    {
        // Joined as bytes, so that a name such as "none\xff.plist" isn't decoded on the way.
        return PathFromBytes(PathBytes(home.path()) + '/' + name);
    }

    const QString program = BuildPath("bin/print-dialog");
    const QString output = home.path("out/ticket.plist");
    // Serves three ends: it makes the folder out, it shows by its content whether a run replaced
    // the ticket, and it is a readable file that is neither a PPD nor a property list.
    const QString earlierTicket = home.write("out/ticket.plist", "earlier");
};

TEST_F(PrintDialogTest, ReturnPrintsATicketThatOnlyItsOwnerCanRead)
{
    // A key that the dialog doesn't know must come out in the ticket unchanged.
    const QString settings = home.write("in.plist", PropertyListXML(Dictionary{{"Foreign", 7}}));
    // The name holds a letter outside ASCII and a character that XML must escape, so both
    // encodings are tried at once.
    const ToolResult result = answerOnADisplay("Return", {"--settings", settings, "--job-name", "Menü & Co"});
    ASSERT_EQ(result.exitCode, 0) << result.errors.data();
    // Compared for equality: a single bit for the group or for others fails the test, even though
    // a file already stood at this path.
    EXPECT_EQ(std::filesystem::status(output.toStdString()).permissions(),
              perms::owner_read | perms::owner_write);

    // Python's plistlib reads the ticket, so a mistake shared by the project's own writer and
    // reader would still show. A failed assert ends Python with a status other than 0, and its
    // traceback is what the test prints.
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
    // The file from before the run must still hold its old content, so cancelling neither empties
    // nor replaces it.
    EXPECT_EQ(ReadFile(output, read_limits::kSettings), "earlier");
}

TEST_F(PrintDialogTest, WhatKeepsItFromStartingIsSaidInOneLine)
{
    // The second half of each pair is spliced into a regular expression. That is why the raw
    // strings double the backslash: \\xff there matches the four characters \xff in the message. A
    // line break in a file name has to appear as \x0a, or the message would take two lines. The
    // last case gives no options and so gets as far as the display; the others must fail with
    // their own reason before that.
    std::vector<std::pair<QStringList, QByteArray>> cases = {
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
        {{"--settings", inHome("none\xff.plist")}, R"(none\\xff.plist: No such file)"},
        {{"--ppd", inHome("none\xff\n.ppd")}, R"(none\\xff\\x0a.ppd: No such file)"},
        {{PathFromBytes("--\xff")}, R"(unknown option --\\xff)"},
        {{}, "cannot open a display"},
    };
    // Where such a link cannot be planted, these cases are left out and the rest still run.
    if (const QString planted = home.path("shared/ticket.plist"); PlantForeignLink(earlierTicket, planted)) {
        cases.push_back({{"--output", planted},
                         "cannot write a ticket to " + planted.toUtf8() +
                             ": It is a link that another user has put in a shared folder"});
        // Or a link to a folder of theirs, in which a link leads to the file.
        QDir().mkpath(home.path("theirs"));
        // shared/jobs leads to theirs, and theirs/ticket.plist leads to the earlier ticket. The
        // link in the shared folder is thus a parent of the path and not its last part, and the
        // message must still name the path as it was given.
        const QString through = home.path("shared/jobs/ticket.plist");
        if (PlantForeignLink(home.path("theirs"), home.path("shared/jobs")) &&
            symlink(PathBytes(earlierTicket), PathBytes(home.path("theirs/ticket.plist"))) == 0) {
            cases.push_back({{"--output", through},
                             "cannot write a ticket to " + through.toUtf8() +
                                 ": It is a link that another user has put in a shared folder"});
        }
    }
    // Both display variables are removed and xcb is demanded, so that Qt cannot turn to another
    // platform and open a window after all. env needs its -u options first, then the assignments,
    // then the command.
    const QStringList withoutDisplay{"-uDISPLAY", "-uWAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"};
    for (const auto& [options, reason] : cases) {
        const ToolResult result = RunTool("env", withoutDisplay + ByBytes(QStringList{program} + options));
        EXPECT_EQ(result.exitCode, 2);
        // MatchesRegex has to match the whole text, and only the end of the pattern allows a line
        // break, so a second line of any kind fails.
        EXPECT_THAT(result.errors.toStdString(),
                    testing::MatchesRegex("print-dialog: [^\n]*" + reason.toStdString() + "[^\n]*\n"));
    }
}

TEST_F(PrintDialogTest, ASettingsFileOrPPDThatIsNoRegularFileOfASaneSizeIsSaidInOneLine)
{
    const std::pair<QString, std::int64_t> options[] = {{"--settings", read_limits::kSettings},
                                                        {"--ppd", read_limits::kPPD}};
    // Should a file be accepted by mistake, the program ends with its message about the display,
    // which the pattern below doesn't match.
    const QStringList withoutDisplay{"-uDISPLAY", "-uWAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb", program};
    for (const auto& [option, limit] : options) {
        for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
            // Option and kind are both in the name, so that no round meets the file of another.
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

TEST_F(PrintDialogTest, TakesEveryPathAsItsBytes)
{
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8, so a path that is decoded and encoded
    // again on its way can't come out the same.
    const QString settings = inHome("in\xff.plist"), ppd = inHome("printer\xff.ppd"),
                  ticket = inHome("out\xfe/ticket\xff.plist");
    // ReplaceFile's result is false when it succeeds, hence ASSERT_FALSE here and below.
    ASSERT_FALSE(ReplaceFile(settings, PropertyListXML(Dictionary{{"Foreign", 7}})));
    ASSERT_FALSE(
        ReplaceFile(ppd, ReadFile(SourcePath("printers/corvane-cl-m40.ppd"), read_limits::kPPD).value()));
    ASSERT_TRUE(MakeFolders(inHome("out\xfe")));
    const QString plugIns = inHome("plug-ins\xff");
    // A link gives the built plug-ins a folder name with such a byte, without copying them.
    ASSERT_EQ(symlink(PathBytes(BuildPath("plugins")), PathBytes(plugIns)), 0);
    // Set in the test's own environment, which the dialog's process inherits.
    qputenv("XDG_CONFIG_HOME", PathBytes(inHome("config\xff")));
    qputenv("XDG_DATA_HOME", PathBytes(inHome("data\xff")));

    const ToolResult result = answerOnADisplay(
        "Return", {"--settings", settings, "--ppd", ppd, "--output", ticket, "--plugins", plugIns});
    ASSERT_EQ(result.exitCode, 0) << result.errors.data();
    EXPECT_EQ(result.output,
              "The job's ticket is in " + PathBytes(home.path()) + R"(/out\xfe/ticket\xff.plist)" + '\n');
    // One entry means that no temporary file stays beside the ticket.
    EXPECT_EQ(FolderEntries(inHome("out\xfe")), QStringList{ticket.section('/', -1)});
    const Dictionary printed = ReadPropertyList(ticket, read_limits::kSettings).dictionary().value();
    EXPECT_EQ(printed["Foreign"], 7);
    // Written by Panteo, from the plug-in folder of that name.
    EXPECT_EQ(printed["com.corvane.print.VORNOptions"], (Dictionary{{"VORNOptionAll", true}}));
    // The preferences are where the environment says, not in a folder of the toolkit's decoding.
    EXPECT_EQ(FolderEntries(inHome("data\xff/Corvane")),
              QStringList{"com.corvane.printing.watermarks.plist"});
    // A path that was decoded on the way would have left an entry with U+FFFD in its name here.
    EXPECT_EQ(FolderEntries(home.path()).filter(QChar(0xFFFD)), QStringList());
}

TEST_F(PrintDialogTest, StaysOpenWhenTheTicketCannotBeWritten)
{
    // What makes the output unwritable and what puts it right again; the script calls both while
    // the dialog is open.
    struct Case {
        QString output;
        QString reason;
        std::function<void()> spoil, mend;
    };
    std::vector<Case> cases{{output, "No such file or directory",
                             [&] { QDir(home.path("out")).removeRecursively(); },
                             [&] { QDir().mkpath(home.path("out")); }}};
    // A link that another user plants while the dialog is open.
    const QString target = home.write("mine/ticket.plist", "old"), planted = home.path("shared/ticket.plist");
    // Planted once just to learn whether it can be done here, then removed, so that the dialog
    // opens on a path that is still free.
    if (PlantForeignLink(target, planted)) {
        QFile::remove(planted);
        cases.push_back({planted, "It is a link that another user has put in a shared folder",
                         [&] { PlantForeignLink(target, planted); }, [&] { QFile::remove(planted); }});
    }
    for (const Case& test : cases) {
        hooks["spoil"] = test.spoil;
        hooks["mend"] = test.mend;
        // Starts as the outcome that would be wrong, so that Printed can only come from run().
        auto outcome = PrintDialog::Outcome::Cancelled;
        // The first ok meets the spoilt path and brings the alert, the second closes the alert,
        // and the third prints once the path is mended. Format fills the two %@ in order, with the
        // reason and then the output.
        EXPECT_TRUE(play(Format(R"(
            call spoil
            ok
            expect alert "ticket.plist cannot be written: %@."
            ok
            call mend
            ok
            expect file '%@' shows VORNOptionAll)",
                                test.reason, test.output),
                         [&] { outcome = PrintDialog(session, BuildPath("plugins"), test.output).run(); }));
        EXPECT_EQ(outcome, PrintDialog::Outcome::Printed);
    }
    // Had either attempt to print followed the planted link, the ticket would have replaced this
    // text.
    EXPECT_EQ(ReadFile(target, read_limits::kSettings), "old");
}

TEST_F(PrintDialogTest, SkipsABundleThatDoesNotLoad)
{
    // The first bundle fails on its empty Info.plist. The second has a good one, copied from the
    // real bundle, and fails later, when its code is to be loaded.
    home.write("plugins/Empty.plugin/Contents/Info.plist", "");
    home.write("plugins/NoCode.plugin/Contents/Info.plist", PropertyListXML(bundle.info()));
    // Has to begin before the plug-ins are loaded. The pattern spans both messages, so it also
    // fixes their order.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(LoadPlugIns(home.path("plugins")).empty());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex(".*Empty.plugin: .*names no factory.*NoCode.plugin: .*Panteo.so.*"));
}

TEST_F(PrintDialogTest, TheOptionsDescribeThePage)
{
    useOptions({"--paper", "iso-a4", "--landscape"});
    // The whole ticket is compared, so an extra key fails too. A4 measures 595 by 842 points, and
    // landscape shows as an orientation next to the paper's entry.
    const Dictionary paper{{keys::PMPaperName, "iso-a4"},
                           {keys::PMUnadjustedPaperRect, Array{0.0, 0.0, 842.0, 595.0}}};
    EXPECT_EQ(session.tickets[kPageFormatTicket].items(),
              (Dictionary{{keys::PaperInfoTicket, paper}, {keys::PMOrientation, kLandscape}}));
}

} // namespace
} // namespace corvane
