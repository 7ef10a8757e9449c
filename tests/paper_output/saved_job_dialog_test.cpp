/*
 * Plays scripted sessions in the saved job dialog and checks the settings afterwards, the file of
 * remembered names and the rules for passcodes. The dialog edits the fixture's settings in place,
 * so successive sessions in a test build on each other. The passcode tests use the same dialog
 * code with a substitute bundle whose window has the extra controls.
 */
#include "paper_output/saved_job_dialog.h"

#include "drive/screen.h"
#include "support/plugin_fixture.h"

#include <QDialog>
#include <QRegularExpression>

namespace corvane {
namespace {

class SavedJob : public PlugInTest {
protected:
    testing::AssertionResult edit(const QString& scenario)
    {
        // The added step makes each scenario fail if the dialog is still open at its end.
        return play(scenario + "\nexpect closed", [this] { RunModalSavedJobDialog(bundle, settings); });
    }

    SavedJobSettings settings{
        .saveDisposition = 1, .savedJobName = "Report", .jobFormat = kPrinterDefaultValue};
};

TEST_F(SavedJob, OnlyOKKeepsTheSettingsAndRemembersTheName)
{
    const SavedJobSettings before = settings;
    EXPECT_TRUE(edit("choose KPDE 2000 SavePrint\ntype KPDE 2002 Draft\ncancel"));
    EXPECT_TRUE(settings == before);

    // An empty name disables control 1. Of the long name, the punctuation and the Ω are dropped
    // while the space and é stay, which leaves "Q3 é". SavePrint is stored as 2 and FastReprintDRI
    // as 5.
    EXPECT_TRUE(edit(R"(
        expect KPDE 2002 is UseJobName
        choose KPDE 2000 SavePrint
        type KPDE 2002 ""
        expect KPDE 1 disabled
        type KPDE 2002 'Q3/"*:;<>?\|Ω é'
        choose KPDE 2004 FastReprintDRI
        ok
    )"));
    EXPECT_TRUE(settings == (SavedJobSettings{2, false, "Q3 é", 5})) << qPrintable(settings.savedJobName);

    // Draft was typed in the cancelled session, so it must not be in the history. Going back to
    // the job's name sets the flag but keeps "Q3 é" as the saved name.
    EXPECT_TRUE(edit(R"(
        expect KPDE 2002 is "Q3 é"
        expect file $HOME/config/com.corvane.print.inputhistory.plist shows Q3
        expect file $HOME/config/com.corvane.print.inputhistory.plist lacks Draft
        type KPDE 2002 ""
        choose KPDE 2002 UseJobName
        ok
    )"));
    EXPECT_TRUE(settings == (SavedJobSettings{2, true, "Q3 é", 5}));
}

TEST_F(SavedJob, AFormatThatOnlyATicketCanNameIsKept)
{
    // The menu has no entry for this format and shows a placeholder. OK must leave the value alone
    // instead of storing a format from the list.
    settings.jobFormat = kJobFormatPDF;
    EXPECT_TRUE(edit("expect KPDE 2004 is 'Unlisted Setting'\nok"));
    EXPECT_EQ(settings.jobFormat, kJobFormatPDF);
}

/// The plug-in's texts, with a window that has the passcode controls.
class SavedJobPasscode : public SavedJob {
protected:
    SavedJobPasscode()
    {
        // A file that can't be opened yields empty contents, not an error, so a wrong path shows
        // up later as missing texts or controls.
        const auto contents = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        home.write("Test.plugin/Contents/Info.plist", contents(bundle.path() + "/Contents/Info.plist"));
        home.write("Test.plugin/Contents/Resources/Localizable.strings",
                   contents(bundle.resourcePath("Localizable.strings")));
        home.write("Test.plugin/Contents/Resources/SavedJob.nib/withFormat.ui",
                   contents(SourcePath("tests/paper_output/passcode_form.ui")));
        // The copy must be complete before it is opened. From here on edit() passes this bundle to
        // the dialog.
        bundle = Bundle::open(home.path("Test.plugin"));
    }
};

TEST_F(SavedJobPasscode, TheConfirmationWaitsForTheBoxAndFourCharacters)
{
    // Clicking the box moves the focus to the field, where the keys then land. Three characters
    // are too few and the fourth enables the confirmation. Clearing and checking the box again
    // enables it at once, so the typed passcode was kept.
    EXPECT_TRUE(edit(R"(
        expect KPDE 2007 disabled
        click KPDE 2005
        expect KPDE 2007 focused
        keys 123
        expect KPDE 2010 disabled
        keys 4
        expect KPDE 2010 enabled
        click KPDE 2005
        expect KPDE 2007 disabled
        expect KPDE 2010 disabled
        click KPDE 2005
        expect KPDE 2010 enabled
        ok
    )"));
}

TEST_F(SavedJobPasscode, AMissingOneIsMadeUpAnewEachTime)
{
    EXPECT_TRUE(edit("ok")) << "none is wanted";

    // All within a second, so a generator seeded from the clock would repeat itself.
    QSet<QString> passcodes;
    // Runs while the alert is open and picks the four digits out of its text. If the text doesn't
    // match, captured(1) is empty, and the check for "" after the loop reports it.
    hooks["note"] = [&] {
        static const QRegularExpression given(R"(4 to 10 digits.* given ([1-9]\d{3})\.)");
        passcodes += given.match(ShownText(*FrontWindow())).captured(1);
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(edit("click KPDE 2005\nok\nexpect alert 'Passcode Required Header'\ncall note\nok"));
    EXPECT_FALSE(passcodes.contains(""));
    // The set keeps distinct values, so a size above 1 means that at least two of the four
    // sessions got different passcodes.
    EXPECT_GT(passcodes.size(), 1);
}

} // namespace
} // namespace corvane
