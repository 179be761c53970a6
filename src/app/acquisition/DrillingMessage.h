#pragma once

#include <string>

class LogWindow;

// Replaces the window's shared message window with one that shows the text in capitals; the
// text is kept with acquisition's state, which the message window reads while it stands.
void ShowDrillingMessage(LogWindow& w, const std::string& text);
