/*
 * Walks the text once and shortens each "nan" value to "0" where it stands, so the text never
 * grows and needs no second buffer.
 */
#include "wits/text/NanValues.h"

#include <cctype>
#include <cstring>

#include "wits/text/WitsItemCode.h"

namespace {

bool EndsValueOrText(char c)
{
    return c == '\0' || c == '\r' || c == '\n' || c == '!' || c == '&' || c == ' ';
}

bool StartsLine(const char* text, std::size_t at)
{
    return at == 0 || text[at - 1] == '\r' || text[at - 1] == '\n';
}

bool IsCode(const char* text, std::size_t at)
{
    for (std::size_t i = 0; i < kCodeLength; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[at + i])))
            return false;
    return true;
}

bool IsNan(const char* value)
{
    return std::tolower(static_cast<unsigned char>(value[0])) == 'n' &&
           std::tolower(static_cast<unsigned char>(value[1])) == 'a' &&
           std::tolower(static_cast<unsigned char>(value[2])) == 'n' && EndsValueOrText(value[3]);
}

} // namespace

std::size_t ZeroNanValues(char* text, std::size_t length)
{
    std::size_t at = 0;
    // Code and three letters must fit, so value[3] is at the furthest the terminating zero.
    while (at + kCodeLength + 3 <= length) {
        char* value = text + at + kCodeLength;
        if (StartsLine(text, at) && IsCode(text, at) && IsNan(value)) {
            // "0108NAN\r\n", 9 long, becomes "01080\r\n", 7 long: three bytes move, the line end
            // and the zero.
            value[0] = '0';
            // The terminating zero moves with the rest of the text.
            std::memmove(value + 1, value + 3, length - (at + kCodeLength + 3) + 1);
            length -= 2;
        }
        ++at;
    }
    return length;
}
