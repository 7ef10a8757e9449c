// How the units of length relate.
#pragma once

namespace corvane {

constexpr int kPointsPerInch = 72;
constexpr double kMillimetersPerInch = 25.4;

} // namespace corvane
