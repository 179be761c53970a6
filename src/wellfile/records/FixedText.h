#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

// Texts in records are fixed char arrays of Windows-1252 bytes, zero-terminated when shorter than
// the field. These two are the one way in and out of such a field.

// Stores at most N - 1 bytes of the text and zero-fills the rest of the field.
template <std::size_t N>
void SetFixedText(char (&field)[N], std::string_view text)
{
    const std::size_t length = std::min(text.size(), N - 1);
    if (length > 0) // an empty view may carry no pointer at all
        std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, N - length);
}

// The text of a field up to its first zero byte, never beyond the field.
template <std::size_t N>
std::string_view FixedText(const char (&field)[N])
{
    const auto* end = static_cast<const char*>(std::memchr(field, 0, N));
    return std::string_view(field, end ? static_cast<std::size_t>(end - field) : N);
}

// Copies the text of one field into another, at most keep characters of it.
template <std::size_t N, std::size_t M>
void CopyFixedText(char (&to)[N], const char (&from)[M], std::size_t keep = N - 1)
{
    const std::string_view text = FixedText(from);
    SetFixedText(to, text.substr(0, std::min(keep, text.size())));
}

// True when a field's text, up to its first zero byte, holds no control character: every text a
// well file keeps was typed or composed by the program, and noise in its place almost never
// passes.
inline bool IsPlainText(std::string_view field)
{
    const std::string_view text = field.substr(0, field.find('\0'));
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// IsPlainText for a fixed char array field.
template <std::size_t N>
bool IsPlainText(const char (&field)[N])
{
    return IsPlainText(std::string_view(field, N));
}
