// The dialog in which a watermark is made or changed.
#pragma once

#include "common/modal_dialog.h"
#include "common/watermark_data.h"

namespace corvane {

/// The record must carry the page's size; one without text or picture starts from the defaults. OK saves the
/// watermark in the place of the one that came in, or says why it cannot and leaves the dialog open.
DialogResult RunModalWatermarkEditorDialog(const Bundle& bundle, WatermarkData& watermark);

} // namespace corvane
