/*
 * Drives the whole print dialog with small scripts and checks which accounting values the job then
 * carries. A test sets options and initial settings, drive runs the script, and printed and log
 * hold the outcome. Prompting and WithDefaults build the two usual starting points: codes asked
 * for at print time, or codes stored beforehand. In the scripts, ok in the Print window starts the
 * print and can bring up the prompt, so a later ok answers that prompt. One plain test at the end
 * checks AccountingContext without a dialog.
 */
#include "accounting/accounting_context.h"
#include "common/keys.h"
#include "platform/text.h"
#include "support/dialog_fixture.h"

#include <QDir>
#include <QRegularExpression>

namespace corvane {
namespace {

using testing::HasSubstr;
using testing::Not;

// The settings hold no codes and no prompt item, so the tests that use them meet the prompt on
// printing.
Dictionary Prompting(int system, int auxiliaryInterface = 0)
{
    return {{keys::AccountingSystem, system}, {keys::AccountingAuxiliaryInterface, auxiliaryInterface}};
}

// With the prompt item at 0 the stored codes are used without asking, unless the auxiliary
// interface is turned on as well, as a later test does.
Dictionary WithDefaults(int system, const QString& user, const QString& account, int type = 1)
{
    return {{keys::AccountingSystem, system},
            {keys::AccountingPrompt, 0},
            {keys::AccountingAccountType, type},
            {keys::AccountingUserID, user},
            {keys::AccountingAccountID, account}};
}

class Accounting : public WholeDialogTest {
protected:
    QStringList printedCodes() const
    {
        return {Describe(printed[keys::AccountingUserID]), Describe(printed[keys::AccountingAccountID])};
    }
};

TEST_F(Accounting, ABundleExportsItsEntryPointsAndNoneOfItsGlobals)
{
    const auto exportsOf = [](const QString& name) {
        const QString module = BuildPath(Format("plugins/%@.plugin/Contents/%@.so", name, name));
        // nm lists the names that the module defines for others to link to. The filter also drops
        // the empty string that split leaves after the last line break; a name that starts with _Z
        // is a mangled C++ name and stays, so a leaked C++ global fails the test.
        const ToolResult symbols = RunTool("nm", {"--dynamic", "--defined-only", "--just-symbols", module});
        // What begins with an underscore and is no C++ name is the tool chain's own.
        return QString(symbols.output).split('\n').filter(QRegularExpression("^([^_]|_Z)"));
    };
    EXPECT_EQ(exportsOf("Accounting"), QStringList{"AccountingPluginFactory"});
    EXPECT_THAT(exportsOf("Panteo"), testing::UnorderedElementsAre(
                                         "CorvanePDEPluginFactory", "PDESync", "GetPDEBundle",
                                         "GetPaperOutputPanelInterface", "GetSpecialPagesPanelInterface",
                                         "GetImageOptionsPanelInterface", "GetJobNotesPanelInterface",
                                         "GetBookletWatermarkPanelInterface", "GetAdvancedPanelInterface"));
}

TEST_F(Accounting, WorksWithoutPanteoButHasNoHelpThen)
{
    QDir().mkpath(home.path("alone"));
    ASSERT_TRUE(QFile::link(BuildPath("plugins/Accounting.plugin"), home.path("alone/Accounting.plugin")));
    const QStringList alone{"--plugins", home.path("alone")};
    const QStringList declined{"--ppd", SourcePath("printers/other-maker.ppd")};
    for (const QStringList& setting : {alone, declined}) {
        options = setting;
        EXPECT_TRUE(drive(R"(
            expect Host 1 item Panteo absent
            choose QVQa 101 "Accounting Enabled"
            press Help
            ok
            press Help
            type QVQa 501 ada
            type QVQa 503 4711
            ok
            expect closed
        )")) << setting[0].toStdString();
        EXPECT_EQ(printedCodes(), (QStringList{"ada", "4711"}));
        EXPECT_FALSE(printed.contains(keys::VORNOptions));
    }
}

TEST_F(Accounting, ThePanelShowsWhatEachSystemNeeds)
{
    EXPECT_TRUE(drive(R"(
        pane Accounting
        expect QVQa 101 is None
        expect QVQa 103 is "No Accounting Message"
        expect QVQa 110 hidden
        expect QVQa 122 hidden
        expect QVQa 127 hidden
        ok
        expect closed
    )"));
    // The pane was opened and left as it was, yet these items must be in the ticket with their
    // starting values, the two codes as empty strings.
    for (const auto& [key, value] : Dictionary{{"On", 1},
                                               {"Prm", 1},
                                               {"CU", 1},
                                               {"CA", 1},
                                               {"AT", 1},
                                               {"EAD", 0},
                                               {"ZVI", 0},
                                               {"UID", ""},
                                               {"AID", ""}})
        EXPECT_EQ(printed["com.corvane.Act.vorn." + key], value) << key.toStdString();

    for (const int network : {kAccountingNetwork, kAccountingOtherNetwork}) {
        EXPECT_TRUE(drive(R"(
            pane Accounting
            expect QVQa 101 is "Accounting Enabled"
            expect QVQa 103 hidden
            expect QVQa 124 hidden
            expect QVQa 127 hidden
            expect QVQa 111 disabled
            expect QVQa 122 is ada
            expect QVQa 126 enabled
            ok
        )",
                          WithDefaults(network, "ada", "4711")));
        EXPECT_EQ(printed[keys::AccountingSystem], Value(network));
    }

    // Control 126 opens only with Group Account. The click on 110 takes 124 back to Default Group
    // Account and locks 122 and 124, and after the click on 127 the prompt must come up with 602
    // checked.
    EXPECT_TRUE(drive(R"(
        pane Accounting
        expect QVQa 126 disabled
        choose QVQa 124 "Group Account"
        expect QVQa 126 enabled
        click QVQa 110
        expect QVQa 120 unchecked
        expect QVQa 122 disabled
        expect QVQa 124 is "Default Group Account"
        expect QVQa 124 disabled
        expect QVQa 111 enabled
        click QVQa 127
        ok
        expect QVQa 602 checked
    )",
                      WithDefaults(kAccountingLedgero, "ada", "")));
}

TEST_F(Accounting, OnePressOfPrintAsksOnceOnEverySystemVersion)
{
    // Twelve runs: two versions, three routes through the panes and two ways to print. Going to
    // the Accounting pane twice must not bring up a second prompt, or the window would not be
    // closed after the one Return.
    for (const char* version : {"10.4", "10.6"}) {
        for (const QString panes : {"", "pane Accounting", "pane Accounting\npane Panteo\npane Accounting"}) {
            for (const QString print : {"ok", "key Return"}) {
                options = {"--system", version};
                EXPECT_TRUE(drive(panes + '\n' + print + R"(
                    expect QVQa 501 focused
                    keys ada
                    type QVQa 503 4711
                    key Return
                    expect closed
                )",
                                  Prompting(kAccountingNetwork)))
                    << version << ", " << panes.toStdString() << ", " << print.toStdString();
                EXPECT_EQ(printedCodes(), (QStringList{"ada", "4711"}));
            }
        }
    }
}

TEST_F(Accounting, EveryWayOutButOKStopsThePrint)
{
    QString prompt, alert;
    // Each round prints, fills in both codes and leaves without OK, then answers the alert. All
    // three rounds share one dialog, so a round also shows that the Print window still works after
    // the one before.
    for (const QString leave : {"cancel", "key Escape", "close"})
        prompt +=
            "ok\ntype QVQa 501 ada\ntype QVQa 503 4711\n" + leave + "\nexpect alert \"Cancel Alert\"\nok\n";
    for (const QString leave : {"click QVQa 603", "key Return", "key Escape", "close"})
        alert += "ok\nexpect QVQa 52 is \"Bad Default Codes Message\"\n" + leave + '\n';
    for (const char* version : {"10.4", "10.6"}) {
        options = {"--system", version};
        EXPECT_TRUE(drive(prompt + "expect window Print", Prompting(kAccountingNetwork))) << version;
        EXPECT_EQ(printed, Dictionary());
        EXPECT_TRUE(drive(alert + "expect window Print", WithDefaults(kAccountingNetwork, "ada", "")))
            << version;
        EXPECT_EQ(printed, Dictionary());
    }
}

TEST_F(Accounting, DefaultCodesAreCheckedAndKeptThoughThePaneIsNeverOpened)
{
    // For the Ledgero system, kDefaultGroupAccount needs a user but no account, while
    // kGeneralAccount without an account is stopped. The network systems need both codes, and
    // kAccountingNone prints even though the user is empty.
    const struct {
        int system;
        int type;
        QString user;
        QString account;
        bool prints;
    } cases[] = {
        {kAccountingNone, 1, "", "4711", true},
        {kAccountingNetwork, 1, "ada", "4711", true},
        {kAccountingNetwork, 1, "", "4711", false},
        {kAccountingOtherNetwork, 1, "ada", "", false},
        {kAccountingLedgero, kDefaultGroupAccount, "ada", "", true},
        {kAccountingLedgero, kDefaultGroupAccount, "", "4711", false},
        {kAccountingLedgero, kGeneralAccount, "ada", "", false},
        {kAccountingLedgero, kGroupAccount, "ada", "4711", true},
    };
    for (const auto& [system, type, user, account, prints] : cases) {
        const Dictionary settings = WithDefaults(system, user, account, type);
        SCOPED_TRACE(Describe(settings).toStdString());
        EXPECT_TRUE(drive(prints ? "ok\nexpect closed" : "ok\nexpect QVQa 52 enabled", settings));
        // A print that is stopped must leave none of the settings behind, so each key then reads
        // as an absent value.
        for (const auto& [key, value] : settings)
            EXPECT_EQ(printed[key], prints ? value : Value());
    }
}

TEST_F(Accounting, TheNetworkPromptNeedsBothCodesAndCutsThemBetweenCharacters)
{
    // The euro sign takes 3 bytes in UTF-8, so 30 of them make 90 bytes. The prompt keeps 64 / 3 =
    // 21 signs, 63 bytes, and the panel 79 / 3 = 26 signs, 78 bytes; one more sign would pass 64
    // or 79 and must not be cut in half.
    const QString euros(30, u'€');
    EXPECT_TRUE(drive(Format(R"(
        ok
        expect QVQa 1 disabled
        paste QVQa 501 %@
        expect QVQa 1 disabled
        key Return
        paste QVQa 503 4711
        expect QVQa 1 enabled
        type QVQa 503 ""
        expect QVQa 1 disabled
        type QVQa 503 42
        ok
    )",
                             euros),
                      Prompting(kAccountingOtherNetwork)));
    EXPECT_EQ(printedCodes(), (QStringList{euros.left(64 / 3), "42"}));

    EXPECT_TRUE(drive("pane Accounting\npaste QVQa 122 " + euros + "\nok",
                      WithDefaults(kAccountingNetwork, "", "42")));
    EXPECT_EQ(printedCodes(), (QStringList{euros.left(79 / 3), "42"}));
}

TEST_F(Accounting, TheLedgeroPromptAsksForTheAccountTypeAndKeepsTwelveBytes)
{
    // The letters a to k take 11 bytes and é takes 2, which makes 13, so é is dropped whole and 11
    // bytes remain. The 14 digits are cut to 12.
    EXPECT_TRUE(drive(R"(
        ok
        expect QVQa 503 disabled
        expect QVQa 1 disabled
        paste QVQa 501 "abcdefghijké"
        expect QVQa 1 enabled
        choose QVQa 505 "General Account"
        expect QVQa 1 disabled
        type QVQa 503 12345678901234
        ok
    )",
                      Prompting(kAccountingLedgero)));
    EXPECT_EQ(printedCodes(), (QStringList{"abcdefghijk", "123456789012"}));
    EXPECT_EQ(printed[keys::AccountingAccountType], Value(kGeneralAccount));
}

TEST_F(Accounting, TheAuxiliaryInterfaceLetsTheCodesBeEnteredAtTheDevice)
{
    // The user ada is typed before control 600 is clicked again, so the empty codes below show
    // that typed text is not sent once the codes are to be entered at the device.
    EXPECT_TRUE(drive(R"(
        ok
        expect QVQa 601 disabled
        expect QVQa 1 disabled
        click QVQa 600
        expect QVQa 602 unchecked
        expect QVQa 601 enabled
        expect QVQa 501 disabled
        expect QVQa 505 disabled
        click QVQa 602
        expect QVQa 1 disabled
        type QVQa 501 ada
        click QVQa 600
        ok
    )",
                      Prompting(kAccountingLedgero, 1)));
    EXPECT_EQ(printed[keys::AccountingSystem], Value(kAccountingNone));
    EXPECT_EQ(printed[keys::AccountingEnterAtDevice], Value(1));
    EXPECT_EQ(printedCodes(), (QStringList{"", ""}));
}

TEST_F(Accounting, AfterAFailedPrintThePanelShowsThatNoCodesWillBeSent)
{
    // A name of 300 characters is longer than the 255 bytes that common file systems allow, so the
    // print must fail after the prompt was answered.
    const QString impossibleName(300, u'x');
    options = {"--output", home.path(impossibleName)};
    EXPECT_TRUE(drive(R"(
        pane Accounting
        ok
        click QVQa 600
        ok
        expect alert "could not be printed"
        ok
        expect QVQa 101 is None
    )",
                      Prompting(kAccountingLedgero, 1)));
}

TEST_F(Accounting, TheAuxiliaryInterfaceOfANetworkSystemPromptsWithTheDefaults)
{
    EXPECT_TRUE(drive("ok\nok\nexpect closed", Prompting(kAccountingNetwork, 1)));

    Dictionary settings = WithDefaults(kAccountingNetwork, "ada", "4711");
    settings.set(keys::AccountingAuxiliaryInterface, 1);
    // The stored wish to enter the codes at the device must not win: the prompt starts from the
    // stored codes, only the account is retyped, and both codes are sent.
    settings.set(keys::AccountingEnterAtDevice, 1);
    EXPECT_TRUE(drive("ok\ntype QVQa 503 42\nok", settings));
    EXPECT_EQ(printed[keys::AccountingSystem], Value(kAccountingNetwork));
    EXPECT_EQ(printedCodes(), (QStringList{"ada", "42"}));
}

TEST_F(Accounting, TheCodesReachTheExportAndNoLogLine)
{
    // The ampersand checks the escaping in the XML. After the export the same file is chosen again
    // through control 651, then the user is asked for at print time, so the printed user is the
    // one typed last while the account is still the stored one.
    EXPECT_TRUE(drive(R"(
        pane Accounting
        choose QVQa 101 "Accounting Enabled"
        click QVQa 120
        type QVQa 122 secret-user
        type QVQa 126 secret&account
        pane Panteo
        panel Advanced
        click KPDE 652
        file $HOME/job.xml
        expect file $HOME/job.xml shows ">secret-user</job-accounting-user-id>"
        expect file $HOME/job.xml shows ">secret&amp;account</job-account-id>"
        click KPDE 651
        file $HOME/job.xml
        pane Accounting
        click QVQa 110
        ok
        type QVQa 501 secret-guest
        ok
    )"));
    EXPECT_EQ(printedCodes(), (QStringList{"secret-guest", "secret&account"}));
    // The first pattern matches the masked line from the ticket writer, which proves that
    // accounting was logged at all; without it an empty log would pass.
    EXPECT_THAT(log.toStdString(), testing::AllOf(HasSubstr("user id ****"), Not(HasSubstr("secret"))));
}

TEST(AccountingContextTest, APromptModeSwitchesPromptingAndBothMasks)
{
    AccountingContext context;
    // All three flags are compared with the one expected value, so a mode that switches just one
    // or two of them fails.
    for (const auto& [mode, on] :
         {std::pair(kPromptNever, false), {0, false}, {kPromptForFax, true}, {6, true}}) {
        context.setPromptMode(mode);
        EXPECT_THAT((std::array{context.promptForEveryJob, context.maskUserID, context.maskAccountID}),
                    testing::Each(on))
            << mode;
    }
}

} // namespace
} // namespace corvane
