#pragma once

#include "wellfile/WellStore.h"

// The main window object: owner of all state of the open well. Each subsystem keeps its state and
// member functions in its own facet; the window is the one object that joins them.
class LogWindow final : public WellStore {
public:
    LogWindow();
    ~LogWindow();

    LogWindow(const LogWindow&) = delete;
    LogWindow& operator=(const LogWindow&) = delete;
};
