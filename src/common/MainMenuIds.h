#pragma once

// The main window's three menus, as LoadMenuResource and MainMenuResource number them.
inline constexpr int kStandardMenuId = 1; // a well site outside drilling mode
inline constexpr int kOfficeMenuId = 2;
inline constexpr int kDrillingMenuId = 3;
