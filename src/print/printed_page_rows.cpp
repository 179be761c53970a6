// The rows of a five-inch printed page: per row, in a fixed order, the event and slide marks,
// the track lines, record marks, shows, descriptions, mud weight bars, lithology and gas, and
// the start depth the next print remembers.
#include <string>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "platform/gfx/Trunc.h"
#include "paint/layout/COLORITEM.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/NoCase.h"
#include "print/PRINTOPTIONS.h"
#include "print/PrintedPage.h"
#include "wellfile/records/FixedText.h"

namespace printed_page {
namespace {

// Profiles that box their connection labels in the gas track instead of lettering the depth
// column.
bool BoxedEventProfile(int profile)
{
    return OneOf(profile, {4, 11, 12, 17, 20, 25, 47, 58, 64, 78, 88});
}

constexpr int kSlidePenSlot = 16;
constexpr int kTrackEdgePenSlot = 11;
constexpr int kLogEdgePenSlot = 15;
constexpr gfx::Color kSlideLetterBlue = gfx::Rgb(0, 0, 255);
const gfx::Pen kBlackPen3{gfx::PenStyle::Solid, 3, gfx::kBlack};
const gfx::Pen kBlackPen4{gfx::PenStyle::Solid, 4, gfx::kBlack};

// One row's context: the record, the one above it and the row's place.
struct Row {
    const RECORD& record;
    const RECORD& above;
    int32_t y;
    int32_t index;
};

void RowLine(gfx::Canvas& dc, int32_t x, const Row& row, int32_t h)
{
    dc.MoveTo(x, row.y);
    dc.LineTo(x, row.y + h);
}

void DrawEventMark(LogWindow& w, gfx::Canvas& dc, const PageLayout& page, const Row& row)
{
    const int event = row.record.rigEvent;
    if (event == 0 || BoxedEventProfile(w.siteProfile) || w.prefixedNamesPreset)
        return;
    const int32_t r = w.printRowHeight;
    const int32_t x = w.printDepthTrackX + 1;
    dc.SetFont(w.printDescriptionFont);
    if (event == 1)
        dc.TextOut(x, Trunc(row.y + 0.4 * r), page.eventText);
    else if (event == 2)
        dc.TextOut(x, row.y - 2, page.eventText);
    else if (event == 3)
        (void)w.DrawCasingPointMarker(dc, row.y + r, r);
    else
        dc.TextOut(w.printGasTrackX + 1, row.y - 2, "TRIP");
}

// A slide draws a bar down its rows, "S" above its first row and "R" above the row where the
// rotating starts again.
void DrawSlideMark(LogWindow& w, gfx::Canvas& dc, const PRINTOPTIONS& options,
                   const PageLayout& page, const Row& row)
{
    const int32_t r = w.printRowHeight;
    const bool slid = row.record.slideFlag == 1;
    const bool aboveSlid = row.above.slideFlag == 1;
    if (slid && row.index > 0) {
        dc.SetPen(w.printPens[kSlidePenSlot]);
        RowLine(dc, page.slideBarX + 2, row, r);
        if (!aboveSlid) {
            const gfx::Color before =
                dc.SetTextColor(options.colour != 0 ? kSlideLetterBlue : gfx::kBlack);
            dc.TextOut(page.slideLabelX, Trunc(row.y - 1.5 * r), "S");
            dc.SetTextColor(before);
        }
    } else if (!slid && aboveSlid) {
        dc.TextOut(page.slideLabelX, Trunc(row.y - 0.5 * r), "R");
    }
}

// The inline layouts write each row's description beside it. Only a repeat of the last page's
// final description at the top of the page is left out; continuous paper carries a text that
// falls at the page foot over to the next page.
class InlineDescriptions {
public:
    explicit InlineDescriptions(const LogWindow& w) : offset_(w.largePrintPage ? 8 : 0) {}

    void Draw(LogWindow& w, gfx::Canvas& dc, const PageLayout& page, const Row& row)
    {
        PrintPageState& state = w.printPage;
        const int32_t x = w.printDescriptionX + Trunc(0.2 * w.printWidthUnit);
        dc.SetFont(w.printDescriptionFont);
        if (row.index == 0 && !state.carriedDescription.empty()) {
            dc.TextOut(x, row.y + offset_, sys::UpperAscii(state.carriedDescription));
            state.carriedDescription.clear();
        }
        const std::string_view text = FixedText(row.record.description);
        if (text.empty()) {
            offset_ = 0;
            return;
        }
        if (w.largePrintPage && row.y >= page.pageBottom) {
            state.carriedDescription = std::string(text);
            return;
        }
        if (sys::EqualsNoCase(text, state.previousPageDescription) || row.y < 0)
            return;
        dc.TextOut(x, row.y + offset_, sys::UpperAscii(text));
        state.previousPageDescription.clear();
    }

private:
    int32_t offset_;
};

void DrawRowDescription(LogWindow& w, gfx::Canvas& dc, const PageLayout& page, const Row& row,
                        InlineDescriptions& inlineText)
{
    if (!w.SwitchOn(LogPainter::kSwitchDescriptions))
        return;
    const int32_t r = w.printRowHeight;
    const bool inlineRow = w.plateFontDescriptions && w.siteProfile != 60 &&
                           row.record.depth > w.startDepth + 10 && row.index < page.rows;
    if (inlineRow)
        inlineText.Draw(w, dc, page, row);
    else if (!w.gasAsPercent)
        w.PrintDescriptionText(dc, row.record, r, Trunc(row.y - 0.6 * r), row.index);
}

// Profiles that box their events in the gas track mark the row below the event.
void DrawBoxedEventMark(LogWindow& w, gfx::Canvas& dc, const Row& row)
{
    const bool boxing = BoxedEventProfile(w.siteProfile) || w.siteProfile == 120 ||
                        w.prefixedNamesPreset;
    if (!w.SwitchOn(LogPainter::kSwitchGas) || !boxing)
        return;
    const int32_t r = w.printRowHeight;
    const int event = row.above.rigEvent;
    dc.SetFont(w.printDescriptionFont);
    if (event == 3) {
        (void)w.DrawCasingPointMarker(dc, row.y + r, w.printWidthUnit);
        return;
    }
    if ((event != 1 && event != 2) || w.prefixedNamesPreset)
        return;
    const int32_t left = w.printGasTrackX;
    dc.Save();
    dc.SetFont(w.printLabelFont);
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    dc.SetBkMode(gfx::BkMode::Opaque);
    dc.SetBkColor(gfx::kWhite);
    dc.Rectangle({left - 1, row.y - r, Trunc(left + 1.75 * r), Trunc(row.y - r + 1.85 * r)});
    dc.TextOut(left + 5, row.y - r, "KD");
    dc.Restore();
}

void DrawRow(LogWindow& w, gfx::Canvas& dc, PRINTOPTIONS& options, const PageLayout& page,
             const Row& row, InlineDescriptions& inlineText)
{
    const int32_t r = w.printRowHeight;
    const RECORD& record = row.record;
    const int profile = w.siteProfile;
    const bool continuous = w.largePrintPage;
    const bool gas = w.SwitchOn(LogPainter::kSwitchGas);
    const bool lithology = w.SwitchOn(LogPainter::kSwitchLithology);

    DrawEventMark(w, dc, page, row);
    if (w.SwitchOn(LogPainter::kSwitchRop) && w.SwitchOn(LogPainter::kSwitchSlide))
        DrawSlideMark(w, dc, options, page, row);
    if (w.alternativeGasLayout || w.pdfPrinter) {
        dc.SetPen(w.printPens[kTrackEdgePenSlot]);
        RowLine(dc, w.printLeftMargin + 1, row, r);
    }
    if (profile == 17 || profile == 136) {
        dc.SetPen(kBlackPen4);
        RowLine(dc, w.printFluTrackX + 1, row, r);
        if (w.Options().customTracksOn && !gas)
            RowLine(dc, w.printDescriptionX + 1, row, r);
    }
    if (w.SwitchOn(LogPainter::kSwitchOutLines)) {
        dc.SetPen(kBlackPen4);
        w.DrawRecordMarks(dc, record, row.y, r);
    }
    // Each row draws its own cell of the show columns: a second row's would run past the foot
    // of the page's other tracks.
    if (w.SwitchOn(LogPainter::kSwitchShows) && w.porTrackX >= 1)
        w.DrawPorosityTrack(dc, &record, r, 0, row.y);
    if (lithology && profile != 17) {
        dc.SetPen(w.printPens[kTrackEdgePenSlot]);
        RowLine(dc, page.lithologyLeft, row, r);
    }
    DrawRowDescription(w, dc, page, row, inlineText);
    if (w.SwitchOn(LogPainter::kSwitchMudWeight) && record.mudWeightOut > 0)
        w.DrawMudWeightBars(dc, record, 0, r, row.y, 0);
    if (lithology && !w.SandShaleTrackOn()) {
        dc.SetPen(kBlackPen3);
        (void)w.PaintLithologyRow(dc, record, r, row.y, false, false);
        dc.SetPen(w.printPens[kTrackEdgePenSlot]);
        RowLine(dc, page.lithologyRight, row, r);
        dc.SetPen(kBlackPen3);
    }
    if (w.SwitchOn(LogPainter::kSwitchShows)) {
        w.DrawFluorescenceTrack(dc, &record, r, 0, row.y, 0, 0);
        w.DrawCutTrack(dc, &record, r, 0, row.y, 0, 0);
    }
    if (gas && !continuous && !w.alternativeGasLayout)
        (void)w.DrawGasTrackRowPrint(dc, &record, r, 0, row.y);
    DrawBoxedEventMark(w, dc, row);
    if (!continuous && w.gasAsPercent && w.Request().scaleMode <= 2 && gas) {
        (void)w.DrawGasTrackRowPrint(dc, &record, r, 1, row.y);
        if ((record.depth - 2) % 200 == 20)
            w.DrawGasScaleLabels(dc, record, row.y, r, 1);
    }
    if (!w.Options().customTracksOn) {
        dc.SetPen(w.printPens[kLogEdgePenSlot]);
        RowLine(dc, page.logEdgeX, row, r);
    }
    if (profile == 88 && w.printMudTrackX > 0)
        RowLine(dc, 2, row, r);

    // The next print starts at the deepest row that holds a sample.
    const RECORD& next = (&record)[1];
    const std::string_view nextLithology = FixedText(next.lithology);
    if (!nextLithology.empty() && !sys::EqualsNoCase(nextLithology, "100bl"))
        options.startDepthToRemember = next.depth;
}

} // namespace

RowsDrawn DrawFiveInchRows(LogWindow& w, gfx::Canvas& dc, paint::PageRequest& request,
                           PRINTOPTIONS& options, const PageLayout& page)
{
    const int32_t r = w.printRowHeight;
    InlineDescriptions inlineText(w);
    RowsDrawn drawn;
    drawn.y = page.topY;
    while (true) {
        const RECORD* record = page.first + drawn.n;
        drawn.last = record;
        DrawRow(w, dc, options, page, Row{*record, record[-1], drawn.y, drawn.n}, inlineText);
        const RECORD& next = record[1];
        if (next.depth < 1 || next.depth > w.printEndLimit) {
            drawn.rows = drawn.n + 1;
            break;
        }
        w.printPage.lastPrintedDepth = next.depth;
        ++request.printRow;
        drawn.y += r;
        ++drawn.n;
        drawn.rows = drawn.n;
        if (drawn.n >= page.rows)
            break;
    }
    return drawn;
}

} // namespace printed_page
