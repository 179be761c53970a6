#pragma once

class LogWindow;

// Waits, at most 10 s, until a worker thread has posted a message to the window, then delivers
// every waiting message as the event loop would; false when none came.
bool DeliverNextNotice(LogWindow& window);
