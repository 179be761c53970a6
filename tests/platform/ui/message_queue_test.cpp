/*
 * Posts messages to a queue from worker threads and from its own handler, and checks the order and
 * the thread in which they arrive. With manual delivery they wait until Drain is called, which
 * hands them to the handler on the calling thread. Without that argument the Qt event loop
 * delivers them.
 */
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

#include "platform/ui/MessageQueue.h"

namespace {

TEST(MessageQueue, MessagesFromWorkerThreadsArriveInOrderOnTheInterfaceThread)
{
    std::vector<ui::PostedMessage> arrived;
    bool allOnInterfaceThread = true;
    QThread* const interface = QThread::currentThread();
    ui::MessageQueue queue(
        [&](const ui::PostedMessage& message) {
            // Handlers run on the draining thread only, so these variables need no lock although
            // two workers post.
            allOnInterfaceThread = allOnInterfaceThread && QThread::currentThread() == interface;
            arrived.push_back(message);
        },
        ui::MessageQueue::Delivery::Manual);

    constexpr int kPerThread = 500;
    std::thread gas([&] {
        for (int i = 0; i < kPerThread; ++i)
            queue.Post(ui::WM_USER + 1, i, -i);
    });
    std::thread wits([&] {
        for (int i = 0; i < kPerThread; ++i)
            queue.Post(ui::WM_USER + 3, i, i);
    });
    // Both workers must be finished before the counts are read: 2 x 500 gives exactly 1000 waiting
    // messages.
    gas.join();
    wits.join();
    EXPECT_TRUE(arrived.empty()); // nothing arrives before the pump
    EXPECT_EQ(queue.Waiting(), 2u * kPerThread);

    EXPECT_EQ(queue.Drain(), 2 * kPerThread);
    EXPECT_TRUE(allOnInterfaceThread);
    ASSERT_EQ(arrived.size(), 2u * kPerThread);
    // Each thread's messages keep the order they were posted in.
    std::uintptr_t nextGas = 0;
    // How the two threads' messages interleave is left to the scheduler, so each thread has its
    // own counter and only the order within a thread is checked.
    std::uintptr_t nextWits = 0;
    for (const ui::PostedMessage& message : arrived) {
        if (message.msg == ui::WM_USER + 1) {
            EXPECT_EQ(message.wParam, nextGas);
            // The counter is unsigned, so it is made signed before negating: the fourth gas
            // message carries 3 and -3.
            EXPECT_EQ(message.lParam, -static_cast<std::intptr_t>(nextGas));
            ++nextGas;
        } else {
            ASSERT_EQ(message.msg, ui::WM_USER + 3);
            EXPECT_EQ(message.wParam, nextWits++);
        }
    }
    EXPECT_EQ(queue.Drain(), 0);
}

TEST(MessageQueue, AMessagePostedByTheHandlerWaitsItsTurn)
{
    std::vector<std::uint32_t> arrived;
    ui::MessageQueue* self = nullptr;
    ui::MessageQueue queue(
        [&](const ui::PostedMessage& message) {
            arrived.push_back(message.msg);
            if (message.msg == ui::WM_USER + 1)
                self->Post(ui::WM_USER + 6);
        },
        ui::MessageQueue::Delivery::Manual);
    self = &queue;
    queue.Post(ui::WM_USER + 1);
    queue.Post(ui::WM_USER + 3);
    // A single Drain also delivers what the handler posts meanwhile, but behind the message
    // already waiting: +1, +3, then +6.
    queue.Drain();
    const std::vector<std::uint32_t> expected = {ui::WM_USER + 1, ui::WM_USER + 3, ui::WM_USER + 6};
    EXPECT_EQ(arrived, expected);
}

TEST(MessageQueue, QueuedDeliveryComesThroughTheEventLoop)
{
    std::vector<std::uintptr_t> arrived;
    QThread* const interface = QThread::currentThread();
    bool onInterfaceThread = true;
    QEventLoop loop;
    ui::MessageQueue queue([&](const ui::PostedMessage& message) {
        onInterfaceThread = onInterfaceThread && QThread::currentThread() == interface;
        arrived.push_back(message.wParam);
        if (arrived.size() == 3)
            loop.quit();
    });
    std::thread worker([&] {
        for (std::uintptr_t i = 1; i <= 3; ++i)
            queue.Post(ui::WM_USER + 4, i);
    });
    // Joining first is harmless: the messages wait for the event loop, so the handler cannot call
    // quit before exec has started.
    worker.join();
    QTimer::singleShot(60000, &loop, &QEventLoop::quit); // only a guard against a hang
    loop.exec();
    EXPECT_EQ(arrived, (std::vector<std::uintptr_t>{1, 2, 3}));
    EXPECT_TRUE(onInterfaceThread);
}

} // namespace
