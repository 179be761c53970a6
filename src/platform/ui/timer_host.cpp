#include "platform/ui/TimerHost.h"

#include <QTimer>
#include <algorithm>

namespace ui {
namespace {

// Shorter periods are raised to this, as they always were; a 0 ms Qt timer would fire on every
// pass of the event loop.
constexpr int kShortestPeriod = 10;

} // namespace

TimerHost::TimerHost(std::function<void(int)> onTick) : onTick_(std::move(onTick)) {}

TimerHost::~TimerHost() = default;

void TimerHost::SetTimer(int id, int milliseconds)
{
    std::unique_ptr<QTimer>& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { onTick_(id); });
    }
    timer->start(std::max(milliseconds, kShortestPeriod));
}

void TimerHost::KillTimer(int id)
{
    const auto found = timers_.find(id);
    if (found != timers_.end())
        found->second->stop();
}

bool TimerHost::IsRunning(int id) const
{
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second->isActive();
}

int TimerHost::Period(int id) const
{
    return IsRunning(id) ? timers_.at(id)->interval() : 0;
}

} // namespace ui
