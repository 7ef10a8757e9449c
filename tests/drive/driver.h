// Plays a scenario with real mouse and key events, and checks every window that it meets. See README.md.
#pragma once

#include "platform/bundle.h"

#include <QMap>

#include <functional>

namespace corvane {

/// What a scenario's steps can refer to.
struct Stage {
    /// Shows the windows, and returns when they have been closed.
    std::function<void()> show;
    /// The bundles whose string keys stand for their texts.
    std::vector<Bundle> bundles;
    /// For `expect ticket`; nothing while there is none.
    std::function<std::optional<Dictionary>()> ticket;
    /// For `call NAME`.
    QMap<QString, std::function<void()>> hooks;
    /// For `$NAME` in a step's words.
    QMap<QString, QString> variables;
    /// How long a step waits for its target.
    int patienceMs = 5000;
    /// When set, it is told how long each action took until the screen was up to date. Windows are not
    /// checked.
    std::function<void(int line, double milliseconds)> stopwatch;
};

struct ScenarioFailure {
    int line = 0;
    QString reason;
};

/// Windows that are still open at the end, or after a failure, are cancelled.
std::optional<ScenarioFailure> PlayScenario(const QString& scenario, const Stage& stage);

/// A line's words, quoted as in a shell and without its comment.
QStringList SplitWords(const QString& line, const QMap<QString, QString>& variables);

} // namespace corvane
