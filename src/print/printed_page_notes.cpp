// What the printed pages draw over their rows besides their own: the CO2, HD/CA and mud weight
// tracks, the custom tracks, the weight on bit, the short reports and the memos, with the blocks the page
// before cut at its foot.
#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "wellfile/settings/ProfileTraits.h"
#include "print/PrintedPage.h"

namespace printed_page {

void DrawCo2(LogWindow& w, gfx::Canvas& dc, const RECORD* first, int32_t rows, int32_t topY)
{
    if (w.SwitchOn(LogPainter::kSwitchCo2))
        w.DrawCo2Curve(dc, first, rows, w.printRowHeight, topY, 1);
}

void DrawHdCaAndMudWeight(LogWindow& w, gfx::Canvas& dc, const RECORD* first, int32_t rows,
                          int32_t mudWeightRows, int32_t topY)
{
    const int32_t r = w.printRowHeight;
    const int profile = w.siteProfile;
    if (w.SwitchOn(LogPainter::kSwitchCalcimeterHardness) ||
        ProfileHas(profile, ProfileTrait::HdCaTrack))
        w.DrawHdCaTrack(dc, first, r, rows, topY);
    // Profile 88's alternate format prints its mud weight track over the CUT column.
    if (profile == 88 && w.printMudTrackX > 0)
        (void)w.DrawMudWeightTrack(dc, first, mudWeightRows, r, topY, 1);
}

const extRecord* ExtRecordAt(const LogWindow& w, int32_t depth)
{
    // One extended record a foot, counted from the file start depth.
    const int64_t index = static_cast<int64_t>(depth) - w.startDepth;
    if (index < 0 || index >= static_cast<int64_t>(w.extRecordBuffer.size()))
        return nullptr;
    return &w.extRecordBuffer[static_cast<std::size_t>(index)];
}

void DrawCustomTracks(LogWindow& w, gfx::Canvas& dc, const RECORD* first, const extRecord* top,
                      int32_t topY, int32_t feet, int32_t bottomDepth)
{
    if (top == nullptr || !w.Options().customTracksOn || !w.printCustomData)
        return;
    // As on the screen: the five-inch rows hand the custom tracks the record above their first
    // row, the compressed rows their first row's.
    const RECORD* records = w.Request().Coarse() ? first : first - 1;
    // `top` lies in the window's buffer: the tracks read from it to the buffer's end.
    const std::span<const extRecord> extRecords(top, w.extRecordBuffer.data() + w.extRecordBuffer.size());
    (void)w.printCustomData->Draw(dc, records, extRecords, topY, feet, w.printRowHeight, bottomDepth, 0);
}

void DrawWob(LogWindow& w, gfx::Canvas& dc, const extRecord* top, int32_t topY, int32_t feet)
{
    if (top != nullptr && w.SwitchOn(LogPainter::kSwitchWob))
        w.DrawWobCurve(dc, top, feet, w.printRowHeight, topY, 0);
}

void DrawPageNotes(LogWindow& w, gfx::Canvas& dc, int32_t topDepth, int32_t topY,
                   int32_t bottomY, Scale scale)
{
    const int32_t r = w.printRowHeight;
    // A custom track that shows the short reports has drawn them, carried blocks included.
    const bool reportsShown = !w.wellSettings.hideShortReports && !w.customTracksCoverShortReports;
    for (int32_t* cut : {&w.reports.cutMechanicalReport, &w.reports.cutMudReport}) {
        if (*cut >= 0 && reportsShown)
            w.reports.DrawCarriedOverShortReport(dc, *cut, r, topY, 0);
        *cut = -1;
    }
    w.reports.cutMechanicalLine = -1;
    w.reports.cutMudLine = -1;
    if (w.reports.shortReportCount > 0 && reportsShown)
        w.reports.DrawShortReports(dc, topDepth, bottomY, r, topY, 0);

    const bool memoDescriptions = w.SwitchOn(LogPainter::kSwitchMemoDescriptions);
    const bool carriedMemo =
        w.cutMemo >= 0 && static_cast<std::size_t>(w.cutMemo) < w.memos.size();
    if (carriedMemo && (scale == Scale::Coarse || memoDescriptions)) {
        (void)w.DrawCarriedOverMemo(dc, w.memos[static_cast<std::size_t>(w.cutMemo)], r, topY, 0);
        w.cutMemo = -1;
        w.cutMemoLine = -1;
    }
    if ((w.memoCount > 0 && memoDescriptions) || w.SwitchOn(LogPainter::kSwitchMemoNotes))
        w.DrawMemos(dc, topDepth, bottomY, r, topY, 0);
}

} // namespace printed_page
