/*
 * Passes messages between threads of one process through named mailboxes. A LocalPort enters its
 * mailbox in a directory, and a RemotePort looks it up there by name. Messages for a port with a
 * handler are run by the application's event loop; otherwise they wait in a queue until receive()
 * takes them. A request brings along a mailbox of its own, in which it waits for the reply.
 */
#include "platform/message_port.h"

#include <QCoreApplication>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace corvane {

namespace detail {

// Must be owned by a shared_ptr, because put() calls shared_from_this() when there is a handler.
class Mailbox : public std::enable_shared_from_this<Mailbox> {
public:
    explicit Mailbox(LocalPort::Handler handler = {}) : handler_(std::move(handler)) {}

    bool put(Message message, std::shared_ptr<Mailbox> replyTo = {})
    {
        const std::scoped_lock lock(mutex_);
        if (closed_)
            return false;
        if (handler_) {
            // The queued call owns both mailboxes, so they outlive a port that is destroyed, or a
            // request that is stopped, before it runs. Queuing also means that the handler never
            // runs under the lock held here.
            auto delivery = [self = shared_from_this(), message = std::move(message),
                             replyTo = std::move(replyTo)] { self->deliver(message, replyTo.get()); };
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(delivery),
                                      Qt::QueuedConnection);
        } else {
            messages_.push_back(std::move(message));
            arrived_.notify_one();
        }
        return true;
    }

    std::optional<Message> take(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, stop, [this] { return !messages_.empty(); });
        // A stop wins over messages that are still waiting.
        if (stop.stop_requested())
            return std::nullopt;
        Message message = std::move(messages_.front());
        messages_.pop_front();
        return message;
    }

    void close()
    {
        const std::scoped_lock lock(mutex_);
        closed_ = true;
    }

private:
    /// Needs no lock: a mailbox with a handler is closed by the main thread, which this runs on.
    void deliver(const Message& message, Mailbox* replyTo) const
    {
        // A message that was queued before the port closed still gets a reply, though an empty
        // one; otherwise its sender would go on waiting.
        std::any reply = closed_ ? std::any() : handler_(message);
        if (replyTo)
            replyTo->put({message.id, std::move(reply)});
    }

    const LocalPort::Handler handler_;
    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<Message> messages_;
    bool closed_ = false;
};

} // namespace detail

namespace {

// The mutex guards only the map; each mailbox has its own.
struct Directory {
    std::mutex mutex;
    std::map<QString, std::shared_ptr<detail::Mailbox>> mailboxes;
};

Directory& PortDirectory()
{
    // Never destroyed, since a task that was left to end by itself may close its port during exit.
    static auto* directory = new Directory;
    return *directory;
}

} // namespace

LocalPort::LocalPort(const QString& name) : LocalPort(name, {}) {}

LocalPort::LocalPort(const QString& name, Handler handler)
    : name_(name), mailbox_(std::make_shared<detail::Mailbox>(std::move(handler)))
{
    auto& [mutex, mailboxes] = PortDirectory();
    const std::scoped_lock lock(mutex);
    // The first port of a name keeps it. A later one with the same name stays out of the
    // directory, so no RemotePort finds it.
    mailboxes.try_emplace(name, mailbox_);
}

LocalPort::~LocalPort()
{
    // Closing makes put() fail for each RemotePort that already holds the mailbox; removing the
    // entry only stops new lookups.
    mailbox_->close();
    auto& [mutex, mailboxes] = PortDirectory();
    const std::scoped_lock lock(mutex);
    // Compared by mailbox, not by name, so that a port that did not get the name leaves the
    // other's entry alone.
    std::erase_if(mailboxes, [this](const auto& entry) { return entry.second == mailbox_; });
}

std::optional<Message> LocalPort::receive(const std::stop_token& stop) const
{
    return mailbox_->take(stop);
}

RemotePort::RemotePort(const QString& name)
{
    auto& [mutex, mailboxes] = PortDirectory();
    const std::scoped_lock lock(mutex);
    // Looked up just this once: a port that opens later under the name is not noticed, and send()
    // keeps returning false.
    if (const auto entry = mailboxes.find(name); entry != mailboxes.end())
        mailbox_ = entry->second;
}

bool RemotePort::send(Message message) const
{
    return mailbox_ && mailbox_->put(std::move(message));
}

std::any RemotePort::request(Message message, const std::stop_token& stop) const
{
    // Blocks until a reply or a stop. Only a port with a handler replies, and its handler needs
    // the main event loop, so calling this on the main thread would hold up the very reply it
    // waits for. An empty result can mean a refused message, a stop, a closed port or an empty
    // reply.
    const auto replies = std::make_shared<detail::Mailbox>();
    if (!mailbox_ || !mailbox_->put(std::move(message), replies))
        return {};
    return replies->take(stop).value_or(Message()).data;
}

} // namespace corvane
