// The dialog for requesting a paper by a name that is in no list.
#pragma once

#include "common/modal_dialog.h"

namespace corvane {

/// Starts empty. Only OK changes `name`.
DialogResult RunModalStockLibraryCustomNameDialog(const Bundle& bundle, QString& name);

} // namespace corvane
