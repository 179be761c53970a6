#include "platform/sys/AsciiCase.h"

namespace {

// The 26 letters from `from` on become the 26 from `to` on; every other byte stays.
void MoveLetters(std::span<char> text, char from, char to)
{
    for (char& c : text)
        if (c >= from && c <= from + 25)
            c = static_cast<char>(c - from + to);
}

std::string LettersMoved(std::string_view text, char from, char to)
{
    std::string moved(text);
    MoveLetters(moved, from, to);
    return moved;
}

} // namespace

namespace sys {

std::string UpperAscii(std::string_view text) { return LettersMoved(text, 'a', 'A'); }

void UpperAsciiInPlace(std::span<char> text) { MoveLetters(text, 'a', 'A'); }

std::string LowerAscii(std::string_view text) { return LettersMoved(text, 'A', 'a'); }

} // namespace sys
