// The dialog that shifts the image on each side of the sheet.
#pragma once

#include "common/modal_dialog.h"
#include "model/image_shift.h"
#include "platform/printing.h"

namespace corvane {

/// The plex decides whether side 2 can be shifted; when it is unset, the print settings' two-sided printing
/// does. `printSettings` may be null. `options` changes only on OK.
DialogResult RunModalImageShiftDialog(const Bundle& bundle, JobContext context, const Ticket* printSettings,
                                      IS_Options& options, int paperSize, int plex);

/// The same for one-sided paper, with the shifts and their unit but no choice of option.
DialogResult RunModalMiniImageShiftDialog(const Bundle& bundle, JobContext context, IS_Options& options,
                                          int paperSize);

} // namespace corvane
