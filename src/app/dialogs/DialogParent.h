#pragma once

class LogWindow;
class QWidget;

// The widget the window's dialogs are placed over; none when the window object runs alone.
QWidget* DialogParent(LogWindow& window);
