// The dialog that has the job printed as pads.
#pragma once

#include "common/modal_dialog.h"
#include "paper/stock_menu.h"

namespace corvane {

/// What the user last chose in the dialog's first pop-up.
enum class PadsChoice { None = 0, Enabled = 1, Disabled = 2 };

/// The items of the back-cover pop-up.
enum class PadBackCover { PrinterDefault = 1, None = 2, Blank = 3 };

struct PadPrintCreationParam {
    PadsChoice padsChoice = PadsChoice::None;
    int pagesPerPad = 0;
    int numberOfPads = 0;
    bool enabled = false;
    /// The back cover as the ticket names it; empty until pads are first confirmed.
    QString backCover;
    PadBackCover backCoverChoice = PadBackCover::PrinterDefault;
    /// Whether the count is left to the printer.
    bool noPadCount = false;
    bool noPagesPerPad = false;
};

/// Cancel switches pads off, and the rest of `pads` is to be used only when they come back enabled. The paper
/// of a blank back cover is edited in place.
DialogResult RunModalPadPrintDialog(const Bundle& bundle, PadPrintCreationParam& pads, Stock& backCoverStock);

// The back cover's paper menu is the usual one without named papers and the advanced selection.
constexpr auto PopulatePadPrintMenu = PopulateStockAttributesMenu;
constexpr auto PopulatePadPrintSizeMenu = PopulateStockSizeMenu;
constexpr auto PopulatePadPrintColorMenu = PopulateStockColorMenu;
constexpr auto PopulatePadPrintTypeMenu = PopulateStockTypeMenu;

// Its summary is the usual one, but with a size in the job context too.
QString GeneratePadPrintSummary(const Bundle& bundle, JobContext context, const Stock& stock,
                                const QString& separator);
OSStatus ShowPadPrintSummary(const Bundle& bundle, const Control& view, const Stock* stock,
                             JobContext context);

} // namespace corvane
