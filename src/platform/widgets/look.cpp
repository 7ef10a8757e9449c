#include "platform/widgets/look.h"

#include <QAbstractScrollArea>
#include <QProxyStyle>
#include <QStyleOption>

namespace corvane::look {

namespace {

/// Fusion outlines a field with the focus, but neither a text view nor a list, and it draws a button with the
/// focus much as the default button, which it outlines the same way. Here the focus shows on each of them.
class FocusStyle : public QProxyStyle {
public:
    FocusStyle() : QProxyStyle("Fusion") {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const bool focused = option->state.testFlag(State_HasFocus);
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element == CE_ShapedFrame && focused && frame && frame->frameShape == QFrame::StyledPanel &&
            qobject_cast<const QAbstractScrollArea*>(widget)) {
            // A box with the focus is outlined as a field with the focus is.
            baseStyle()->drawPrimitive(PE_FrameLineEdit, option, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && focused) {
            // The toolkit's own mark of the focus, around the title, which the default button lacks.
            QStyleOptionFocusRect ring;
            ring.QStyleOption::operator=(*option);
            ring.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
            drawPrimitive(PE_FrameFocusRect, &ring, painter, widget);
        }
    }
};

} // namespace

QStyle* Style()
{
    return new FocusStyle;
}

} // namespace corvane::look
