// What the summaries call each fold.
#pragma once

#include "common/setting_map.h"
#include "model/finishing.h"

namespace corvane {

inline constexpr SettingMap kTriFoldNames[] = {{"FoldCFold"_key, kTriFoldC}, {"FoldZFold"_key, kTriFoldZ}};

// Has one code more than the fold dialog: kBiFoldMultipleOutside gets no radio button there, but a
// setting that holds it can still be named.
inline constexpr SettingMap kAdvancedFoldNames[] = {
    {"BiFoldSingleInside"_key, kBiFoldSingleInside},
    {"BiFoldSingleOutside"_key, kBiFoldSingleOutside},
    {"BiFoldMultipleInside"_key, kBiFoldMultipleInside},
    {"BiFoldMultipleOutside"_key, kBiFoldMultipleOutside},
    {"CTriFoldInside"_key, kCFoldInside},
    {"CTriFoldOutside"_key, kCFoldOutside},
    {"ZTriFoldInside"_key, kZFoldInside},
    {"ZTriFoldOutside"_key, kZFoldOutside},
};

// MultipleFinishing::applyTo picks between these two values by the side of the primary place.
inline constexpr SettingMap kZFoldNames[] = {
    {"ZFoldLeftBind"_key, kZFoldHalfLeftBind},
    {"ZFoldRightBind"_key, kZFoldHalfRightBind},
};

} // namespace corvane
