// The tops editor's sorting, colour rules, TVD from the surveys and text listing.
#include "entry/tops/TopsList.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "common/TypedNumbers.h"
#include "platform/gfx/Color.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/repair/DepthFileFacts.h"
#include "wellfile/settings/WELLHEADER.h"

namespace {

// RuledTopColour leaves strongly blue choices as they are for the site profile with this number.
constexpr uint16_t kSiteKeepingBlue = 89;

} // namespace

// Sorts row indexes instead of the records, so the row at index follow can be recognised after the
// move. The result is that row's new index, or -1 when follow matches no row. Depths 300, 100, 200
// with follow 0 give the order 1, 2, 0 and the answer 2. Rows of equal depth keep their order
// because the sort is stable.
int SortTops(std::span<TOPSEX> tops, int follow)
{
    std::vector<std::size_t> order(tops.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return tops[a].depth < tops[b].depth;
    });
    // The rows are rewritten in place, so they are read from a copy; otherwise an early write
    // would destroy a record that a later row still needs.
    const std::vector<TOPSEX> before(tops.begin(), tops.end());
    int followed = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        tops[i] = before[order[i]];
        // Numbers restart at 1 in depth order, whatever the rows carried before.
        tops[i].number = static_cast<int32_t>(i + 1);
        if (static_cast<int>(order[i]) == follow)
            followed = static_cast<int>(i);
    }
    return followed;
}

uint32_t RuledTopColour(uint32_t chosen, uint16_t siteProfile, uint32_t gammaColour)
{
    // The rules run in order: exact red is softened first, and only other colours reach the test
    // on bits 16 to 23. That test looks at one byte, so white is replaced as well.
    uint32_t colour = chosen;
    if (colour == gfx::Rgb(255, 0, 0))
        colour = gfx::Rgb(255, 32, 32);
    else if (((colour >> 16) & 0xFF) > 200 && siteProfile != kSiteKeepingBlue)
        colour = gfx::Rgb(0, 128, 255);
    // Compared last, so a colour that a rule above has just put in place is also kept apart from
    // the gamma curve's colour.
    if (colour == gammaColour)
        colour = gfx::Rgb(0, 128, 0);
    return colour;
}

// Takes the TVD of a surveyed record at the depth, or draws a straight line between the nearest
// usable stations above and below. The records must run in ascending depth, and a surveyTvd above
// 0 marks a station. Without a station on either side the TVD is 0 and the result names the
// missing one.
TopTvd InterpolateTopTvd(std::span<const RECORD> records, double typedDepth, int32_t topDepth,
                         int32_t startDepth, int32_t currentDepth)
{
    // Whole depths serve the record search; the interpolation further down uses typedDepth with
    // its fraction.
    const int32_t depth = StoredWholeOr(typedDepth, 0);
    const auto limited = [topDepth](double tvd) {
        return static_cast<float>(std::min(tvd, static_cast<double>(topDepth)));
    };
    // A record of depth 0 ends the data, so the searches never look past it.
    auto end = std::find_if(records.begin(), records.end(),
                            [](const RECORD& r) { return r.depth == 0; });
    auto at = std::find_if(records.begin(), end, [depth](const RECORD& r) { return r.depth >= depth; });
    if (at != end && at->surveyTvd > 0)
        return {TopTvd::Found::Station, limited(at->surveyTvd)};

    const RECORD* upper = nullptr;
    // Walks upwards from the record before at. Decrementing inside the body lets the loop stop at
    // the first record without stepping before it, and it also works when at is the end.
    for (auto r = at; r != records.begin();) {
        --r;
        if (r->depth < startDepth + kShallowFeet)
            break;
        if (r->surveyTvd > 0) {
            upper = &*r;
            break;
        }
    }
    if (!upper)
        return {TopTvd::Found::NoUpperStation, 0};

    const RECORD* lower = nullptr;
    for (auto r = std::find_if(at, end, [depth](const RECORD& x) { return x.depth >= depth + 2; });
         r != end; ++r) {
        if (r->depth > typedDepth + kStationReach || r->depth > currentDepth)
            break;
        if (r->surveyTvd > 0) {
            lower = &*r;
            break;
        }
    }
    // Equal depths would make the divisor below zero.
    if (!lower || lower->depth == upper->depth)
        return {TopTvd::Found::NoLowerStation, 0};

    const double upperTvd = upper->surveyTvd;
    // With stations at 1000 (TVD 990) and 1100 (TVD 1080), a typed depth of 1050 gives 990 + 50 *
    // 90 / 100 = 1035.
    const double tvd = upperTvd + (typedDepth - upper->depth) * (lower->surveyTvd - upperTvd) /
                                      (lower->depth - upper->depth);
    if (tvd > currentDepth)
        return {TopTvd::Found::Interpolated, 0};
    return {TopTvd::Found::Interpolated, limited(tvd)};
}

// A header selects the well sheet with datum values and returns early; a null header gives the
// plain numbered list. Without tops, the headings still come out.
std::string TopsListing(std::span<const TOPSEX> tops, const WELLHEADER* header)
{
    std::string out;
    if (header) {
        const WELLHEADER& h = *header;
        out += FormatText("Well: %s\n", std::string(FixedText(h.wellName)).c_str());
        out += FormatText("%s\n", std::string(FixedText(h.location)).c_str());
        if (!FixedText(h.location2).empty())
            out += FormatText("%s\n", std::string(FixedText(h.location2)).c_str());
        out += FormatText("%s Co., %s\n", std::string(FixedText(h.county)).c_str(),
                          std::string(FixedText(h.state)).c_str());
        out += FormatText("API #  %s\n", std::string(FixedText(h.apiNumber)).c_str());
        out += FormatText("Elevation:  %s est based on surrounding surveyed locations\n",
                          std::string(FixedText(h.kellyBushing)).c_str());
        out += FormatText("Drilling Contractor: %s\n", std::string(FixedText(h.rig)).c_str());
        out += FormatText("Spud: %s\n", std::string(FixedText(h.spudDate)).c_str());
        for (const char* line : {"Surface Casing: %s\n", "Under Surface: %s\n",
                                 "Drilling fluid: %s\n", "Production bore hole: %s\n"})
            out += FormatText(line, "Manual Entry");
        out += FormatText("Rotary Total Depth (RTD): %s\n",
                          std::string(FixedText(h.endDepth)).c_str());
        out += FormatText("Geophysical E-Log(s): %s\n", "Manual Entry");
        out += FormatText("Production Casing: %s\n", "Manual Entry");
        out += FormatText("%s    %s  %s  %s\n", " Formation Member ", " DL/SPL Tops ",
                          " E-Log (Rdd) ", " Datum (MSL) ");
        // The datum column is depth minus this elevation, so a top at 3500 with an elevation of
        // 1200 prints 2300.0, and a top above sea level prints as negative.
        const double elevation = TypedNumber(FixedText(h.kellyBushing));
        for (const TOPSEX& top : tops) {
            const int32_t depth = top.depth;
            out += FormatText("     %-20s  %-6d     %-6d       %6.1f\n",
                              std::string(FixedText(top.text)).c_str(), depth, depth,
                              depth - elevation);
        }
        return out;
    }
    out += FormatText("%s     %s       %s ", " Number ", " Depth ", " nameEdit \n");
    for (const TOPSEX& top : tops) {
        const int32_t number = top.number;
        const int32_t depth = top.depth;
        out += FormatText("     %-3d        %-6d   %s\n", number, depth,
                          std::string(FixedText(top.text)).c_str());
    }
    return out;
}
