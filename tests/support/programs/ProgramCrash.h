#pragma once

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <thread>

#include "platform/sys/Process.h"

// SIGKILL to a program the test started, as a crash ends it, with no chance to let go of
// anything; returns once it has ended, and forgets the id. Nothing for an id of 0.
inline void CrashProgram(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGKILL);
    while (sys::ProgramRunning(pid))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pid = 0;
}
