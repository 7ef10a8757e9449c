// An image shift in words.
#pragma once

#include "model/image_shift.h"
#include "platform/status.h"

namespace corvane {

/// A line for each side, or else what the context calls the default.
QString GenerateImageShiftSummary(const Bundle& bundle, const IS_Options& options, JobContext context);

/// paramErr without a bundle or a view.
OSStatus UpdateImageShiftSummary(const Bundle& bundle, const Control& view, const IS_Options& options,
                                 JobContext context);

} // namespace corvane
