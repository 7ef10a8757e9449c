// The dialogs for paper that comes in repeating sets: ordered stock and pre-cut tabs.
#pragma once

#include "common/modal_dialog.h"
#include "model/stock.h"

namespace corvane {

// OK sets the stock's modulus; setting its type is up to the caller.

/// OK also sets the custom type, which names the ordered stock.
DialogResult RunModalOrderedStockSetup(const Bundle& bundle, Stock& stock);
DialogResult RunModalPreCutTabStockSetup(const Bundle& bundle, Stock& stock);

} // namespace corvane
