// Rock codes to lithology kinds: one ordered table of prefixes, the first match wins.
#include <array>
#include <string>

#include "wellfile/records/LithologyText.h"
#include "platform/sys/AsciiCase.h"

namespace {

namespace kind = lithology_kind;

struct CodePrefix {
    std::string_view prefix;              // lower case; compared without regard to case
    LithologyKind kind;
};

// The order matters: one-letter prefixes take every code that starts with their letter, so "sa"
// stands before "a", "gsh" (green shale) before "gs" (glauconitic sandstone), and "cm" takes
// "cmt" too. Blank and dolomite are decided before the table.
constexpr std::array<CodePrefix, 42> kCodePrefixes{{
    {"ss", kind::kSandstone},
    {"sd", kind::kSandstone},
    {"sa", kind::kSalt},
    {"a", kind::kAnhydrite},
    {"l", kind::kLimestone},
    {"ch", kind::kChert},
    {"sl", kind::kSilt},
    {"si", kind::kSilt},
    {"sh", kind::kShale},
    {"co", kind::kCoal},
    {"gr", kind::kGranite},
    {"cg", kind::kConglomerate},
    {"ol", kind::kOoliticLimestone},
    {"gl", kind::kGlauconiticLimestone},
    {"fl", kind::kFossiliferousLimestone},
    {"be", kind::kBentonite},
    {"fd", kind::kFossiliferousDolomite},
    {"gd", kind::kGlauconiticDolomite},
    {"od", kind::kOoliticDolomite},
    {"xs", kind::kFractured},
    {"cs", kind::kCarbonaceousShale},
    {"gw", kind::kGraniteWash},
    {"q", kind::kQuartzWash},
    {"cm", kind::kCement},
    {"ce", kind::kCement},
    {"cw", kind::kCarbonateWash},
    {"rsh", kind::kRedShale},
    {"osh", kind::kOrangeShale},
    {"gsh", kind::kGreenShale},
    {"gs", kind::kGlauconiticSandstone},
    {"c1", kind::kCustom1},
    {"c2", kind::kCustom1 + 1},
    {"c3", kind::kCustom1 + 2},
    {"c4", kind::kCustom1 + 3},
    {"c5", kind::kCustom1 + 4},
    {"c6", kind::kCustom6},
    {"ck", kind::kChalk},
    {"vo", kind::kVolcanics},
    {"rh", kind::kPatternBitmap1},
    {"da", kind::kPatternBitmap2},
    {"di", kind::kPatternBitmap3},
    {"mo", kind::kPatternBitmap4},
}};

} // namespace

LithologyKind LithologyKindOfCode(std::string_view code, int32_t& fractured)
{
    fractured = 0;
    if (code.empty() || code.front() == ' ')
        return kind::kBlank;
    if (code.front() == '~') {
        fractured = 1;
        code.remove_prefix(1);
    }
    const std::string lower = sys::LowerAscii(code.substr(0, 3));
    if (lower.starts_with("bl"))
        return kind::kBlank;
    // Case matters for 'd' alone: a lower-case 'd' is always dolomite, while an upper-case 'D'
    // is dolomite only on its own, so "DA" and "DI" can name the pattern bitmaps.
    if (!code.empty() && code.front() == 'd')
        return kind::kDolomite;
    if (!code.empty() && code.front() == 'D' && (code.size() == 1 || code[1] == ','))
        return kind::kDolomite;
    if (lower.starts_with("do"))
        return kind::kDolomite;
    for (const CodePrefix& entry : kCodePrefixes)
        if (lower.starts_with(entry.prefix))
            return entry.kind;
    return kind::kBlank;
}
