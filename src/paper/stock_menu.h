// The menu button with which a paper is chosen, wherever that is, and the summary and picture beside it.
#pragma once

#include "common/modal_dialog.h"
#include "common/setting_map.h"
#include "model/stock.h"

namespace corvane {

namespace commands {
constexpr FourCC StockAdvanced = "Sadv";
constexpr FourCC StockCoatingType = "Scty";
constexpr FourCC StockColor = "Sclr";
constexpr FourCC StockDefaults = "Sdef";
constexpr FourCC StockDescription = "Sdsc";
constexpr FourCC StockNamedPapers = "Slib";
constexpr FourCC StockPunched = "Spun";
constexpr FourCC StockSidesCoated = "Scoa";
constexpr FourCC StockSize = "Ssiz";
constexpr FourCC StockSource = "Ssrc";
constexpr FourCC StockType = "Styp";
constexpr FourCC StockWeight = "Sgsm";
} // namespace commands

/// The item of a description menu that asks for a text; any other clears it.
constexpr int kCustomDescriptionItem = 2;

/// Leaves the paper to the printer. Coating type, finish, grain, comment and source stay as they are.
void DefaultStock(Stock& stock, JobContext context);

// Each of these replaces the menu's items.

/// Named papers, the attribute submenus and the advanced selection.
void PopulateStockMenu(const Menu& menu, const Bundle& bundle, JobContext context);
/// Only the submenus for size (but not for the job itself), colour, type and weight.
void PopulateStockAttributesMenu(const Menu& menu, const Bundle& bundle, JobContext context);
void PopulateStockSizeMenu(const Menu& menu, const Bundle& bundle, JobContext context);
void PopulateStockColorMenu(const Menu& menu, const Bundle& bundle, JobContext context);
void PopulateStockTypeMenu(const Menu& menu, const Bundle& bundle, JobContext context);

struct StockMenuCommandEventHandlerData {
    Bundle bundle;
    /// Edited in place. Without one, summary and picture are blank and the menu does nothing.
    Stock* stock = nullptr;
    DialogMode dialogMode = DialogMode::Edit;
    JobContext jobContext = JobContext::Job;
    /// Either may be empty.
    Control summaryView;
    Control iconControl;
};

/// Applies a paper command to the stock, through its setup dialog where it has one, and brings summary and
/// picture up to date. The command travels on unless the dialog for a custom value was cancelled.
OSStatus StockMenuCommandEventHandler(const CommandEvent& command,
                                      const StockMenuCommandEventHandlerData& data);

/// Makes a menu button or pop-up edit a paper for as long as the object lives.
class StockMenuButton {
public:
    using Populate = void (*)(const Menu&, const Bundle&, JobContext);

    /// Fills the button's menu and shows the paper. The summary view must already be set up.
    StockMenuButton(const Control& button, StockMenuCommandEventHandlerData data,
                    Populate populate = PopulateStockMenu);
    StockMenuButton(const StockMenuButton&) = delete;
    StockMenuButton& operator=(const StockMenuButton&) = delete;

    /// Shows the paper again, after the owner has changed it.
    void refresh() const;
    /// Both refresh.
    void setStock(Stock* stock);
    void setSummaryView(const Control& view);

    /// Called after every choice from the menu: even a cancelled one may have changed the paper.
    void onChange(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    StockMenuCommandEventHandlerData data_;
    std::function<void()> listener_;
    EventHandlers handlers_;
};

} // namespace corvane
