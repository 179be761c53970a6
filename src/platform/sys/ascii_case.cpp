#include "platform/sys/AsciiCase.h"

namespace {

// The 26 letters from `from` on become the 26 from `to` on; every other byte stays.
std::string LettersMoved(std::string_view text, char from, char to)
{
    std::string moved(text);
    for (char& c : moved)
        if (c >= from && c <= from + 25)
            c = static_cast<char>(c - from + to);
    return moved;
}

} // namespace

namespace sys {

std::string UpperAscii(std::string_view text) { return LettersMoved(text, 'a', 'A'); }

std::string LowerAscii(std::string_view text) { return LettersMoved(text, 'A', 'a'); }

} // namespace sys
