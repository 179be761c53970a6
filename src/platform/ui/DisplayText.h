#pragma once

// Texts as Qt widgets take them, for source files that already work with Qt widgets. Never
// include it from a header: the rest of the program passes texts as Windows-1252 bytes.

#include <QString>
#include <string>
#include <string_view>

// Line breaks: the program writes "\r\n" (and sometimes "\n\r") as Windows controls expect; Qt
// widgets break lines at "\n" alone and would show the "\r".
namespace ui {

// A Windows-1252 text as a widget shows it: every '\r' dropped.
QString DisplayText(std::string_view text);

// A text that is only shown and never read back (a message, a label, a caption) as DisplayText
// shows it, the file names composed into it in the system's UTF-8 (gfx::FromShownText).
QString ShownText(std::string_view text);

// A multi-line widget's text as a Windows multi-line edit returns it: lines end in "\r\n".
std::string WindowsLines(const QString& text);

} // namespace ui
