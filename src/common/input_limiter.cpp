/*
 * Checks input before it reaches a field and reports the field's state after each edit.
 * LimitInputLengthAndCharacters installs both halves: LimitInput refuses or shortens a text input
 * event, and CheckOf turns the edited text into one of three custom events. EnableWhileFilled
 * listens for those events in a pane and switches a button by them.
 */
#include "common/input_limiter.h"

#include "platform/standard_dialogs.h"
#include "platform/text.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr ControlProperty kLimiterProperty{"KPDE", "Klim"};

/// Returns noErr to refuse the input.
OSStatus LimitInput(TextInputEvent& event, int maximumLength, const CharacterSet& allowed)
{
    // Comes before the character test, which would otherwise refuse Backspace in a field that
    // allows digits alone.
    if (IsControlKey(event))
        return eventNotHandledErr;
    if (!IsMadeOf(event.text, allowed)) {
        Beep();
        return noErr;
    }
    // With a maximum of 8 and 5 characters kept, 3 fit: a pasted "12345" goes in as "123". Typed
    // text that does not fit is emptied instead, and empty text is refused.
    const int room = maximumLength - event.keptLength;
    if (maximumLength < 1 || event.text.size() <= room)
        return eventNotHandledErr;
    Beep();
    event.text = event.pasted ? CutToLength(event.text, room) : QString();
    return event.text.isEmpty() ? noErr : eventNotHandledErr;
}

CustomEventType CheckOf(const QString& text, int minimumLength)
{
    // Tested first, so an empty field reports empty even when the minimum is 0.
    if (text.isEmpty())
        return kInputCheckEmpty;
    return text.size() < minimumLength ? kInputCheckTooFew : kInputCheckOK;
}

} // namespace

CharacterSet DecimalDigitCharacters()
{
    return [](QChar character) { return character.isDigit(); };
}

CharacterSet CharactersOf(const QString& characters)
{
    return [characters](QChar character) { return characters.contains(character); };
}

bool IsMadeOf(const QString& text, const CharacterSet& allowed)
{
    return !allowed || std::ranges::all_of(text, allowed);
}

bool IsControlKey(const TextInputEvent& event)
{
    // Pasted control characters, such as a tab, do not count as keys and have to pass the allowed
    // set.
    return !event.pasted &&
           IsMadeOf(event.text, [](QChar character) { return character.category() == QChar::Other_Control; });
}

void LimitInputLengthAndCharacters(const Control& field, int minimumLength, int maximumLength,
                                   CharacterSet allowed)
{
    if (!field)
        return;
    auto handlers = std::make_shared<EventHandlers>();
    *handlers +=
        On<TextInputEvent>(field, [maximumLength, allowed = std::move(allowed)](TextInputEvent& event) {
            return LimitInput(event, maximumLength, allowed);
        });
    *handlers += On<TextEditedEvent>(field, [field, minimumLength] {
        Send(field, CustomEvent{CheckOf(field.text(), minimumLength), field});
    });
    *handlers += On<ListItemChosenEvent>(field, [field] { Send(field, CustomEvent{kInputCheckOK, field}); });
    field.setProperty(kLimiterProperty, std::move(handlers));
}

EventHandlers EnableWhileFilled(const Control& pane, const Control& button)
{
    // A text that is too short has no handler and leaves the button as it was: with a minimum of
    // 2, the first character typed into an empty field does not enable it.
    EventHandlers handlers = OnCustom(pane, kInputCheckOK, [button] { button.setEnabled(true); });
    handlers += OnCustom(pane, kInputCheckEmpty, [button] { button.setEnabled(false); });
    return handlers;
}

} // namespace corvane
