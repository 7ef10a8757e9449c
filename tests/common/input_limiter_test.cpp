/*
 * Feeds typing, pasting, dropping and a list choice into limited text controls. The tests check
 * the text that remains, the beeps for refused input and the custom events that report edits; the
 * kinds of those events gather in one list, so their exact order can be compared.
 */
#include "common/input_limiter.h"

#include "common/sample_window.h"
#include "common/user_input.h"

#include <QMimeData>

namespace corvane {
namespace {

class InputLimiterTest : public SampleWindowTest {
protected:
    QStringList checks;
    // Declared after checks, so it is destroyed before the list that it appends to.
    EventHandlers listener = On<CustomEvent>(
        window, [this](const CustomEvent& event) { checks += event.type.eventKind.toString(); });
};

TEST_F(InputLimiterTest, TypingIsHeldToTheLimitsAndEveryEditIsChecked)
{
    for (const Control& limited : {field, comboBox, textView}) {
        checks.clear();
        LimitInputLengthAndCharacters(limited, 2, 3, CharactersOf("abc"));
        // With limits of 2 and 3, x is refused as a character and the last a for want of room: two
        // beeps. The lengths 1, 2, 3 and then 2, 1, 0 give the six events below: ICfw under the
        // minimum, ICso within the limits, ICno when empty.
        EXPECT_EQ(BeepsOf([&] { Type(limited, "axbca"); }), 2);
        EXPECT_EQ(limited.text(), "abc");
        for (int i = 0; i < 3; ++i)
            Press(limited, Qt::Key_Backspace);
        EXPECT_EQ(checks, (QStringList{"ICfw", "ICso", "ICso", "ICso", "ICfw", "ICno"}));
    }
}

TEST_F(InputLimiterTest, ASelectionMakesRoom)
{
    LimitInputLengthAndCharacters(field, 0, 4);
    Type(field, "1234");
    Press(field, Qt::Key_Left, Qt::ShiftModifier);
    Type(field, "ab");
    EXPECT_EQ(field.text(), "123a");
}

TEST_F(InputLimiterTest, PastedTextIsCutOrRefused)
{
    LimitInputLengthAndCharacters(field, 1, 4, [](QChar character) { return character != u'x'; });
    // Room is counted in UTF-16 units: after "123" one is left, too few for the emoji's two, so
    // none of it goes in. One refused character turns down the whole paste, even past the cut.
    // Text that is already too long is left alone.
    const std::tuple<QString, QString, QString> cases[] = {
        {"1", "23", "123"},  {"1", "23456", "1234"}, {"1", "23😀", "123"},
        {"1", "2345x", "1"}, {"1234", "5", "1234"},  {"12345", "6", "12345"},
    };
    for (const auto& [before, pasted, after] : cases) {
        field.setText(before);
        Press(field, Qt::Key_End);
        checks.clear();
        EXPECT_EQ(BeepsOf([&] { Paste(field, pasted); }), after == before + pasted ? 0 : 1);
        EXPECT_EQ(field.text(), after);
        EXPECT_EQ(checks, after == before ? QStringList() : QStringList{"ICso"});
    }
}

TEST_F(InputLimiterTest, PastedLineBreaksCountLikeOtherText)
{
    LimitInputLengthAndCharacters(textView, 0, 2);
    Paste(textView, "\n\n\n\n");
    EXPECT_EQ(textView.text(), "\n\n");
}

TEST_F(InputLimiterTest, DroppedTextIsCutToo)
{
    LimitInputLengthAndCharacters(field, 1, 4);
    QMimeData dragged;
    dragged.setText("123456");
    Drop(field, dragged);
    EXPECT_EQ(field.text(), "1234");
    EXPECT_EQ(checks, QStringList{"ICso"});
}

TEST_F(InputLimiterTest, NewLimitsReplaceTheOld)
{
    LimitInputLengthAndCharacters(field, 1, 1, DecimalDigitCharacters());
    // A maximum of 0 means no limit, and the digit filter of the first call is gone too.
    LimitInputLengthAndCharacters(field, 0, 0);
    Type(field, "ab");
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(checks.size(), 2);
}

TEST_F(InputLimiterTest, AnItemOfTheListIsAlwaysEnough)
{
    // Two characters are below the minimum of 5, yet a listed item reports ICso.
    LimitInputLengthAndCharacters(comboBox, 5, 10);
    comboBox.setItems({"ab"});
    Press(comboBox, Qt::Key_Down);
    EXPECT_EQ(comboBox.text(), "ab");
    EXPECT_EQ(checks, QStringList{"ICso"});
}

} // namespace
} // namespace corvane
