/*
 * Turns tables of settings into menu items and translates between ticket values, item positions
 * and localized text. Filling a menu and looking up a value both skip rows whose installed feature
 * does not match. Each item carries its ticket value, so a pop-up can be read and set by value,
 * apart from the table that filled it. A value that no item has gets a temporary item at the end
 * of the menu.
 */
#include "common/setting_map.h"

#include "common/installed_options.h"
#include "common/preferences.h"

namespace corvane {

namespace {

/// The text of the item that ShowTicketValueInPopup has added to a pop-up.
constexpr ControlProperty kUnlistedItemProperty{"KPDE", "Unls"};

// A row that names no feature applies on any printer.
bool Applies(const SettingMap& row)
{
    return !row.feature || getInstalledFeature(row.feature) == row.state;
}

// Lets FindRow serve paper sizes too, which depend on no feature.
bool Applies(const PaperSizeSettingMap&)
{
    return true;
}

// A row with value 0 ends the search: with values 3, 0, 5, looking for 5 finds nothing.
template <class Row>
const Row* FindRow(std::span<const Row> map, int value)
{
    for (const Row& row : map) {
        if (row.value == value && Applies(row))
            return &row;
        // Tested after the match, so that the 0 row can itself be found.
        if (row.value == 0)
            break;
    }
    return nullptr;
}

template <class Row>
std::optional<StringKey> KeyOf(const Row* row)
{
    return row ? std::optional(row->key) : std::nullopt;
}

QString TextOf(const Bundle& bundle, std::optional<StringKey> key)
{
    return key ? bundle.localized(*key) : QString();
}

StringKey MenuKey(const SettingMap& row, JobContext context)
{
    return row.value == kPrinterDefaultValue ? UnsetValueKey(context) : row.key;
}

} // namespace

int PopulateMenuFromMap(const Bundle& bundle, const Menu& menu, SettingRows map, JobContext context,
                        FourCC command)
{
    for (const SettingMap& row : map) {
        if (Applies(row))
            menu.append(
                {bundle.localized(MenuKey(row, context)), command ? command : row.command, row.value});
    }
    menu.setReference(map);
    return CountMaps(map);
}

int PopulatePopupButtonFromMap(const Bundle& bundle, const Control& popup, SettingRows map,
                               JobContext context, FourCC command)
{
    popup.menu().clear();
    return PopulateMenuFromMap(bundle, popup.menu(), map, context, command);
}

// Raising `insertAfter` with each entry keeps the history's order, newest first.
int PopulatePopupButtonFromMapAndHistory(const Bundle& bundle, const Control& popup, SettingRows map,
                                         JobContext context, const QString& historyKey, int insertAfter,
                                         FourCC historyCommand, FourCC command)
{
    int count = PopulatePopupButtonFromMap(bundle, popup, map, context, command);
    for (const QString& entry : CopyInputHistory(historyKey)) {
        popup.menu().insertAfter(insertAfter++, {entry, historyCommand});
        ++count;
    }
    return count;
}

// Items count from 1, so item 3 reads map[2]; a position outside the map gives
// kPrinterDefaultValue.
int UIToTicket(SettingRows map, int item)
{
    return item >= 1 && item <= CountMaps(map) ? map[item - 1].value : kPrinterDefaultValue;
}

// Gives a position from 1, or -1 when no row that applies is found.
int TicketToUI(SettingRows map, int value)
{
    const SettingMap* row = FindRow(map, value);
    return row ? static_cast<int>(row - map.data()) + 1 : -1;
}

std::optional<StringKey> LocalizedKeyForTicketValue(SettingRows map, int value)
{
    return KeyOf(FindRow(map, value));
}

std::optional<StringKey> LocalizedKeyForPaperSizeTicketValue(PaperSizeRows map, int value)
{
    return KeyOf(FindRow(map, value));
}

QString LocalizedTextForTicketValue(const Bundle& bundle, SettingRows map, int value)
{
    return TextOf(bundle, LocalizedKeyForTicketValue(map, value));
}

QString LocalizedTextForTicketValue(const Bundle& bundle, PaperSizeRows map, int value)
{
    return TextOf(bundle, LocalizedKeyForPaperSizeTicketValue(map, value));
}

int CountMaps(SettingRows map)
{
    return static_cast<int>(map.size());
}

// Leaves the selection as it was when no item has the value.
bool SetPopupButtonToTicketValue(const Control& popup, int value)
{
    const int item = popup.menu().findValue(value);
    if (item != 0)
        popup.setValue(item);
    return item != 0;
}

int GetPopupButtonTicketValue(const Control& popup)
{
    return popup.menu().item(popup.value()).value;
}

void ShowTicketValueInPopup(const Bundle& bundle, const Control& popup, int value,
                            std::optional<StringKey> name)
{
    const Menu menu = popup.menu();
    // The item added earlier is known by being last and having the remembered text. It must go
    // before the search below, which could otherwise select it.
    if (popup.property<QString>(kUnlistedItemProperty) == menu.item(menu.count()).text)
        menu.remove(menu.count());
    popup.removeProperty(kUnlistedItemProperty);
    if (SetPopupButtonToTicketValue(popup, value))
        return;
    const QString text = bundle.localized(name.value_or(kUnlistedSetting));
    popup.setValue(menu.append({.text = text, .value = value}));
    popup.setProperty(kUnlistedItemProperty, text);
}

} // namespace corvane
