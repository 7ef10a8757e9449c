/*
 * Builds the finishing menu from what the printer reports as installed. PopulateFinishingMenu
 * first asks for the staple, punch and fold options, then appends the entries in three groups
 * divided by separators, leaving out an unavailable entry instead of greying it. Commands tie each
 * entry to its dialog or setting, and EnableStapleItems uses them to find entries again, so it has
 * to run on a menu that is already filled.
 */
#include "finishing/finishing_menu.h"

#include "common/features.h"
#include "common/installed_options.h"
#include "finishing/positions.h"

#include <algorithm>

namespace corvane {
namespace {

// One installed feature from this list is enough for the Fold item. BiFoldStapleMultiple counts as
// well, although the fold dialog has no row for it.
constexpr const char* kFoldFeatures[] = {
    features::BiFoldMultiple,      features::BiFoldStapleMultiple, features::BiFoldSingleInside,
    features::BiFoldSingleOutside, features::CFoldSingleInside,    features::CFoldSingleOutside,
    features::ZFoldSingleInside,   features::ZFoldSingleOutside,
};

struct FinishingItem {
    StringKey key;
    FourCC command;
    // Entries that give no third value, such as None, are shown on every printer.
    bool offered = true;
};

} // namespace

void PopulateFinishingMenu(const Menu& menu, const Bundle& bundle)
{
    const bool oneStaple = !InstalledPositions(kFinishingOneStaple).empty();
    const bool twoStaples = !InstalledPositions(kFinishingTwoStaples).empty();
    const bool centerStaple = !InstalledPositions(kFinishingCenterStaple).empty();
    // The three staple families count as one ability in the sum for Multiple Finishing. One-staple
    // and two-staple units alone give 1 and no item; staples plus the Z-fold give 2, and the item
    // appears.
    const bool staple = oneStaple || twoStaples || centerStaple;
    const bool holePunch = !InstalledPositions(kFinishingHolePunch).empty();
    const bool zFold = ZFoldHalfSheetInstalled();

    const auto append = [&](std::initializer_list<FinishingItem> items) {
        for (const FinishingItem& item : items) {
            if (item.offered)
                menu.append({.text = bundle.localized(item.key), .command = item.command});
        }
    };

    // Without this, a second call would add the whole set of entries again below the first.
    menu.clear();
    append({
        {"Printer Default"_key, commands::FinishingPrinterDefault},
        {"None"_key, commands::FinishingNone},
        {"1 Staple..."_key, commands::OneStaple, oneStaple},
        {"2 Staples..."_key, commands::TwoStaples, twoStaples},
        {"Center Staple..."_key, commands::CenterStaple, centerStaple},
        {"Bind..."_key, commands::Bind, getInstalledFeature(features::BindLeft)},
        {"2 Hole Punch..."_key, commands::TwoHolePunch, HolePunchInstalled(kTwoHoles)},
        {"3 Hole Punch..."_key, commands::ThreeHolePunch, HolePunchInstalled(kThreeHoles)},
        {"4 Hole Punch..."_key, commands::FourHolePunch, HolePunchInstalled(kFourHoles)},
        {"Fold..."_key, commands::Fold, std::ranges::any_of(kFoldFeatures, getInstalledFeature)},
        {"Z Fold Half Sheet..."_key, commands::ZFoldHalfSheet, zFold},
        {"Multiple Finishing..."_key, commands::MultipleFinishing, staple + holePunch + zFold >= 2},
        {"SignatureBooklet"_key, commands::SignatureBooklet,
         getInstalledFeature(features::SignatureBookletMaker)},
        {"Custom..."_key, commands::CustomFinishing, getInstalledFeature(features::CustomFinishing)},
    });
    menu.append({.text = kSeparatorText});
    append({
        {"Slip Sheets"_key, commands::SlipSheets, getInstalledFeature(features::SlipSheets)},
        {"Offset/Subset..."_key, commands::OffsetSubset, getInstalledFeature(features::Offset)},
        {"PadsMenu"_key, commands::Pads},
    });
    menu.append({.text = kSeparatorText});
    append({{"Booklet Creation..."_key, commands::BookletCreation, BookletFolderInstalled()}});
}

void InitializeFinishingMenuButton(const Control& button, const Bundle& bundle)
{
    // The item texts come from the bundle, so without one the button keeps the menu it has.
    if (bundle)
        PopulateFinishingMenu(button.menu(), bundle);
}

void EnableStapleItems(const Menu& finishingMenu, bool enabled)
{
    // Looked up by command because an item's index shifts with the installed options. Center
    // Staple is not in the list and keeps its state.
    for (const FourCC command : {commands::OneStaple, commands::TwoStaples, commands::FourStaples})
        finishingMenu.setEnabled(finishingMenu.findCommand(command), enabled);
}

} // namespace corvane
