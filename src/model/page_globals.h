// The page as a print filter sees it. The page-label routines set it; the Vorn writer falls back on its size.
#pragma once

namespace corvane {

/// The values of Orientation: each turns the page a quarter further.
enum PageTurn { kTurnPortrait = 0, kTurnLandscape = 1, kTurnReversePortrait = 2, kTurnReverseLandscape = 3 };

// The page's size and the edges of its imageable area, in points from its bottom left corner.
inline float PageWidth = 612;
inline float PageLength = 792;
inline float PageLeft = 18;
inline float PageRight = 594;
inline float PageBottom = 36;
inline float PageTop = 756;

inline int ColorDevice = 1;
inline int LanguageLevel = 1;
inline int Duplex = 0;
inline int Orientation = kTurnPortrait;

} // namespace corvane
