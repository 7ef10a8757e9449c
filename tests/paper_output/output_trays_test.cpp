/*
 * Checks which trays the output destination menu offers for an installed chain of finishers, and
 * in what order. The helper loads the chain's features together with the trays of four finishers,
 * fills the menu and returns the values of its items. Since those trays are loaded each time, the
 * chain alone decides which of them appear.
 */
#include "paper_output/output_trays.h"

#include "common/setting_map.h"
#include "support/plugin_fixture.h"

namespace corvane {
namespace {

class OutputTrays : public PlugInTest {
protected:
    /// A tray's value tells its finisher (1 to 4 for A to D), then whether it is the top (1) or main (2) one.
    std::vector<int> destinationsWith(const std::vector<InstalledFeatureMap>& installed)
    {
        // A test calls this once per chain, so the previous options are unloaded and the table is
        // assigned afresh before the next load.
        UnloadInstallableOptions();
        table_ = installed;
        const char* const trays[][2] = {{"FinisherATopTrayKey", "FinisherAMainStacker"},
                                        {"FinisherBTopTrayKey", "FinisherBMainStacker"},
                                        {"FinisherCTopTrayKey", "FinisherCMainStacker"},
                                        {"FinisherDTopTrayKey", "FinisherDMainStacker"}};
        // The tens digit grows with the finisher, so FinisherBMainStacker gets 20 + 2 = 22.
        for (int tens = 10; const auto& [top, main] : trays) {
            table_.push_back({.feature = top, .label = "Top Tray"_key, .value = tens + 1});
            table_.push_back({.feature = main, .label = "Main Tray"_key, .value = tens + 2});
            tens += 10;
        }
        LoadInstallableOptions(nullptr, table_);

        // The menu is shared by the calls, so filling it must replace the earlier items; otherwise
        // the returned list would grow.
        PopulateOutputDestination(menu, bundle);
        std::vector<int> values;
        for (int item = 1; item <= menu.count(); ++item)
            values.push_back(menu.item(item).value);
        return values;
    }

    const Menu menu = Menu::create();

private:
    std::vector<InstalledFeatureMap> table_;
};

TEST_F(OutputTrays, AnInserterMovesEveryChainOnByOneFinisher)
{
    // The order within a list matters. MultifunctionFinisher offers its top tray first, while
    // chains such as BFMFTMKey begin with the main tray of the first finisher.
    const std::pair<const char*, std::vector<int>> chains[] = {
        {"MultifunctionFinisher", {11, 12}},
        {"FinisherTransportWithStacker", {11, 12}},
        {"FinisherTransportModule", {11}},
        {"BFMPlusBFMKey", {12, 22, 21}},
        {"BFMFTMKey", {12, 21}},
        {"BFMBFMFTMKey", {12, 22, 31}},
        {"BFMFTMStackerKey", {12, 22, 21}},
        {"FTMSFTMSKey", {12, 11, 22, 21}},
        {"BFMFTMSFTMSKey", {12, 22, 21, 32, 31}},
        {"BFMBFMFTMSKey", {12, 22, 32, 31}},
    };
    for (const auto& [chain, trays] : chains) {
        // Two fixed entries, the printer default and 1, lead both lists and don't move with the
        // inserter.
        std::vector alone{kPrinterDefaultValue, 1}, behindInserter = alone;
        for (const int tray : trays) {
            alone.push_back(tray);
            // Adding 10 keeps the kind of tray and moves to the next finisher: 12 becomes 22. Tray
            // 32 becomes 42, which is why the table needs a fourth finisher.
            behindInserter.push_back(tray + 10);
        }
        EXPECT_EQ(destinationsWith({{chain}}), alone) << chain;
        EXPECT_EQ(destinationsWith({{chain}, {"AltessaInserter"}}), behindInserter) << chain;
    }
}

TEST_F(OutputTrays, TheSwitchingTrayComesBeforeThoseOfTheFinishers)
{
    const InstalledFeatureMap switching{.feature = "AutoSwitchTrayKey", .label = "Main Tray"_key, .value = 7};
    EXPECT_THAT(destinationsWith({{"FinisherTransportModule"}, switching}),
                testing::ElementsAre(kPrinterDefaultValue, 1, 7, 11));
    // Items count from 1, so the fourth is value 11. Its text comes from the label in the feature
    // table.
    EXPECT_EQ(menu.item(4).text, "Top Tray");
}

} // namespace
} // namespace corvane
