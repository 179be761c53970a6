// Where a printed page's rows begin: the header of the first page, the second style's track
// titles, and the overlap of continuous paper; and how far the page's records reach.
#include <algorithm>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "platform/gfx/Trunc.h"
#include "curves/elog/Curves.h"
#include "print/PRINTOPTIONS.h"
#include "print/PrintedPage.h"

namespace printed_page {
namespace {

// The short header's strip on a five-inch page: the log starts 14.3 rows down and the strip
// takes 15 rows of the page.
constexpr double kShortHeaderTopRows = 14.3;
constexpr int32_t kShortHeaderRows = 15;
// The second style's track titles: 9 rows, 18 with the custom tracks' headings.
constexpr int32_t kTrackTitleRows = 9;
constexpr int32_t kCustomTrackTitleRows = 18;
// A page with fewer rows than this under the full header carries the header alone.
constexpr int32_t kFewestRowsUnderHeader = 2;

// The page foot from which continuous paper carries descriptions over: its pages are 3072
// pixels long, or 6144 at 600 dpi.
constexpr int32_t kContinuousPageFoot = 3060;
constexpr int32_t kLargeContinuousRowUnit = 60;

bool SecondStyleHeader(const LogWindow& w)
{
    return w.secondHeaderStyle && !OneOf(w.siteProfile, {21, 140});
}

} // namespace

PageLayout LayOutPage(LogWindow& w, const PRINTOPTIONS& options)
{
    const int32_t r = w.printRowHeight;
    const int32_t u = w.printWidthUnit;
    PageLayout page;
    page.lithologyLeft = w.printLithologyTrackX;
    page.lithologyRight = page.lithologyLeft + 10 * w.printLithCellWidth;
    if (w.pdfPrinter) {
        page.lithologyLeft -= w.Options().customTracksOn ? 12 : 5;
        page.lithologyRight += w.Options().customTracksOn ? 15 : 5;
    }
    page.pageBottom = !w.largePrintPage ? Trunc(r * static_cast<double>(options.pageLength) * 10)
                      : r == kLargeContinuousRowUnit ? 2 * kContinuousPageFoot
                                                     : kContinuousPageFoot;
    page.eventText = w.siteProfile == 120 ? "KD" : "_c";
    // A log wider than the paper ends at the paper's edge for the rest of the run.
    const int32_t paperWidth = Trunc(r * static_cast<double>(options.pageWidth) * 10);
    if (w.printLogWidth > paperWidth)
        w.printLogWidth = paperWidth - 5;
    // A PDF printer's border stands clear of the log; where that would pass the sheet's edge it
    // keeps to the sheet, half a unit in, as the header's frame does.
    page.logEdgeX = w.pdfPrinter ? Trunc(w.printLogWidth + 0.7 * u) : w.printLogWidth;
    if (page.logEdgeX > paperWidth)
        page.logEdgeX = Trunc(paperWidth - 0.5 * u);
    page.slideBarX = w.printRateTrackX;
    page.slideLabelX = w.printRateTrackX + u;
    return page;
}

PageTop PlacePageTop(LogWindow& w, gfx::Canvas& dc, PRINTOPTIONS& options, const RECORD* first,
                     int32_t rows, Scale scale)
{
    const bool coarse = scale == Scale::Coarse;
    const int32_t r = std::max(w.printRowHeight, 1);
    const bool secondStyle = SecondStyleHeader(w);
    PageTop top;
    top.first = first;
    if (options.fullHeader != 0) {
        const int continuous = !coarse && w.largePrintPage ? 1 : 0;
        top.y = secondStyle ? w.DrawSecondStyleHeader(dc, options, 0) - 3 * r
                            : w.DrawPrintedHeader(dc, options, continuous);
        rows -= top.y / r;
        const bool noRows = w.headerOnlyPrint || w.printTopsList || rows < kFewestRowsUnderHeader;
        if (!coarse && noRows) {
            top.headerOnly = true;
            return top;
        }
        if (secondStyle) {
            w.printPage.trackTitlesDue = true;
            // Continuous paper gives the second style's header a page of its own.
            if (!coarse && w.largePrintPage) {
                top.headerOnly = true;
                return top;
            }
        }
    } else if (options.shortHeader != 0 && !w.secondHeaderStyle) {
        const int32_t height = w.DrawPrintedHeader(dc, options, 0);
        if (coarse) {
            top.y = height;
            rows -= height / r;
        } else {
            top.y = Trunc(kShortHeaderTopRows * r);
            rows -= kShortHeaderRows;
        }
    }
    if (secondStyle && w.printPage.trackTitlesDue) {
        w.DrawSecondStyleTrackTitles(dc, options, top.y);
        const bool custom = w.Options().customTracksOn;
        top.y += (custom ? kCustomTrackTitleRows : kTrackTitleRows) * r;
        rows -= custom ? kCustomTrackTitleRows : coarse ? kTrackTitleRows + 1 : kTrackTitleRows;
        w.printPage.trackTitlesDue = false;
    }
    if (w.largePrintPage) {
        const auto i = static_cast<std::size_t>(w.printPage.cycleIndex);
        // The coarse rows step back whole rows of records: 5 at mode 3, 2 at mode 4.
        const int32_t perStep = !coarse ? 1 : w.Request().scaleMode == 3 ? 5 : 2;
        top.y -= w.printPage.lift[i];
        top.first -= w.printPage.stepBack[i] * perStep;
        rows += w.printPage.extraRows[i];
    }
    top.rows = rows;
    return top;
}

int32_t RecordsInRow(const RECORD* first, int scaleMode)
{
    if (scaleMode == 3)
        return 5;
    if (scaleMode == 4)
        return first[-1].depth % 10 == 0 ? 2 : 3;
    return 1;
}

DepthWindow CountPageRows(const LogWindow& w, const RECORD* first, int32_t rows, int32_t endDepth,
                          Scale scale)
{
    DepthWindow window;
    const bool coarse = scale == Scale::Coarse;
    const RECORD* record = first;
    // The record window ends in records of depth 0; no row reaches past them.
    while (window.rows < rows && record->depth != 0) {
        const int32_t depth = record->depth;
        const bool aboveFile = coarse && depth < w.startDepth;
        if (aboveFile || depth >= endDepth - 50)
            window.lastPage = true;
        if (aboveFile || depth >= endDepth)
            break;
        ++window.rows;
        record += coarse ? RecordsInRow(record, w.Request().scaleMode) : 1;
    }
    return window;
}

void DrawElogTracks(LogWindow& w, gfx::Canvas& dc, const DepthWindow& window, int32_t topDepth,
                    int32_t topY)
{
    if (!w.curves || !w.curves->HasData() || !w.SwitchOn(LogPainter::kSwitchRop))
        return;
    (void)w.curves->DrawTracks(dc, w.Request(), 2 * window.rows, topDepth, -1, w.printRowHeight,
                               topY, window.lastPage ? 1 : 0, 0);
}

bool AdvanceContinuousCycle(LogWindow& w)
{
    if (!w.largePrintPage)
        return false;
    int32_t& i = w.printPage.cycleIndex;
    ++i;
    if (i < static_cast<int32_t>(w.printPage.stepBack.size()))
        return false;
    i = 0;
    return true;
}

} // namespace printed_page
