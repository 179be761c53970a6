// The depth column: numbers and boxes, depth lines, lag time, scale labels and survey texts.
#include <algorithm>
#include <cmath>

#include "app/LogWindow.h"
#include "paint/SurveyText.h"
#include "wellfile/FormatText.h"

namespace {

// Depth phases of the column by scale mode.
struct Cadence {
    // Scale labels are due where depth % labelModulus equals labelOffset: 500 and 40 give 40, 540
    // and 1040.
    int32_t labelModulus;
    int32_t labelOffset;
    int32_t numberStep;
    int32_t lineStep;
    // Tested only on depths that already fall on lineStep. At mode 3 each multiple of 100 is also
    // one of 50, so its lines are all heavy; at mode 4 heavy and normal lines alternate.
    int32_t heavyStep;
};

Cadence ScreenCadence(int scaleMode)
{
    if (scaleMode == 3)
        return {500, 40, 100, 100, 50};
    if (scaleMode == 4)
        return {200, 40, 100, 50, 100};
    return {100, 10, 50, 10, 50};
}

bool AmongProfiles(uint16_t profile, std::initializer_list<uint16_t> profiles)
{
    return std::find(profiles.begin(), profiles.end(), profile) != profiles.end();
}

int32_t Trunc(double v)
{
    return static_cast<int32_t>(v);
}

void Line(gfx::Canvas& dc, int32_t x1, int32_t x2, int32_t y)
{
    dc.MoveTo(x1, y);
    dc.LineTo(x2, y);
}

// Records in a compressed row: 5 at mode 3; at mode 4, 3 after a depth off the 10-ft mark.
int32_t RecordsInRow(int scaleMode, const RECORD& before)
{
    if (scaleMode == 3)
        return 5;
    // With records 2 ft apart, a row after 1000 holds 1002 and 1004, and the next holds 1006, 1008
    // and 1010. Two rows thus cover 10 ft, and each second one ends on the 10-ft mark.
    if (scaleMode == 4)
        return before.depth % 10 != 0 ? 3 : 2;
    return 1;
}

} // namespace

// Draws the column from the top down, one pass per row: scale labels, depth number, depth lines,
// then the survey text. Profiles 8 and 16 are handed to their own painters. The caller must supply
// a readable record before first, and in compressed modes one after the last row as well, because
// both neighbours are read. Here count is the number of rows, which may hold several records each.
int LogPainter::PaintDepthColumn(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                                 int32_t u, int32_t y0)
{
    LogWindow& w = win();
    if (!SwitchOn(kSwitchRop) || first == nullptr)
        return 1;
    if (w.siteProfile == 8) {
        PaintDepthColumnVariant(dc, first, count, h, u, y0);
        return 1;
    }
    if (w.siteProfile == 16)
        return PaintDepthColumnSimple(dc, first, count, h, u, y0);

    const uint16_t profile = w.siteProfile;
    const Cadence cadence = ScreenCadence(w.scaleMode);
    const gfx::Pen heavyPen = profile == 23 ? gfx::Pen{gfx::PenStyle::Solid, 2, gfx::Rgb(130, 130, 130)}
                                            : gfx::Pen{gfx::PenStyle::Solid, 2, gfx::kBlack};
    const gfx::Pen normalPen = profile == 23 ? gfx::Pen{gfx::PenStyle::Solid, 1, gfx::Rgb(130, 130, 130)}
                                             : colourPens[colour_item::kGrid];

    // Right edge of the depth numbers. For profiles 17 and 88 it lies past 15 lithology cells and
    // all but one of the hdca columns: track at 300, cells of 8 and three columns of 10 give 300 +
    // 120 + 20 = 440.
    int32_t xn = depthTrackX;
    if (AmongProfiles(profile, {4, 64, 11, 20}))
        xn = gasTrackX;
    if (profile == 17 || profile == 88)
        xn = lithologyTrackX + 15 * lithCellWidth +
             (hdcaColumnCount > 0 ? (hdcaColumnCount - 1) * showCellWidth : 0);
    // The width is chosen once from the first record, so the boxes of one call share a left edge.
    // With xn = 200 and u = 8 that is 164, or 156 for depths above 9999.
    const int32_t boxLeft = Trunc(xn - (first->depth > 9999 ? 5.5 : 4.5) * u);
    const bool stacked = altLayout;
    const gfx::Color numberColour = stacked && profile != 21 ? SurveyTextColour() : EventTextColour();
    const bool fiveInch = w.scaleMode <= 2;
    const bool editorOpen = w.entryDialogOpen || w.inPlaceEditorOpen || w.descriptionEditorOpen;
    const SurveyStyle surveyStyle{
        stacked || altSurveyPosition || AmongProfiles(profile, {12, 84, 82}) ? SurveyForm::Stacked
                                                                              : SurveyForm::OneLine,
        headerShortLabels, profile};

    dc.Save();
    dc.SetFont(DepthFont());
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    bool rateLabelsDrawn = false;
    bool gasLabelsDrawn = false;
    // PaintSurveyStation keeps the last TVD here between rows. Clearing it stops the first station
    // of this paint from being measured against one from an earlier paint.
    previousRowTvd = 0;
    const RECORD* row = first;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t y = y0 + i * h;
        const RECORD& before = row[-1];
        const int32_t inRow = RecordsInRow(w.scaleMode, before);
        const RECORD& record = row[0];
        // A compressed row is known by the depth of its last record. That is taken as 2 less than
        // the first record of the next row, so a row running from 1006 to 1010 counts as 1010.
        const int32_t depth = inRow == 1 ? record.depth : row[inRow].depth - 2;
        const bool labelPhase = depth % cadence.labelModulus == cadence.labelOffset;

        const auto rateCode = [&](const RECORD& r) {
            return rateFeetPerHour ? r.rateScaleSelector : r.rateScaleCode;
        };
        // Leaves the first three rows free of scale labels; the fallback after the loop makes up
        // for it if no later row draws them.
        if (y > y0 + 2 * h) {
            if (rateCode(record) != rateCode(before) || labelPhase) {
                DrawRateScaleLabels(dc, record, y + h, u, h);
                rateLabelsDrawn = true;
            }
            // A compressed row may change its code partway through. Comparing with the record 5 or
            // 3 back as well catches a change inside the previous row, which the record just
            // before would no longer show.
            const bool gasCodeChanged = record.gasScaleCode != before.gasScaleCode ||
                                        (i > 0 && w.scaleMode == 3 && record.gasScaleCode != row[-5].gasScaleCode) ||
                                        (i > 0 && w.scaleMode == 4 && record.gasScaleCode != row[-3].gasScaleCode);
            // On a logarithmic gas scale a change of code draws no labels; they then come from the
            // regular phase alone.
            if (SwitchOn(kSwitchGas) && ((gasCodeChanged && !gasLogScale) || labelPhase)) {
                DrawGasScaleLabels(dc, record, y + h, h, 0);
                gasLabelsDrawn = true;
            }
        }
        // The fixed 40 equals the label phase in modes 3 and 4. In the other modes, where scale
        // labels come at 10, it sets the WOB scale 30 ft further down.
        if (SwitchOn(kSwitchWob) && depth % cadence.labelModulus == 40 && y > y0 + 3 * h)
            DrawWobScale(dc, y);

        const bool numbersHidden = profile == 17 &&
                                   (!SwitchOn(kSwitchLithology) || !SwitchOn(kSwitchOutLines));
        if (depth % cadence.numberStep == 0 && !numbersHidden) {
            dc.SetPen(gfx::Pen{});
            const bool hundred = depth % 100 == 0;
            // The hundreds are tested first, so profile 21 gets the full box there and the box 2 *
            // u narrower at its other numbers.
            if (hundred && fiveInch && profile != 17 && profile != 88 && (!stacked || profile == 21))
                dc.Rectangle({boxLeft, y - h, xn, y + h + 2});
            else if (fiveInch && !stacked && AmongProfiles(profile, {25, 47, 58}))
                dc.Rectangle({boxLeft, y - h, xn, y + h + 2});
            else if (fiveInch && !stacked && profile == 21)
                dc.Rectangle({boxLeft + 2 * u, y - h, xn, y + h + 2});
            dc.SetBkMode(gfx::BkMode::Transparent);
            if (hundred && w.derivedWell) {
                dc.SetTextColor(EventTextColour());
                dc.SetTextAlign({});
                dc.TextOut(depthTrackX + 3 * u, y, "TVD");
            }
            // Colour and alignment are set again for each number, because the TVD tag, the lag
            // time and the survey text of the row above leave their own behind.
            dc.SetTextColor(numberColour);
            dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
            dc.TextOut(xn - u / 4, stacked ? y - 3 : y - 5, std::to_string(depth));
            if (hundred && SwitchOn(kSwitchLagTime) && record.carriedDrillValue > 0) {
                dc.SetTextColor(EventTextColour());
                // Relies on the right alignment set for the depth number, so the text ends u left
                // of the gas track's edge.
                dc.TextOut(gasTrackRight - u, Trunc(y - 0.75 * h),
                           FormatText("Lag Time %.1f", static_cast<double>(record.carriedDrillValue)));
            }
        }

        if (depth % cadence.lineStep == 0) {
            const bool heavy = depth % cadence.heavyStep == 0;
            // Depth lines lie on the row's lower edge, and heavy ones a pixel lower.
            const int32_t ly = y + h + (heavy ? 1 : 0);
            dc.SetPen(heavy ? heavyPen : normalPen);
            Line(dc, rateTrackX, depthTrackX, ly);
            if (cutColumnCount > 0)
                Line(dc, cutTrackX + 1, cutTrackX + cutColumnCount * showCellWidth, ly);
            if (profile == 115 || profile == 116)
                Line(dc, fluTrackX + 1, fluTrackX + fluColumnCount * showCellWidth, ly);
            if (SwitchOn(kSwitchGas))
                Line(dc, gasTrackX + 1, gasLineEndX, ly);
        }

        if (fiveInch && !editorOpen && surveyTextOn)
            PaintSurveyStation(dc, record, surveyStyle, y, i == 0 && y < y0 + 5 * h);
        row += inRow;
    }
    // A short or uniform window may pass no change and no label phase. The first record's scale is
    // then drawn near the top, provided there are at least three rows.
    if (!rateLabelsDrawn && count > 2)
        DrawRateScaleLabels(dc, *first, y0 + 5 * h, u, h);
    if (!gasLabelsDrawn && count > 2 && SwitchOn(kSwitchGas))
        DrawGasScaleLabels(dc, *first, y0 + 5 * h, h, 0);
    dc.Restore();
    return 1;
}

void LogPainter::PaintSurveyStation(gfx::Canvas& dc, const RECORD& record,
                                    const SurveyStyle& style, int32_t y, bool headerRow)
{
    const LogWindow& w = win();
    const int32_t h = rowHeight;
    const float tvd = record.surveyTvd;
    // Must be worked out before previousRowTvd is updated, or each station would be compared with
    // itself and count as too close.
    const bool tooClose = w.derivedWell && previousRowTvd > 0 && tvd < previousRowTvd + 30;
    // Updated for skipped stations too, so the 30 ft is measured from the last station seen, not
    // the last one drawn: after 1000, both 1020 and 1040 are skipped.
    if (tvd > 0)
        previousRowTvd = tvd;
    if (tvd <= 0 || tooClose)
        return;
    const int32_t x = surveyTextX + 2;
    dc.SetTextAlign({});
    dc.SetTextColor(EventTextColour());
    if (style.form == SurveyForm::Stacked) {
        const std::vector<std::string> lines = SurveyTexts(record, style);
        for (std::size_t k = 0; k < lines.size(); ++k)
            dc.TextOut(x, y + static_cast<int32_t>(k) * h, lines[k]);
        return;
    }
    const uint16_t profile = style.profile;
    dc.SetPen(colourPens[colour_item::kGrid]);
    dc.SetBrush(gfx::Brush::Null());
    // The header takes the place of the first row's values. It appears only if that row has a TVD
    // above zero, since other rows have returned by now.
    if (headerRow && !AmongProfiles(profile, {21, 12, 84, 82})) {
        const std::string header = SurveyHeaderText(style);
        dc.Rectangle({surveyTextX + 1, y - 1, surveyTextX + dc.TextExtent(header).cx + 4,
                      Trunc(y + 1.65 * h)});
        dc.TextOut(x, y, header);
        return;
    }
    const std::string text = SurveyTexts(record, style).front();
    const bool boxed = surveyBoxOn || AmongProfiles(profile, {2, 91, 92});
    // With the box switch off, the text's opaque background covers the grid lines behind it.
    dc.SetBkMode(surveyBoxOn ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
    const int32_t width = dc.TextExtent(text).cx;
    if (profile == 78) {
        dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Bottom});
        if (boxed)
            dc.Rectangle({x - 1, y, x + width + 2, y + h + 3});
        dc.TextOut(x, y - h, text);
        return;
    }
    const int32_t top = Trunc(y - 1.5 * h);
    if (boxed)
        dc.Rectangle({x - 1, top - 1, x + width + 2, top + dc.TextExtent(text).cy + 1});
    dc.TextOut(x, top, text);
}

void LogPainter::DrawWobScale(gfx::Canvas& dc, int32_t y)
{
    const int32_t h = rowHeight;
    // The scale sits above the row that triggers it: y = 100 and h = 10 give yScale = 70, the line
    // at 65 and the labels from 50. Too close to the log top, nothing is drawn.
    const int32_t yScale = y - 3 * h;
    if (yScale <= logTopY)
        return;
    dc.Save();
    dc.SetPen(colourPens[colour_item::kWob]);
    Line(dc, rateTrackX, depthTrackX - 1, yScale - h / 2);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(colourTable[colour_item::kWob].colour);
    dc.SetTextAlign({});
    dc.TextOut(rateTrackX + 1, yScale - 2 * h, "0");
    // The title needs three more rows of room than the two end values, which are drawn without it
    // near the top.
    if (yScale > logTopY + 3 * h) {
        dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
        dc.TextOut((rateTrackX + depthTrackX) / 2, yScale - 2 * h, "WOB klb");
    }
    dc.SetTextAlign({gfx::HAlign::Right, gfx::VAlign::Top});
    dc.TextOut(depthTrackX - charWidth, yScale - 2 * h, std::to_string(wobFullScale));
    dc.Restore();
}
