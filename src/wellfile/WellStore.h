#pragma once

class LogWindow;

// The well file store's part of the main window: the record windows, settings and header records
// of the open well and the operations that read, write, check and extend its files.
class WellStore {
public:
    LogWindow& win();
    const LogWindow& win() const;
};
