// The values of the image settings that both a job and a page exception have.
#pragma once

namespace corvane {

constexpr int kAntialiasingOff = 1, kAntialiasingOn = 2;

constexpr int kHalftone200Dot = 6, kHalftone150Dot = 7, kHalftone200Line = 8, kHalftone300Dot = 11,
              kHalftone600Dot = 12, kHalftoneStochastic = 14;

} // namespace corvane
