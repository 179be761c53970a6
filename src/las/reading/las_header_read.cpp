// The header reader: the wrapped-file refusal up to the well section, then the sixteen keywords
// taken by prefix from any line after it, up to the data section.
#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <utility>

#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// What a matched header line is most kept as.
constexpr std::size_t kMatchedLineLength = 255;

// The keywords in the order they are tried on each line. Their own namespace keeps the
// enumerators from meeting the header dialog's control names in a unity batch.
namespace las_keyword {
enum Keyword : std::size_t {
    kStart, kStop, kStep, kNull,
    kCompany, kWell, kField, kLocation, kCounty, kState, kService, kDate, kApi, kUwi,
    kKellyBushing, kBitSize,
    kKeywordCount,
};
}  // namespace las_keyword
using las_keyword::Keyword;
constexpr std::array<std::string_view, las_keyword::kKeywordCount> kKeywords = {
    "STRT", "STOP", "STEP", "NULL", "COMP", "WELL", "FLD", "LOC", "CNTY", "STAT", "SRV", "DAT",
    "API", "UWI", "EKB", "BS"};

using FoundLines = std::array<std::optional<std::string>, las_keyword::kKeywordCount>;

// The whole lines kept as the header's text lines, in the header's order.
constexpr Keyword kFirstTextKeyword = las_keyword::kCompany;
static_assert(las_keyword::kUwi - kFirstTextKeyword + 1 == LASHEADER::kTextLineCount);

// Depths in metres would be taken as feet: such a file is refused.
constexpr std::array<std::string_view, 5> kMetreUnits = {"M", "METER", "METERS", "METRE",
                                                         "METRES"};

float HeaderFloat(const std::string& line) { return LasTextFloat(ExtractLasNumber(line)); }

int32_t HeaderWholeFeet(const std::string& line)
{
    return StoredWholeOr(LasTextNumber(ExtractLasNumber(line)), 0);
}

// The unit of a header line: what follows the "." after its mnemonic, up to a blank.
std::string_view LineUnit(std::string_view line)
{
    const std::size_t dot = line.find('.');
    if (dot == std::string_view::npos)
        return {};
    const std::string_view rest = line.substr(dot + 1);
    return rest.substr(0, rest.find_first_of(" \t"));
}

bool InMetres(std::string_view unit)
{
    for (const std::string_view metres : kMetreUnits)
        if (sys::EqualsNoCase(unit, metres))
            return true;
    return false;
}

// Each keyword takes the first line from `first` on that begins with it, until the data section.
FoundLines ScanKeywords(const std::vector<std::string_view>& lines, std::size_t first)
{
    FoundLines found;
    std::string matched;
    for (std::size_t i = first; i < lines.size(); ++i) {
        for (std::size_t k = 0; k < las_keyword::kKeywordCount; ++k) {
            if (found[k])
                continue;
            const int match = MatchLasKeyword(lines[i], kKeywords[k], matched);
            if (match < 0)
                return found;
            if (match > 0)
                found[k] = matched;
        }
    }
    return found;
}

void StoreHeader(const FoundLines& found, LASHEADER& header, float& bitSize)
{
    if (found[las_keyword::kStart])
        header.startDepth = HeaderWholeFeet(*found[las_keyword::kStart]);
    if (found[las_keyword::kStop])
        header.stopDepth = HeaderWholeFeet(*found[las_keyword::kStop]);
    if (found[las_keyword::kStep])
        header.depthStep = HeaderFloat(*found[las_keyword::kStep]);
    if (found[las_keyword::kNull])
        header.nullValue = HeaderFloat(*found[las_keyword::kNull]);
    if (found[las_keyword::kKellyBushing])
        header.kbElevation = HeaderFloat(*found[las_keyword::kKellyBushing]);
    if (found[las_keyword::kBitSize])
        bitSize = HeaderFloat(*found[las_keyword::kBitSize]);
    for (std::size_t k = kFirstTextKeyword; k <= las_keyword::kUwi; ++k) {
        if (!found[k])
            continue;
        const std::string_view line = *found[k];
        SetFixedText(header.textLines[k - kFirstTextKeyword],
                     line.substr(0, LASHEADER::kStoredTextLength));
    }
}

} // namespace

std::string LasDepthOutOfRange(std::string_view name, std::string_view value)
{
    return std::string(name) + " Value ( " + std::string(value) + " ) is out of range";
}

int MatchLasKeyword(std::string_view line, std::string_view keyword, std::string& outLine)
{
    const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
    const std::string_view text = line.substr(start);
    if (sys::StartsWithNoCase(text, "~A"))
        return -1;
    if (!sys::StartsWithNoCase(text, keyword))
        return 0;
    outLine = line.substr(0, kMatchedLineLength);
    return 1;
}

std::string ExtractLasNumber(std::string_view line)
{
    std::size_t at = line.find_first_of("0123456789-");
    if (at == std::string_view::npos)
        return {};
    if (at > 0 && line[at - 1] == '.')
        --at;
    const std::string_view rest = line.substr(at);
    return std::string(rest.substr(0, rest.find_first_not_of("0123456789.-+eE")));
}

int ReadLasHeader(LASHEADER& header, const std::string& path, float& bitSize)
{
    std::optional<std::string> text;
    try {
        text = sys::ReadWholeFile(path);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory allocation failed A", "");
        return 0;
    }
    if (!text) {
        ui::MessageBox("File not found, import failed", path);
        return 0;
    }
    const std::vector<std::string_view> lines = LasLines(*text);
    if (lines.empty()) {
        ui::MessageBox("No data, import failed", path);
        return 0;
    }
    std::size_t at = 0;
    while (at < lines.size() && !IsLasSection(lines[at], "~"))
        ++at;
    if (at == lines.size()) {
        ui::MessageBox("Invalid Source", path);
        return 0;
    }
    // The version section, where LAS keeps its WRAP line, lies before the well section.
    for (;; ++at) {
        if (at == lines.size() || IsLasSection(lines[at], "~A")) {
            ui::MessageBox("Invalid or missing header information", "TVD Error");
            return 0;
        }
        if (sys::ContainsNoCase(lines[at], "WRAP") && sys::ContainsNoCase(lines[at], "YES")) {
            ui::MessageBox("Can not import wrapped file", "Import Error");
            return -1;
        }
        if (IsLasSection(lines[at], "~W"))
            break;
    }
    ++at;
    while (at < lines.size() && IsLasComment(lines[at]))
        ++at;

    const FoundLines found = ScanKeywords(lines, at);
    if (found[las_keyword::kStart]) {
        const std::string_view unit = LineUnit(*found[las_keyword::kStart]);
        if (InMetres(unit)) {
            ui::MessageBox("The depths of this LAS file are in " + std::string(unit) +
                               "\nOnly a file with depths in feet can be imported",
                           "Import Error");
            return 0;
        }
    }
    // A depth beyond whole feet would be stored as 0 and refused under that value.
    for (const auto& [keyword, name] : {std::pair{las_keyword::kStart, "Start"},
                                        std::pair{las_keyword::kStop, "Stop"}}) {
        if (!found[keyword])
            continue;
        const std::string value = ExtractLasNumber(*found[keyword]);
        if (!StoredWhole(LasTextNumber(value))) {
            ui::MessageBox(LasDepthOutOfRange(name, value) + std::string(kRemakeLasFile),
                           "Import Error");
            return 0;
        }
    }
    StoreHeader(found, header, bitSize);
    return 1;
}
