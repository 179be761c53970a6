/*
 * Compares, searches, sorts and pattern-matches text without regard to the case of A to Z. Fold
 * maps one byte at a time, and the comparisons are built on it. LessNoCase gives the order
 * SortNoCase uses, while MatchesWildcard walks name and pattern by index and allocates nothing.
 */
#include "platform/sys/NoCase.h"

#include <algorithm>

namespace sys {

namespace {

// ASCII letters only: bytes from 0x80 up come back unchanged, so accented letters still differ by
// case.
char Fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    }
    return true;
}

bool ContainsNoCase(std::string_view text, std::string_view part)
{
    const auto same = [](char a, char b) { return Fold(a) == Fold(b); };
    // With an empty text the search returns end even for an empty part, so that case is accepted
    // separately.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end() ||
           part.empty();
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool LessNoCase(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so that bytes from 0x80 up sort after ASCII where char is signed.
        const auto fa = static_cast<unsigned char>(Fold(a[i]));
        const auto fb = static_cast<unsigned char>(Fold(b[i]));
        if (fa != fb)
            return fa < fb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Names equal but for case fall back to byte order, "ABC" before "abc", so the sort result
    // does not depend on the input order.
    return a < b;
}

void SortNoCase(std::vector<std::string>& names)
{
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return LessNoCase(a, b); });
}

bool MatchesWildcard(std::string_view name, std::string_view pattern)
{
    if (pattern == "*.*")
        return true;

    // Greedy scan that remembers the last `*` and retries from one character further on a miss.
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // "aab" against "*ab": the star first takes nothing, "b" misses the second pattern
            // letter, then the star takes one "a" and "ab" matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool HasWildcard(std::string_view name)
{
    return name.find_first_of("*?") != std::string_view::npos;
}

} // namespace sys
