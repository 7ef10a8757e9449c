/*
 * Runs the plug-in's shell in a bundle whose shared object has panels that record their calls, and
 * compares the record with the order expected. A fixture assembles that bundle in the test's own
 * folder, loads it, and then opens, steers and closes it through a window with events or through a
 * whole print dialog. The recording is shared between the test and the loaded object: a test sets
 * its fields to steer the panels and empties its list of calls between steps. Loading,
 * initialize() and open() have to come in that order, and dropping the plug-in ends it.
 */
#include "common/keys.h"
#include "common/sample_window.h"
#include "host/print_dialog.h"
#include "platform/files.h"
#include "platform/property_list.h"
#include "platform/system.h"
#include "shell/pde_sync.h"
#include "shell/recording_panels.h"
#include "support/plugin_fixture.h"

#include <QFile>

#include <filesystem>

namespace corvane {
namespace {

constexpr ControlID kPanelPopup{"Kshl", 16};
constexpr ControlID kPreviousButton{"Kshl", 1966};
constexpr ControlID kNextButton{"Kshl", 1967};

/// Each test has a bundle of its own, and so a shell whose globals are fresh.
class PanteoTest : public PlugInTest {
protected:
    // The system version holds for the whole process, so a test that changes it would otherwise
    // affect those that follow.
    ~PanteoTest() override { SetSystemVersion(usualSystem_); }

    void start()
    {
        // The old shell has to end before the next one starts on the same window. At the end the
        // record is emptied, so that a test sees only what follows.
        plugIn.reset();
        plugIn = PlugIn::load(bundlePath);
        ASSERT_EQ(initialize(), noErr);
        ASSERT_EQ(plugIn->open(), noErr);
        takeCalls();
    }

    OSStatus initialize()
    {
        return plugIn->initialize(Control::createUserPane(window, {0, 0, 600, 500}), session);
    }

    QString takeCalls() { return std::exchange(recording.calls, {}).join(' '); }

    void choose(int panel)
    {
        window[kPanelPopup].setValue(panel);
        SendHit(window[kPanelPopup]);
    }

    /// The pop-up's title and the index of every pane that is in use.
    QString shown() const
    {
        QString text = window[kPanelPopup].text();
        // Ends at the first index without a pane, so the panes must be numbered from 1 without a
        // gap. F3 means title F with pane 3 alone in use; a second active pane would add its
        // digit.
        for (int index = 1; const Control pane = window[{"KSgb", index}]; ++index) {
            if (pane.isVisible() || pane.isEnabled() || pane.isActive())
                text += QString::number(index);
        }
        return text;
    }

    QString resource(const QString& name) const { return bundlePath + "/Contents/Resources/" + name; }

    testing::AssertionResult playOnDialog(const QString& scenario)
    {
        return play(scenario, [this] { PrintDialog(session, home.path("plugins"), home.path("out")).run(); });
    }

    Dictionary printed() const
    {
        return ReadPropertyList(home.path("out"), read_limits::kSettings).dictionary().value_or(Dictionary());
    }

    const QString bundlePath = assembleBundle();
    Recording& recording = *Bundle::open(bundlePath).function<Recording*()>("GetRecording")();
    NibWindow window{SampleBundle(), "Sample", "Sample"};
    // Declared after window and so destroyed before it, while the controls it works on still
    // exist.
    std::unique_ptr<PlugIn> plugIn;

private:
    QString assembleBundle() const
    {
        const QString path = "plugins/Panteo.plugin";
        for (const QString file :
             {"Info.plist", "Resources/Localizable.strings", "Resources/Panteo.nib/Window.ui",
              "Resources/help/index.htm", "Resources/Pictures/ButtonGraphic_MacUp.png",
              "Resources/Pictures/ButtonGraphic_MacDown.png"})
            home.write(path + "/Contents/" + file,
                       ReadFile(bundle.path() + "/Contents/" + file, read_limits::kResource).value());
        // Comes after the writes, as QFile::copy() does not make the folder.
        QFile::copy(RECORDING_PANTEO, home.path(path + "/Contents/Panteo.so"));
        return home.path(path);
    }

    const SystemVersion usualSystem_ = GetSystemVersion();
};

TEST_F(PanteoTest, RelaysEveryCallToThePanelsThatLoadInTheirOrder)
{
    // Set before loading, since the panels' prologs run then. C fails and E has no table, so A, D
    // and F remain, and choosing 3 gives F.
    recording.failingPanel = 'C';
    recording.panelWithoutTable = 'E';
    plugIn = PlugIn::load(bundlePath);
    EXPECT_EQ(takeCalls(), "A.prolog D.prolog F.prolog");
    EXPECT_EQ(recording.currentSession(), nullptr);

    EXPECT_EQ(initialize(), noErr);
    EXPECT_EQ(takeCalls(), "A.initialize D.initialize F.initialize A.read D.read F.read");
    EXPECT_EQ(recording.currentSession(), &session);
    EXPECT_EQ(window.defaultButton().property<Bundle>({"KPDE", "MBND"}).value_or(Bundle()).path(),
              bundlePath);

    EXPECT_EQ(plugIn->open(), noErr);
    EXPECT_EQ(takeCalls(), "A.open D.open F.open A.read D.read F.read");
    // 540 by 491 in a pane of 600 by 500 leaves 30 on each side, 5 above and 4 below.
    EXPECT_EQ((window[{"Kshl", 10}].frame()), QRect(30, 5, 540, 491));
    EXPECT_EQ(shown(), "A1");
    choose(3);
    EXPECT_EQ(shown(), "F3");

    takeCalls();
    EXPECT_EQ(plugIn->close(), noErr);
    plugIn.reset();
    EXPECT_EQ(takeCalls(), "A.close D.close F.close A.terminate D.terminate F.terminate");
    EXPECT_EQ(recording.currentSession(), nullptr);
}

TEST_F(PanteoTest, ThePanelThatIsLeftWritesAndAllOthersReload)
{
    start();
    choose(2);
    takeCalls();
    // With all five loaded the order is A, C, D, E, F, so 2 is C and 4 is E. C has just written
    // and is the only one not to reload.
    choose(4);
    EXPECT_EQ(takeCalls(), "C.write A.read D.read E.read F.read");
    EXPECT_EQ(shown(), "E4");
    choose(4);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(PanteoTest, ButtonsAndCommandsStepOnceAndWrapAroundOnEverySystem)
{
    for (const SystemVersion system : {SystemVersion{10, 4, 11}, {10, 5}}) {
        SetSystemVersion(system);
        start();
        // A is the first of five, so one step back wraps to F and one forward returns to A.
        SendHit(window[kPreviousButton]);
        EXPECT_EQ(shown(), "F5");
        SendHit(window[kNextButton]);
        EXPECT_EQ(shown(), "A1");
        Send(window, CommandEvent{"KFup"});
        EXPECT_EQ(shown(), "C2");
        Send(window, CommandEvent{"KFdn"});
        EXPECT_EQ(shown(), "A1");

        // Once closed, the shell hears the window only from 10.5 on, but the dialog's buttons always.
        plugIn->close();
        Send(window, CommandEvent{"KFup"});
        EXPECT_EQ(shown(), system.minorVersion == 4 ? "A1" : "C2");
        Send(window.cancelButton(), CommandEvent{"KFup"});
        EXPECT_EQ(shown(), system.minorVersion == 4 ? "C2" : "D3");
    }
}

TEST_F(PanteoTest, ThePanelShownSyncsLastAndOnlyWritingAddsTheShellsItems)
{
    auto* sync = Bundle::open(bundlePath).function<decltype(PDESync)>("PDESync");
    start();
    choose(3);
    takeCalls();
    // Without a session argument the current one is used. True reads and false writes; D, the
    // third panel, is shown and so comes last both ways.
    EXPECT_EQ(sync(nullptr, true), noErr);
    EXPECT_EQ(takeCalls(), "A.read C.read E.read F.read D.read");
    EXPECT_FALSE(ticket().contains(keys::VORNOptions));
    EXPECT_EQ(sync(nullptr, false), noErr);
    EXPECT_EQ(takeCalls(), "A.write C.write E.write F.write D.write");
    EXPECT_TRUE(ticket().contains(keys::VORNOptions));

    // The tickets are emptied here and must still be empty at the end, after a sync through the
    // plug-in and one that is refused for want of a shell.
    session.tickets.clear();
    EXPECT_EQ(plugIn->sync(session, false), noErr);
    EXPECT_EQ(takeCalls(), "A.write C.write E.write F.write D.write");
    plugIn.reset();
    EXPECT_EQ(sync(&session, false), kInvalidParameterErr);
    EXPECT_TRUE(session.tickets.isEmpty());
}

TEST_F(PanteoTest, ALaterOpenKeepsThePanelButASecondSessionStartsOnTheFirst)
{
    start();
    choose(4);
    plugIn->close();
    takeCalls();
    plugIn->open();
    // Restoring the choice of E makes E write and the others read. The count of five below shows
    // that the menu has not been filled twice.
    EXPECT_EQ(takeCalls(), "A.open C.open D.open E.open F.open E.write A.read C.read D.read F.read");
    EXPECT_EQ(shown(), "E4");
    EXPECT_EQ(window[kPanelPopup].menu().count(), 5);

    start();
    EXPECT_EQ(shown(), "A1");
    SendHit(window[kNextButton]);
    EXPECT_EQ(shown(), "C2");
}

TEST_F(PanteoTest, AsksANetworkPrinterForItsPapersWhileItIsOpen)
{
    for (const auto& [uri, asks] : {std::pair("ipp://127.0.0.1:1/", true), {"PaP://zone/printer", false}}) {
        session.currentPrinter.deviceURI = uri;
        start();
        EXPECT_EQ(recording.queryState != QueryState::Idle, asks);
        plugIn->close();
        EXPECT_EQ(recording.queryState, QueryState::Idle);
    }
    plugIn->open();
    // Only a query that brought papers changes the list, and always in place.
    const void* list = recording.printerList();
    // Each row is a query's end, the number of papers it brought and the number listed afterwards.
    // The third brings three but failed and the fourth succeeded with none to give, so both leave
    // the two from the second row.
    const std::tuple<QueryState, std::optional<int>, int> events[] = {
        {QueryState::Failed, 2, 0},          {QueryState::Done, 2, 2}, {QueryState::Failed, 3, 2},
        {QueryState::Done, std::nullopt, 2}, {QueryState::Done, 1, 1},
    };
    for (const auto& [state, papers, listed] : events) {
        recording.queryState = state;
        recording.printerPapers = papers ? std::optional(std::vector<Stock>(*papers)) : std::nullopt;
        EXPECT_EQ(Send(window, CustomEvent{kQueryEndedEvent}), noErr);
        EXPECT_EQ(recording.countListedPapers(), listed);
        EXPECT_EQ(recording.printerList(), list);
    }
}

TEST_F(PanteoTest, WorksInThePrintDialog)
{
    // Without this picture the Previous button is hidden, while Next still works and leads from C
    // to D.
    QFile::remove(resource("Pictures/ButtonGraphic_MacUp.png"));
    EXPECT_TRUE(playOnDialog(R"(
        expect Kshl 1966 hidden
        panel C
        click Kshl 1967
        expect Kshl 16 is D
        press Help
        expect window "Panteo Help"
        press Close
        ok
        expect closed)"));
    EXPECT_EQ(printed()[kLastWriterKey], "D");
    EXPECT_EQ(printed()[keys::ClientUserName], ConsoleUserName().value());
}

TEST_F(PanteoTest, DeclinesAnotherMakersPrinterAndTheDialogStillPrints)
{
    QByteArray lowerCase = ReadFile(session.currentPrinter.ppdPath, read_limits::kPPD).value();
    // Only the case of the maker's name differs, which is already enough for a refusal.
    lowerCase.replace("*Manufacturer: \"Corvane\"", "*Manufacturer: \"corvane\"");
    for (const QString& ppd : {BuildPath("printers/other-maker.ppd"), home.write("lower.ppd", lowerCase),
                               home.write("broken.ppd", "*ModelName: \"Corvane\"\n")}) {
        useOptions({"--ppd", ppd, "--job-name", ppd});
        testing::internal::CaptureStderr();
        EXPECT_TRUE(playOnDialog("expect text 'no further options' \n expect Host 1 disabled \n ok"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Initialize()::GetTicketFromSession() failed.\n");
        EXPECT_FALSE(takeCalls().contains("initialize"));
        EXPECT_EQ(printed(), ticket().items());
    }
    useOptions({});
    EXPECT_TRUE(playOnDialog("expect Kshl 16 is A"));
}

TEST_F(PanteoTest, SaysWhetherTheNibOrItsWindowIsMissing)
{
    const std::pair<QString, std::string> cases[] = {
        {"Panteo.nib/Window.ui", "Initialize()::CreateWindowFromNib() failed.\n"},
        {"Panteo.nib", "Initialize()::CreateNibReferenceWithCFBundle() failed.\n"}};
    for (const auto& [missing, message] : cases) {
        // The order of the cases matters: remove() deletes a folder only when it is empty, so the
        // window's file has to go before the nib.
        std::filesystem::remove(resource(missing).toStdString());
        plugIn = PlugIn::load(bundlePath);
        testing::internal::CaptureStderr();
        EXPECT_EQ(initialize(), kNoContextErr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
        plugIn.reset();
    }
}

} // namespace
} // namespace corvane
