/*
 * Moves the dialog's preferences between a stored array, a StockLibraryPrefs and the controls of a
 * window. A run of the window reads the stored array, sets the controls from it and, on OK, reads
 * the controls back and writes a new array. Reading and writing walk the columns and then kOptions
 * in the same order, so its position is all that identifies a value in storage.
 */
#include "paper/stock_library_prefs.h"

#include "common/preferences.h"
#include "model/stock_library.h"

namespace corvane {

namespace {

// Column check boxes have consecutive ids, so the 11 columns run from 27104 for column 0 to 27114
// for column 10.
constexpr int kFirstColumnCheckBox = 27104;
constexpr ControlID kShowUnsupportedValues{"KPDE", 27125};
constexpr ControlID kShowUnsupportedAttributes{"KPDE", 27126};

struct RadioButton {
    ControlID id;
    FourCC command;
};

/// Two radio buttons that stand for one boolean.
struct RadioPair {
    RadioButton yes;
    RadioButton no;
};

constexpr RadioPair kOpensOnMyPaperList{{{"KPDE", 27119}, commands::MyPaperList},
                                        {{"KPDE", 27120}, commands::PrinterPaperList}};
constexpr RadioPair kAllowDuplicateNames{{{"KPDE", 27122}, "Kadn"}, {{"KPDE", 27123}, "Kfun"}};

/// The values that follow the columns in the stored array.
constexpr bool StockLibraryPrefs::*kOptions[] = {
    &StockLibraryPrefs::opensOnMyPaperList,
    &StockLibraryPrefs::allowDuplicateNames,
    &StockLibraryPrefs::showsUnsupportedValues,
    &StockLibraryPrefs::showsUnsupportedAttributes,
};

ControlID ColumnCheckBox(int column)
{
    return {"KPDE", kFirstColumnCheckBox + column};
}

// The two buttons are kept opposite by hand: each command checks one and unchecks the other. The
// lambda captures the controls by value because the handlers go on using it after this function
// has returned.
void InitializeRadioPair(ModalDialog& dialog, const RadioPair& pair, bool value)
{
    const auto show = [yes = dialog[pair.yes.id], no = dialog[pair.no.id]](bool shown) {
        yes.setChecked(shown);
        no.setChecked(!shown);
    };
    show(value);
    dialog.onCommand(pair.yes.command, [show] { show(true); });
    dialog.onCommand(pair.no.command, [show] { show(false); });
}

void InitializeStockLibraryPrefs(ModalDialog& dialog, const StockLibraryPrefs& prefs)
{
    for (int column = 0; column < kOptionalColumnCount; ++column)
        dialog[ColumnCheckBox(column)].setChecked(prefs.showsColumn[column]);
    InitializeRadioPair(dialog, kOpensOnMyPaperList, prefs.opensOnMyPaperList);
    InitializeRadioPair(dialog, kAllowDuplicateNames, prefs.allowDuplicateNames);
    dialog[kShowUnsupportedValues].setChecked(prefs.showsUnsupportedValues);
    dialog[kShowUnsupportedAttributes].setChecked(prefs.showsUnsupportedAttributes);
}

StockLibraryPrefs PrefsShownIn(const Window& dialog)
{
    StockLibraryPrefs prefs;
    for (int column = 0; column < kOptionalColumnCount; ++column)
        prefs.showsColumn[column] = dialog[ColumnCheckBox(column)].isChecked();
    // Reading the first button of a pair is enough, since the second shows its opposite.
    prefs.opensOnMyPaperList = dialog[kOpensOnMyPaperList.yes.id].isChecked();
    prefs.allowDuplicateNames = dialog[kAllowDuplicateNames.yes.id].isChecked();
    prefs.showsUnsupportedValues = dialog[kShowUnsupportedValues].isChecked();
    prefs.showsUnsupportedAttributes = dialog[kShowUnsupportedAttributes].isChecked();
    return prefs;
}

} // namespace

StockLibraryPrefs StockLibraryPrefs::fromStored(const Value& stored)
{
    // Anything but an array counts as an empty one, which leaves every default in place.
    const Array values = stored.array().value_or(Array());
    StockLibraryPrefs prefs;
    int index = 0;
    for (; index < kOptionalColumnCount; ++index)
        prefs.showsColumn[index] = values.value(index).boolean().value_or(prefs.showsColumn[index]);
    // The index carries on from the columns, so these options sit at 11 to 14. Adding a column, or
    // an option anywhere but at the end, would shift the meaning of arrays already stored.
    for (const auto option : kOptions)
        prefs.*option = values.value(index++).boolean().value_or(prefs.*option);
    return prefs;
}

Array StockLibraryPrefs::asStored() const
{
    Array values;
    for (int column = 0; column < kOptionalColumnCount; ++column)
        values += showsColumn[column];
    for (const auto option : kOptions)
        values += this->*option;
    return values;
}

StockLibraryPrefs ReadStockLibraryPrefs()
{
    const Dictionary preferences = CopyUserOrShippedPreferences(kStockLibraryFile).value_or(Dictionary());
    return StockLibraryPrefs::fromStored(preferences[library_keys::Preferences]);
}

DialogResult RunModalStockLibraryPrefsNameDialog(const Bundle& bundle)
{
    ModalDialog dialog(bundle, "StockLibrary", "Preferences", "paper_output/paper/db_preferences_d.htm");
    InitializeStockLibraryPrefs(dialog, ReadStockLibraryPrefs());
    const DialogResult result = dialog.run();
    if (result == DialogResult::Ok)
        WriteUserPreference(kStockLibraryFile, library_keys::Preferences, PrefsShownIn(dialog).asStored(),
                            "Kept Named Paper Preferences"_key);
    return result;
}

} // namespace corvane
