#pragma once

#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace ui {

// Numbered timers of one owner (the main window, a chart window). Every tick of every timer goes
// to the owner's one callback with the timer's id, as the owner's EvTimer expects. Ticks arrive on
// the interface thread through the event loop; a tick whose work opens a message box may see
// further ticks meanwhile, which is why the owner keeps guards.
class TimerHost {
public:
    explicit TimerHost(std::function<void(int id)> onTick);
    ~TimerHost();
    TimerHost(const TimerHost&) = delete;
    TimerHost& operator=(const TimerHost&) = delete;

    // Starts timer `id`, or restarts it with the new period when it runs.
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id); // a timer that does not run is left alone
    bool IsRunning(int id) const;
    // The period of a running timer in milliseconds; 0 when it does not run.
    int Period(int id) const;

private:
    std::function<void(int)> onTick_;
    std::map<int, std::unique_ptr<QTimer>> timers_;
};

} // namespace ui
