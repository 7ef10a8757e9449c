// The status codes that cross the plug-in interface and that event handlers answer with.
#pragma once

#include <cstdint>

namespace corvane {

using OSStatus = std::int32_t;

constexpr OSStatus noErr = 0;
constexpr OSStatus kInputOutputErr = -36;
constexpr OSStatus kFileNotFoundErr = -43;
constexpr OSStatus paramErr = -50;
constexpr OSStatus kNoContextErr = -9530;
constexpr OSStatus kKeyNotFoundErr = -9589;
constexpr OSStatus kNibNotFoundErr = -10960;
constexpr OSStatus kWindowNotFoundErr = -10962;
constexpr OSStatus kControlNotFoundErr = -30584;
constexpr OSStatus kInvalidParameterErr = -30879;

/// What a handler answers to let the event travel on.
constexpr OSStatus eventNotHandledErr = -9874;

} // namespace corvane
