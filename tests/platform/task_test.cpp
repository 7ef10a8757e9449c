/*
 * Shows that destroying a task does not wait for its body, and that a named message port queues
 * what it is sent until the event loop runs.
 */
#include "platform/message_port.h"
#include "platform/task.h"
#include "support/test_support.h"

#include <QTest>

namespace corvane {
namespace {

TEST(Task, DoesNotWaitForABodyThatIsStuck)
{
    std::promise<void> release;
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    {
        // The body keeps its own share of the future and of the flag, because it goes on after the
        // task and may outlast this function.
        const Task task([released = release.get_future().share(), ended](const std::stop_token& /*stop*/) {
            released.wait();
            *ended = true;
        });
    }
    release.set_value();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended->load(); }, 60'000));
}

TEST(MessagePort, BelongsToTheFirstOfItsNameAndDropsWhatWaitsWhenItGoes)
{
    std::vector<int> received;
    const auto note = [&](const Message& message) { return received.emplace_back(message.id); };
    std::optional<LocalPort> port(std::in_place, "first", note);
    {
        const LocalPort namesake("first", [](const Message& /*message*/) { return std::any(); });
        RemotePort("first").send({1});
    }
    const RemotePort remote("first");
    EXPECT_TRUE(remote.send({2}));
    QCoreApplication::processEvents();

    // Accepted while the port exists but not yet delivered, so resetting the port drops it: 3
    // never reaches received.
    EXPECT_TRUE(remote.send({3}));
    port.reset();
    EXPECT_FALSE(remote.send({4}));
    EXPECT_FALSE(RemotePort("first"));
    QCoreApplication::processEvents();
    EXPECT_THAT(received, testing::ElementsAre(1, 2));
}

} // namespace
} // namespace corvane
