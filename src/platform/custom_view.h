// The base of a control that draws itself and does its own tracking.
#pragma once

#include "platform/control.h"

#include <QByteArray>

class QPainter;

namespace corvane {

/// What is being dragged: the bytes of a flavour, or nothing when the drag does not offer it.
using Drag = std::function<std::optional<QByteArray>(FourCC flavor)>;

/// A custom view is a button: it takes the keyboard focus, and a click or the space bar ends in ControlHit.
class CustomView {
public:
    struct State {
        bool enabled = true;
        bool pressed = false;
        bool focused = false;
    };

    virtual ~CustomView() = default;

    /// Makes the control, which owns the view from then on.
    static Control install(std::unique_ptr<CustomView> view, const Control& parent, const QRect& frame);
    /// The view behind a control, or null.
    static CustomView* of(const Control& control);

    virtual QSize GetSizeConstraints() const = 0;
    virtual void Draw(QPainter& painter, const State& state) = 0;
    virtual void ControlHit() = 0;

    /// The mouse went down at `origin` and has moved. Returns true after a drag, which then is no click.
    virtual bool Track(const QPoint& origin) = 0;
    /// Both return whether the view likes the drag.
    virtual bool DragEnter(const Drag& drag) = 0;
    virtual bool DragReceive(const Drag& drag) = 0;
    virtual void DragLeave() = 0;

protected:
    const Control& control() const { return control_; }
    QRect bounds() const { return {{}, control_.frame().size()}; }

    void drawBevel(QPainter& painter, const State& state) const;
    void drawFocusRing(QPainter& painter, const QRect& around) const;
    /// Drags the bytes, with the image centred on the mouse, until the user lets go.
    void trackDrag(FourCC flavor, const QByteArray& bytes, const QImage& image) const;

private:
    Control control_;
};

} // namespace corvane
