// The five-inch printed page: its set-up, the rows, then the painters that draw over a run of
// rows, the cuttings pictures and the records the page consumed; and the description line of
// a row.
#include <string>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "platform/gfx/Trunc.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/layout/COLORITEM.h"
#include "wellfile/settings/ProfileTraits.h"
#include "paint/tracks/SndShale.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/NoCase.h"
#include "print/PRINTOPTIONS.h"
#include "print/PrintedPage.h"
#include "wellfile/records/FixedText.h"

namespace {

using printed_page::PageLayout;
using printed_page::RowsDrawn;

// Cuttings pictures start this far below the file start.
constexpr int32_t kPictureLeadFt = 50;

// Each row whose depth has a cuttings picture shows it, from 50 ft below the file start down to
// the well's depth.
void DrawPagePictures(LogWindow& w, gfx::Canvas& dc, const RECORD* first, int32_t n, int32_t topY)
{
    const int32_t r = w.printRowHeight;
    int32_t found = 0;
    int32_t drawnIndex = -1;
    int32_t y = topY;
    for (int32_t row = 0; row < n; ++row, y += r) {
        const int32_t depth = first[row].depth;
        if (depth >= w.currentDepth || depth < w.startDepth)
            return;
        if (depth <= w.startDepth + kPictureLeadFt)
            continue;
        const int index = w.FindPictureAtDepth(depth, found);
        // A picture at an odd depth matches the rows on both sides: it goes on the first.
        if (index < 0 || index == drawnIndex)
            continue;
        found = index;
        drawnIndex = index;
        w.DrawPicture(dc, index, y, 0, 0, 0);
    }
}

void RunFiveInchPainters(LogWindow& w, gfx::Canvas& dc, const PageLayout& page,
                         const RowsDrawn& drawn, PRINTOPTIONS& options)
{
    const int32_t r = w.printRowHeight;
    const int32_t u = w.printWidthUnit;
    const int32_t n = drawn.n;
    const int32_t top = page.topY;
    const RECORD* first = page.first;
    const int profile = w.siteProfile;

    w.printPage.dstStartY = drawn.y + 2 * r;
    w.printPage.previousPageDescription = std::string(FixedText(drawn.last->description));
    // The curves come after the depth column, clipped around its texts. The column numbers
    // every row drawn, the well's last one too; its scale labels keep clear of the short
    // reports written later.
    if (w.reports.shortReportCount > 0 && !w.wellSettings.hideShortReports &&
        !w.customTracksCoverShortReports)
        w.labelClearOf = w.reports.ShortReportBoxes(dc, first->depth, drawn.y, r, top);
    (void)w.PaintDepthColumn(dc, first, drawn.rows, r, u, top);
    {
        const ClippedAround clear(dc, w.columnTexts);
        if (w.SwitchOn(LogPainter::kSwitchRop))
            (void)w.DrawRateCurve(dc, first, n, r, top, 0);
        if (w.largePrintPage && w.SwitchOn(LogPainter::kSwitchGas))
            (void)w.DrawGasCurvesPrint(dc, first, r, n, w.gasAsPercent ? 1 : 0, top);
        if (w.alternativeGasLayout)
            w.DrawGasCurves(dc, first, r, top, n + 1, 0);
        if (w.alternativeGasLayout && w.SwitchOn(LogPainter::kSwitchTemperature))
            w.DrawTemperatureCurve(dc, first, r, top, n + 1);
        if (w.SwitchOn(LogPainter::kSwitchFlare)) {
            // The flare track is the last ten blocks of the gas track.
            const int32_t width = 10 * w.printGasUnitWidth;
            w.DrawFlareTrack(dc, first, n + 1, r, top, w.printGasTrackRight - width, width,
                             0.02f * static_cast<float>(width), w.printPage.flareFirstPage ? 1 : 0);
        }
        if (w.flareAirPressureTrack)
            w.DrawFlareAndAirPressureTrackFiveInch(dc, first, n + 1, r, top);
        printed_page::DrawCo2(w, dc, first, n + 1, top);
        printed_page::DrawHdCaAndMudWeight(w, dc, first, n + 1, n, top);
    }
    if (w.SandShaleTrackOn() && ProfileHas(profile, ProfileTrait::SandShaleLayout)) {
        SndShale sandShale(w, first, dc);
        (void)sandShale.Paint(dc, first, top, n + 1);
    }
    w.DrawAccessoryColumn(dc, top, n + 1, first);
    const extRecord* ext = printed_page::ExtRecordAt(w, first->depth - 2);
    const int32_t feet = 2 * (n + 1);
    printed_page::DrawCustomTracks(w, dc, first, ext, top, feet, w.printEndLimit);
    w.DrawFormationTops(dc, first, n, r, top);
    {
        const ClippedAround clear(dc, w.columnTexts);
        printed_page::DrawWob(w, dc, ext, top, feet);
    }
    printed_page::DrawPageNotes(w, dc, first->depth, top, drawn.y,
                                printed_page::Scale::FiveInch);

    w.printPage.lastPageBottomY = drawn.y;
    if (options.lithologyPictures != 0)
        DrawPagePictures(w, dc, first, n, top);
}

} // namespace

int32_t PrintHost::PrintLogPage(gfx::Canvas& dc, paint::PageRequest& request,
                                const RECORD* first, int32_t rows, int32_t endDepth,
                                PRINTOPTIONS& options)
{
    LogWindow& w = win();
    PageLayout page = printed_page::LayOutPage(w, options);
    if (printDataAsText) {
        const int32_t consumed = PrintDataAsTextPage(dc, first, rows, endDepth, options);
        options.fullHeader = 0;
        options.shortHeader = 0;
        return consumed;
    }

    dc.Save();
    dc.SetTextAlign({});
    dc.SetBkMode(gfx::BkMode::Transparent);
    const printed_page::PageTop top = printed_page::PlacePageTop(
        w, dc, options, first, rows, printed_page::Scale::FiveInch);
    if (top.headerOnly) {
        dc.Restore();
        return 0;
    }
    page.first = top.first;
    page.topY = top.y;
    page.rows = top.rows;

    const printed_page::DepthWindow window = printed_page::CountPageRows(
        w, page.first, page.rows, endDepth, printed_page::Scale::FiveInch);
    printed_page::DrawElogTracks(w, dc, window, page.first->depth - 1, page.topY);

    const RowsDrawn drawn = printed_page::DrawFiveInchRows(w, dc, request, options, page);
    RunFiveInchPainters(w, dc, page, drawn, options);

    // The cycle of continuous pages stepped back one record a page; its end gives them back.
    const int32_t givenBack =
        printed_page::AdvanceContinuousCycle(w) ? printPage.stepBack.back() : 0;
    dc.Restore();
    printPage.flareFirstPage = false;
    return drawn.n - givenBack;
}

void PrintHost::PrintDescriptionText(gfx::Canvas& dc, const RECORD& record, int32_t h, int32_t y,
                                     int32_t r)
{
    const LogWindow& w = win();
    std::string_view text = FixedText(record.description);
    if (record.depth == w.startDepth || sys::EqualsNoCase(text, "space"))
        return;
    // Continuous paper prints the foot of the page before again at the top of this one.
    if (w.largePrintPage && r == 0 && y < 20 &&
        sys::EqualsNoCase(text, printPage.previousPageDescription)) {
        printPage.previousPageDescription.clear();
        return;
    }
    for (int k = 0; k < 2 && !text.empty() && (text.front() == '>' || text.front() == '~'); ++k)
        text.remove_prefix(1);
    const int32_t x = w.printDescriptionX + Trunc((w.narrowFormat ? 0.5 : 0.4) * h);
    int32_t textY = Trunc(y + 0.5 * h);
    if (textY < 0)
        textY += 2;
    dc.SetTextAlign({});
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetFont(w.printDescriptionFont);
    if (w.PrintInColour())
        dc.SetTextColor(w.colourTable[colour_item::kDescriptions].colour);
    dc.TextOut(x, textY, text);
    dc.SetTextColor(gfx::kBlack);
}
