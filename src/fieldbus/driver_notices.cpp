// The process's one driver notice poster and the queues it serves.
#include "fieldbus/DriverNotices.h"

#include <map>
#include <mutex>

#include "MBAPI.h"
#include "common/WindowMessages.h"

namespace {

// The poster runs on the driver's threads while windows come and go on the interface thread:
// the lock spans a lookup and its post, so a queue is never used once unregistered.
std::mutex registryMutex;
std::map<std::uint32_t, ui::MessageQueue*> queues;
std::uint32_t lastToken = 0;

void PostNotice(std::uint32_t token, std::uint32_t msg, std::uintptr_t wParam,
                std::intptr_t lParam, std::uint32_t ticket)
{
    const std::lock_guard lock(registryMutex);
    const auto found = queues.find(token);
    if (found != queues.end())
        found->second->Post(msg, wParam, lParam, ticket);
}

} // namespace

std::uint32_t RegisterNoticeQueue(ui::MessageQueue& queue)
{
    std::uint32_t token = 0;
    {
        const std::lock_guard lock(registryMutex);
        token = ++lastToken;
        queues[token] = &queue;
    }
    SetNotificationPoster(PostNotice);
    return token;
}

void UnregisterNoticeQueue(const ui::MessageQueue& queue)
{
    const std::lock_guard lock(registryMutex);
    std::erase_if(queues, [&queue](const auto& entry) { return entry.second == &queue; });
}

std::uint32_t NoticeToken(const ui::MessageQueue& queue)
{
    const std::lock_guard lock(registryMutex);
    for (const auto& [token, registered] : queues)
        if (registered == &queue)
            return token;
    return 0;
}

void PostWindowNotice(std::uint32_t token, std::uint32_t msg)
{
    PostNotice(token, msg, 0, 0, 0);
}

bool IsStaleDriverNotice(const ui::PostedMessage& message)
{
    if (message.ticket == 0 || message.msg == WM_MODBUS_CONNECT_STATE)
        return false;
    return IsNotificationCurrent(message.ticket) == 0;
}
