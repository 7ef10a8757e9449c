// The dialog for a paper size that no menu lists.
#pragma once

#include "common/modal_dialog.h"

namespace corvane {

/// Disables the custom size item of a size menu when the printer takes no custom size.
void EnableCustomStockSizeItem(const Menu& menu);

/// An unset dimension starts as that of Letter or A4, according to the locale. Only OK changes the two. When
/// the printer takes no custom size, the answer is Cancel and nothing is shown.
DialogResult RunModalCustomStockSizeDialog(const Bundle& bundle, int& widthHundredthsMm,
                                           int& lengthHundredthsMm);

} // namespace corvane
