// The operator flags: which operator company the well header names.
#include "wellfile/settings/OperatorKeywords.h"

#include "platform/sys/RegistryFile.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FormatText.h"

namespace {

// The profile under which flag 1 is always on.
constexpr uint16_t kFlag1Profile = 106;

// Installations name their operators in the registry file; none is built in, so an
// installation without the key sets no flag.
std::string Keyword(const sys::RegistryFile& registry, std::string_view name)
{
    // A missing name gives an empty keyword, which matches nothing. Upper case is needed because
    // the texts are compared in upper case.
    return sys::UpperAscii(registry.GetString(kOperatorKeywordsKey, name).value_or(std::string()));
}

} // namespace

// Both arguments must already be in upper case. The empty test matters because find reports an
// empty keyword at position 0, which would match every operator.
bool ContainsOperatorKeyword(std::string_view upperText, std::string_view keyword)
{
    return !keyword.empty() && upperText.find(keyword) != std::string_view::npos;
}

// Reads all keywords through one registry object, so MatchOperatorFlags can later work without
// touching the registry.
OperatorKeywords OperatorKeywords::Read()
{
    const sys::RegistryFile registry = sys::RegistryFile::User();
    OperatorKeywords keywords;
    for (int flag = 1; flag <= 11; ++flag) {
        // Flag 6 has no registry name of its own; it is derived from flag 5 after the loop.
        if (flag == 6)
            continue;
        keywords.flagKeywords[flag] =
            Keyword(registry, FormatText("FLAG %d", flag));
    }
    const std::string& flag5 = keywords.flagKeywords[5];
    // A flag 5 keyword "ACME" makes flag 6 look for "ACME MD", so a text that sets flag 6 also
    // sets flag 5. Without the empty test, " MD" alone would become a keyword and match unrelated
    // operators.
    keywords.flagKeywords[6] = flag5.empty() ? std::string() : flag5 + " MD";
    keywords.flag1GeologistKeyword = Keyword(registry, "FLAG 1 GEOLOGIST");
    keywords.flag7SecondKeyword = Keyword(registry, "FLAG 7 SECOND");
    for (std::size_t preset = 0; preset < keywords.presetKeywords.size(); ++preset) {
        // The index picks the letter: 0 reads "PRESET A", 1 reads "PRESET B".
        const std::string name = FormatText("PRESET %c", static_cast<char>('A' + preset));
        keywords.presetKeywords[preset] = Keyword(registry, name);
    }
    keywords.prefixedNamesKeyword = Keyword(registry, "PREFIXED NAMES");
    keywords.gammaNameKeyword = Keyword(registry, "GAMMA NAME");
    keywords.drillRateNamesKeyword = Keyword(registry, "DRILLRATE NAMES");
    keywords.longNamesKeyword = Keyword(registry, "LONG NAMES");
    keywords.headerColoursKeyword = Keyword(registry, "HEADER COLOURS");
    keywords.magentaFillKeyword = Keyword(registry, "MAGENTA FILL");
    return keywords;
}

// Works from its arguments alone. The geologist text and the site profile can switch on flag 1 and
// affect nothing else; the other results come from the operator text.
OperatorFlags MatchOperatorFlags(const OperatorKeywords& keywords, std::string_view operatorText,
                                 std::string_view geologistText, uint16_t siteProfile)
{
    const std::string upperOperator = sys::UpperAscii(operatorText);
    const std::string upperGeologist = sys::UpperAscii(geologistText);
    OperatorFlags result;
    // The array index is the flag number, so element 0 is not assigned here.
    for (int flag = 1; flag <= 11; ++flag)
        result.flags[flag] = ContainsOperatorKeyword(upperOperator, keywords.flagKeywords[flag]);
    // This has to follow the loop, which would otherwise overwrite the two extra ways of setting
    // flag 1.
    result.flags[1] = result.flags[1] ||
                      ContainsOperatorKeyword(upperGeologist, keywords.flag1GeologistKeyword) ||
                      siteProfile == kFlag1Profile;
    result.flags[7] =
        result.flags[7] || ContainsOperatorKeyword(upperOperator, keywords.flag7SecondKeyword);
    result.flag11Twin = result.flags[11];
    // The loop runs over the result's presets, so presetKeywords must have at least as many
    // elements.
    for (std::size_t preset = 0; preset < result.presets.size(); ++preset)
        result.presets[preset] =
            ContainsOperatorKeyword(upperOperator, keywords.presetKeywords[preset]);
    result.prefixedNames = ContainsOperatorKeyword(upperOperator, keywords.prefixedNamesKeyword);
    result.gammaName = ContainsOperatorKeyword(upperOperator, keywords.gammaNameKeyword);
    result.drillRateNames =
        ContainsOperatorKeyword(upperOperator, keywords.drillRateNamesKeyword);
    result.longNames = ContainsOperatorKeyword(upperOperator, keywords.longNamesKeyword);
    result.headerColours = ContainsOperatorKeyword(upperOperator, keywords.headerColoursKeyword);
    result.magentaFill = ContainsOperatorKeyword(upperOperator, keywords.magentaFillKeyword);
    return result;
}
