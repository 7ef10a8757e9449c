// The values of keys::Resolution.
#pragma once

namespace corvane {

constexpr int kResolution300 = 1, kResolution600 = 2, kResolution1200x600 = 3, kResolution1200 = 4,
              kResolution1800 = 7;

} // namespace corvane
