// Telling by its pixels whether a control shows that it has the keyboard focus.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

namespace corvane {

/// What the focus must draw: the outline of a rectangle, each of whose sides changes along most of its
/// length. The outline may be inside the control, as around a check box's title or on a slider's knob, and it
/// may be drawn a few pixels thick. A text cursor, a line one or two pixels wide, never makes one.
struct FocusFrame {
    static constexpr int kSmallestSide = 8;
    /// How far inside the rectangle's edge a side is looked for.
    static constexpr int kBand = 3;
    /// The part of each side's length that must change; rounded corners take the rest.
    static constexpr double kMostOfASide = 0.6;
};

/// Whether the pixels that differ between the control's pictures without and with the focus draw a
/// FocusFrame. The failure tells what did change.
testing::AssertionResult DrawsAFocusFrame(const QImage& without, const QImage& with);

} // namespace corvane
