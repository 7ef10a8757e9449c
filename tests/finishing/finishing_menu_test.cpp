/*
 * Checks how installed features turn into finishing menu items, which paper names pass the size
 * check, and how position codes map to pictures and staples. The menu and paper tests walk a table
 * and change the installed features or the page format ticket before they ask again.
 */
#include "finishing/finishing_menu.h"

#include "finishing/finishing_fixture.h"
#include "finishing/positions.h"

namespace corvane {
namespace {

using FinishingMenu = FinishingTest;

QString CommandsOf(const Menu& menu)
{
    QStringList commands;
    // Items count from 1. A separator has no command and contributes its text, the dash in the
    // expected strings.
    for (int i = 1; i <= menu.count(); ++i)
        commands += menu.item(i).command ? menu.item(i).command.toString() : menu.item(i).text;
    return commands.join(' ');
}

TEST_F(FinishingMenu, OffersWhatIsInstalled)
{
    // FMul appears when two of staple, hole and Z-fold features come together; three staple
    // features alone do not bring it.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{}, "Pdef None - PADS -"},
        {{"1StapleBL", "2StaplesB", "1StapleR"}, "Pdef None Stp1 Stp2 CStp - PADS -"},
        {{"2HolePunchB", "4HolePunchT"}, "Pdef None Hpn2 Hpn4 - PADS -"},
        {{"ZFoldHalfLeft"}, "Pdef None Zfol - PADS -"},
        {{"1StapleTL", "3HolePunchR"}, "Pdef None Stp1 Hpn3 FMul - PADS -"},
        {{"1StapleT", "ZFoldHalfRight"}, "Pdef None CStp Zfol FMul - PADS -"},
        {{"2HolePunchL", "ZFoldHalfRight"}, "Pdef None Hpn2 Zfol FMul - PADS -"},
        {{"CFoldSingleOutside", "BookletFoldKey"}, "Pdef None Fold - PADS -"},
        {{"BiFoldStapleMultiple"}, "Pdef None Fold - PADS - Bkcr"},
        {{"BindLeft", "BiFoldMultiple", "SBM", "Custom", "SlipSheets", "Offset"},
         "Pdef None Bind Fold FSBM Cust - Spsh Ofsb PADS - Bkcr"},
    };
    const Menu menu = Menu::create();
    for (const auto& [features, commands] : cases) {
        installFeatures(features);
        PopulateFinishingMenu(menu, bundle);
        EXPECT_EQ(CommandsOf(menu), commands);
    }
    // The menu still holds the loop's last case, the one with Bind.
    EXPECT_EQ(menu.item(menu.findCommand(commands::Bind)).text, "Bind...");
}

TEST_F(FinishingMenu, PaperCheckLooksForPartsOfTheNameInTheirOwnCase)
{
    const std::pair<Value, bool> cases[] = {
        {"iso-a4", true}, {"na-letter", true}, {"iso-sra3", true},   {"Letter Tab (9 x 11)", true},
        {"A4", false},    {"iso-a5", false},   {"NA-LETTER", false}, {4, false},
        {{}, false},
    };
    for (const auto& [name, supported] : cases) {
        setPaper(name);
        EXPECT_EQ(checkForSupportedPaperSize(), supported) << Describe(name).toStdString();
    }
    session.tickets.remove(kPageFormatTicket);
    EXPECT_FALSE(checkForSupportedPaperSize());
}

using Positions = FinishingTest;

TEST_F(Positions, EveryNamedPictureIsInTheBundle)
{
    QSet<QString> names;
    for (int code = -1; code < 70; ++code) {
        names += {BindPicture(code), ZFoldHalfSheetPicture(code), AdvancedFoldPicture(code)};
        for (const PictureSet set : {PictureSet::Icon, PictureSet::Mimic}) {
            names += StaplePicture(code, set);
            for (const int holes : {kTwoHoles, kThreeHoles, kFourHoles, kPrinterDefaultValue})
                names += HolePunchPicture(holes, code, set);
        }
    }
    // Codes without a picture give an empty name. What remains is 2 bind, 2 Z-fold and 8 fold
    // pictures, and in each set 12 for staples and 12 for holes, three counts on four edges.
    names.remove({});
    EXPECT_EQ(names.size(), 2 + 2 + 8 + 2 * (12 + 12));
    for (const QString& name : names)
        EXPECT_FALSE(ImageImportManager::componentForFilename(name).isNull()) << qPrintable(name);
}

TEST_F(Positions, StapleIsTheFirstFieldThatHoldsAPositionOfItsOwnFamily)
{
    // One staple uses 5 to 8, two staples 10 to 13, a center staple 26 to 29. In the third case 10
    // and 5 sit in each other's fields and are passed over, so 29 is found; 32 is a hole edge and
    // gives 0.
    EXPECT_EQ(StaplePosition({.staple1Position = 7, .staple2Position = 10}), 7);
    EXPECT_EQ(StaplePosition({.staple1Position = 1, .staple2Position = 12, .centerStaplePosition = 26}), 12);
    EXPECT_EQ(StaplePosition({.staple1Position = 10, .staple2Position = 5, .centerStaplePosition = 29}), 29);
    EXPECT_EQ(StaplePosition({.centerStaplePosition = 32}), 0);
}

} // namespace
} // namespace corvane
