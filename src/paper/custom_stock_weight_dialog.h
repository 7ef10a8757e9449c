// The dialog for a paper weight that the menu does not list.
#pragma once

#include "common/modal_dialog.h"

namespace corvane {

/// Only OK changes the weight, which may come unset.
DialogResult RunModalCustomStockWeightDialog(const Bundle& bundle, int& weightGsm);

} // namespace corvane
