// Limits what can be typed, pasted or dropped into a field, and reports how full it is.
#pragma once

#include "platform/events.h"

namespace corvane {

/// Says whether a character is allowed. An empty set allows every character.
using CharacterSet = std::function<bool(QChar)>;

CharacterSet DecimalDigitCharacters();
CharacterSet CharactersOf(const QString& characters);
bool IsMadeOf(const QString& text, const CharacterSet& allowed);

/// True for Backspace, Delete, Return and the like, which no limit holds back.
bool IsControlKey(const TextInputEvent& event);

// After every edit of a limited field one of these is sent to it, and travels on to its window.
/// The text has at least the minimum length, or an item of a combo box's list was chosen.
constexpr CustomEventType kInputCheckOK{"KPDE", "ICso"};
/// The text is shorter than the minimum, but not empty.
constexpr CustomEventType kInputCheckTooFew{"KPDE", "ICfw"};
constexpr CustomEventType kInputCheckEmpty{"KPDE", "ICno"};

/// A limit below 1 is none. The limits last as long as the field, or until it is given others.
/// Pasted text is cut to what fits, and refused as a whole when it holds a character that is not allowed.
void LimitInputLengthAndCharacters(const Control& field, int minimumLength, int maximumLength,
                                   CharacterSet allowed = {});

/// Disables the button when the user empties a limited field in `pane`, and enables it when one is filled.
EventHandlers EnableWhileFilled(const Control& pane, const Control& button);

} // namespace corvane
