/*
 * Fills a menu with the output destinations that the installed finishers offer.
 * PopulateOutputDestination clears the menu, adds the fixed entries, then walks a table of
 * finisher chains and appends the trays of those installed. Each tray is a position in the chain,
 * which becomes a feature name through kTrayFeatures, and appendMenuItemTextForKey turns that name
 * into a label and a ticket value.
 */
#include "paper_output/output_trays.h"

#include "common/features.h"
#include "common/installed_options.h"
#include "common/output_destinations.h"
#include "common/setting_map.h"

#include <algorithm>
#include <vector>

namespace corvane {

namespace {

/// The trays of the first, second and third finisher. An inserter takes the first place and moves them all
/// on.
enum Tray { kTop1, kMain1, kTop2, kMain2, kTop3, kMain3 };
// Each place in the chain has a top tray and a main stacker, so moving on by one place means
// moving on by two entries.
constexpr int kTraysPerPlace = 2;

// The order must follow Tray, with one more place at the end. With an inserter kMain3 becomes 5 +
// 2 = 7, the last index here; a longer chain needs more entries.
constexpr const char* kTrayFeatures[] = {
    features::FinisherATopTray,     features::FinisherAMainStacker, features::FinisherBTopTray,
    features::FinisherBMainStacker, features::FinisherCTopTray,     features::FinisherCMainStacker,
    features::FinisherDTopTray,     features::FinisherDMainStacker,
};

// One installed feature out of anyOf is enough. The order of trays is the order in the menu.
struct FinisherChain {
    std::vector<const char*> anyOf;
    std::vector<Tray> trays;
};

} // namespace

void PopulateOutputDestination(const Menu& menu, const Bundle& bundle)
{
    const FinisherChain chains[] = {
        {{features::MultifunctionFinisher, features::MultifunctionProPlusFinisher,
          features::BasicFinisherModule, features::FinisherTransportWithStacker},
         {kTop1, kMain1}},
        {{features::FinisherTransportModule}, {kTop1}},
        {{features::BFMPlusBFM}, {kMain1, kMain2, kTop2}},
        {{features::BFMFTM}, {kMain1, kTop2}},
        {{features::BFMBFMFTM}, {kMain1, kMain2, kTop3}},
        {{features::BFMFTMStacker}, {kMain1, kMain2, kTop2}},
        {{features::FTMSFTMS}, {kMain1, kTop1, kMain2, kTop2}},
        {{features::BFMFTMSFTMS}, {kMain1, kMain2, kTop2, kMain3, kTop3}},
        {{features::BFMBFMFTMS}, {kMain1, kMain2, kMain3, kTop3}},
    };
    menu.clear();
    menu.append({.text = bundle.localized("Printer Default"_key), .value = kPrinterDefaultValue});
    menu.append({.text = bundle.localized("Auto"_key), .value = kDestinationAuto});
    appendMenuItemTextForKey(menu, features::AutoSwitchTray, bundle);

    // With an inserter a lone transport module, listed as kTop1, moves from index 0 to index 2 and
    // so gets the top tray of finisher B.
    const int shift = getInstalledFeature(features::AltessaInserter) ? kTraysPerPlace : 0;
    // The loop does not stop at the first match: every chain with an installed feature adds its
    // trays.
    for (const FinisherChain& chain : chains) {
        if (std::ranges::none_of(chain.anyOf, getInstalledFeature))
            continue;
        for (const Tray tray : chain.trays)
            appendMenuItemTextForKey(menu, kTrayFeatures[tray + shift], bundle);
    }
}

void appendMenuItemTextForKey(const Menu& menu, const char* feature, const Bundle& bundle)
{
    // Both lookups must succeed, so an item never appears with a label but no value to write to
    // the ticket.
    const auto label = CopyLocalizedStringForInstalledFeatureFromPlugin(feature, bundle);
    const auto value = getInstallableOptionTicketValue(feature);
    if (label && value)
        menu.append({.text = *label, .value = *value});
}

} // namespace corvane
