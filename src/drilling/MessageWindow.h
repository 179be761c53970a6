#pragma once

#include <string>

class LogWindow;

// Replaces the window's shared message window with one that shows the text in capitals.
void ShowDrillingMessage(LogWindow& w, const std::string& text);
