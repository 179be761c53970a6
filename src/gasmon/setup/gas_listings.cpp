// The gas data listing and "gasdata.txt". Both hold every record of the gas file: the first
// record (listing) and the last (file) are not dropped.
#include "gasmon/setup/GasListings.h"

#include <cmath>

#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Shown and saved in place of a reading that MendListedNc5 rejects.
constexpr float kNc5Replacement = 10.0f;
constexpr int32_t kWideListingScreen = 1024;
constexpr int32_t kListingFontWeight = 400;

} // namespace

// Changes the records in place, so a list box and a text file made from the same vector afterwards
// agree. The file they were read from is not touched.
void MendListedNc5(std::span<GASSAMPLE> records)
{
    for (GASSAMPLE& record : records) {
        const float nc5 = record.sampleTotalOrNc5;
        // NaN needs its own test because it compares false with both limits. The limits themselves
        // are kept: 1000.0 and 0.0 stay, while 1000.5 and -0.1 become 10.
        if (std::isnan(nc5) || nc5 > 1000.0f || nc5 < 0.0f)
            record.sampleTotalOrNc5 = kNc5Replacement;
    }
}

std::vector<std::string> GasListingLines(std::span<const GASSAMPLE> records)
{
    std::vector<std::string> lines;
    lines.reserve(records.size());
    // Walks from the last record to the first, the reverse of the order GasDataText writes. The
    // help text promises this newest-first order.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const GASSAMPLE r = *it;
        lines.push_back(FormatText(
            "%-5d     %-5d   %-5d %-5d%-5d%-5d%-4d %-4d %-4d %-4d %-4d  %d", r.lagDepth, r.bitDepth,
            Whole(r.totalGas), Whole(r.components[0]), Whole(r.components[1]),
            Whole(r.components[2]), Whole(r.components[3]), Whole(r.components[4]),
            Whole(r.components[5]), Whole(r.sampleTotalOrNc5), Whole(r.sampleTotalOrNc5),
            r.errorCount));
    }
    return lines;
}

std::string GasDataText(std::span<const GASSAMPLE> records)
{
    // The heading stands even when there are no records. Its columns are spaced by hand to match
    // the format below, so change both together.
    std::string text = "LagDepth   Depth     TG       C1       C2      C3      IC4      NC4      "
                       "IC5    S-TG\n";
    for (const GASSAMPLE& stored : records) {
        const GASSAMPLE r = stored;
        text += FormatText(" %-5d     %-5d     %-5d    %-5d    %-5d    %-5d    %-4d    %-4d    "
                           "%4d    %-4d   ",
                           r.lagDepth, r.bitDepth, Whole(r.totalGas), Whole(r.components[0]),
                           Whole(r.components[1]), Whole(r.components[2]), Whole(r.components[3]),
                           Whole(r.components[4]), Whole(r.components[5]),
                           Whole(r.sampleTotalOrNc5));
        text += "\n";
    }
    return text;
}

gfx::Font SetupListingFont(int32_t screenWidth, int32_t textHeightUnit, int32_t charWidthUnit)
{
    gfx::Font font;
    font.face = "Courier New";
    font.weight = kListingFontWeight;
    // Exactly 1024 still counts as narrow. A height unit of 16 gives -18 on a wide screen and -20
    // on a narrow one.
    if (screenWidth > kWideListingScreen) {
        font.height = -(textHeightUnit + 2);
        return font;
    }
    font.height = -(textHeightUnit + 4);
    // Only the narrow screen sets a width. The cast drops the fraction: a unit of 10 gives 7 * 1.4
    // = 9.8, stored as -9.
    font.width = -static_cast<int32_t>(static_cast<double>(charWidthUnit - 3) * 1.4);
    return font;
}
