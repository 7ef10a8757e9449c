#include "drive/driver.h"

#include "drive/screen.h"
#include "drive/steps.h"
#include "drive/window_checks.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <deque>

namespace corvane {

namespace {

/// Makes one move each time the innermost event loop has nothing else to do. An action that opens a dialog
/// does not return until later moves have closed it.
class Player : public QObject {
public:
    explicit Player(const Stage& stage) : stage_(stage), patience_(QDeadlineTimer::Forever) {}

    std::optional<ScenarioFailure> play(const QString& scenario)
    {
        queueShowing(0);
        int line = 0;
        try {
            for (const QString& text : scenario.split('\n'))
                queueStep(++line, SplitWords(text, stage_.variables));
        } catch (const StepError& error) {
            return ScenarioFailure{line, error.reason};
        }
        // One last look at what the last step has left on the screen.
        moves_.push_back({line, [] { return Action(); }});

        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!std::exchange(scheduled_, true))
                QTimer::singleShot(patience_.isForever() ? 0 : kRetryMs, this, &Player::advance);
        });
        loop_.exec();
        return failure_;
    }

private:
    static constexpr int kRetryMs = 10;
    static constexpr int kSettlingRounds = 2;

    struct QueuedMove {
        int line;
        Move move;
    };

    void queueShowing(int line)
    {
        moves_.push_back({line, [this]() -> Action {
                              if (showing_)
                                  throw NotYet{"the dialog is still open"};
                              return [this] {
                                  showing_ = true;
                                  stage_.show();
                                  showing_ = false;
                              };
                          }});
    }

    void queueStep(int line, const QStringList& words)
    {
        if (words.isEmpty() || words.first() == "options")
            return;
        if (words == QStringList{"reopen"}) {
            queueShowing(line);
        } else if (words.first() == "expect") {
            moves_.push_back({line, ExpectationMove(words.mid(1), stage_)});
        } else {
            for (Move& move : InputMoves(words, stage_))
                moves_.push_back({line, std::move(move)});
        }
    }

    /// Runs no event loop of its own: a window that opens meanwhile, such as an alert that a reply from
    /// another thread brings, opens in a loop that the player takes its turns in.
    void advance()
    {
        scheduled_ = false;
        if (isSettling())
            return;
        if (const Action action = moves_.empty() ? closingAction() : nextAction())
            action();
    }

    Action nextAction()
    {
        const auto [line, move] = moves_.front();
        try {
            if (!stage_.stopwatch)
                CheckWindow(FrontWindow(), stage_.bundles);
            Action action = move();
            if (action && stage_.stopwatch) {
                timedLine_ = line;
                settlingRounds_ = 0;
                timer_.start();
            }
            moves_.pop_front();
            patience_ = QDeadlineTimer::Forever;
            return action;
        } catch (const NotYet& obstacle) {
            if (hasWaitedLongEnough())
                fail(line, obstacle.reason);
        } catch (const StepError& error) {
            fail(line, error.reason);
        }
        return {};
    }

    Action closingAction()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return [popup] { popup->close(); };
        QDialog* window = FrontWindow();
        if (!window)
            return [this] { loop_.quit(); };
        // A window that answers Cancel with another one for ever must not keep the test from ending.
        if (hasWaitedLongEnough())
            return [window] { window->done(QDialog::Rejected); };
        return [window] { window->reject(); };
    }

    /// Whether a timed action is still waiting for the screen. Showing a window, laying it out and painting
    /// it each post the event for the next, so the time is taken two rounds of the event loop later.
    bool isSettling()
    {
        if (!timer_.isValid())
            return false;
        if (++settlingRounds_ <= kSettlingRounds)
            return true;
        stage_.stopwatch(timedLine_, static_cast<double>(timer_.nsecsElapsed()) / 1e6);
        timer_.invalidate();
        return false;
    }

    bool hasWaitedLongEnough()
    {
        if (patience_.isForever())
            patience_.setRemainingTime(stage_.patienceMs);
        return patience_.hasExpired();
    }

    void fail(int line, const QString& reason)
    {
        failure_ = {line, reason};
        moves_.clear();
        patience_ = QDeadlineTimer::Forever;
    }

    const Stage& stage_;
    std::deque<QueuedMove> moves_;
    QEventLoop loop_;
    /// Runs while a move is being waited for.
    QDeadlineTimer patience_;
    QElapsedTimer timer_;
    int timedLine_ = 0;
    int settlingRounds_ = 0;
    bool scheduled_ = false;
    bool showing_ = false;
    std::optional<ScenarioFailure> failure_;
};

} // namespace

std::optional<ScenarioFailure> PlayScenario(const QString& scenario, const Stage& stage)
{
    return Player(stage).play(scenario);
}

QStringList SplitWords(const QString& line, const QMap<QString, QString>& variables)
{
    QStringList words;
    bool inWord = false;
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        QChar c = line[i];
        if (quote.isNull() && c.isSpace()) {
            inWord = false;
            continue;
        }
        if (!inWord && c == u'#')
            break;
        if (!std::exchange(inWord, true))
            words += QString("");
        if (c == quote || (quote.isNull() && (c == u'"' || c == u'\''))) {
            quote = quote.isNull() ? c : QChar();
            continue;
        }
        if (c == u'\\' && quote != u'\'' && i + 1 < line.size())
            c = line[++i] == u'n' ? u'\n' : line[i];
        words.last() += c;
    }
    if (!quote.isNull())
        throw StepError{"a quote is not closed"};
    for (QString& word : words) {
        for (const auto& [name, value] : variables.asKeyValueRange())
            word.replace('$' + name, value);
    }
    return words;
}

} // namespace corvane
