// The dialog that has the job printed as pads.
#pragma once

#include "common/modal_dialog.h"
#include "model/stock.h"

namespace corvane {

/// What the user last chose in the dialog's first pop-up.
enum class PadsChoice { None = 0, Enabled = 1, Disabled = 2 };

/// The items of the back-cover pop-up.
enum class PadBackCover { PrinterDefault = 1, None = 2, Blank = 3 };

struct PadPrintCreationParam {
    PadsChoice padsChoice = PadsChoice::None;
    int pagesPerPad = 1;
    int numberOfPads = 1;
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

} // namespace corvane
