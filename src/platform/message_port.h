// Named ports through which a task and the main thread send each other numbered messages.
#pragma once

#include <QString>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace corvane {

struct Message {
    int id = 0;
    std::any data;
};

namespace detail {
class Mailbox;
}

/// The receiving end, known by its name for as long as it lives. Messages arrive in the order they were sent;
/// those still waiting when the port goes are dropped. A port whose name is taken receives nothing.
class LocalPort {
public:
    /// Returns the reply, for a message that wants one.
    using Handler = std::function<std::any(const Message&)>;

    /// A task's port, which it reads with receive().
    explicit LocalPort(const QString& name);
    /// A port of the main thread, whose event loop calls the handler, also while a modal window runs.
    LocalPort(const QString& name, Handler handler);
    LocalPort(const LocalPort&) = delete;
    LocalPort& operator=(const LocalPort&) = delete;
    ~LocalPort();

    const QString& name() const { return name_; }

    /// Waits for the next message. Nothing once a stop is requested.
    std::optional<Message> receive(const std::stop_token& stop) const;

private:
    QString name_;
    std::shared_ptr<detail::Mailbox> mailbox_;
};

/// The sending end: a cheap handle that any thread may use. It is empty when no port had the name.
class RemotePort {
public:
    RemotePort() = default;
    explicit RemotePort(const QString& name);

    explicit operator bool() const { return mailbox_ != nullptr; }

    /// Never waits. False when the port is gone.
    bool send(Message message) const;

    /// For a task: sends to a port of the main thread and waits for the handler's reply. The reply is empty
    /// when the port was gone or a stop is requested.
    std::any request(Message message, const std::stop_token& stop) const;

private:
    std::shared_ptr<detail::Mailbox> mailbox_;
};

} // namespace corvane
