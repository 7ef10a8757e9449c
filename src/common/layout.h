// Fitting, moving and embedding controls.
#pragma once

#include "platform/status.h"
#include "platform/window.h"

namespace corvane {

/// The edges that stay where they are when a control takes its best size.
enum KeptEdges { kKeepLeft = 1, kKeepRight = 2, kKeepTop = 4, kKeepBottom = 8 };

/// A label keeps its width and grows downwards and upwards when its text needs more.
constexpr int kFitLabel = kKeepLeft | kKeepRight;
/// A button keeps its height and grows to the right, or to the left.
constexpr int kFitRightwards = kKeepLeft | kKeepTop | kKeepBottom;
constexpr int kFitLeftwards = kKeepRight | kKeepTop | kKeepBottom;

/// Gives the control its best size. With `dx` or `dy` it is also moved by that offset, which then grows by
/// what the control grew, so that a row fitted in turn pushes its followers along.
void SetControlBestRect(const Control& control, int keptEdges, int* dx = nullptr, int* dy = nullptr);

/// SetControlBestRect for several controls of a pane.
void FitControls(const Control& pane, std::initializer_list<ControlID> controls, int keptEdges);

void TranslateView(const Control& view, int dx, int dy);

void EmbedAndShowControl(const Control& control, const Control& container);

/// Centres the view in the container, embeds it there and shows it: how a panel takes its view from a nib.
void EmbedCentered(const Control& view, const Control& container);

/// Moves what is in the window's view `id` into `destination`, `offset` below its top, and adds the view's
/// height to `offset`.
OSStatus AppendViewFromWindowAndUnpack(const Control& destination, const Window& window, ControlID id,
                                       int& offset);

} // namespace corvane
