#pragma once

class LogWindow;

// The status window the horizontal view's build stands behind: "ONE MOMENT..BUILDING HORIZONTAL
// VIEW" in its title and its line, the window wide enough for both and wholly on the screen,
// near its bottom right corner. The window's earlier status window goes first.
void ShowBuildingStatus(LogWindow& w);
