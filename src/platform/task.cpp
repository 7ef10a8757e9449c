/*
 * Runs a body on a std::jthread and keeps a future beside it, because a future can be waited for
 * with a limit and a join cannot.
 */
#include "platform/task.h"

#include <pthread.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

namespace corvane {

namespace {

constexpr std::chrono::milliseconds kLongestWaitForEnd{600};

} // namespace

Task::Task(std::function<void(std::stop_token)> body, const QByteArray& name)
{
    // The packaged task also catches what the body throws, which would otherwise end the process.
    std::packaged_task<void(std::stop_token)> work(std::move(body));
    ended_ = work.get_future();
    thread_ = std::jthread(std::move(work));
    if (!name.isEmpty())
        pthread_setname_np(thread_.native_handle(), name.constData());
}

Task::~Task()
{
    thread_.request_stop();
    // Without the detach, the jthread's own destructor would join and wait without limit.
    if (ended_.wait_for(kLongestWaitForEnd) != std::future_status::ready)
        thread_.detach();
}

int CurrentTaskID()
{
    return gettid();
}

bool Delay(std::chrono::milliseconds duration, const std::stop_token& stop)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate stays false, so a spurious wake-up does not end the sleep early.
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

} // namespace corvane
