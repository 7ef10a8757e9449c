// Colour options in words.
#pragma once

#include "model/full_color_options.h"

namespace corvane {

/// One labelled part for each option that is set, the TRC aside; empty when none is.
QString GenerateFullColorSummary(const Bundle& bundle, const FullColorOptions& options,
                                 const QString& separator);

/// One option a line, or else what the context calls the default. paramErr without a bundle or a view.
OSStatus ShowFullColorSummary(const Bundle& bundle, const Control& view, const FullColorOptions& options,
                              JobContext context);

} // namespace corvane
