#include "support/window/DeliverNotice.h"

#include <chrono>
#include <thread>

#include "app/LogWindow.h"

bool DeliverNextNotice(LogWindow& window)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (window.messages->Waiting() == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    window.messages->Drain();
    return true;
}
