/*
 * Shows a colour on a bevel and lets it be changed through the picker, by a drop or from program
 * code. All of these end in setColor(), which stores the colour and asks for a redraw. Only the
 * picker and the drop then send the control's command, so a colour set from code raises none. The
 * functions at the end find the swatch behind a Control with a dynamic cast, and leave alone a
 * control that is something else.
 */
#include "controls/color_swatch.h"

#include "platform/custom_view.h"
#include "platform/events.h"
#include "platform/standard_dialogs.h"

#include <QPainter>

#include <cstring>

namespace corvane {

namespace {

/// A dragged colour is the bytes of an RGBColor.
constexpr FourCC kColorFlavor = "colr";
// The drag payload is copied byte for byte both ways, so the three 16-bit channels must lie
// without padding: 3 times 2 is 6 bytes.
static_assert(sizeof(RGBColor) == 6);

constexpr QSize kSmallestSwatch{20, 20};
constexpr QSize kDragImageSize{10, 10};
constexpr int kColorAreaInset = 5;
constexpr int kDragRingInset = 2;
/// How much of its colour a disabled swatch shows over its bevel.
constexpr double kDisabledColorOpacity = 0.35;

QColor QColorOf(RGBColor color)
{
    return QColor::fromRgba64(color.red, color.green, color.blue);
}

QRect Inset(const QRect& rect, int inset)
{
    return rect.adjusted(inset, inset, -inset, -inset);
}

std::optional<RGBColor> GetColorFromDrag(const Drag& drag)
{
    const auto bytes = drag(kColorFlavor);
    // A payload of another length is refused here, so the copy below never reads past its end.
    if (!bytes || bytes->size() != sizeof(RGBColor))
        return std::nullopt;
    RGBColor color;
    std::memcpy(&color, bytes->constData(), sizeof color);
    return color;
}

class ColorSwatch : public CustomView {
public:
    explicit ColorSwatch(RGBColor color) : color_(color) {}

    RGBColor color() const { return color_; }

    void setColor(RGBColor color)
    {
        color_ = color;
        control().redraw();
    }

    QSize GetSizeConstraints() const override { return kSmallestSwatch; }

    void Draw(QPainter& painter, const State& state) override
    {
        drawBevel(painter, state);
        // A disabled swatch shows its colour faded, as a disabled control shows its text.
        painter.setOpacity(state.enabled ? 1 : kDisabledColorOpacity);
        painter.fillRect(colorArea(), QColorOf(color_));
        painter.setOpacity(1);
        if (dragHilite_)
            drawFocusRing(painter, Inset(bounds(), kDragRingInset));
    }

    void ControlHit() override
    {
        if (const auto picked = PickColor(QColorOf(color_))) {
            // rgba64() gives 16 bits for each channel, as RGBColor holds them; the picked alpha is
            // dropped.
            const QRgba64 rgb = picked->rgba64();
            setColor({rgb.red(), rgb.green(), rgb.blue()});
            SendColorChangedCommandEvent();
        }
    }

    bool Track(const QPoint& origin) override
    {
        // A press on the border is left to other handling. In the smallest swatch, 20 by 20 with
        // an inset of 5, the area that starts a drag is 10 by 10.
        if (!colorArea().contains(origin))
            return false;
        PerformColorDrag();
        return true;
    }

    bool DragEnter(const Drag& drag) override
    {
        setDragHilite(GetColorFromDrag(drag).has_value());
        return dragHilite_;
    }

    void DragLeave() override { setDragHilite(false); }

    bool DragReceive(const Drag& drag) override
    {
        // The ring goes before the payload is examined, so that it also disappears when the drop
        // is refused.
        setDragHilite(false);
        const auto dropped = GetColorFromDrag(drag);
        if (!dropped)
            return false;
        setColor(*dropped);
        SendColorChangedCommandEvent();
        return true;
    }

private:
    QRect colorArea() const { return Inset(bounds(), kColorAreaInset); }

    void setDragHilite(bool hilite)
    {
        dragHilite_ = hilite;
        control().redraw();
    }

    void PerformColorDrag() const
    {
        QImage image(kDragImageSize, QImage::Format_RGB32);
        image.fill(Qt::black);
        // The temporary painter ends with this statement, so the image is finished before the drag
        // takes it. The inset of 1 leaves a black frame around an 8 by 8 patch.
        QPainter(&image).fillRect(Inset(image.rect(), 1), QColorOf(color_));
        trackDrag(kColorFlavor, QByteArray(reinterpret_cast<const char*>(&color_), sizeof color_), image);
    }

    void SendColorChangedCommandEvent() const { Send(control(), CommandEvent{control().command()}); }

    RGBColor color_;
    bool dragHilite_ = false;
};

ColorSwatch* SwatchOf(const Control& control)
{
    return dynamic_cast<ColorSwatch*>(CustomView::of(control));
}

} // namespace

Control HIColorSwatchCreate(const Control& parent, const QRect& frame, RGBColor color)
{
    return CustomView::install(std::make_unique<ColorSwatch>(color), parent, frame);
}

std::optional<RGBColor> HIColorSwatchGetColor(const Control& swatch)
{
    const ColorSwatch* view = SwatchOf(swatch);
    return view ? std::optional(view->color()) : std::nullopt;
}

void HIColorSwatchSetColor(const Control& swatch, RGBColor color)
{
    if (ColorSwatch* view = SwatchOf(swatch))
        view->setColor(color);
}

} // namespace corvane
