// Work that runs beside the main thread.
#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace corvane {

/// Runs `body` on a thread of its own, which the system lists under `name`. Destroying the task asks the body
/// to stop and waits for it.
///
/// The wait is short: a body that is stuck in a call that nothing interrupts, such as a name look-up, is left
/// to end by itself. That is safe because a bundle's code is never unloaded, provided the body owns
/// everything it uses.
class Task {
public:
    explicit Task(std::function<void(std::stop_token)> body, const QByteArray& name = {});
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    /// Returns at once.
    void requestStop() { thread_.request_stop(); }

private:
    std::future<void> ended_;
    std::jthread thread_;
};

/// The system's number for the calling thread.
int CurrentTaskID();

/// Sleeps. False when a stop cut the sleep short.
bool Delay(std::chrono::milliseconds duration, const std::stop_token& stop);

} // namespace corvane
