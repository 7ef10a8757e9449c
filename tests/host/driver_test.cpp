// Every scenario relies on the driver's failing when it should.

#include "host/options.h"
#include "platform/sample_dialog.h"
#include "platform/standard_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace corvane {
namespace {

// Runs the driver on a sample window where it is meant to fail. The patience is zero, so that a
// step which cannot succeed is not waited for.
class DriverTest : public SampleDialogTest {
protected:
    DriverTest() { patienceMs = 0; }

    // Requires the failure and its reason, since a scenario that fails for some other cause would
    // prove nothing. It uses EXPECT, so the remaining cases still run after one goes wrong.
    void expectFailure(const QString& scenario, const std::string& reason)
    {
        const testing::AssertionResult result = playOnWindow(scenario);
        EXPECT_FALSE(result) << scenario.toStdString();
        EXPECT_THAT(result.message(), testing::HasSubstr(reason));
    }
};

TEST_F(DriverTest, FailsOnAWrongExpectationOrAStepThatAUserCouldNotTake)
{
    // Each of these lines prepares a state that the cases rely on: a known text, a disabled
    // control, a disabled menu item, a hidden control, and an array in the ticket.
    control(1).setText("abc");
    control(2).setEnabled(false);
    control(3).menu().append({.text = "Off", .enabled = false});
    control(4).setVisible(false);
    ticket().writer("test").set("Key", Array{1});
    const std::pair<QString, std::string> cases[] = {
        {"expect Test 1 shows x", "but it shows \"abc\""},
        {"expect Test 1 is ab", "but it shows \"abc\""},
        {"expect Test 1 lacks b", "but it shows \"abc\""},
        {"expect Test 1 disabled", "is not disabled"},
        {"expect Test 1 hidden", "is visible"},
        {"expect Test 3 focused", "does not have the focus"},
        {"expect Test 3 item Off enabled", "is not enabled"},
        {"expect Test 3 item Off absent", "has the item"},
        {"expect Test 14 rows 1", "has 0 rows"},
        {"expect Test 99 hidden", "has no Test_99"},
        {"expect window Other", "the window's title"},
        {"expect alert", "there is no alert"},
        {"expect closed", "still open"},
        {"expect beeps 1", "0 beeps"},
        {"expect ticket Key/0 2", "is 1, not 2"},
        {"expect ticket Key absent", "not absent"},
        {"expect ticket Key/name present", "is absent"},
        {"expect file $HOME/none lacks x", "cannot read"},
        {"type Test 2 x", "is disabled"},
        {"click Test 4", "is hidden"},
        {"choose Test 3 Off", "is disabled"},
        {"choose Test 3 Other", "there is no \"Other\""},
        {"expect Test 1 sparkles", "no such expectation"},
        {"\n# comment\njump", "line 3, jump: no such step"},
    };
    for (const auto& [scenario, reason] : cases)
        expectFailure(scenario, reason);
    // With the same preparation, a correct scenario passes, so the failures above come from their
    // steps and not from the window.
    EXPECT_TRUE(playOnWindow("expect Test 1 is abc \n expect ticket Key/0 1"));
}

TEST_F(DriverTest, FailsOnAWindowThatLooksWrong)
{
    const Control label = control(9);
    label.setText("A text too long for its label");
    // The scenario is empty: the driver checks the look of the window even when there is no step.
    // Each fault is put right before the next is made, or the earlier one could be reported again.
    expectFailure("", "is cut off");
    label.setText("Text");

    const QRect usual = control(1).frame();
    // Both moves start from the usual frame, so they do not add up: 20 down overlaps a neighbour,
    // and 21 up from the usual place leaves the window.
    control(1).setFrame(usual.translated(0, 20));
    expectFailure("", "is over Test_1");
    control(1).setFrame(usual.translated(0, -21));
    expectFailure("", "is outside");
    control(1).setFrame(usual);

    // With ClickFocus the control takes the focus from a click but not from Tab; StrongFocus
    // allows both.
    As(control(1))->setFocusPolicy(Qt::ClickFocus);
    expectFailure("", "cannot be reached with Tab");
    As(control(1))->setFocusPolicy(Qt::StrongFocus);

    // The hooks bring the bad text up while the scenario runs, so the look has to be checked after
    // a step too, and in an alert as well as in the window. The menu item is not removed again, so
    // this case stands last.
    hooks["alert"] = [] { RunAlert({.explanation = kStringNotFound}); };
    expectFailure("call alert", "the alert shows STRING NOT FOUND");
    hooks["menu"] = [&] { control(3).menu().append({kStringNotFound}); };
    expectFailure("call menu", "shows STRING NOT FOUND");
}

/// Runs the function after that many more rounds of the event loop.
void PostLater(int rounds, const std::function<void()>& function)
{
    // The function is not called directly even for 0 rounds: it is posted once then, and for 2
    // rounds there are three posts, one after the other. The lambda captures by copy, because the
    // caller's arguments may be gone by the time it runs.
    QMetaObject::invokeMethod(
        qApp, [=] { rounds > 0 ? PostLater(rounds - 1, function) : function(); }, Qt::QueuedConnection);
}

TEST_F(DriverTest, TakesItsTurnsInAnAlertThatOpensBetweenTwoSteps)
{
    // As a reply from the printer's thread does, the alert opens from a posted event some time after the step
    // that caused it: before the driver's next turn, or while a timed step waits for the screen.
    for (const bool timed : {false, true}) {
        // Several delays are tried, since the alert may open at different points between the
        // driver's turns.
        for (int rounds = 0; rounds < 5; ++rounds) {
            // The hook only posts and returns, so its step is over before the alert opens.
            hooks["alert"] = [rounds] { PostLater(rounds, [] { RunAlert({.message = "Late"}); }); };
            std::vector<int> timedLines;
            // The patience is set here and not taken from the fixture, whose 0 would leave no time
            // for the late alert. The lambda is wrapped in std::function because a lambda with
            // captures and nullptr have no common type for the conditional operator.
            const Stage stage{.show = [this] { window.runModal(); },
                              .hooks = hooks,
                              .patienceMs = 5000,
                              .stopwatch =
                                  timed ? std::function([&](int line, double) { timedLines.push_back(line); })
                                        : nullptr};
            // Should the driver miss its turns, the alert is closed for it, so that the test fails and ends.
            bool rescued = false;
            QTimer rescue;
            // Only a modal widget with the alert's name is closed, so the window under test is not
            // touched.
            rescue.callOnTimeout([&] {
                if (QWidget* alert = QApplication::activeModalWidget();
                    alert && alert->objectName() == kAlertWindowName)
                    rescued = alert->close();
            });
            // Twice the patience, 10 seconds, lets the driver give up by itself first; the rescue
            // is for a driver that gets no turn at all.
            rescue.start(2 * stage.patienceMs);
            // The first "ok" answers the alert, and the second closes the window beneath it.
            const auto failure = PlayScenario("call alert\nexpect alert Late\nok\nok", stage);
            const std::string context = Format("timed: %d, rounds: %d", timed, rounds).toStdString();
            EXPECT_FALSE(rescued) << context;
            EXPECT_EQ(failure ? failure->reason : QString(), QString()) << context;
            if (timed) {
                // The showing, the hook and the two clicks.
                EXPECT_THAT(timedLines, testing::ElementsAre(0, 1, 3, 4)) << context;
            }
        }
    }
}

// The exit codes are 0 for a scenario that was played through, 1 for one that failed, and 2 for
// options that are refused.
TEST(Drive, EndsWithAStatusAndNamesTheLineThatFailed)
{
    const TemporaryHome home;
    const auto drive = [&](const QByteArray& scenario) {
        return RunTool(BuildPath("bin/drive"), {home.write("test.drive", scenario)});
    };
    EXPECT_EQ(drive("ok\nexpect ticket com.corvane.print.VORNOptions present").exitCode, 0);
    // After Cancel there is no ticket, so even an expectation that something is absent has to
    // fail. EndsWith leaves room for the temporary folder in front of the file's name.
    const ToolResult failed = drive("cancel\nexpect ticket com.corvane.print.VORNOptions absent");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_THAT(failed.errors.data(), testing::EndsWith("test.drive:2: nothing has been printed\n"));
    EXPECT_EQ(drive("options --colour").exitCode, 2);
}

TEST(Drive, SaysThatAScenarioCannotMoveTheHomeFolderThatItsHomeNames)
{
    const TemporaryHome home;
    // The options line itself uses $HOME, so the folder is settled before the line is read. The
    // driver has to refuse with status 2 and not play on with two homes.
    const ToolResult result =
        RunTool(BuildPath("bin/drive"), {home.write("test.drive", "options --home $HOME/other\nok\n")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(
        result.errors.data(),
        testing::HasSubstr("drive: a scenario's options cannot move the home folder that $HOME names"));
}

TEST(Drive, TakesTheDialogsOptionsAsTheDialogDoesWhereverTheScenarioStands)
{
    const TemporaryHome home;
    // The sample printer's, as the print dialog opens it from where it is started.
    const QString ppd = SourcePath("printers/corvane-cl-m40.ppd");
    // The path is relative to the folder that the test runs in, while the scenario lies in a
    // temporary one. The cases with it fail if the driver looks for the printer beside the
    // scenario.
    const QString nearby = QDir::current().relativeFilePath(ppd);
    // The scenario itself checks the job name in the ticket, so exit code 0 shows that the option
    // reached the dialog.
    const auto drive = [&](const QString& jobName, const QStringList& before, const QStringList& after) {
        const QString scenario =
            home.write("test.drive", "ok\n"
                                     "expect ticket com.corvane.print.VORNOptions present\n"
                                     "expect ticket com.apple.print.JobInfo.PMJobName '" +
                                         jobName.toUtf8() + "'\n");
        return RunTool(BuildPath("bin/drive"), before + QStringList{scenario} + after);
    };
    // Options may stand before the scenario, after it, or on both sides. A word that follows an
    // option with a value belongs to that option: "--job-name --times" has to print a job named
    // "--times", not switch the timing on.
    const std::tuple<QString, QStringList, QStringList> cases[] = {
        {"Report", {"--ppd", ppd, "--job-name", "Report"}, {}},
        {"Report", {}, {"--ppd", ppd, "--job-name", "Report"}},
        {"Report", {"--job-name", "Report"}, {"--ppd", nearby}},
        // Values that look like the driver's own options.
        {"--times", {"--ppd", ppd, "--job-name", "--times"}, {}},
        {"--home", {"--job-name", "--home", "--ppd", nearby}, {}},
    };
    for (const auto& [jobName, before, after] : cases) {
        const ToolResult result = drive(jobName, before, after);
        EXPECT_EQ(result.exitCode, 0)
            << (before + QStringList{"FILE"} + after).join(' ').toStdString() << ": " << result.errors.data();
    }

    // The value of --ppd must not be mistaken for the scenario, so this call has none to play.
    const ToolResult withoutScenario = RunTool(BuildPath("bin/drive"), {"--ppd", ppd});
    EXPECT_EQ(withoutScenario.exitCode, 2);
    EXPECT_THAT(withoutScenario.errors.data(),
                testing::HasSubstr("drive: no scenario to play; usage: drive"));
}

TEST(Drive, NamesWithHelpEveryOptionThatItTakes)
{
    const ToolResult help = RunTool(BuildPath("bin/drive"), {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The dialog's names come from its own table, so an option added there without a line of help
    // fails here. The spaces around the name keep it from matching inside a longer one.
    for (const QString& option : kDialogOptionNames.valued + kDialogOptionNames.flags +
                                     QStringList{"--home", "--locale", "--system", "--times"})
        EXPECT_THAT(help.output.data(), testing::HasSubstr("  " + option.toStdString() + " "))
            << option.toStdString();
}

} // namespace
} // namespace corvane
