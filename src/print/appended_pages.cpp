// The pages printed instead of the log: the formation tops list and the data as text.
#include <algorithm>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/companions/CompanionFiles.h"
#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Each page steps its lines by one and a half row units.
int32_t AppendedLineHeight(int32_t r)
{
    return Trunc(1.5 * r);
}

// A rate as the page shows it: minutes per foot, or feet per hour when the run prints them.
double TextPageRate(float minutesPerFoot, bool feetPerHour)
{
    return feetPerHour && minutesPerFoot > 0 ? 60.0 / minutesPerFoot : minutesPerFoot;
}

// The two one-foot rates go in the record's order, under "Odd ft" and "One Ft".
std::string DataAsTextLine(const RECORD& record, bool feetPerHour)
{
    return FormatText("%-5d     %-5.1f     %-5.1f      %-5.1f      %-5d     %-5d     %-5d      "
                      "%-5d       %-5d       %-5d       %-30s",
                      record.depth, TextPageRate(record.drillRateTwoFoot, feetPerHour),
                      TextPageRate(record.drillRateShallowFoot, feetPerHour),
                      TextPageRate(record.drillRateDeepFoot, feetPerHour), Whole(record.c1),
                      Whole(record.c2), Whole(record.c3), Whole(record.ic4), Whole(record.nc4),
                      Whole(record.totalGas),
                      std::string(FixedText(record.lithology)).c_str());
}

} // namespace

int PrintHost::PrintTopsList(gfx::Canvas& dc)
{
    LogWindow& w = win();
    int64_t fileBytes = -1;
    const std::optional<std::vector<TOPSEX>> loaded =
        LoadCompanionRecords<TOPSEX>(w.TopsPath(), 0, fileBytes);
    // A file that opened but holds no whole top still prints its title and heading.
    if (!loaded && fileBytes < 0)
        return 0;
    const std::vector<TOPSEX> tops = loaded.value_or(std::vector<TOPSEX>{});

    const int32_t r = w.printRowHeight;
    const int32_t l = AppendedLineHeight(r);
    const int32_t x = Trunc(0.1 * r);
    dc.TextOut(x, 2 * r, FormatText("Tops for %s", w.wellBaseName.c_str()));
    int32_t y = 2 * r + 3 * l;
    dc.TextOut(x, y,
               FormatText("%s    %s              %s              %s              %s", " NUMBER ",
                          " NAME ", " MD ", "TVD", "SUB SEA"));
    const int32_t step = Trunc(1.5 * l);
    for (const TOPSEX& top : tops) {
        y += step;
        std::string line = FormatText("     %-3d   %-20s  %6d'MD", top.number,
                                      std::string(FixedText(top.menuName)).c_str(), top.depth);
        const float tvd = top.tvd;
        if (tvd > 0)
            line += FormatText("   %-8.2f' TVD  (%-8.2f' SS)", static_cast<double>(tvd),
                               static_cast<double>(w.kbElevation - tvd));
        dc.TextOut(x, y, line);
    }
    return 1;
}

int32_t PrintHost::PrintDataAsTextPage(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                       int32_t endDepth, PRINTOPTIONS&)
{
    LogWindow& w = win();
    const int32_t r = w.printRowHeight;
    const int32_t l = AppendedLineHeight(r);
    gfx::Font font;
    font.face = "Courier New Bold";
    font.height = -Trunc(1.4 * r);
    font.width = Trunc(0.7 * r);
    font.weight = 700;
    const gfx::Font before = dc.SetFont(font);
    const gfx::TextAlign alignBefore = dc.SetTextAlign({});

    dc.TextOut(Trunc(0.1 * r), 2 * r,
               "Depth      2Ft     Odd ft    One Ft       C1        C2        C3        IC4       "
               "  NC4         H.W.       Lithology ");
    dc.MoveTo(r, 2 * r + l);
    dc.LineTo(80 * r, 2 * r + l);

    int32_t printed = 0;
    int32_t y = 2 * r + Trunc(1.5 * l);
    // The record window reaches a little past the run's end for the log pages, and the run's end
    // may lie past the well's: the list stops at the end asked for, and never lists rows below TD.
    const int32_t lastDepth = std::min(endDepth, w.currentDepth);
    for (; printed < rows; ++printed, y += l) {
        const RECORD& record = first[printed];
        if (record.depth == 0 || record.depth > lastDepth)
            break;
        dc.TextOut(Trunc(0.1 * r), y, DataAsTextLine(record, w.Request().rateFeetPerHour));
    }
    dc.SetTextAlign(alignBefore);
    dc.SetFont(before);
    return printed;
}
