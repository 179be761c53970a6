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

} // namespace gfx
