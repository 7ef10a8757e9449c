/*
 * Fills the paper menus and carries out what is chosen from them. A StockMenuButton routes its
 * button's command events to StockMenuCommandEventHandler, which lets Apply edit the stock in
 * place, directly or through a setup dialog, and then redraws summary and picture. Apply's answer
 * decides whether the event travels on, and the button calls its listener last. The stock belongs
 * to the caller and is only pointed to.
 */
#include "paper/stock_menu.h"

#include "common/images.h"
#include "common/setting_maps.h"
#include "paper/advanced_stock_selection.h"
#include "paper/custom_stock_size_dialog.h"
#include "paper/custom_stock_weight_dialog.h"
#include "paper/stock_library_dialog.h"
#include "paper/stock_picture.h"
#include "paper/stock_set_dialogs.h"
#include "paper/stock_summary.h"
#include "paper/stock_text_dialogs.h"

namespace corvane {

namespace {

using Data = StockMenuCommandEventHandlerData;

void Refill(const Menu& menu, const Bundle& bundle, JobContext context, SettingRows map, FourCC command)
{
    menu.clear();
    PopulateMenuFromMap(bundle, menu, map, context, command);
}

void Show(const Data& data)
{
    ShowStockSummary(data.bundle, data.summaryView, data.stock, data.jobContext);
    data.iconControl.redraw();
}

/// A named paper that the user has changed is no longer that paper.
void ForgetName(Stock& stock)
{
    stock.setCustomName({});
    stock.setCustomNameOnly(false);
}

// The choices that may lead through a dialog for a custom value answer false when that is cancelled.

bool ChooseSize(const Bundle& bundle, Stock& stock, int size)
{
    // Source and name go before the dialog is shown, so they stay cleared even when it is
    // cancelled.
    stock.setSource(kPrinterDefaultValue);
    ForgetName(stock);
    if (size != kStockSizeCustom) {
        stock.setSize(size);
        return true;
    }
    // The dialog edits copies, so a cancel leaves the stock's size, width and length as they were.
    int widthHundredthsMm = stock.width();
    int lengthHundredthsMm = stock.length();
    if (RunModalCustomStockSizeDialog(bundle, widthHundredthsMm, lengthHundredthsMm) != DialogResult::Ok)
        return false;
    stock.setSize(kStockSizeCustom);
    stock.setWidth(widthHundredthsMm);
    stock.setLength(lengthHundredthsMm);
    return true;
}

bool ChooseColor(const Bundle& bundle, Stock& stock, int color)
{
    stock.setSource(kPrinterDefaultValue);
    // Choosing a listed colour discards the text of a custom one. The custom dialog is given the
    // stock itself, but the colour code is set and the name dropped only after OK.
    if (color != kStockColorCustom)
        stock.setCustomColor({});
    else if (RunModalCustomStockColorSetup(bundle, stock) != DialogResult::Ok)
        return false;
    stock.setColor(color);
    ForgetName(stock);
    return true;
}

DialogResult RunTypeSetup(const Bundle& bundle, Stock& stock, int type)
{
    switch (type) {
    case kStockTypePrecutTab:
    case kStockTypePrecutEmbossedTab:
        return RunModalPreCutTabStockSetup(bundle, stock);
    case kStockTypeOrdered:
    case kStockTypeOrderedEmbossed:
        return RunModalOrderedStockSetup(bundle, stock);
    case kStockTypeCustom:
        return RunModalCustomStockTypeSetup(bundle, stock);
    // Types without a setup dialog count as confirmed, so that ChooseType goes on to set them.
    default:
        return DialogResult::Ok;
    }
}

bool ChooseType(const Bundle& bundle, Stock& stock, int type)
{
    stock.setSource(kPrinterDefaultValue);
    if (RunTypeSetup(bundle, stock, type) != DialogResult::Ok)
        return false;
    stock.setType(type);
    ForgetName(stock);
    return true;
}

bool ChooseWeight(const Bundle& bundle, Stock& stock, int weightGsm)
{
    if (weightGsm == kWeightCustom) {
        // The custom marker is replaced by the current weight, which the dialog receives and may
        // change; the result is what gets stored.
        weightGsm = stock.weight();
        if (RunModalCustomStockWeightDialog(bundle, weightGsm) != DialogResult::Ok)
            return false;
    }
    stock.setWeight(weightGsm);
    return true;
}

bool ChooseDescription(const Data& data, int item)
{
    // Decided by the menu item number that Apply passes on, not by an item value as in the other
    // choices.
    if (item != kCustomDescriptionItem)
        data.stock->setDescription({});
    else if (RunModalStockDescriptionSetup(data.bundle, data.dialogMode, *data.stock) != DialogResult::Ok)
        return false;
    ForgetName(*data.stock);
    return true;
}

void ChooseNamedPaper(const Data& data)
{
    // An unnamed paper enters the dialog as a blank Stock and not with its own values. The dialog
    // works on a copy, which replaces the stock, name included, only on OK.
    Stock paper = data.stock->customName().isEmpty() ? Stock() : *data.stock;
    if (RunModalStockLibraryDialog(data.bundle, data.jobContext, paper) == DialogResult::Ok)
        *data.stock = paper;
}

void ChooseAdvanced(const Data& data)
{
    Stock& stock = *data.stock;
    if (RunModalAdvancedStockSelection(data.bundle, data.dialogMode, data.jobContext, stock) ==
        DialogResult::Ok)
        ForgetName(stock);
}

bool Apply(const CommandEvent& command, const Data& data)
{
    Stock& stock = *data.stock;
    const int value = command.itemValue();
    switch (command.id.toInt()) {
    case commands::StockSize.toInt():
        return ChooseSize(data.bundle, stock, value);
    case commands::StockColor.toInt():
        return ChooseColor(data.bundle, stock, value);
    case commands::StockType.toInt():
        return ChooseType(data.bundle, stock, value);
    case commands::StockWeight.toInt():
        return ChooseWeight(data.bundle, stock, value);
    case commands::StockDescription.toInt():
        return ChooseDescription(data, command.item);
    case commands::StockNamedPapers.toInt():
        // Cancelling here, or in the advanced selection, is not reported: Apply still answers true
        // and the command travels on.
        ChooseNamedPaper(data);
        break;
    case commands::StockAdvanced.toInt():
        ChooseAdvanced(data);
        break;
    case commands::StockPunched.toInt():
        stock.setPunched(value);
        ForgetName(stock);
        break;
    case commands::StockSidesCoated.toInt():
        stock.setSidesCoated(value);
        ForgetName(stock);
        break;
    case commands::StockCoatingType.toInt():
        stock.setCoatingType(value);
        ForgetName(stock);
        break;
    case commands::StockSource.toInt():
        stock.setSource(value);
        break;
    case commands::StockDefaults.toInt():
        DefaultStock(stock, data.jobContext);
        break;
    }
    // Commands that match no case also arrive here, with the stock untouched.
    return true;
}

} // namespace

void DefaultStock(Stock& stock, JobContext context)
{
    stock.setSize(kPrinterDefaultValue);
    stock.setColor(kPrinterDefaultValue);
    stock.setType(kPrinterDefaultValue);
    stock.setWeight(kPrinterDefaultValue);
    stock.setModulus(kPrinterDefaultValue);
    stock.setSidesCoated(kPrinterDefaultValue);
    // Punching is the one value here that depends on the context: the job gets an explicit no,
    // other contexts the printer default.
    stock.setPunched(context == JobContext::Job ? kStockPunchedNo : kPrinterDefaultValue);
    stock.setCustomType({});
    stock.setCustomColor({});
    stock.setDescription({});
    ForgetName(stock);
}

void PopulateStockMenu(const Menu& menu, const Bundle& bundle, JobContext context)
{
    PopulateStockAttributesMenu(menu, bundle, context);
    // The attribute items must be in place first, because PopulateStockAttributesMenu clears the
    // menu. Position 0 is the front, so named papers come first and a separator second. For the
    // job, the rest is colour, type, weight, another separator and the advanced selection.
    menu.insertAfter(0, {bundle.localized("SetupStockLibrary"_key), commands::StockNamedPapers});
    menu.insertAfter(1, {kSeparatorText});
    menu.append({kSeparatorText});
    menu.append({bundle.localized("StockAdvanced..."_key), commands::StockAdvanced});
}

void PopulateStockAttributesMenu(const Menu& menu, const Bundle& bundle, JobContext context)
{
    // The submenu is returned so that the size menu can have its custom item enabled afterwards.
    const auto appendSubmenu = [&](StringKey title, SettingRows map, FourCC command) {
        const Menu submenu = Menu::create();
        PopulateMenuFromMap(bundle, submenu, map, context, command);
        menu.append({.text = bundle.localized(title), .command = command, .submenu = submenu});
        return submenu;
    };
    menu.clear();
    if (context != JobContext::Job)
        EnableCustomStockSizeItem(appendSubmenu("OtherSize"_key, StockSizeMap, commands::StockSize));
    appendSubmenu("OtherColor"_key, StockColorMap, commands::StockColor);
    appendSubmenu("OtherType"_key, StockTypeMap, commands::StockType);
    appendSubmenu("OtherWeight"_key, WeightMap, commands::StockWeight);
}

void PopulateStockSizeMenu(const Menu& menu, const Bundle& bundle, JobContext context)
{
    Refill(menu, bundle, context, StockSizeMap, commands::StockSize);
    EnableCustomStockSizeItem(menu);
}

void PopulateStockColorMenu(const Menu& menu, const Bundle& bundle, JobContext context)
{
    Refill(menu, bundle, context, StockColorMap, commands::StockColor);
}

void PopulateStockTypeMenu(const Menu& menu, const Bundle& bundle, JobContext context)
{
    Refill(menu, bundle, context, StockTypeMap, commands::StockType);
}

OSStatus StockMenuCommandEventHandler(const CommandEvent& command, const Data& data)
{
    // Without a stock Apply is skipped and nothing counts as cancelled, so the event travels on.
    // After a cancelled dialog noErr reports it as handled, which stops it here.
    const bool cancelled = data.stock && !Apply(command, data);
    // Needed after a cancel too, since ChooseSize may already have dropped source and name.
    Show(data);
    return cancelled ? noErr : eventNotHandledErr;
}

StockMenuButton::StockMenuButton(const Control& button, Data data, Populate populate) : data_(std::move(data))
{
    populate(button.menu(), data_.bundle, data_.jobContext);
    // The handler captures this, so the object must stay where it is and cannot be copied.
    // handlers_ is the last member and is therefore destroyed first, before the data and listener
    // that it uses.
    handlers_ += On<CommandEvent>(button, [this](const CommandEvent& command) {
        const OSStatus status = StockMenuCommandEventHandler(command, data_);
        if (listener_)
            listener_();
        return status;
    });
    // The stock is looked up whenever the pictures are asked for, so setStock needs no new
    // registration.
    handlers_ += ShowPictures(data_.iconControl,
                              [this] { return data_.stock ? StockPictures(*data_.stock) : QStringList(); });
    refresh();
}

void StockMenuButton::refresh() const
{
    Show(data_);
}

// Null is allowed and blanks the display. Only the pointer is kept, so the stock must outlive this
// object or be replaced here first.
void StockMenuButton::setStock(Stock* stock)
{
    data_.stock = stock;
    refresh();
}

void StockMenuButton::setSummaryView(const Control& view)
{
    data_.summaryView = view;
    refresh();
}

} // namespace corvane
