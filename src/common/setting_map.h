// Setting maps: the tables that fill menus and translate between items, string keys and ticket values.
#pragma once

#include "platform/bundle.h"
#include "platform/control.h"

#include <limits>
#include <span>

namespace corvane {

/// Marks a setting as not set, so that the printer (or, for a special page, the job) decides.
constexpr int kPrinterDefaultValue = std::numeric_limits<std::int32_t>::min();

/// What a setting applies to.
enum class JobContext { Job = 0, Cover = 2, Insert = 3, Page = 4 };

/// What kPrinterDefaultValue is called in that context.
constexpr StringKey UnsetValueKey(JobContext context)
{
    return context == JobContext::Job ? "PrinterDefault"_key : "UseJobSetting"_key;
}

struct SettingMap {
    StringKey key;
    int value = 0;
    FourCC command;
    /// With a feature, the row counts only when that feature's being installed equals `state`.
    const char* feature = nullptr;
    bool state = true;
};

struct PaperSizeSettingMap {
    StringKey key;
    int value = 0;
    int widthHundredthsMm = 0;
    int lengthHundredthsMm = 0;
    int widthPoints = 0;
    int lengthPoints = 0;
    FourCC command;
};

using SettingRows = std::span<const SettingMap>;
using PaperSizeRows = std::span<const PaperSizeSettingMap>;

/// Appends an item for each row whose condition holds, with `command` or else the row's own, and keeps the
/// map as the menu's reference. Returns the number of rows, those left out included.
int PopulateMenuFromMap(const Bundle& bundle, const Menu& menu, SettingRows map,
                        JobContext context = JobContext::Job, FourCC command = {});

/// As PopulateMenuFromMap, after emptying the pop-up's menu.
int PopulatePopupButtonFromMap(const Bundle& bundle, const Control& popup, SettingRows map,
                               JobContext context = JobContext::Job, FourCC command = {});

/// Also inserts the input history `historyKey` after item `insertAfter`, and counts its entries too.
int PopulatePopupButtonFromMapAndHistory(const Bundle& bundle, const Control& popup, SettingRows map,
                                         JobContext context, const QString& historyKey, int insertAfter,
                                         FourCC historyCommand, FourCC command = {});

/// The value of the row at that position, from 1; kPrinterDefaultValue outside the map.
int UIToTicket(SettingRows map, int item);

/// The position, from 1, of the value's row, or -1. The search ends at the first row whose value is 0.
int TicketToUI(SettingRows map, int value);

std::optional<StringKey> LocalizedKeyForTicketValue(SettingRows map, int value);
std::optional<StringKey> LocalizedKeyForPaperSizeTicketValue(PaperSizeRows map, int value);

/// The localised text of the value's row; empty for a value without one.
QString LocalizedTextForTicketValue(const Bundle& bundle, SettingRows map, int value);
QString LocalizedTextForTicketValue(const Bundle& bundle, PaperSizeRows map, int value);

int CountMaps(SettingRows map);

/// Selects the first item that carries the value; false, and no change, when none does.
bool SetPopupButtonToTicketValue(const Control& popup, int value);
int GetPopupButtonTicketValue(const Control& popup);

/// The text for a value that a ticket has brought and no map lists.
constexpr StringKey kUnlistedSetting = "Unlisted Setting"_key;

/// Selects the value's item. A value that the pop-up does not offer gets an item of its own until the next
/// call, so that what is shown is what is stored. The item reads `name`, where the caller knows one.
void ShowTicketValueInPopup(const Bundle& bundle, const Control& popup, int value,
                            std::optional<StringKey> name = {});

} // namespace corvane
