// The dialog for a paper size that no menu lists.
#pragma once

#include "common/modal_dialog.h"

namespace corvane {

/// An unset dimension starts as that of Letter or A4, according to the locale. Only OK changes the two.
DialogResult RunModalCustomStockSizeDialog(const Bundle& bundle, int& widthHundredthsMm,
                                           int& lengthHundredthsMm);

} // namespace corvane
