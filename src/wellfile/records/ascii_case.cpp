/*
 * Both conversions run one shared pass over a copy of the text, differing only in the per-byte
 * change.
 */
#include "wellfile/records/AsciiCase.h"

#include <algorithm>
#include <cctype>

namespace {

template <class Change>
std::string Changed(std::string_view text, Change change)
{
    std::string changed(text);
    // Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay intact.
    std::transform(changed.begin(), changed.end(), changed.begin(),
                   [&](unsigned char c) { return c < 0x80 ? static_cast<char>(change(c)) : c; });
    return changed;
}

} // namespace

std::string UpperAscii(std::string_view text)
{
    return Changed(text, [](unsigned char c) { return std::toupper(c); });
}

std::string LowerAscii(std::string_view text)
{
    return Changed(text, [](unsigned char c) { return std::tolower(c); });
}
