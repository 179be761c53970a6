#pragma once

// Result and command numbers shared by message boxes, dialogs and the message table. The
// values are those the program's tables and files were written with.
namespace ui {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

} // namespace ui
