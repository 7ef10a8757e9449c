/*
 * Fits controls to their contents and moves views between windows and panes. SetControlBestRect
 * settles each axis through Fit, which can also carry a running offset, so that controls fitted in
 * turn close up or make room. AppendViewFromWindowAndUnpack stacks views in the same way, with an
 * offset that the caller passes from call to call.
 */
#include "common/layout.h"

namespace corvane {

namespace {

/// A frame along one axis.
struct Extent {
    int start;
    int length;
};

Extent Fit(Extent current, int bestLength, bool keepStart, bool keepEnd, int* offset)
{
    const int length = keepStart && keepEnd ? current.length : bestLength;
    // Positive when the control shrinks. From start 10 and length 100 to a best length of 60, 40
    // is spare: keeping the start gives 10, keeping the end 50, and keeping neither 30.
    const int spare = current.length - length;
    Extent fitted{current.start + (keepStart ? 0 : keepEnd ? spare : spare / 2), length};
    if (offset) {
        // Moves by what earlier controls gave up, then passes on its own share: shrinking by 40
        // lowers the offset by 40, and growing raises it.
        fitted.start += *offset;
        *offset -= spare;
    }
    return fitted;
}

} // namespace

void SetControlBestRect(const Control& control, int keptEdges, int* dx, int* dy)
{
    if (!control)
        return;
    const QRect frame = control.frame();
    QSize best = control.bestRect().size();
    const auto [x, width] =
        Fit({frame.x(), frame.width()}, best.width(), keptEdges & kKeepLeft, keptEdges & kKeepRight, dx);
    // A text that did not get its width runs on over further lines.
    if (best.width() > width && width > 0)
        best.rheight() += best.height() * best.width() / width;
    // Comes after the width, on which the height depends: a text of 300 by 16 held to a width of
    // 100 is given 16 + 16 * 300 / 100 = 64.
    const auto [y, height] =
        Fit({frame.y(), frame.height()}, best.height(), keptEdges & kKeepTop, keptEdges & kKeepBottom, dy);
    control.setFrame({x, y, width, height});
}

void FitControls(const Control& pane, std::initializer_list<ControlID> controls, int keptEdges)
{
    for (const ControlID id : controls)
        SetControlBestRect(pane[id], keptEdges);
}

void TranslateView(const Control& view, int dx, int dy)
{
    view.setFrame(view.frame().translated(dx, dy));
}

void EmbedAndShowControl(const Control& control, const Control& container)
{
    container.embed(control);
    control.setVisible(true);
}

void EmbedCentered(const Control& view, const Control& container)
{
    const QSize size = view.frame().size();
    const QSize room = container.frame().size();
    // Counts from the container's own corner, so the container's position plays no part.
    view.setFrame({QPoint(room.width() / 2 - size.width() / 2, room.height() / 2 - size.height() / 2), size});
    EmbedAndShowControl(view, container);
}

OSStatus AppendViewFromWindowAndUnpack(const Control& destination, const Window& window, ControlID id,
                                       int& offset)
{
    const Control view = window[id];
    if (!view)
        return kControlNotFoundErr;
    for (const Control& child : view.children()) {
        // Moves the children before they change parents. With views 50 and 30 high and an offset
        // from 0, the second view's children move down by 50 and the offset ends at 80. A view
        // that is not found leaves it unchanged.
        TranslateView(child, 0, offset);
        destination.embed(child);
    }
    offset += view.frame().height();
    return noErr;
}

} // namespace corvane
