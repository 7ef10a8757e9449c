/*
 * Runs dialogs the way a user meets them and checks what they show and return. Most tests hand
 * play() a script of keys, presses and expectations, with an action that opens a dialog; the
 * script runs while that action still waits for the dialog to end. The fixture supplies what the
 * dialogs read: a bundle, a print session with tickets, a temporary home and named hooks that a
 * script can call.
 */
#include "common/about_dialog.h"
#include "common/custom_value_dialog.h"
#include "common/display_help.h"
#include "common/sample_window.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/property_list.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

using DialogsTest = PlugInTest;

TEST_F(DialogsTest, CancelMakesWayForAWideOKButton)
{
    const NibWindow plain(SampleBundle(), "Sample", "Sample");
    const ModalDialog dialog(SampleBundle(), "Sample", "Sample");
    // OK grows leftwards: its right edge stays, and Cancel moves left by the same growth, so the
    // gap between the two is kept.
    const int growth = dialog.defaultButton().frame().width() - plain.defaultButton().frame().width();
    EXPECT_GT(growth, 0);
    EXPECT_EQ(dialog.defaultButton().frame().right(), plain.defaultButton().frame().right());
    EXPECT_EQ(dialog.cancelButton().frame(), plain.cancelButton().frame().translated(-growth, 0));
}

TEST_F(DialogsTest, ADialogStaysOpenUntilItsInputIsAccepted)
{
    ModalDialog dialog(SampleBundle(), "Sample", "Sample");
    // The first ok is refused because the field does not hold "good" yet; were it accepted, the
    // dialog would be gone before the script could type.
    dialog.validateWith([&] { return dialog[{"Test", 1}].text() == "good"; });
    EXPECT_TRUE(play(R"(
        ok
        type Test 1 good
        ok
        expect closed)",
                     [&] { EXPECT_EQ(dialog.run(), DialogResult::Ok); }));
}

TEST_F(DialogsTest, NothingIsShownOfABundleWithoutTheResources)
{
    QString value = "kept";
    EXPECT_EQ(RunModalCustomValueDialog(SampleBundle(), 0, 5, value), DialogResult::Unavailable);
    EXPECT_EQ(value, "kept");
    EXPECT_EQ(DisplayHelp(SampleBundle()), paramErr);
    // No script is playing here, so the call has to return by itself without waiting for a user.
    RunModalAboutDialog(SampleBundle());
}

TEST_F(DialogsTest, HelpIsFoundByItsAnchorAlone)
{
    home.write("Contents/Info.plist", PropertyListXML(Dictionary{{"CFBundleHelpBookName", "Book"},
                                                                 {"CFBundleHelpBookFolder", "help"}}));
    home.write("Contents/Resources/help/staples.htm", R"(<a name="corner"></a>In the corner)");
    const Bundle withBook = Bundle::open(home.path());
    RegisterHelpBook(withBook);
    hooks["help"] = [&] { DisplayHelp(withBook, {}, "corner"); };
    EXPECT_TRUE(play("call help\nexpect text 'In the corner'", [&] { RunModalAboutDialog(bundle); }));
}

TEST_F(DialogsTest, ACustomValueIsLimitedAndChangesOnlyOnOK)
{
    QString value = "old";
    // The limit is 5 characters. "other" fits, but Escape drops it and value stays "old"; of
    // "Crimson" the first five letters replace the old text, and Return keeps them.
    const auto show = [&] { RunModalCustomValueDialog(bundle, 1, 5, value); };
    EXPECT_TRUE(play(R"(
        expect KPDE 123456 is old
        keys other
        press Help
        expect text "when the field is full"
        close
        key Escape)",
                     show));
    EXPECT_EQ(value, "old");

    EXPECT_TRUE(play("keys Crimson\nkey Return", show));
    EXPECT_EQ(value, "Crims");
}

TEST_F(DialogsTest, AboutShowsTheModelAndVersionUntilItIsClosed)
{
    // A leading "Corvane " is dropped from the model, the same word further in is kept, and a
    // number in place of a string shows as empty text.
    const std::tuple<Value, const char*, const char*> cases[] = {
        {"Corvane CL M40", "CL M40", "press Close"},
        {"The Corvane Press", "The Corvane Press", "key Escape"},
        {5, "", "key Return"},
    };
    const QString version = *bundle.info()["CFBundleShortVersionString"].string();
    for (const auto& [makeAndModel, shown, closing] : cases) {
        session.tickets[kPrinterInfoTicket] = Ticket({{keys::PMMakeAndModelName, makeAndModel}});
        const QString scenario = Format(R"(
            expect Kshl 501 is "%@"
            expect Kshl 502 shows "Driver Version %@ ("
            command Khlp
            expect window About
            %@
            expect closed)",
                                        shown, version, closing);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(play(scenario, [&] { RunModalAboutDialog(bundle); }));
        const std::string said = testing::internal::GetCapturedStderr();
        // The message must appear exactly when the ticket's value is no string: for 5, and for
        // neither of the names.
        EXPECT_EQ(
            said.find("ERROR: Could not find kPMMakeAndModelNameKey in PMTicket\t. File:About\t Line:") !=
                std::string::npos,
            !makeAndModel.string())
            << said;
    }
}

TEST_F(DialogsTest, AboutWithoutAVersionKeepsTheTextOfTheNib)
{
    // This Info.plist lacks CFBundleShortVersionString; the nib and strings are copied so that the
    // dialog can still open.
    home.write("Contents/Info.plist", PropertyListXML(Dictionary{{"CFBundleVersion", "1"}}));
    for (const QString file : {"Resources/NewAboutPanel.nib/About.ui", "Resources/Localizable.strings"})
        home.write("Contents/" + file,
                   ReadFile(bundle.path() + "/Contents/" + file, read_limits::kResource).value());
    const Bundle unversioned = Bundle::open(home.path());
    EXPECT_TRUE(play("expect Kshl 502 lacks Version\npress Close\nexpect closed",
                     [&] { RunModalAboutDialog(unversioned); }));
}

} // namespace
} // namespace corvane
