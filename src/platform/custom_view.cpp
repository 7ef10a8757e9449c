/*
 * Puts a CustomView behind a Qt button that turns paint, mouse, click and drop events into calls
 * of the view's virtual methods. install() ties the two together: the widget owns the view, and
 * the view holds a handle to the widget, through which its helpers draw and start drags. Those
 * helpers therefore need an installed view. Dragged bytes travel as MIME data whose type MimeType
 * derives from the flavour, on the sending and the receiving side alike.
 */
#include "platform/custom_view.h"

#include "platform/widgets/control_state.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace corvane {

namespace {

QString MimeType(FourCC flavor)
{
    return "application/x-corvane-" + flavor.toString();
}

Drag DragOf(const QDropEvent& event)
{
    // Captures a bare pointer to data that belongs to the drag, so a view must use the Drag during
    // the call and not keep it.
    return [offered = event.mimeData()](FourCC flavor) -> std::optional<QByteArray> {
        if (!offered->hasFormat(MimeType(flavor)))
            return std::nullopt;
        return offered->data(MimeType(flavor));
    };
}

class CustomWidget : public QAbstractButton {
public:
    CustomWidget(std::unique_ptr<CustomView> view, QWidget* parent)
        : QAbstractButton(parent), view_(std::move(view))
    {
        setAcceptDrops(true);
        setFocusPolicy(Qt::TabFocus);
        // Runs before install() has set the view's control_, so GetSizeConstraints must not depend
        // on control() or bounds().
        setMinimumSize(view_->GetSizeConstraints());
        connect(this, &QAbstractButton::clicked, this, [this] { view_->ControlHit(); });
    }

    CustomView* view() const { return view_.get(); }

private:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        view_->Draw(painter, {.enabled = isEnabled(), .pressed = isDown(), .focused = hasFocus()});
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        origin_ = event->position().toPoint();
        QAbstractButton::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // The distance is the sum of both axes: 6 to the right and 4 down count as 10.
        const int distance = (event->position().toPoint() - origin_).manhattanLength();
        if (isDown() && distance >= QApplication::startDragDistance()) {
            // Released before tracking so that letting go after a drag is no click. If Track
            // returns false, the base class presses the button again while the mouse is over it,
            // and a click remains possible.
            setDown(false);
            if (view_->Track(origin_))
                return;
        }
        QAbstractButton::mouseMoveEvent(event);
    }

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        event->setAccepted(view_->DragEnter(DragOf(*event)));
    }
    void dragLeaveEvent(QDragLeaveEvent* /*event*/) override { view_->DragLeave(); }

    void dropEvent(QDropEvent* event) override
    {
        // Qt sends a drop in place of a leave event, so the view is told here to end what it began
        // in DragEnter.
        view_->DragLeave();
        event->setAccepted(view_->DragReceive(DragOf(*event)));
    }

    std::unique_ptr<CustomView> view_;
    QPoint origin_;
};

} // namespace

Control CustomView::install(std::unique_ptr<CustomView> view, const Control& parent, const QRect& frame)
{
    // The view was passed by value, so it is destroyed when this returns early.
    if (!parent)
        return {};
    auto* widget = new CustomWidget(std::move(view), As(parent));
    StateOf(widget);
    // Set before show(), because painting may reach for the control through drawBevel or bounds.
    widget->view()->control_ = Control(widget);
    widget->setGeometry(frame);
    widget->show();
    return Control(widget);
}

CustomView* CustomView::of(const Control& control)
{
    const auto* widget = As<CustomWidget>(control);
    return widget ? widget->view() : nullptr;
}

void CustomView::drawBevel(QPainter& painter, const State& state) const
{
    QStyleOptionButton bevel;
    bevel.initFrom(As(control_));
    // initFrom takes the enabled and focus state from the widget but knows nothing of the press.
    bevel.state.setFlag(QStyle::State_Sunken, state.pressed);
    QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &bevel, &painter);
    if (state.focused)
        drawFocusRing(painter, bounds());
}

void CustomView::drawFocusRing(QPainter& painter, const QRect& around) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(As(control_)->palette().highlight(), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so moving in by 1 keeps the ring inside: around
    // 40 by 20 the path is 38 by 18.
    painter.drawRoundedRect(around.adjusted(1, 1, -1, -1), 2, 2);
    painter.restore();
}

void CustomView::trackDrag(FourCC flavor, const QByteArray& bytes, const QImage& image) const
{
    auto* data = new QMimeData;
    data->setData(MimeType(flavor), bytes);
    // The drag takes over the MIME data and Qt disposes of the drag itself, so nothing is deleted
    // here. exec() returns when the drag is over.
    auto* drag = new QDrag(control_.widget());
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(image));
    drag->setHotSpot({image.width() / 2, image.height() / 2});
    drag->exec(Qt::CopyAction);
}

} // namespace corvane
