#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sys {

// File names from Windows machines are compared without regard to case. Only ASCII letters fold;
// other bytes compare as they are.
bool EqualsNoCase(std::string_view a, std::string_view b);

// True when text holds part, letters compared without regard to case (an empty part always).
bool ContainsNoCase(std::string_view text, std::string_view part);

// True when text begins with prefix, letters compared without regard to case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// Orders a before b ignoring case; names equal but for case fall back to byte order, so a sort
// is the same on every run.
bool LessNoCase(std::string_view a, std::string_view b);

void SortNoCase(std::vector<std::string>& names);

// `*` matches any run of characters (also none), `?` exactly one; letters match in either case.
// "*.*" matches every name, with or without a dot, as on Windows.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

bool HasWildcard(std::string_view name);

} // namespace sys
