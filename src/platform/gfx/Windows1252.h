#pragma once

// The text crossing into Qt, for source files that already work with Qt widgets. Never include
// it from a header: the rest of the program passes texts as Windows-1252 bytes.

#include <QString>

#include <string>
#include <string_view>

namespace gfx {

// The program keeps every text as 8-bit Windows-1252 bytes (that is what the well files hold);
// Qt wants Unicode. These two calls are the only crossing point between the two.
QString FromWindows1252(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?', as the Windows conversion does.
std::string ToWindows1252(const QString& text);

// A text that is only shown (painted on screen or paper, a caption, a message): Windows-1252
// like every text, except that the file names and paths composed into it are the system's
// UTF-8, so a well-formed UTF-8 sequence shows as the character it encodes. Never for a text
// that comes back (an edit's), whose bytes must survive the round trip.
QString FromShownText(std::string_view text);

// A file name (the system's UTF-8) as a text stored inside a well file: Windows-1252, its
// letters outside the code page '?'.
std::string Windows1252OfFileName(std::string_view name);

} // namespace gfx
