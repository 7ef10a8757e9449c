/*
 * Checks how a spin control turns typed, pasted and stepped input into an integer and writes that
 * integer back as text. The tests share a fixture with one control, and watch it through the
 * field's text, the slider, the beeps and a count of change notifications. With decimals set, the
 * value counts units of the last decimal, so 12.5 at two decimals is 1250. Tests may change the
 * default locale, because the fixture puts it back.
 */
#include "controls/spin_control.h"

#include "common/sample_window.h"
#include "common/user_input.h"

#include <climits>

namespace corvane {
namespace {

class SpinControlTest : public SampleWindowTest {
protected:
    SpinControlTest()
    {
        spin.onChange([this] { ++changes; });
    }
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    ~SpinControlTest() override { QLocale::setDefault(usualLocale); }

    void click(ControlPart part) const
    {
        // The offsets are the widget's own: y 4 lies on the upper arrow, y 20 on the lower.
        QTest::mouseClick(WidgetOf(arrows), Qt::LeftButton, {}, {8, part == ControlPart::UpButton ? 4 : 20});
    }

    // A default-constructed QLocale is the default of that moment, so this must be initialized
    // before a test changes it.
    QLocale usualLocale;
    SpinControl spin{arrows, -500'000, 500'000};
    // Counts what the user does, not calls: setRange and setValue add nothing to it.
    int changes = 0;
};

TEST_F(SpinControlTest, TypedDecimalsGiveExactlyTheNumberTyped)
{
    spin.setDecimals(2);
    for (const auto& [locale, format] : {std::pair("en_US", "%d.%02d"), {"de_DE", "%d,%02d"}}) {
        QLocale::setDefault(QLocale(locale));
        // Tries a whole run of values because binary fractions miss some: 0.29 * 100 is slightly
        // below 29 and would be cut to 28.
        for (int hundredths = 0; hundredths < 2000; ++hundredths) {
            const QString typed = Format(format, hundredths / 100, hundredths % 100);
            TypeOver(spinField, typed);
            ASSERT_EQ(spin.value(), hundredths);
            spin.setValue(hundredths);
            ASSERT_EQ(spinField.text(), typed);
        }
    }
}

TEST_F(SpinControlTest, OddTextsHaveAValueToo)
{
    spin.setDecimals(2);
    // Surplus decimals are cut, not rounded: -0.019 gives -1 hundredth, not -2. A text that is no
    // number counts as 0.
    const std::pair<const char*, int> cases[] = {{"12.5", 1250}, {".5", 50}, {"7.", 700}, {"-0.019", -1},
                                                 {"", 0},        {"-", 0},   {"1-2", 0},  {"1.2.3", 0}};
    for (const auto& [typed, value] : cases) {
        // No case expects 1, so a value left over from before cannot pass for a result.
        spin.setValue(1);
        TypeOver(spinField, typed);
        EXPECT_EQ(spin.value(), value) << typed;
    }
}

TEST_F(SpinControlTest, WhatTheControlWritesCanBeEditedAndPasted)
{
    const std::tuple<const char*, SpinControl::Mode, QString> cases[] = {
        {"en_US", SpinControl::Mode::Angle, "-1,234.5˚"},
        {"de_DE", SpinControl::Mode::Percent, "-1.234,5%"},
        {"sv_SE", SpinControl::Mode::Plain, "\u22121\u00A0234,5"},
    };
    spin.setDecimals(1);
    for (const auto& [locale, mode, text] : cases) {
        QLocale::setDefault(QLocale(locale));
        spin.setMode(mode);
        spin.setValue(-12345);
        EXPECT_EQ(spinField.text(), text);

        // Puts the caret behind the sign, the 1 and the group separator. The 0 then makes
        // -1,0234.5, which must be read as -10234.5 although the separator is now misplaced.
        Press(spinField, Qt::Key_Home);
        for (int i = 0; i < 3; ++i)
            Press(spinField, Qt::Key_Right);
        Type(spinField, "0");
        EXPECT_EQ(spin.value(), -102345) << locale;

        spinField.selectAll();
        Paste(spinField, text);
        EXPECT_EQ(spin.value(), -12345) << locale;
    }
}

TEST_F(SpinControlTest, OtherCharactersAreRefused)
{
    // Typed characters are refused singly, here the a and the comma, but a paste is refused as a
    // whole with one beep.
    EXPECT_EQ(BeepsOf([&] { TypeOver(spinField, "1a,2"); }), 2);
    EXPECT_EQ(BeepsOf([&] { Paste(spinField, "3,5"); }), 1);
    EXPECT_EQ(spinField.text(), "12");

    EXPECT_EQ(BeepsOf([&] { Press(spinField, Qt::Key_Return); }), 0);
    const SpinControl strict(arrows, 0, 99, SpinControl::ReturnKey::Refused);
    EXPECT_EQ(BeepsOf([&] { Press(spinField, Qt::Key_Return); }), 1);
}

TEST_F(SpinControlTest, ANumberOutsideTheLimitsIsLimitedAndRemembered)
{
    spin.setRange(60, 300);
    // 4294967396 is 2^32 + 100. Wrapped to 32 bits it would be 100, which lies inside the range
    // and would pass unnoticed.
    const std::pair<const char*, int> cases[] = {
        {"", 60}, {"301", 300}, {"4294967396", 300}, {"-99999999999999999999999", 60}};
    for (const auto& [typed, limited] : cases) {
        spin.setValue(90);
        TypeOver(spinField, typed);
        // The text stays as typed while the slider already shows the limited value; leaving the
        // field rewrites the text but does not make the entry valid.
        EXPECT_EQ(spinField.text(), typed);
        EXPECT_EQ(slider.value(), limited);
        LeaveField(spinField);
        EXPECT_EQ(spinField.text(), QString::number(limited));
        EXPECT_FALSE(spin.isInputValid()) << typed;
    }
    TypeOver(spinField, "300");
    EXPECT_TRUE(spin.isInputValid());
}

TEST_F(SpinControlTest, SettingAValueOutsideTheLimitsBeepsAndShowsTheLimit)
{
    spin.setRange(1, 10);
    EXPECT_EQ(BeepsOf([&] { EXPECT_EQ(spin.setValue(11), paramErr); }), 1);
    EXPECT_EQ(spinField.text(), "10");
    EXPECT_EQ(changes, 0);
}

TEST_F(SpinControlTest, TheArrowsStepUpToTheLimits)
{
    spin.setRange(INT_MAX - 8, INT_MAX);
    spin.setStep(5);
    spin.setValue(INT_MAX - 3);
    using enum ControlPart;
    // Each click starts where the last one ended. From 3 below the maximum, a step of 5 is
    // shortened to 3, and the next click can only beep. Adding 5 to INT_MAX - 3 directly would
    // overflow.
    const std::tuple<ControlPart, int, int> clicks[] = {
        {UpButton, 0, 0}, {UpButton, 0, 1}, {DownButton, 5, 0}, {DownButton, 8, 0}, {DownButton, 8, 1}};
    for (const auto& [part, belowMaximum, beeps] : clicks) {
        EXPECT_EQ(BeepsOf([this, pressed = part] { click(pressed); }), beeps);
        EXPECT_EQ(spin.value(), INT_MAX - belowMaximum);
    }
}

TEST_F(SpinControlTest, TheSliderAndTheFieldFollowEachOther)
{
    EXPECT_EQ(SpinControlGetRelatedArrows(slider), arrows);
    spin.setRange(0, 100);
    spin.setValue(40);
    Press(slider, Qt::Key_Right);
    EXPECT_EQ(spinField.text(), "41");
    click(ControlPart::UpButton);
    EXPECT_EQ(slider.value(), 42);
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace corvane
