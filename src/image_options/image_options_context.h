// The Image Options panel's settings, and their ticket items.
#pragma once

#include "model/full_color_options.h"
#include "model/image_shift.h"
#include "model/invert_image.h"
#include "platform/printing.h"

namespace corvane {

struct ImageOptionsContext {
    FullColorOptions colorOptions;
    int antialiasing = kPrinterDefaultValue;
    int resolution = kPrinterDefaultValue;
    int halftoneScreen = kPrinterDefaultValue;
    II_Options invertImage;
    IS_Options imageShift;
};

/// What the ticket lacks is the default. The image shift also learns the job's paper size and plex.
ImageOptionsContext ReadImageOptions(Ticket& ticket);
void WriteImageOptions(ImageOptionsContext& context, Ticket& ticket);

/// The resolution alone. Unlike the other settings it is written even while it is unset.
void SyncResolutionToUI(ImageOptionsContext& context, const Ticket& ticket);
void SyncResolutionToTicket(const ImageOptionsContext& context, Ticket& ticket);

} // namespace corvane
