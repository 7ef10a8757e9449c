/*
 * Checks how a printer description (PPD) is opened, read and turned into ticket values, media
 * limits and installed features. Most tests build the text of a small PPD, and open() writes it,
 * makes it the session's printer and returns the parsed file. The current PPD, the installable
 * options and the system version outlive a test, so the fixture's destructor resets them. A
 * pointer from open() is good until the current PPD is closed, which the next open() does first.
 */
#include "common/ppd.h"

#include "common/about_dialog.h"
#include "common/installed_options.h"
#include "common/pde.h"
#include "common/sample_window.h"
#include "common/setting_maps.h"
#include "common/utilities.h"
#include "platform/files.h"
#include "platform/property_list.h"
#include "platform/system.h"

namespace corvane {
namespace {

using testing::ElementsAre;

// Option("Duplex", "None", {"None"}) yields the lines *OpenUI *Duplex: PickOne, *DefaultDuplex:
// None, *Duplex None: "" and *CloseUI: *Duplex. A choice may carry its display text after a slash,
// as in "Auto/Any Tray".
QByteArray Option(const QByteArray& keyword, const QByteArray& defaultChoice, const QByteArrayList& choices)
{
    QByteArray text = "*OpenUI *" + keyword + ": PickOne\n*Default" + keyword + ": " + defaultChoice + "\n";
    for (const QByteArray& choice : choices)
        text += "*" + keyword + " " + choice + ": \"\"\n";
    return text + "*CloseUI: *" + keyword + "\n";
}

QByteArray Finisher(const QByteArray& installed)
{
    return "*OpenGroup: InstallableOptions\n" + Option("Option1", installed, {"None", "YFA", "HCSM40"}) +
           "*CloseGroup: InstallableOptions\n";
}

class PPDTest : public SampleWindowTest {
protected:
    // The session is a member and exists before this body runs; the destructor ends the PDE before
    // the members go, so the pointer stays valid in between.
    PPDTest() { CorvanePDEInitialize(&session); }

    ~PPDTest() override
    {
        UnloadInstallableOptions();
        PPDCloseCurrent();
        CorvanePDETerminate();
        SetSystemVersion(currentVersion);
    }

    // PPDGetCurrent() keeps a file that opened well, so without the close it would go on returning
    // the previous one despite the new path.
    ppd_file_t* open(const QByteArray& body)
    {
        PPDCloseCurrent();
        session.currentPrinter.ppdPath = home.write("printer.ppd", "*PPD-Adobe: \"4.3\"\n" + body);
        return PPDGetCurrent();
    }

    std::vector<int> offered(ppd_file_t* ppd, const QString& keyword, Constraints constraints)
    {
        // The returned count sets the vector's length; the loop then replaces its zeros with the
        // values of the menu items, counted from 1.
        std::vector<int> values(PPDPopulatePopupWithChoices(popup, ppd, keyword, constraints));
        int item = 0;
        for (int& value : values)
            value = popup.menu().item(++item).value;
        return values;
    }

    /// Makes a bundle of the counting localizer.
    void writeLocalizer(const QString& folder) const
    {
        home.write(folder + "/Contents/Info.plist",
                   PropertyListXML(Dictionary{{"CFBundleExecutable", "code"}}));
        home.write(folder + "/Contents/code", *ReadFile(COUNTING_LOCALIZER, read_limits::kResource));
    }

    Bundle openPanteo() const
    {
        home.write("Panteo/Contents/Info.plist",
                   PropertyListXML(Dictionary{{"CFBundleIdentifier", kPanteoBundleIdentifier}}));
        return Bundle::open(home.path("Panteo"));
    }

    PrintSession session;
    SystemVersion currentVersion = GetSystemVersion();
};

TEST_F(PPDTest, AFailedOpenIsTriedAgainAndAGoodOneIsKept)
{
    EXPECT_EQ(PPDGetCurrent(), nullptr);
    // With no PPD there are fallback limits, in the order least width, least height, greatest
    // width, greatest height. An open PPD without usable limits gives none instead, as the next
    // test shows.
    EXPECT_EQ(GetMediaLimits(), MediaLimits(432, 432, 864, 864));
    EXPECT_EQ(PPDCopyDefaultChoice(nullptr, ppd_keywords::Duplex), std::nullopt);
    EXPECT_THAT(offered(nullptr, ppd_keywords::Duplex, Constraints::Honor), testing::IsEmpty());

    session.currentPrinter.ppdPath =
        home.write("late.ppd", "*PPD-Adobe: \"4.3\"\n"
                               "*CustomPageSize True: \"\"\n"
                               "*ParamCustomPageSize Width: 1 points 100 300\n"
                               "*ParamCustomPageSize Height: 2 points 200 400\n");
    ASSERT_NE(PPDGetCurrent(), nullptr);
    // With the file gone, the limits below have to come from the copy in memory.
    QFile::remove(session.currentPrinter.ppdPath);
    EXPECT_EQ(GetMediaLimits(), MediaLimits(100, 200, 300, 400));
}

TEST_F(PPDTest, ACustomSizeNeedsLimitsThatASheetCanHave)
{
    const QByteArray offered = "*CustomPageSize True: \"\"\n";
    const auto limits = [](const QByteArray& width, const QByteArray& length) {
        return "*ParamCustomPageSize Width: 1 points " + width + "\n*ParamCustomPageSize Height: 2 points " +
               length + "\n";
    };
    // Limits count when the file both offers custom sizes and gives them, when they are finite and
    // lie from 3 to 14400 points, and when no maximum is below its minimum. So 2.9 and 14401 fail
    // while 3 and 14400 pass, and 432 to 432 passes as a range of one size.
    const std::pair<QByteArray, std::optional<MediaLimits>> cases[] = {
        {"", std::nullopt},
        {offered, std::nullopt},
        {limits("288 936", "432 1382"), std::nullopt},
        {offered + limits("288 1e300", "432 1382"), std::nullopt},
        {offered + limits("288 936", "NaN 1382"), std::nullopt},
        {offered + limits("288 1e9", "432 1e9"), std::nullopt},
        {offered + limits("936 288", "432 1382"), std::nullopt},
        {offered + limits("288 936", "1382 432"), std::nullopt},
        {offered + limits("2.9 936", "432 1382"), std::nullopt},
        {offered + limits("288 936", "432 14401"), std::nullopt},
        {offered + limits("3 14400", "432 432"), MediaLimits(3, 432, 14400, 432)},
        {offered + limits("288 936", "432 1382"), MediaLimits(288, 432, 936, 1382)},
    };
    for (const auto& [body, expected] : cases) {
        ppd_file_t* ppd = open(body);
        ASSERT_NE(ppd, nullptr) << body.constData();
        EXPECT_EQ(GetMediaLimits(), expected) << body.constData();
    }

    // The reader turns a written NaN into 0, but a number that it has not read can be anything.
    for (const float odd :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        const ppd_file_t ppd{.variable_sizes = 1, .custom_min = {288, odd}, .custom_max = {936, 1382}};
        // NaN compares false with every number, so a check for too small or too large would let it
        // through.
        EXPECT_EQ(PPDGetMediaLimits(&ppd), std::nullopt) << odd;
    }
}

TEST_F(PPDTest, AFileThatIsNoRegularFileOfASaneSizeIsNoPPD)
{
    for (const UnreadableFile::Kind kind : UnreadableFile::kKinds) {
        PPDCloseCurrent();
        session.currentPrinter.ppdPath = home.path(Format("%d.ppd", kind));
        const UnreadableFile file(kind, session.currentPrinter.ppdPath, read_limits::kPPD);
        EXPECT_EQ(Patiently(file, [] { return PPDGetCurrent(); }), nullptr) << file.name();
    }
    const std::unique_ptr<ppd_file_t, decltype(&ppdClose)> sample(
        PPDOpenFile(SourcePath("printers/corvane-cl-m40.ppd")), ppdClose);
    ASSERT_NE(sample, nullptr);
    EXPECT_NE(ppdFindOption(sample.get(), "Duplex"), nullptr);
}

TEST_F(PPDTest, TextsAreReadInTheFilesEncoding)
{
    // The bytes alone do not tell the letter: 0xFC is ü in Latin 1, and 0xB1 is ą in Latin 2. A
    // file that names no encoding is read as Latin 1 here, and UTF-8 is known with and without its
    // hyphen.
    const std::tuple<QByteArray, QByteArray, QString> cases[] = {
        {"*LanguageEncoding: ISOLatin1\n", "Gr\xFCn", "Grün"},
        {"*LanguageEncoding: ISOLatin2\n", "Zielon\xB1", "Zieloną"},
        {"*LanguageEncoding: JIS83-RKSJ\n", "\x97\xCE", "緑"},
        {"*LanguageEncoding: UTF-8\n", "Grün", "Grün"},
        {"*LanguageEncoding: UTF8\n", "Grün", "Grün"},
        {"", "Gr\xFCn", "Grün"},
    };
    for (const auto& [encoding, bytes, text] : cases) {
        ppd_file_t* ppd = open(encoding + Option("MediaColor", "Green", {"Green/" + bytes}));
        EXPECT_EQ(PPDCopyChoiceText(ppd, ppd_keywords::MediaColor, "Green"), text) << encoding.constData();
        EXPECT_EQ(PPDCopyChoiceText(ppd, ppd_keywords::MediaColor, "Red"), std::nullopt);
    }
}

TEST_F(PPDTest, AnUnknownEncodingCountsAsMacRoman)
{
    std::string known = "JIS83-RKSJ", unknown = "Klingon";
    for (const auto& [name, code] : {std::pair(known.data(), 2561), {unknown.data(), 0}, {nullptr, 0}}) {
        const ppd_file_t ppd{.lang_encoding = name};
        EXPECT_EQ(PPDGetEncoding(&ppd), PPDEncoding(code));
    }
    EXPECT_EQ(PPDGetEncoding(nullptr), PPDEncoding::MacRoman);
}

TEST_F(PPDTest, ConstraintsAreJudgedAgainstTheDefaults)
{
    // A choice is hidden when the constraint also matches the default of the other option; case
    // does not matter. A constraint that leaves out the choice covers all but None: in the third
    // row both duplex modes go, and in the fourth the installed YFA is enough to hide
    // DuplexNoTumble. An option that the file lacks constrains nothing.
    const std::tuple<QByteArray, QByteArray, std::vector<int>> cases[] = {
        {"*duplex duplextumble *Option1 yfa", "YFA", {kDuplexSimplex, kDuplexLong}},
        {"*Duplex DuplexTumble *Option1 YFA", "HCSM40", {kDuplexSimplex, kDuplexLong, kDuplexShort}},
        {"*Duplex *Option1 YFA", "YFA", {kDuplexSimplex}},
        {"*Duplex DuplexNoTumble *Option1", "YFA", {kDuplexSimplex, kDuplexShort}},
        {"*Duplex DuplexNoTumble *Option1", "None", {kDuplexSimplex, kDuplexLong, kDuplexShort}},
        {"*Duplex DuplexNoTumble *Unknown", "YFA", {kDuplexSimplex, kDuplexLong, kDuplexShort}},
    };
    for (const auto& [constraint, finisher, allowed] : cases) {
        ppd_file_t* ppd = open(Finisher(finisher) + "*UIConstraints: " + constraint + "\n" +
                               Option("Duplex", "None", {"None", "DuplexNoTumble", "DuplexTumble"}));
        EXPECT_EQ(offered(ppd, ppd_keywords::Duplex, Constraints::Honor), allowed) << constraint.constData();
        EXPECT_EQ(offered(ppd, ppd_keywords::Duplex, Constraints::Ignore).size(), 3);
    }
}

TEST_F(PPDTest, AChoiceWithoutATicketValueIsReportedAndLeftOut)
{
    ppd_file_t* ppd = open(Option("InputSlot", "Auto", {"Auto/Any Tray", "Attic", "Bypass"}));
    testing::internal::CaptureStderr();
    // Attic has no ticket value, so the menu closes up: Auto is item 1 with value 0, Bypass item 2
    // with value 100.
    EXPECT_THAT(offered(ppd, ppd_keywords::InputSlot, Constraints::Ignore), ElementsAre(0, 100));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Skipped unrecognized choice in PPD: Attic\n");
    EXPECT_EQ(popup.menu().item(1).text, "Any Tray");
}

TEST_F(PPDTest, ChoicesAndValuesTranslateByTheirFirstRow)
{
    EXPECT_EQ(PPDTicketValueForChoice(ppd_keywords::OutputBin, "PrinterDefault"), kPrinterDefaultValue);
    // CardStock stands in more than one row: it gives 12, from the first, while 43 still leads
    // back to it. An unknown keyword gives kUnknownPPDChoice, but a value without a choice gives
    // nothing.
    EXPECT_EQ(PPDTicketValueForChoice(ppd_keywords::MediaType, "CardStock"), 12);
    EXPECT_EQ(PPDTicketValueForChoice("Unknown", "Auto"), kUnknownPPDChoice);
    EXPECT_EQ(PPDChoiceForTicketValue(ppd_keywords::MediaType, 43), "CardStock");
    EXPECT_EQ(PPDChoiceForTicketValue(ppd_keywords::Duplex, 4), std::nullopt);
}

TEST_F(PPDTest, TheTicketsChoiceHoldsOverTheDefault)
{
    ppd_file_t* ppd = open(Option("Duplex", "DuplexTumble", {"None", "DuplexTumble"}));
    Ticket ticket;
    PPDSetCurrentChoice(ticket, ppd_keywords::Duplex, "None");
    // A ticket without a PPD dictionary is not given one, so the choice is lost and the file's
    // default, DuplexTumble, answers.
    EXPECT_TRUE(ticket.items().isEmpty());
    EXPECT_EQ(PPDGetTicketValueForChoiceOrDefault(ppd, ticket, ppd_keywords::Duplex), kDuplexShort);
    EXPECT_EQ(PPDGetTicketValueForChoiceOrDefault(ppd, ticket, ppd_keywords::Jog), std::nullopt);

    ticket = Ticket({{keys::PPDDictionary, Dictionary{{"Jog", "Sideways"}}}});
    PPDSetCurrentChoice(ticket, ppd_keywords::Duplex, "None");
    EXPECT_EQ(PPDGetTicketValueForChoiceOrDefault(ppd, ticket, ppd_keywords::Duplex), kDuplexSimplex);
    // A choice in the ticket that has no value is told apart from an option found in neither
    // ticket nor file, which gave nothing above.
    EXPECT_EQ(PPDGetTicketValueForChoiceOrDefault(ppd, ticket, ppd_keywords::Jog), kUnknownPPDChoice);
}

TEST_F(PPDTest, VelloranIsCalledOnceWhenPresentAndTheSystemIsRecent)
{
    openPanteo();
    testing::internal::CaptureStderr();
    EXPECT_EQ(open({})->model_number, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    writeLocalizer("Panteo/Contents/Resources/Velloran.plugin");
    const std::pair<SystemVersion, int> cases[] = {{{10, 4, 11}, 0}, {{10, 5, 0}, 1}, {{11, 0, 0}, 1}};
    for (const auto& [version, calls] : cases) {
        // The version has to be set before open(), as the plug-in is called during opening.
        // PPDGetCurrent() then returns the kept file; a count of 2 would mean that the plug-in had
        // been called for it again.
        SetSystemVersion(version);
        open({});
        EXPECT_EQ(PPDGetCurrent()->model_number, calls);
    }
}

TEST_F(PPDTest, TheSystemVersionIsComparedPartByPart)
{
    // 10.3.9 is older than 10.4 despite its 9, and 11.0.0 is newer despite the 0 in second place.
    for (const auto& [version, recent] :
         {std::pair(SystemVersion{10, 3, 9}, false), {{10, 4, 0}, true}, {{11, 0, 0}, true}}) {
        SetSystemVersion(version);
        EXPECT_EQ(RunningOn104OrLater(), recent);
    }
}

TEST_F(PPDTest, APrivateBundleIsGivenOnlyWithItsCode)
{
    const Bundle panteo = openPanteo();
    writeLocalizer("Panteo/Contents/PlugIns/Whole");
    writeLocalizer("Panteo/Contents/PlugIns/Broken");
    // The Info.plist stays good and just the code is spoiled, so it is the loading of the code
    // that has to fail.
    home.write("Panteo/Contents/PlugIns/Broken/Contents/code", "no code");
    EXPECT_TRUE(LoadPrivateBundle(panteo, "Whole"));
    EXPECT_FALSE(LoadPrivateBundle(panteo, "Broken"));
    EXPECT_FALSE(LoadPrivateBundle(panteo, "Missing"));
}

// A row names a feature, the option and choice that install it, the key of its text and its ticket
// value. A null option means installed whatever the printer has. A feature may have several rows,
// and their order counts.
constexpr InstalledFeatureMap kFeatures[] = {
    {"Tray", "Option1", "YFA", "First"_key, 3},
    {"Tray", "Option1", "HCSM40", {}, 4},
    {"Tray", "Option1", "HCSM40", "Second"_key, 5},
    {"Stapler", "Option1", "YFA"},
    {"Always", nullptr, nullptr, {}, 6},
    {"Always", nullptr, nullptr, "Text"_key, 7},
};

TEST_F(PPDTest, FeaturesFollowTheInstalledFinisher)
{
    ASSERT_TRUE(LoadInstallableOptions(open(Finisher("HCSM40")), kFeatures));
    EXPECT_FALSE(getInstalledFeature("Stapler"));
    EXPECT_FALSE(getInstalledFeature("Unknown"));
    // Rows 2 and 3 both match HCSM40. The number comes from the first of them, 4; that row has no
    // text key, so the text comes from the next one.
    EXPECT_EQ(getInstallableOptionTicketValue("Tray"), 4);
    EXPECT_EQ(CopyLocalizedStringForInstalledFeatureFromPlugin("Tray", bundle), "Two");
    EXPECT_EQ(CopyLocalizedStringForInstalledFeatureFromPlugin("Always", bundle), std::nullopt);
    EXPECT_EQ(CopyDeviceMimicFilename(), "CL M40 HCS.gif");

    // A second load is refused while options are loaded: the new PPD says YFA, yet HCSM40 stays
    // until UnloadInstallableOptions().
    EXPECT_FALSE(LoadInstallableOptions(open(Finisher("YFA")), kFeatures));
    EXPECT_EQ(getInstallableOptionValue(ppd_keywords::Option1), "HCSM40");
    UnloadInstallableOptions();
    EXPECT_FALSE(getInstalledFeature("Always"));
    EXPECT_TRUE(LoadInstallableOptions(PPDGetCurrent(), kFeatures));
    EXPECT_TRUE(getInstalledFeature("Stapler"));
}

TEST_F(PPDTest, OnlyTheInstallableGroupInstallsAnything)
{
    EXPECT_FALSE(LoadInstallableOptions(open(Option("Option1", "YFA", {"YFA"})), kFeatures));
    EXPECT_FALSE(getInstalledFeature("Stapler"));
    // The load returned false, yet the table is in use: a row without an option needs no
    // installable group.
    EXPECT_TRUE(getInstalledFeature("Always"));
    EXPECT_EQ(CopyDeviceMimicFilename(), std::nullopt);
}

} // namespace
} // namespace corvane
