// A dialog that asks for one text.
#pragma once

#include "common/modal_dialog.h"

namespace corvane {

/// The lengths are those of LimitInputLengthAndCharacters. `value` changes only on OK.
DialogResult RunModalCustomValueDialog(const Bundle& bundle, int minimumLength, int maximumLength,
                                       QString& value);

} // namespace corvane
