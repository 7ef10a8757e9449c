// The values of keys::FinishingOutputDestination that mean something outside the PPD.
#pragma once

namespace corvane {

// Names numeric output destinations. The numbers have gaps and do not group by kind:
// kDestinationStacker2 is 6 but kDestinationStacker3 is 21, so compare with the single constants
// and not with a range.
constexpr int kDestinationAuto = 1;
constexpr int kDestinationTop = 2;
constexpr int kDestinationSide = 3;
constexpr int kDestinationStacker = 4;
constexpr int kDestinationStacker1 = 5;
constexpr int kDestinationStacker2 = 6;
constexpr int kDestinationTop1 = 8;
constexpr int kDestinationTop2 = 9;
constexpr int kDestinationMainTray = 12;
constexpr int kDestinationTopTrayHCS = 16;
constexpr int kDestinationStackerTrayHCS = 17;
constexpr int kDestinationTopTray = 18;
constexpr int kDestinationTray1 = 20;
constexpr int kDestinationStacker3 = 21;
constexpr int kDestinationTray2 = 22;

} // namespace corvane
