#include "app/LogWindow.h"

#include "drilling/Driller.h"

LogWindow::LogWindow() = default;
LogWindow::~LogWindow() = default;

// Facets reach the rest of the window through win(); defined here, where LogWindow is complete.
LogWindow& WellStore::win() { return static_cast<LogWindow&>(*this); }
const LogWindow& WellStore::win() const { return static_cast<const LogWindow&>(*this); }
