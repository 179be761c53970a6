// The printed page of the one- and two-inch scales: several records a row (5 at scale mode 3,
// 2 and 3 alternately at mode 4), the row marks and columns, the painters over the run of rows,
// and the records the page consumed.
#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "platform/gfx/Trunc.h"
#include "wellfile/settings/ProfileTraits.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/page/CoarseRows.h"
#include "paint/page/CoarseTracks.h"
#include "paint/tracks/SndShale.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/NoCase.h"
#include "print/PRINTOPTIONS.h"
#include "print/PrintedPage.h"
#include "wellfile/records/FixedText.h"

namespace {

using printed_page::PageLayout;

// Index into w.printPens for the left margin lines and the log's right edge. The right lithology
// edge uses kCoarseEdgePen below instead.
constexpr int kCoarseEdgePenSlot = 15;
const gfx::Pen kCoarseLithologyPen{gfx::PenStyle::Solid, 3, gfx::kBlack};
const gfx::Pen kCoarseEdgePen{gfx::PenStyle::Solid, 4, gfx::kBlack};
// The record five records back: the first of the row above at scale mode 3.
constexpr int32_t kRowAbove = 5;

// Puts the narrow format back as the page found it, however the page ends.
class NarrowFormatKeeper {
public:
    // Holds a reference to the window, so the keeper must not outlive it. The flag is read once,
    // here, so later changes to it do not alter what is put back.
    explicit NarrowFormatKeeper(LogWindow& w) : w_(w), narrow_(w.narrowFormat) {}
    ~NarrowFormatKeeper() { w_.narrowFormat = narrow_; }
    NarrowFormatKeeper(const NarrowFormatKeeper&) = delete;
    NarrowFormatKeeper& operator=(const NarrowFormatKeeper&) = delete;

private:
    LogWindow& w_;
    bool narrow_;
};

// Draws with whichever pen was selected last, so callers set the pen first. Each piece ends at the
// y where the next row starts, which makes the pieces of successive rows join into one unbroken
// edge.
void CoarseRowLine(gfx::Canvas& dc, int32_t x, int32_t y, int32_t h)
{
    dc.MoveTo(x, y);
    dc.LineTo(x, y + h);
}

// The description of the record above the row, one row up, when the layout writes its
// descriptions inline on the one-inch log; a repeat of the text before is left out.
void DrawCoarseDescription(LogWindow& w, gfx::Canvas& dc, const RECORD* first, int32_t y)
{
    // The depth test also guards the read of first[-1] below, which is reached only when the row
    // lies more than 10 below the start depth.
    const bool shown = w.SwitchOn(LogPainter::kSwitchDescriptions) && w.plateFontDescriptions &&
                       w.printCoarseDescriptions && first->depth > w.startDepth + 10;
    if (!shown)
        return;
    const std::string_view text = FixedText(first[-1].description);
    std::string& previous = w.printPage.previousPageDescription;
    // The stored text changes only when one is printed, so the same description on both sides of a
    // blank record appears once. The comparison ignores case.
    if (text.empty() || sys::EqualsNoCase(text, previous))
        return;
    dc.SetFont(w.printDescriptionFont);
    dc.TextOut(w.printDescriptionX + Trunc(0.2 * w.printWidthUnit), y - w.printRowHeight,
               sys::UpperAscii(text));
    previous = std::string(text);
}

// Draws one row from left to right over r in height; index is 0 for the page's first row. The
// calls share the canvas's pen, so each group of edges selects its own pen again after a painter
// has run.
void DrawCoarseRow(LogWindow& w, gfx::Canvas& dc, const PRINTOPTIONS& options,
                   const PageLayout& page, const RECORD* first, int32_t y, int32_t index)
{
    const int32_t r = w.printRowHeight;
    const int32_t u = w.printWidthUnit;
    const int profile = w.siteProfile;
    const bool rop = w.SwitchOn(LogPainter::kSwitchRop);
    const bool mudTrack = w.printMudTrackX > 0;

    // The page's first row gets no slide bars, as it has no row above it on this page.
    if (rop && index > 0)
        (void)w.DrawSlideBarsCoarse(dc, first, options.colour, r, u, y);
    dc.SetPen(w.printPens[kCoarseEdgePenSlot]);
    CoarseRowLine(dc, w.printLeftMargin, y, r);
    // A second line one unit to the right thickens the left edge. Profiles 17, 88 and 136 get it
    // only when the mud track is absent (printMudTrackX not above 0); a PDF printer gets it
    // whatever the profile.
    const bool doubleEdge = OneOf(profile, {4, 11, 20, 64, 78}) ||
                            (OneOf(profile, {17, 88, 136}) && !mudTrack) || w.pdfPrinter;
    if (doubleEdge)
        CoarseRowLine(dc, w.printLeftMargin + 1, y, r);
    if (profile == 17 || profile == 136)
        CoarseRowLine(dc, w.printFluTrackX + 1, y, r);
    CoarseRowLine(dc, page.lithologyLeft, y, r);
    if (w.SwitchOn(LogPainter::kSwitchLithology) && !w.SandShaleTrackOn()) {
        dc.SetPen(kCoarseLithologyPen);
        (void)w.PaintLithologyRow(dc, *first, r, y, false, false);
    }
    dc.SetPen(kCoarseEdgePen);
    CoarseRowLine(dc, page.lithologyRight, y, r);
    DrawCoarseDescription(w, dc, first, y);
    // The weight comes from five records back, and the index test keeps the first row from reading
    // above the page. A weight of zero or less draws no bars.
    if (w.SwitchOn(LogPainter::kSwitchMudWeight) && index > 0 &&
        first[-kRowAbove].mudWeightOut > 0)
        w.DrawMudWeightBars(dc, first[-kRowAbove], 0, r, y, 0);
    const bool shows = w.SwitchOn(LogPainter::kSwitchShows) &&
                       !OneOf(profile, {4, 11, 20, 64});
    if (shows) {
        // A track position below 1 means that the layout has no such track; the same holds for the
        // two tests that follow.
        if (w.porTrackX >= 1)
            w.DrawPorosityTrack(dc, first, r, 0, y);
        if (w.fluTrackX >= 1)
            w.DrawFluorescenceTrackCoarse(dc, first, r, 0, y, 0, 0);
        if (w.cutTrackX >= 1)
            w.DrawCutTrack(dc, first, r, 0, y, 0, 0);
    }
    // Gas is drawn row by row only on the standard layout on cut pages. The alternative layout and
    // the large page get gas curves from RunCoarsePainters once all the rows are down, so the two
    // ways never overlap.
    if (w.SwitchOn(LogPainter::kSwitchGas) && !w.alternativeGasLayout && !w.largePrintPage)
        (void)w.DrawGasTrackRowPrint(dc, first, r, 0, y);
    if (!w.Options().customTracksOn) {
        dc.SetPen(w.printPens[kCoarseEdgePenSlot]);
        CoarseRowLine(dc, w.printLogWidth, y, r);
    }
}

// The row whose event marks the row's y stands for: profiles 17, 88 and 136 mark each row with
// the row above's events, from the second row on.
std::optional<LogPainter::CoarseMarkRow> MarkedRow(const LogWindow& w, const RECORD* first,
                                                   int32_t y, int32_t index)
{
    if (OneOf(static_cast<int>(w.siteProfile), {17, 88, 136})) {
        // These profiles never consult the rate-of-penetration switch. Their first row yields no
        // mark, because its events would lie above the page.
        if (index > 0)
            return LogPainter::CoarseMarkRow{first - kRowAbove, y - w.printRowHeight};
        return std::nullopt;
    }
    if (w.SwitchOn(LogPainter::kSwitchRop))
        return LogPainter::CoarseMarkRow{first, y};
    return std::nullopt;
}

// Where the coarse row loop stopped: its final counter, the y of the last row and the rows
// whose event marks are written once the painters have drawn their lines and curves.
struct CoarseRows {
    // The counter and y move together: y is always the page's topY plus r row heights. With room
    // for 3 rows, a page that fills ends at r = 3, one step past the last row drawn, while data
    // that ends after the third row leaves r = 2, on that row.
    int32_t r = 0;
    int32_t y = 0;
    std::vector<LogPainter::CoarseMarkRow> marks;
};

CoarseRows DrawCoarseRows(LogWindow& w, gfx::Canvas& dc, paint::PageRequest& request,
                          const PRINTOPTIONS& options, const PageLayout& page)
{
    CoarseRows drawn;
    drawn.y = page.topY;
    const RECORD* first = page.first;
    // The first row is drawn before any limit is tested, so a page draws at least one row even
    // when page.rows is 0.
    while (true) {
        DrawCoarseRow(w, dc, options, page, first, drawn.y, drawn.r);
        if (const auto marked = MarkedRow(w, first, drawn.y, drawn.r))
            drawn.marks.push_back(*marked);
        const RECORD* next = first + printed_page::RecordsInRow(first, w.Request().scaleMode);
        // The end mark (depth 0) or the print limit stops the loop before the counter and y
        // advance, so both still describe the row just drawn.
        if (next->depth <= 0 || next->depth >= w.printEndLimit)
            break;
        // Set before the page-full test, so on a full page this is the depth of the first record
        // not drawn.
        w.printPage.lastPrintedDepth = next->depth;
        ++request.printRow;
        drawn.y += w.printRowHeight;
        ++drawn.r;
        first = next;
        if (drawn.r >= page.rows)
            break;
    }
    return drawn;
}

// The records from the one before the first row to the window's end mark (depth 0), at most
// enough for the rows and the row above them.
std::span<const RECORD> CoarseWindow(const RECORD* first, int32_t rows)
{
    const RECORD* before = first - 1;
    // At most five records a row: 40 rows give (40 + 2) * 5 = 210. The lower bound of 1 keeps a
    // negative row count from wrapping to a huge size.
    const auto cap = static_cast<std::size_t>(std::max(rows + 2, 1)) * 5;
    // Counting starts at 1, so a depth of 0 in the record before the first row does not end the
    // window.
    std::size_t count = 1;
    while (count < cap && before[count].depth != 0)
        ++count;
    // The end mark is included when it was found below the cap: a mark at index 12 gives 13
    // records. Otherwise the span stops at the cap without one.
    return {before, std::min(count + 1, cap)};
}

// Runs the painters that cover the whole run of rows, after the rows themselves.
// ForEachCoarseTrack fixes their order. Most take n + 1 because n is the index of the last row
// when the data ended the page.
void RunCoarsePainters(LogWindow& w, gfx::Canvas& dc, const PageLayout& page,
                       const CoarseRows& drawn, const PRINTOPTIONS& options)
{
    const int32_t r = w.printRowHeight;
    const int32_t n = drawn.r;
    const int32_t top = page.topY;
    const RECORD* first = page.first;
    const int profile = w.siteProfile;
    const bool mode3 = w.Request().scaleMode == 3;
    // The per-foot tracks take 10 points a row at mode 3 and 5 at mode 4, from the foot at the
    // page's top, whose record is the first row's at mode 4 and the one before it at mode 3.
    const int32_t topDepth = first->depth - kRecordSpacing * FirstRowLead(w.Request().scaleMode);
    const extRecord* ext = printed_page::ExtRecordAt(w, topDepth);
    // With n = 9 this is 100 points at mode 3 and 50 at mode 4.
    const int32_t feet = (n + 1) * (mode3 ? 10 : 5);

    w.printPage.dstStartY = drawn.y + 2 * r;
    ForEachCoarseTrack([&](CoarseTrack track) {
        switch (track) {
        // The curve cases clip around w.columnTexts, the depth column's texts, so this case has to
        // come before them in the track order.
        case CoarseTrack::DepthColumn:
            (void)w.PaintDepthColumn(dc, first, n, r, w.printWidthUnit, top);
            break;
        case CoarseTrack::RateCurve:
            if (w.SwitchOn(LogPainter::kSwitchRop)) {
                // One point a row, or two with five-foot rates at mode 3, or five for profile 136
                // in feet per hour: n = 9 gives 10, 20 or 50.
                int32_t points = n + 1;
                if (mode3 && w.wellSettings.fiveFootRatesOnOneInch != 0)
                    points *= profile == 136 && w.Request().rateFeetPerHour ? 5 : 2;
                const ClippedAround clear(dc, w.columnTexts);
                (void)w.DrawRateCurve(dc, first, points, r, top, 0);
            }
            break;
        case CoarseTrack::Co2Curve: {
            const ClippedAround clear(dc, w.columnTexts);
            printed_page::DrawCo2(w, dc, first, n + 1, top);
            break;
        }
        case CoarseTrack::GasCurves: {
            const ClippedAround clear(dc, w.columnTexts);
            if (w.alternativeGasLayout) {
                w.DrawGasCurves(dc, first, r, top, n + 1, 0);
            } else if (w.largePrintPage && w.SwitchOn(LogPainter::kSwitchGas)) {
                // Counts records, not rows: n = 10 gives 50 at mode 3 and 10 * 2.5 + 1 = 26 at
                // mode 4.
                const int32_t rows = mode3 ? 5 * n : Trunc(n * 2.5 + 1);
                (void)w.DrawGasCurvesPrint(dc, first, r, rows, w.gasAsPercent ? 1 : 0, top);
            }
            break;
        }
        case CoarseTrack::TemperatureCurve:
            if (w.alternativeGasLayout && w.SwitchOn(LogPainter::kSwitchTemperature)) {
                const ClippedAround clear(dc, w.columnTexts);
                w.DrawTemperatureCurve(dc, first, r, top, n + 1);
            }
            break;
        case CoarseTrack::FormationTops:
            // Both layouts start at the record before the first row and take one more row to cover
            // it. Only the standard layout also moves the top up by a row.
            if (w.alternativeGasLayout)
                w.DrawFormationTopsCoarse(dc, first - 1, n + 1, r, top);
            else
                w.DrawFormationTops(dc, first - 1, n + 1, r, top - r);
            break;
        case CoarseTrack::Descriptions:
            // The opposite plateFontDescriptions setting from DrawCoarseDescription, so
            // descriptions are written either inline by the rows or here, never both.
            if (w.SwitchOn(LogPainter::kSwitchDescriptions) && w.printCoarseDescriptions &&
                !w.plateFontDescriptions) {
                // Mode 4 halves the count, rounding down: n = 9 gives 5 there and 10 at mode 3.
                const int32_t rows = w.Request().scaleMode == 4 ? (n + 1) / 2 : n + 1;
                w.DrawDescriptionColumnCoarse(dc, CoarseWindow(first, n), rows, top + r, n,
                                              page.pageBottom);
            }
            break;
        case CoarseTrack::SandShale:
            if (w.SandShaleTrackOn() && ProfileHas(profile, ProfileTrait::SandShaleLayout)) {
                SndShale sandShale(w, first, dc);
                (void)sandShale.Paint(dc, first, top, n + 1);
            }
            break;
        case CoarseTrack::HdCaTrack: {
            const ClippedAround clear(dc, w.columnTexts);
            printed_page::DrawHdCaAndMudWeight(w, dc, first, n + 1, n + 1, top);
            break;
        }
        case CoarseTrack::FlareTrack: {
            const ClippedAround clear(dc, w.columnTexts);
            // The flare switch wins: the combined flare and air pressure track is drawn only when
            // the switch is off.
            if (w.SwitchOn(LogPainter::kSwitchFlare)) {
                const int32_t width = 10 * w.printGasUnitWidth;
                w.DrawFlareTrack(dc, first, (n + 1) * 5, r, top, w.printGasTrackRight - width,
                                 width, 0.02f * static_cast<float>(width),
                                 w.printPage.flareFirstPage ? 1 : 0);
            } else if (w.flareAirPressureTrack) {
                w.DrawFlareAndAirPressureTrack(dc, first, n + 1, r, top);
            }
            break;
        }
        case CoarseTrack::AccessoryColumn:
            w.DrawAccessoryColumn(dc, top, 5 * n, first);
            break;
        case CoarseTrack::CustomTracks:
            printed_page::DrawCustomTracks(w, dc, first, ext, top, feet, options.endDepth);
            break;
        case CoarseTrack::WobCurve: {
            const ClippedAround clear(dc, w.columnTexts);
            printed_page::DrawWob(w, dc, ext, top, feet);
            break;
        }
        case CoarseTrack::Notes:
            printed_page::DrawPageNotes(w, dc, first->depth, top, drawn.y,
                                        printed_page::Scale::Coarse);
            break;
        default:
            break;
        }
    });
    w.printPage.lastPageBottomY = drawn.y;
}

} // namespace

// Prints one page and returns the number of records consumed. The order is layout, page top, row
// count, electric log tracks, rows, painters, then event marks; each stage uses positions or
// counts settled by the earlier ones.
int32_t PrintHost::PrintLogPageCoarse(gfx::Canvas& dc, paint::PageRequest& request,
                                      const RECORD* first, int32_t rows, int32_t endDepth,
                                      PRINTOPTIONS& options)
{
    LogWindow& w = win();
    // Taken before LayOutPage, so changes to the flag during the page are undone on the early
    // return as well as the normal one.
    const NarrowFormatKeeper narrow(w);
    PageLayout page = printed_page::LayOutPage(w, options);

    dc.Save();
    dc.SetTextAlign({});
    dc.SetBkMode(gfx::BkMode::Transparent);
    const printed_page::PageTop top =
        printed_page::PlacePageTop(w, dc, options, first, rows, printed_page::Scale::Coarse);
    page.first = top.first;
    page.topY = top.y;
    page.rows = top.rows;
    // The first record left after the page top is the end mark, so there are no rows to print. The
    // canvas state is restored here too, to balance Save.
    if (page.first->depth == 0) {
        dc.Restore();
        return 0;
    }

    const printed_page::DepthWindow window = printed_page::CountPageRows(
        w, page.first, page.rows, endDepth, printed_page::Scale::Coarse);
    printed_page::DrawElogTracks(w, dc, window, page.first->depth, page.topY);

    const CoarseRows drawn = DrawCoarseRows(w, dc, request, options, page);
    RunCoarsePainters(w, dc, page, drawn, options);
    // Written last so that the painters' lines and curves do not cover the marks.
    w.DrawCoarseRowMarks(dc, drawn.marks, w.printRowHeight, w.printWidthUnit,
                         drawn.y + w.printRowHeight);

    const bool mode3 = w.Request().scaleMode == 3;
    // Multiplying before the integer division keeps the half records of mode 4: 10 rows give 25
    // and 9 rows give 22. At mode 3, 10 rows give 50.
    int32_t consumed = mode3 ? 5 * drawn.r : 5 * drawn.r / 2;
    // The end of a cycle of continuous pages gives back the rows it stepped back over.
    if (printed_page::AdvanceContinuousCycle(w))
        consumed -= mode3 ? 20 : 8;
    dc.Restore();
    // Cleared only after the painters have passed the flag to DrawFlareTrack; a page that returned
    // early leaves it set for the next one.
    printPage.flareFirstPage = false;
    return consumed;
}
