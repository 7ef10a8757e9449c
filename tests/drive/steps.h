// What each step of a scenario does.
#pragma once

#include "drive/driver.h"

namespace corvane {

/// Thrown by a move whose target is not there, or not as expected. The move is tried again for a while.
struct NotYet {
    QString reason;
};

/// Thrown for what waiting cannot cure.
struct StepError {
    QString reason;
};

/// What a user does at one go. It may run a modal loop, inside which the scenario goes on.
using Action = std::function<void()>;

/// Looks at the windows and answers with its action, which may be empty.
using Move = std::function<Action()>;

/// The moves of an input step; throws StepError for words that are no step. The stage must outlive them.
std::vector<Move> InputMoves(const QStringList& line, const Stage& stage);

/// The moves of `wander COUNT [FILE...]`: COUNT random actions, with the files as answers to a file chooser
/// that opens and with $HOME for one that saves. The seed is logged, and taken from this variable when set.
constexpr auto kWanderSeedVariable = "CORVANE_WANDER_SEED";
std::vector<Move> WanderMoves(const QStringList& words, const Stage& stage);

/// The same for the words after `expect`.
Move ExpectationMove(const QStringList& words, const Stage& stage);

} // namespace corvane
