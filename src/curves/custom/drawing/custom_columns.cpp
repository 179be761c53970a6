// The special columns of the custom tracks: lithology, text (descriptions, depths, short
// reports, memos), cuttings pictures, survey stations and the show columns.
#include <algorithm>
#include <span>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomRows.h"
#include "curves/custom/drawing/CustomTrackKinds.h"
#include "paint/depth/VerticalText.h"
#include "paint/layout/COLORITEM.h"
#include "platform/gfx/Trunc.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr int32_t kCustomDepthLabelFt = 50;
constexpr int32_t kCustomDepthLabelCoarseFt = 100;
// Painters that walk record by record multiply their row count by this at coarse scales, so 40
// rows allow up to 200 steps.
constexpr int32_t kRecordsInCoarseRow = 5;

// How far a picture or survey line moves down per record: a whole row at the five-inch scales,
// a fifth of the 10-ft row at mode 3 and two fifths of the 5-ft row at mode 4.
double RecordStep(int scaleMode, int32_t rowHeight)
{
    // With rows 12 pixels high a record moves 2.4 pixels at mode 3 and 4.8 at mode 4. The result
    // stays a double so that callers can add it up without losing the fractions.
    if (scaleMode == 3)
        return 0.2 * rowHeight;
    if (scaleMode == 4)
        return 0.4 * rowHeight;
    return rowHeight;
}

} // namespace

// Paints one lithology row per step until the row count, a zero depth, bottomDepth or, off paper,
// the band's end stops it. At coarse scales the walk starts on records itself and then reads
// cursor[-1], so the caller must supply a readable record before the first.
int CUSTOMDATA::DrawLithologyTrack(gfx::Canvas& dc, const RECORD* records, int32_t y,
                                   int32_t rows, int32_t rowHeight, int32_t bottomDepth, int)
{
    LogWindow& w = owner_;
    const RECORD* cursor =
        custom_rows::CoarseScale(geometry_.Request().scaleMode) ? records : records + 1;
    const int32_t bandEnd = BandEnd(records, y, rows, rowHeight);
    if (printing) {
        rows /= 2;
        // The counter lives in the window and goes up only after a row is painted, so it is 0
        // during the first printed row. It is set back to 0 after the loop.
        w.rowsDrawn = 0;
    }
    int32_t rowY = y;
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t depth = cursor->depth;
        // A zero depth marks the end of the data and is tested before painting, so that record
        // leaves no row.
        if (depth == 0)
            break;
        w.PaintLithologyRow(dc, *cursor, rowHeight, rowY, false, false);
        rowY += rowHeight;
        if (printing)
            ++w.rowsDrawn;
        // Tested after painting, so the row that reaches bottomDepth is still drawn. With y 100,
        // rows of 10 and a band end of 150, the last row starts at 140.
        if (depth >= bottomDepth || (!printing && rowY >= bandEnd))
            break;
        cursor += custom_rows::RowRecords(geometry_.Request().scaleMode, cursor[-1]);
    }
    if (printing)
        w.rowsDrawn = 0;
    return 1;
}

// The track's first curve id selects the content. Short reports and memos are handed to the
// window's own painters and return early; descriptions and depths share the row loop below; other
// ids draw nothing.
int CUSTOMDATA::DrawTextColumn(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                               int32_t rowHeight, int32_t bottomDepth, int track)
{
    LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const int32_t textX = t.xLeft + Trunc(rowHeight * 0.5);
    const bool coarse = custom_rows::CoarseScale(geometry_.Request().scaleMode);
    const int32_t bandEnd = BandEnd(records, y, rows, rowHeight);
    const uint16_t id = t.Id[0];

    if (id == custom_id::kShortReport) {
        for (int32_t* cut : {&w.reports.cutMechanicalReport, &w.reports.cutMudReport}) {
            // A negative index means no report was carried over. Resetting it after drawing keeps
            // the remainder from being drawn again by the next call.
            if (*cut < 0)
                continue;
            w.reports.DrawCarriedOverShortReport(dc, *cut, rowHeight, y, textX);
            *cut = -1;
        }
        w.reports.DrawShortReports(dc, records[0].depth, bandEnd, rowHeight, y - rowHeight, textX);
        w.customTracksCoverShortReports = true;
        return 1;
    }
    if (id == custom_id::kMemoDescriptions) {
        if (w.cutMemo >= 0 && static_cast<std::size_t>(w.cutMemo) < w.memos.size())
            w.DrawCarriedOverMemo(dc, w.memos[static_cast<std::size_t>(w.cutMemo)], rowHeight, y,
                                  textX);
        // Cleared even when the index was out of range, so a stale one is dropped instead of being
        // tried again.
        w.cutMemo = -1;
        w.cutMemoLine = -1;
        if (w.memoCount > 0)
            w.DrawMemos(dc, records[0].depth, bandEnd, rowHeight,
                        coarse ? y + 2 : y - rowHeight, textX);
        return 1;
    }
    if (id != custom_id::kDescriptions && id != custom_id::kDepth)
        return 1;

    dc.Save();
    dc.SetRop2(gfx::Rop2::Copy);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    dc.SetTextColor(gfx::kBlack);
    const gfx::Font& textFont = printing ? w.printDescriptionFont : w.dataFont;
    const gfx::Font& depthFont =
        printing ? w.printDepthFont : w.depthColumnFont.value_or(w.labelFont);
    // The coarse walk begins one record early, so records[-1] must be readable. The fine walk
    // begins one record late, which makes cursor[-1] the first record when the stride is worked
    // out.
    const RECORD* cursor = coarse ? records - 1 : records + 1;
    if (printing) {
        rows /= 2;
        w.rowsDrawn = 0;
    }
    int32_t rowY = y;
    for (int32_t row = 0; row < rows; ++row) {
        const RECORD& record = *cursor;
        const int32_t depth = record.depth;
        if (id == custom_id::kDepth) {
            const int32_t every = coarse ? kCustomDepthLabelCoarseFt : kCustomDepthLabelFt;
            // Depth 1250 gets a label at the fine scales but not at the coarse ones, where 1300 is
            // the next.
            if (depth > 0 && depth % every == 0) {
                std::string text = FormatText("%d", depth);
                const int32_t len = static_cast<int32_t>(text.size());
                // Raises the label by half a row per digit to centre it near its depth: "1250"
                // with rows of 10 starts 20 pixels above rowY, or 30 at coarse scales.
                const int32_t top =
                    rowY - Trunc(len * rowHeight * 0.5) - (coarse ? rowHeight : 0);
                dc.SetFont(depthFont);
                DrawVerticalText(dc, text, t.xLeft + t.blks * t.wd / 2, top,
                                 Trunc(rowHeight * 1.25));
                // The suffix is added after the vertical label is drawn, so only this second,
                // horizontal text carries it.
                if (w.derivedWell) {
                    text += "TVD";
                    dc.TextOut(textX,
                               rowY + (geometry_.Request().scaleMode == 3 ? 3 : 4) * rowHeight,
                               text);
                }
            }
        } else {
            std::string text;
            // The span takes five records from the cursor whatever their depths, so that many must
            // be readable even at the last row.
            if (coarse)
                w.BuildDescriptionLine(std::span<const RECORD>(cursor, kRecordsInCoarseRow), text);
            else
                text = std::string(FixedText(record.description));
            dc.SetFont(textFont);
            if (!text.empty())
                dc.TextOut(textX, rowY, text);
        }
        rowY += rowHeight;
        if (printing)
            ++w.rowsDrawn;
        // Unlike the lithology loop, this one draws first and tests for zero depth afterwards, and
        // a row starting exactly at bandEnd is still written.
        if (depth >= bottomDepth || depth == 0 || (!printing && rowY > bandEnd))
            break;
        // The coarse cursor stands one record earlier than in DrawLithologyTrack, so *cursor here
        // is the record that cursor[-1] is there, and both columns advance by the same strides.
        cursor +=
            custom_rows::RowRecords(geometry_.Request().scaleMode, coarse ? *cursor : cursor[-1]);
    }
    if (printing)
        w.rowsDrawn = 0;
    dc.Restore();
    return 1;
}

// Steps through single records instead of rows, because a picture can belong to a record inside a
// coarse row. The position is kept as a double and cut to a pixel only for drawing.
int CUSTOMDATA::DrawPictureTrack(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                                 int32_t rowHeight, int32_t bottomDepth, int track)
{
    LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const int32_t width = t.xRight - t.xLeft;
    const bool coarse = custom_rows::CoarseScale(geometry_.Request().scaleMode);
    // With y 300 and rows of 10, the first record lies at 300 on paper and 200 off it at fine
    // scales, and at 295 and 195 at coarse ones.
    double pictureY = printing ? (coarse ? y - 0.5 * rowHeight : y)
                               : (coarse ? y - 10.5 * rowHeight : y - 10.0 * rowHeight);
    const int32_t steps = coarse ? kRecordsInCoarseRow * rows : rows;
    const double step = RecordStep(geometry_.Request().scaleMode, rowHeight);
    const bool screen = !printing && !geometry_.Request().ForImage();
    dc.Save();
    dc.SetRop2(gfx::Rop2::Copy);
    // The rest of a picture the foot of the page before cut off.
    if (!coarse && w.pictureCrossing.index >= 0 && w.pictureCrossing.offset > 0) {
        w.DrawPicture(dc, w.pictureCrossing.index, y, t.xLeft, width, 1);
        // Cleared once drawn, so the same remainder is not repeated by a later call.
        w.pictureCrossing = {};
    }
    const RECORD* cursor = records + 1;
    int found = 0;
    for (int32_t s = 0; s < steps; ++s) {
        const int32_t depth = cursor->depth;
        const int index = w.FindPictureAtDepth(depth, found);
        const auto rowY = static_cast<int32_t>(pictureY);
        if (index >= 0) {
            // Remembered even if the picture is then skipped for lying too near the log's top; a
            // depth without a picture leaves the last hit in place for the next lookup.
            found = index;
            if (printing || rowY > geometry_.LogTopY() + rowHeight)
                w.DrawPicture(dc, index, rowY, t.xLeft, width, 0);
        }
        pictureY += step;
        if (depth >= bottomDepth || depth == 0)
            break;
        // Applies to the live screen only; paper and image output end by depth or by the step
        // count.
        if (screen && pictureY > ScreenFoot() - rowHeight)
            break;
        ++cursor;
    }
    dc.Restore();
    return 1;
}

// Writes a block of text at each survey station, walking single records from records[0], which is
// placed one row above y.
int CUSTOMDATA::DrawSurveyColumn(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                                 int32_t rowHeight, int32_t bottomDepth, int track)
{
    LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const bool coarse = custom_rows::CoarseScale(geometry_.Request().scaleMode);
    const int32_t steps = coarse ? kRecordsInCoarseRow * rows : rows;
    const double step = RecordStep(geometry_.Request().scaleMode, rowHeight);
    const int32_t x = t.xLeft + Trunc(rowHeight * 0.5);
    dc.Save();
    dc.SetRop2(gfx::Rop2::Copy);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetFont(printing ? w.printDescriptionFont : w.dataFont);
    dc.SetTextColor(!printing || w.printInColour
                        ? w.colourTable[colour_item::kSurveyData].colour
                        : gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    double textY = y - rowHeight;
    const RECORD* cursor = records;
    for (int32_t s = 0; s < steps; ++s) {
        const RECORD& r = *cursor;
        const auto lineY = static_cast<int32_t>(textY);
        // A positive surveyTvd marks a station. The comparison is strict, so a station exactly at
        // surveyStartDepth is left out.
        if (r.surveyTvd > 0 && r.depth > w.surveyStartDepth) {
            // Mode 3 packs the station into one line, as its records lie only a fifth of a row
            // apart; otherwise the block takes up to five rows.
            if (geometry_.Request().scaleMode == 3) {
                dc.TextOut(x, lineY + rowHeight / 2, CurveHost::SurveyStationLine(r));
            } else {
                dc.TextOut(x, lineY, FormatText("MD %5d'", r.depth));
                dc.TextOut(x, lineY + rowHeight,
                           FormatText("TVD %5.1f'", static_cast<double>(r.surveyTvd)));
                if (r.surveyInclination > 0) {
                    // The escape puts the degree sign in as a single byte, not as UTF-8. Text
                    // added directly after it must not begin with a hex digit, which would become
                    // part of the escape.
                    dc.TextOut(x, lineY + 2 * rowHeight,
                               FormatText("INC %3.2f\xB0",
                                          static_cast<double>(r.surveyInclination)));
                    dc.TextOut(x, lineY + 3 * rowHeight,
                               FormatText("AZM %3.2f\xB0", static_cast<double>(r.surveyAzimuth)));
                    dc.TextOut(x, lineY + 4 * rowHeight,
                               FormatText("VS %4.2f'", static_cast<double>(r.verticalSection)));
                }
            }
        }
        textY += step;
        if (r.depth >= bottomDepth || r.depth == 0)
            break;
        ++cursor;
    }
    // Mask combines the pen with what is already there, so the edge line does not wipe out ink
    // beneath it as Copy would.
    dc.SetRop2(gfx::Rop2::Mask);
    dc.SetPen(thinPen);
    dc.MoveTo(t.xRight, y);
    dc.LineTo(t.xRight, y + steps * rowHeight);
    dc.Restore();
    return 1;
}

// Passes the track to the painter for its first curve id, with rows turned into a count of records
// at coarse scales. Fluorescence starts at y, while cut and show colour start one row higher.
int CUSTOMDATA::DrawShowColumn(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                               int32_t rowHeight, int32_t, int track)
{
    LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const bool coarse = custom_rows::CoarseScale(geometry_.Request().scaleMode);
    if (coarse)
        rows *= kRecordsInCoarseRow;
    switch (t.Id[0]) {
    case custom_id::kFluorescence:
        if (coarse)
            w.DrawFluorescenceTrackCoarse(dc, records, rowHeight, rows, y, t.xLeft, t.wd);
        else
            w.DrawFluorescenceTrack(dc, records, rowHeight, rows, y, t.xLeft, t.wd);
        break;
    case custom_id::kCut: {
        // Only this painter receives a width already scaled for paper: a block of 10 with a factor
        // of 2.5 becomes 25.
        const int32_t width = printing ? Trunc(t.wd * w.printScaleFactor) : t.wd;
        w.DrawCutTrack(dc, records, rowHeight, rows, y - rowHeight, t.xLeft, width);
        break;
    }
    case custom_id::kShowColour:
        w.DrawShowColourTrack(dc, records, rowHeight, rows, y - rowHeight, t.xLeft, t.wd);
        break;
    default:
        break;
    }
    return 1;
}
