#pragma once

// The parsing baseline of the LAS imports: every number of the data section read with
// from_chars, with no program logic.
#include <charconv>
#include <string_view>
#include <vector>

inline void PlainLasNumbers(std::string_view text, std::vector<double>& numbers)
{
    numbers.clear();
    const std::size_t section = text.find("\n~A");
    if (section == std::string_view::npos)
        return;
    const std::size_t rows = text.find('\n', section + 1);
    const char* at = text.data() + (rows == std::string_view::npos ? text.size() : rows + 1);
    const char* const end = text.data() + text.size();
    while (at < end) {
        if (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n') {
            ++at;
            continue;
        }
        double value = 0;
        const std::from_chars_result read = std::from_chars(at, end, value);
        if (read.ec != std::errc{}) {
            ++at;
            continue;
        }
        numbers.push_back(value);
        at = read.ptr;
    }
}
