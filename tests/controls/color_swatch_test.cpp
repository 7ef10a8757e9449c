#include "controls/color_swatch.h"

#include "common/sample_window.h"
#include "common/user_input.h"
#include "platform/events.h"

#include <QColorDialog>
#include <QDrag>
#include <QMimeData>
#include <QTimer>

namespace corvane {
namespace {

constexpr RGBColor kBlue{0, 0, 0xFFFF};
constexpr RGBColor kBrown{0x8001, 0x4002, 0x0003};

class ColorSwatchTest : public SampleWindowTest {
protected:
    ColorSwatchTest()
    {
        swatch.setCommand("Swat");
        other.setCommand("Othr");
    }

    /// Answers the picker that `open` brings up, with Cancel for no colour. Returns the colour it started
    /// from.
    static QColor answerPicker(std::optional<QColor> answer, const std::function<void()>& open)
    {
        QColor initial;
        const QObject whileOpening;
        QTimer::singleShot(0, &whileOpening, [&] {
            auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            initial = picker->currentColor();
            picker->setCurrentColor(answer.value_or(Qt::green));
            answer ? picker->accept() : picker->reject();
        });
        open();
        return initial;
    }

    /// Without a screen a drag ends at once, but is still there to be looked at.
    const QDrag* dragFrom(const QPoint& origin) const
    {
        QWidget* widget = WidgetOf(other);
        const QPoint outside(200, 200);
        QTest::mousePress(widget, Qt::LeftButton, {}, origin);
        QTest::mouseMove(widget, outside);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, outside);
        return widget->findChild<QDrag*>();
    }

    QImage looks() const { return WidgetOf(swatch)->grab().toImage(); }
    bool hasRing() const { return looks().pixelColor(10, 3) == QApplication::palette().highlight().color(); }

    Control swatch = HIColorSwatchCreate(window, {{230, 150}, kColorSwatchOptimalSize}, kBlue);
    Control other = HIColorSwatchCreate(window, {{270, 150}, kColorSwatchOptimalSize}, kBrown);
    QStringList sent;
    EventHandlers listener =
        On<CommandEvent>(window, [this](const CommandEvent& event) { sent += event.id.toString(); });
};

TEST_F(ColorSwatchTest, AColourSetFromCodeIsShownAndNotAnnounced)
{
    HIColorSwatchSetColor(swatch, {0xFFFF, 0, 0});
    EXPECT_EQ(looks().pixelColor(5, 5), Qt::red);
    EXPECT_NE(looks().pixelColor(4, 4), Qt::red);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(HIColorSwatchGetColor(field), std::nullopt);
}

TEST_F(ColorSwatchTest, ADisabledSwatchShowsItsColourFaded)
{
    HIColorSwatchSetColor(swatch, {0xFFFF, 0, 0});
    const QImage enabled = looks();
    swatch.setEnabled(false);
    const QImage disabled = looks();
    const QColor faded = disabled.pixelColor(10, 10);
    EXPECT_EQ(enabled.pixelColor(10, 10), Qt::red);
    EXPECT_NE(faded, Qt::red);
    // Still a red, but nearer to the window's grey.
    EXPECT_GT(faded.red(), faded.green());
    EXPECT_GT(faded.green(), 0);
    swatch.setEnabled(true);
    EXPECT_EQ(looks(), enabled);
}

TEST_F(ColorSwatchTest, AClickOrTheSpaceBarOpensThePicker)
{
    EXPECT_EQ(answerPicker({}, [&] { QTest::mouseClick(WidgetOf(swatch), Qt::LeftButton); }), Qt::blue);
    EXPECT_EQ(HIColorSwatchGetColor(swatch), kBlue);
    EXPECT_TRUE(sent.isEmpty());

    answerPicker(QColor(0xFF8000), [&] { Press(swatch, Qt::Key_Space); });
    EXPECT_EQ(HIColorSwatchGetColor(swatch), (RGBColor{0xFFFF, 0x8080, 0}));
    EXPECT_EQ(sent, QStringList{"Swat"});
}

TEST_F(ColorSwatchTest, AColourIsDraggedFromTheColourAreaToAnotherSwatch)
{
    EXPECT_EQ(dragFrom({2, 2}), nullptr);
    const QDrag* drag = dragFrom({10, 10});
    ASSERT_NE(drag, nullptr);

    EXPECT_TRUE(DragOver(swatch, *drag->mimeData()));
    EXPECT_TRUE(hasRing());
    Drop(swatch, *drag->mimeData());
    EXPECT_EQ(HIColorSwatchGetColor(swatch), kBrown);
    EXPECT_EQ(sent, QStringList{"Swat"});
    EXPECT_FALSE(hasRing());
}

TEST_F(ColorSwatchTest, OtherDragsAreRefused)
{
    QMimeData text, tooShort;
    text.setText("yellow");
    tooShort.setData("application/x-corvane-colr", "12345");
    EXPECT_FALSE(DragOver(swatch, text));
    EXPECT_FALSE(DragOver(swatch, tooShort));
    EXPECT_FALSE(hasRing());
}

} // namespace
} // namespace corvane
