// The combo box in which a background form is named.
#pragma once

#include "common/modal_dialog.h"
#include "controls/k_combo_box.h"

namespace corvane {

/// Keeps the dialog's OK button disabled while it is empty.
class FormNameBox : private KComboBox {
public:
    FormNameBox(ModalDialog& dialog, ControlID box, const QString& historyKey, SettingRows fixedItems = {});

    /// A name, or the value of a fixed item.
    void show(const Value& value) const;

    using KComboBox::copyValue;
    using KComboBox::saveHistory;
};

} // namespace corvane
