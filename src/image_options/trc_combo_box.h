// The combo box in which the user names a tone reproduction curve.
#pragma once

#include "controls/k_combo_box.h"
#include "model/full_color_options.h"

namespace corvane {

/// The job's box and those of the page exceptions share one history.
class TRCComboBox : private KComboBox {
public:
    TRCComboBox(const Bundle& bundle, const Control& box);

    void show(const FullColorOptions& options) const;
    /// The printer-default item clears the TRC; an empty field leaves it as it is.
    void store(FullColorOptions& options) const;

    using KComboBox::saveHistory;
};

} // namespace corvane
