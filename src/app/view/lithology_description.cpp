// The lithology and the show of a record in words, for the popups of the log.
#include <array>
#include <string_view>

#include "app/LogWindow.h"
#include "wellfile/records/LithologyText.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

// The texts come back in a 260-byte buffer: at most 259 characters.
constexpr std::size_t kDescriptionLimit = 259;

// Both texts view string literals, so a name can be handed out without a copy and stays valid for
// the whole run.
struct KindName {
    std::string_view name;
    std::string_view brief;
};

// Names by lithology kind; 36 to 45 have none.
constexpr std::array<KindName, 46> kKindNames{{
    {"blank", "BL"},
    {"dolomite", "DOL"},
    {"sandstone", "SS"},
    {"anhydrite", "AN"},
    {"limestone", "LS"},
    {"chert", "SHT"},
    {"silt", "SLT"},
    {"silt", "SLT"},
    {"shale", "SH"},
    {"coal", "CO"},
    {"salt", "SALT"},
    {"granite", "GRAN"},
    {"conglomerate", "CONG"},
    {"oolitic limestone", "OOL LS"},
    {"glauconitic limestone", "GLC LS"},
    {"fossiliferous limestone", "FOS LS"},
    {"bentonite", "BEN"},
    {"glauconitic sandstone", "GLV SS"},
    {"fossiliferous dolomite", "FOS DOL"},
    {"glauconitic dolomite", "GLC DOL"},
    {"oolitic dolomite", "OOL DOL"},
    {"fractured", "FRAC"},
    {"carbonaceous shale", "CB SH"},
    {"granite wash", "GN WSH"},
    {"quartz wash", "QTZ WSH"},
    {"cement", "CMT"},
    {"carbonate wash", "CARB WSH"},
    {"red shale", "RD SH"},
    {"orange shale", "ORG SH"},
    {"green shale", "GN SH"},
    {"custom lith", "CUST clay/sh"},
    {"cust lith", "colored clay/sh"},
    {"cust lith", "cust clay/sh"},
    {"cust lith", "cust clay/sh"},
    {"cust lith", "cust clay/sh"},
    {"cust lith", "cust clay/sh"},
}};

// The word of an item's units digit.
constexpr std::array<std::string_view, 10> kQualifiers{
    "",        "dolomitic ", "sandy ",  "anhydritic ", "limey ",
    "cherty ", "silty ",     "pyritic ", "shaly ",     "with Tr of coal, "};

std::string_view KindNameOf(LithologyKind kind, bool brief)
{
    // A kind outside the table gives an empty text, just as the nameless kinds do, so the caller
    // adds nothing instead of reading past the array.
    if (kind < 0 || kind >= static_cast<LithologyKind>(kKindNames.size()))
        return {};
    return brief ? kKindNames[kind].brief : kKindNames[kind].name;
}

// Builds share, fracture, qualifier and rock in that order. Share 60, kind 2 and modifier 4 give
// "60% limey sandstone", or "60% fractured limey sandstone" when fractured; the brief form drops
// both extras and gives "60% SS".
std::string DescribeItem(const LithologyItem& item, bool brief, bool singleForm)
{
    std::string text = FormatText("%d%% ", item.share);
    if (!brief && item.fractured)
        text += "fractured ";
    // A lone item names its qualifier before the rock whatever the digit; in a list the trace
    // of coal follows the rock.
    const bool before = singleForm ? item.modifier != 0 : item.modifier >= 1 && item.modifier <= 8;
    if (!brief && before)
        text += kQualifiers[item.modifier];
    text += KindNameOf(item.kind, brief);
    if (!brief && !singleForm && item.modifier == 9)
        text += kQualifiers[9];
    return text;
}

// The caller passes the four texts with their own spaces and line ends, since the wording differs
// from one property to the next. A code other than the four letters gives an empty text.
std::string_view QualityWord(uint16_t code, std::string_view trace, std::string_view poor,
                             std::string_view fair, std::string_view good)
{
    switch (code) {
    case 't': return trace;
    case 'p': return poor;
    case 'f': return fair;
    case 'g': return good;
    default: return {};
    }
}

} // namespace

// Joins the items in the order they were read, as in "60% sandstone, 40% shale"; a text that
// yields no items gives an empty description.
std::string LogWindow::DescribeLithology(std::string_view text, bool brief) const
{
    const LithologyItems items = ReadLithologyItems(text);
    std::string description;
    for (const LithologyItem& item : items.Items()) {
        // An item's text starts with its share and so is not empty, which makes this test true
        // from the second item on.
        if (!description.empty())
            description += ", ";
        description += DescribeItem(item, brief, items.singleForm);
    }
    // The size test is needed because resize on a shorter text would pad it with null characters
    // up to the limit. The cut can fall in the middle of a word.
    if (description.size() > kDescriptionLimit)
        description.resize(kDescriptionLimit);
    return description;
}

// Puts fluorescence, cut and porosity one after the other. The porosity part has no line end,
// because the hardness line that the show popup may add brings its own.
std::string LogWindow::DescribeShowQuality(const RECORD& record)
{
    const uint16_t fluorPercent = record.fluorPercent;
    const uint16_t fluorQuality = record.fluorQuality;
    const uint16_t cut = record.cutCode;
    const uint16_t porosity = record.porosityCode;

    std::string text;
    // The percent decides first: at 0 the quality is not looked at. A trace is told without its
    // percent, so the trace text passed to QualityWord below is empty and not reached. Percent 30
    // with 'p' gives "30% poor fluor".
    if (fluorPercent == 0)
        text = " No fluor\n";
    else if (fluorQuality == 't')
        text = " Trace of fluor\n";
    else
        text = FormatText("%d%% ", static_cast<int>(fluorPercent)) +
               std::string(QualityWord(fluorQuality, {}, "poor fluor\n", " fair fluor\n",
                                       " good fluor\n"));
    // Code 0 means that none was recorded and has its own wording; it must be tested here, as
    // QualityWord would return an empty text for it.
    text += cut == 0 ? " No cut\n"
                     : QualityWord(cut, " trace cut\n", " poor cut\n", " fair cut\n", " good cut\n");
    text += porosity == 0
                ? " No visible por "
                : QualityWord(porosity, " trace of por", " poor por", " fair por", " good por");
    if (text.size() > kDescriptionLimit)
        text.resize(kDescriptionLimit);
    return text;
}
