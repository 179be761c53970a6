#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The operator company names that switch operator-specific variants of the log, the printout and
// the exports. They are an installation setting in the registry file, one value per flag:
//   [SOFTWARE\DREVANO\OPERATOR KEYWORDS]
//   FLAG 1=...            (FLAG 1 .. FLAG 11; FLAG 6 is never read, see below)
//   FLAG 1 GEOLOGIST=...  (also sets flag 1 when found in the header's geologist text)
//   FLAG 7 SECOND=...     (flag 7's second name)
//   PRESET A=..., PRESET B=..., PRESET C=...  (the painters' operator presets: the shared
//                         line-and-fill file, the operator colour file, the operator colours)
//   PREFIXED NAMES=...    (file names that lead with the end depth, prefixed LAS mnemonics)
//   GAMMA NAME=...        (the LAS files name their gamma curve "Gamma")
//   DRILLRATE NAMES=..., LONG NAMES=...  (the custom LAS file's DRILLRATE and long mnemonics)
//   HEADER COLOURS=..., MAGENTA FILL=...  (the printed header's fill colours)
// Flag 6 is flag 5's name followed by " MD", so that operator sets both. A missing value takes
// the built-in default; an empty keyword never matches.
inline constexpr std::string_view kOperatorKeywordsKey = "SOFTWARE\\DREVANO\\OPERATOR KEYWORDS";

struct OperatorKeywords {
    std::array<std::string, 12> flagKeywords; // [1..11], upper case; [0] unused
    std::string flag1GeologistKeyword;
    std::string flag7SecondKeyword;
    std::array<std::string, 3> presetKeywords; // presets A, B, C
    std::string prefixedNamesKeyword;
    std::string gammaNameKeyword;
    std::string drillRateNamesKeyword;
    std::string longNamesKeyword;
    std::string headerColoursKeyword;
    std::string magentaFillKeyword;

    // From the user's registry file.
    static OperatorKeywords Read();
};

// The flags an operator text and a geologist text select (flags 1..11 and flag 11's twin) and
// the painters' presets the operator text selects.
struct OperatorFlags {
    std::array<bool, 12> flags{};
    bool flag11Twin = false;
    std::array<bool, 3> presets{};
    bool prefixedNames = false;
    bool gammaName = false;
    bool drillRateNames = false;
    bool longNames = false;
    bool headerColours = false;
    bool magentaFill = false;
};

// True when the upper-case text holds the keyword; an empty keyword is in no text.
bool ContainsOperatorKeyword(std::string_view upperText, std::string_view keyword);

OperatorFlags MatchOperatorFlags(const OperatorKeywords& keywords, std::string_view operatorText,
                                 std::string_view geologistText, uint16_t siteProfile);
