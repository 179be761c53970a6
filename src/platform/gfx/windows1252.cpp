#include "platform/gfx/Windows1252.h"

#include <array>

namespace gfx {
namespace {

// 0x80..0x9F are the only bytes that differ from Latin-1; 0 marks the five unassigned codes.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t DecodeByte(unsigned char byte)
{
    if (byte < 0x80 || byte > 0x9F)
        return byte;
    const char16_t mapped = kHighControls[byte - 0x80];
    // Unassigned codes pass through as the C1 control of the same value, like the Windows decoder.
    return mapped ? mapped : byte;
}

char EncodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c || (kHighControls[i] == 0 && c == 0x80 + i))
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// The length of the well-formed UTF-8 sequence of two or more bytes at the text's start, or
// 0: no overlong forms, no surrogates, nothing beyond U+10FFFF. Windows-1252 text almost never
// holds such a sequence (an accented capital followed by a symbol such as "Ã©").
std::size_t Utf8SequenceAt(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto follows = [&](std::size_t i, unsigned char low, unsigned char high) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    if (text.empty())
        return 0;
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!follows(1, low, high))
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!follows(i, 0x80, 0xBF))
            return 0;
    return length;
}

} // namespace

QString FromShownText(std::string_view text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceAt(text.substr(at));
        if (length > 0) {
            out.append(QString::fromUtf8(text.data() + at, static_cast<qsizetype>(length)));
            at += length;
        } else {
            out.append(QChar(DecodeByte(static_cast<unsigned char>(text[at]))));
            ++at;
        }
    }
    return out;
}

QString FromWindows1252(std::string_view text)
{
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char byte : text)
        out.append(QChar(DecodeByte(static_cast<unsigned char>(byte))));
    return out;
}

std::string ToWindows1252(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character outside the code page: one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.push_back(EncodeChar(c.unicode()));
    }
    return out;
}

std::string Windows1252OfFileName(std::string_view name)
{
    return ToWindows1252(FromShownText(name));
}

} // namespace gfx
