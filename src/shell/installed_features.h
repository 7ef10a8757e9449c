// The features that each finisher brings.
#pragma once

#include "common/installed_options.h"

namespace corvane {

/// Defined in a source file of its own, so that a build for another printer replaces only that file.
extern const std::span<const InstalledFeatureMap> InstalledFeatures;

} // namespace corvane
