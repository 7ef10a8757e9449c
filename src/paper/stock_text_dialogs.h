// The three dialogs that ask for one text of a paper: its custom colour, its custom type or its description.
#pragma once

#include "common/modal_dialog.h"
#include "model/stock.h"

namespace corvane {

// Only OK changes the stock, and only in that text.

DialogResult RunModalCustomStockColorSetup(const Bundle& bundle, Stock& stock);
DialogResult RunModalCustomStockTypeSetup(const Bundle& bundle, Stock& stock);
/// The field starts empty unless the paper is being edited.
DialogResult RunModalStockDescriptionSetup(const Bundle& bundle, DialogMode mode, Stock& stock);

constexpr int kLongestCustomStockName = 30;

} // namespace corvane
