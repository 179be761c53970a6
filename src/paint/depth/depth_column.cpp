// The depth column: numbers and boxes, depth lines, lag time, scale labels and survey texts, drawn
// by one row loop on screen and on paper.
#include <algorithm>
#include <utility>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/page/CoarseRows.h"
#include "paint/depth/DepthColumnGeometry.h"
#include "paint/grid/HorizontalLine.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/notes/TopPlacement.h"
#include "wellfile/settings/ProfileSet.h"
#include "paint/depth/SurveyText.h"
#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/FormatText.h"
#include "platform/gfx/Trunc.h"

namespace {

constexpr ProfileSet kNumbersAtGasEdge{{4}, {64}, {11}, {20}};
constexpr ProfileSet kNumbersRightOfLithology{{17}, {88}};
constexpr ProfileSet kBoxEveryNumber{{25}, {47}, {58}};
constexpr ProfileSet kEventColouredNumbers{{21}, {140}};
constexpr ProfileSet kFluDepthLines{{115}, {116}};

// The number of a row with its boxes, the derived well's "TVD" and the lag time; their boxes go
// into texts.
void DrawDepthNumber(gfx::Canvas& dc, const DepthColumnGeometry& g, const RECORD& record,
                     int32_t depth, int32_t y, int32_t h, int32_t u, bool derivedWell,
                     bool lagTimeOn, std::vector<gfx::Rect>& texts)
{
    const bool hundred = depth % 100 == 0;
    const auto box = [&](const gfx::Rect& r) {
        dc.Rectangle(r);
        texts.push_back(r);
    };
    const auto text = [&](int32_t x, int32_t textY, const std::string& shown,
                          gfx::TextAlign align) {
        dc.SetTextAlign(align);
        dc.TextOut(x, textY, shown);
        texts.push_back(dc.TextCell(x, textY, shown));
    };
    dc.SetPen(gfx::Pen{});
    if (hundred && g.boxHundreds)
        box({g.boxLeft, y - h, g.numberEdge, y + h + 2});
    else if (g.boxEveryNumber)
        box({g.boxLeft, y - h, g.numberEdge, y + h + 2});
    else if (!hundred && g.boxBetweenHundreds)
        box({g.betweenBoxLeft, y - h, g.numberEdge, y + h + 2});
    if (g.sideBox)
        box({g.sideBoxLeft, y - h, g.sideBoxRight, y + h});
    dc.SetBkMode(gfx::BkMode::Transparent);
    if (hundred && derivedWell) {
        dc.SetTextColor(g.eventColour);
        text(g.tvdX, Trunc(y + g.tvdDrop), "TVD", {});
    }
    const std::string number = std::to_string(depth);
    const int32_t numberY = Trunc(y - g.numberRise);
    const gfx::TextAlign rightTop{gfx::HAlign::Right, gfx::VAlign::Top};
    dc.SetTextColor(g.numberColour);
    text(g.numberEdge - u / 4, numberY, number, rightTop);
    if (g.sideNumberX != 0)
        text(g.sideNumberX, numberY, number, rightTop);
    if (hundred && lagTimeOn && record.carriedDrillValue > 0) {
        dc.SetTextColor(g.eventColour);
        text(g.lagX, Trunc(y - 0.75 * h),
             FormatText("Lag Time %.1f", static_cast<double>(record.carriedDrillValue)), rightTop);
    }
}

// A derived well's stations closer than 30 ft of TVD to the last one are left out.
bool TakeStation(float& previousTvd, bool derivedWell, float tvd)
{
    const bool crowded = derivedWell && previousTvd > 0 && tvd < previousTvd + 30;
    if (tvd > 0)
        previousTvd = tvd;
    return tvd > 0 && !crowded;
}

// The track a station's line written from x keeps to: the gas track, the rate track short of
// the depth numbers' boxes, or else the log right of x.
SurveyRoom StationRoom(const LogPainter& p, int32_t x, const DepthColumnGeometry& g)
{
    const bool paper = p.Printing();
    const int32_t gasLeft = paper ? p.printGasTrackX : p.gasTrackX;
    const int32_t gasRight = paper ? p.printGasTrackRight : p.gasTrackRight;
    const int32_t rateLeft = paper ? p.printRateTrackX : p.rateTrackX;
    const int32_t depthEdge = paper ? p.printDepthTrackX : p.depthTrackX;
    if (x >= gasLeft && x < gasRight)
        return {gasLeft, gasRight};
    if (x >= rateLeft && x < depthEdge) {
        const bool numbersInRateTrack = g.numberEdge > rateLeft && g.numberEdge <= depthEdge;
        return {rateLeft, numbersInRateTrack ? std::min(g.boxLeft, depthEdge) : depthEdge};
    }
    return {x, paper ? p.printLogWidth : p.logWidth};
}

gfx::Rect Moved(gfx::Rect r, int32_t dy)
{
    return {r.left, r.top + dy, r.right, r.bottom + dy};
}

// Where a station's line and its box go: the text's reference point and alignment, and the box
// drawn round it with the survey-box option.
struct StationPlace {
    gfx::Point text;
    gfx::TextAlign align;
    gfx::Rect frame;
};

// Writes the line, its box when boxed, moved down clear of the texts the column wrote before
// it and of the air round them; its box joins them.
void WriteStation(gfx::Canvas& dc, std::string_view text, StationPlace place, bool boxed,
                  int32_t bottomY, std::vector<gfx::Rect>& texts)
{
    dc.SetTextAlign(place.align);
    const gfx::Rect textBox = dc.TextCell(place.text.x, place.text.y, text);
    const gfx::Rect taken = boxed ? Joined(textBox, place.frame) : textBox;
    // The air keeps the line's letters off the feet of a label just above it.
    const gfx::Rect aired = WithAir(taken);
    const int32_t dy = ShiftedDownClearOf(aired, texts, bottomY).top - aired.top;
    if (boxed)
        dc.Rectangle(Moved(place.frame, dy));
    dc.TextOut(place.text.x, place.text.y + dy, text);
    texts.push_back(Moved(taken, dy));
}

// The rows the formation tops' lines fill across the rate track, as the tops painter draws them
// after the column; its run starts a record and a row before the column's at the compressed
// scales. On paper a printer may round a line out by a pixel of its own.
std::vector<gfx::Rect> TopLineBands(const LogPainter& p, const RECORD* first, int32_t count,
                                    int32_t h, int32_t y0)
{
    const bool paper = p.Printing();
    std::vector<gfx::Rect> bands;
    if (!(paper ? p.printTopsShown : p.topsShown))
        return bands;
    const int mode = p.Request().scaleMode;
    const bool coarse = mode >= 3;
    const int32_t runDepth = coarse ? first[-1].depth : first->depth;
    const int32_t runY0 = coarse ? y0 - h : y0;
    const int32_t half = TopLineWidth(h) / 2 + 1 + (paper ? p.PrinterPixel() : 0);
    const int32_t left = paper ? p.printRateTrackX : p.rateTrackX;
    const int32_t right = paper ? p.printDepthTrackX : p.depthTrackX;
    for (const TOPSEX& top : p.View().Tops()) {
        const int32_t y = TopLineDrawnY(mode, top.depth, runDepth, h, runY0, paper);
        if (y >= y0 && y <= y0 + count * h)
            bands.push_back({left, y - half, right, y + half + 1});
    }
    return bands;
}

} // namespace

DepthCadence ColumnCadence(int scaleMode, bool paper)
{
    constexpr int32_t kWobOffset = 40;
    constexpr int32_t kCoarseLabelOffset = 40;
    if (scaleMode != 3 && scaleMode != 4)
        return {paper ? 200 : 100, 10, 50, 10, 50, kWobOffset};
    const int32_t modulus = scaleMode == 3 ? (paper ? 1000 : 500) : (paper ? 500 : 200);
    // The compressed rows are too short for the WOB scale's texts at the label row: they would
    // stand on the scale labels and, five rows up, on the hundred-foot number. Half a label
    // modulus below the labels they stand between two numbers, on screen as on paper.
    const int32_t wobOffset = kWobOffset + modulus / 2;
    if (scaleMode == 3)
        return {modulus, kCoarseLabelOffset, 100, 100, 50, wobOffset};
    return {modulus, kCoarseLabelOffset, 100, 50, 100, wobOffset};
}

gfx::Color LogPainter::PrintTextColour(gfx::Color screen) const
{
    return PrintInColour() ? screen : gfx::kBlack;
}

DepthColumnGeometry LogPainter::DepthColumnPlacement(const RECORD& first, int32_t h,
                                                     int32_t u) const
{
    const uint16_t profile = View().SiteProfile();
    const bool fiveInch = Request().scaleMode <= 2;
    const bool stacked = altLayout;
    const bool paper = Printing();
    const int32_t hdcaShift = hdcaColumnCount > 0 ? hdcaColumnCount - 1 : 0;
    DepthColumnGeometry g;
    g.cadence = ColumnCadence(Request().scaleMode, paper);
    g.boxHundreds = fiveInch && !kNumbersRightOfLithology.Contains(profile) &&
                    (!stacked || profile == 21);
    g.boxEveryNumber = fiveInch && !stacked && kBoxEveryNumber.Contains(profile);
    g.boxBetweenHundreds = fiveInch && !stacked && profile == 21;
    const bool surveyColoured = stacked && !kEventColouredNumbers.Contains(profile);
    using Span = DepthColumnGeometry::Span;

    if (paper) {
        g.numberEdge = printDepthTrackX - 1;
        if (profile == 17)
            g.numberEdge = printDepthTrackX + 14 * u + hdcaShift * printShowCellWidth;
        if (profile == 88)
            g.numberEdge = Trunc(printLithologyTrackX + lithCells * printLithCellWidth + 14.5 * u) +
                           hdcaShift * printShowCellWidth;
        const double boxUnits = first.depth <= 9999 ? 5 : (printWideDepthBoxes ? 6.5 : 5.5);
        g.boxLeft = Trunc(g.numberEdge - boxUnits * u);
        g.numberRise = stacked && profile != 21 ? 0.7 * h : (fiveInch ? 0.75 * h : u);
        g.tvdX = printDepthTrackX + 3 * u;
        g.tvdDrop = fiveInch ? -0.75 * h : h;
        g.lagX = printGasTrackRight - u;
        g.normalPen = printPens[kPrintGridPen];
        g.heavyPen = printPens[kPrintHeavyGridPen];
        g.eventColour = PrintTextColour(EventTextColour());
        g.numberColour = surveyColoured ? PrintTextColour(SurveyTextColour()) : g.eventColour;

        g.lineSpans.push_back(Span{printRateTrackX, printDepthTrackX});
        if (SwitchOn(kSwitchGas)) {
            // A gas grid of its own row spans the gas columns only.
            const bool ownRow =
                options_.gasLogScale || (options_.gasLinearScales && !alternativeGasLayout);
            g.lineSpans.push_back(Span{printGasTrackX + 1,
                                       ownRow ? printGasTrackX + gasCellCount * printGasUnitWidth
                                              : printGasTrackRight});
        }
        if (cutColumnCount > 0 && printCutTrackX > 0)
            g.lineSpans.push_back(
                Span{printCutTrackX + 1, printCutTrackX + cutColumnCount * printShowCellWidth});
        if (gasAsPercent) {
            if (options_.alternateFormat) {
                const int32_t from = Trunc(printGasTrackRight + 1.3 * h);
                g.lineSpans.push_back(Span{from, from + (gasBlocksPerDecade + 2) * printGasUnitWidth});
            } else {
                g.lineSpans.push_back(Span{Trunc(printGasTrackX - 23.0 * printGasUnitWidth),
                                           Trunc(printGasTrackX - 3.3 * printGasUnitWidth)});
            }
        }
        if (gasElogGrid) {
            g.lineSpans.push_back(
                Span{printElogGridX, printElogGridX + elogGridCellCount * printElogGridCellWidth});
            g.sideBox = true;
            g.sideBoxLeft = Trunc(printElogGridX - 3.5 * printElogGridCellWidth);
            g.sideBoxRight = printElogGridX;
            g.sideNumberX = printElogGridX - printElogGridCellWidth / 2;
        }
        return g;
    }

    g.numberEdge = depthTrackX;
    if (kNumbersAtGasEdge.Contains(profile))
        g.numberEdge = gasTrackX;
    if (kNumbersRightOfLithology.Contains(profile))
        g.numberEdge = lithologyTrackX + 15 * lithCellWidth + hdcaShift * showCellWidth;
    g.boxLeft = Trunc(g.numberEdge - (first.depth > 9999 ? 5.5 : 4.5) * u);
    g.numberRise = stacked ? 3 : 5;
    g.tvdX = depthTrackX + 3 * u;
    g.lagX = gasTrackRight - u;
    const gfx::Color grey = gfx::Rgb(130, 130, 130);
    g.normalPen = profile == 23 ? gfx::Pen{gfx::PenStyle::Solid, 1, grey} : colourPens[colour_item::kGrid];
    g.heavyPen = gfx::Pen{gfx::PenStyle::Solid, 2, profile == 23 ? grey : gfx::kBlack};
    g.eventColour = EventTextColour();
    g.numberColour = surveyColoured ? SurveyTextColour() : g.eventColour;

    g.lineSpans.push_back(Span{rateTrackX, depthTrackX});
    if (cutColumnCount > 0 && cutTrackX > 0)
        g.lineSpans.push_back(Span{cutTrackX + 1, cutTrackX + cutColumnCount * showCellWidth});
    if (kFluDepthLines.Contains(profile))
        g.lineSpans.push_back(Span{fluTrackX + 1, fluTrackX + fluColumnCount * showCellWidth});
    if (SwitchOn(kSwitchGas))
        g.lineSpans.push_back(Span{gasTrackX + 1, gasLineEndX});
    if (gasElogGrid) {
        g.sideBox = true;
        g.sideBoxLeft = Trunc(logWidth - 3.5 * elogGridCellWidth);
        g.sideBoxRight = logWidth - 2;
    }
    return g;
}

int LogPainter::PaintDepthColumn(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                                 int32_t u, int32_t y0)
{
    columnTexts.clear();
    columnLabelBoxes.clear();
    // The boxes the labels keep clear of are for this column alone.
    const std::vector<gfx::Rect> clearOf = std::exchange(labelClearOf, {});
    if (!SwitchOn(kSwitchRop) || first == nullptr)
        return 1;
    if (View().SiteProfile() == 8) {
        DrawDepthMarksRows(dc, first, count, h, u, y0);
        return 1;
    }
    if (View().SiteProfile() == 16)
        return PaintDepthColumnSimple(dc, first, count, h, u, y0);

    const uint16_t profile = View().SiteProfile();
    const DepthColumnGeometry g = DepthColumnPlacement(*first, h, u);
    const DepthCadence& cadence = g.cadence;
    SurveyLayout survey = SurveyPlacement(h, g);
    survey.bottomY = y0 + count * h;
    const bool fiveInch = Request().scaleMode <= 2;
    const paint::ScreenOverlay* overlay = Overlay();
    const bool editorOpen = overlay && (overlay->EntryDialogOpen() || overlay->InPlaceEditorOpen());
    // The screen writes stations at the five-inch scales only; the paper at every scale.
    const bool stationsOn = surveyTextOn && (Printing() || (fiveInch && !editorOpen));
    // Profile 141 with short labels writes stations from the survey start depth down only.
    const bool fromSurveyStart = profile == 141 && headerShortLabels;
    const bool numbersHidden = profile == 17 &&
                               (!SwitchOn(kSwitchLithology) || !SwitchOn(kSwitchOutLines));
    const auto rateCode = [&](const RECORD& r) {
        return Request().rateFeetPerHour ? r.rateScaleSelector : r.rateScaleCode;
    };

    // One walk over the column's rows; each pass paints its part of every row.
    struct ColumnRow {
        int32_t i;
        int32_t y;
        const RECORD* row;
        int32_t inRow;
        int32_t depth;
        bool labelPhase;
    };
    const auto eachRow = [&](auto&& paint) {
        const RECORD* row = first;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t inRow = RecordsInRow(Request().scaleMode, row[-1]);
            const int32_t depth = RowLabelDepth(row, inRow);
            paint(ColumnRow{i, y0 + i * h, row, inRow, depth,
                            depth % cadence.labelModulus == cadence.labelOffset});
            row += inRow;
        }
    };

    // The rate labels stand clear of the depth numbers: a label row beside a number moves down to
    // the first row with none near, else the last label would read as one more digit of it.
    std::vector<bool> numberRows;
    // The scale labels and the WOB scale stand in drilled rows: below TD a page that runs on
    // shows its grid and depths only.
    int32_t drilledRows = count;
    eachRow([&](const ColumnRow& c) {
        numberRows.push_back(c.depth % cadence.numberStep == 0 && !numbersHidden);
        if (PastWellDepth(c.row->depth))
            drilledRows = std::min(drilledRows, c.i);
    });
    const auto numberNear = [&](int32_t row) {
        for (int32_t k = std::max(row - 1, 0); k <= row + 1 && k < count; ++k)
            if (numberRows[static_cast<std::size_t>(k)])
                return true;
        return false;
    };
    // Nor does a label row stand beside a show, DST or report marker, which the page draws over
    // it afterwards.
    std::vector<gfx::Rect> markers =
        Printing() || !fiveInch || count < 1
            ? std::vector<gfx::Rect>{}
            : FiveInchMarkerBoxes(Request().topDepth, first[count - 1].depth + 2);
    // Nor beside the text of a short report written over the rate track afterwards.
    markers.insert(markers.end(), clearOf.begin(), clearOf.end());
    const auto markerNear = [&](int32_t row) {
        // The labels of a row stand over the row above it and reach a little higher still.
        const int32_t y = y0 + (row + 1) * h;
        const gfx::Rect labels = Printing() ? gfx::Rect{printRateTrackX, y - 2 * h, printDepthTrackX, y + 3}
                                            : gfx::Rect{rateTrackX, y - 2 * h, depthTrackX, y + 3};
        return std::ranges::any_of(markers,
                                   [&](const gfx::Rect& m) { return BoxesMeet(labels, m); });
    };
    const auto labelRowClear = [&](int32_t row) {
        while (row + 2 < drilledRows && (numberNear(row) || markerNear(row)))
            ++row;
        return row;
    };

    dc.Save();
    dc.SetFont(Printing() ? printDepthFont : DepthFont());
    dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    // The scale labels go first: their white boxes reach into the neighbouring rows, and the
    // depth numbers, lines and stations drawn there afterwards stay whole over them.
    bool rateLabelsDrawn = false;
    bool gasLabelsDrawn = false;
    // A scale change a row or two from a label depth writes the scale's labels once: the
    // labels of the two rows would stand one under the other.
    int32_t rateLabelRow = 0;
    uint16_t rateLabelCode = 0;
    const auto rateLabelsJustAbove = [&](int32_t row, uint16_t code) {
        return rateLabelsDrawn && code == rateLabelCode && row < rateLabelRow + 3;
    };
    eachRow([&](const ColumnRow& c) {
        // Rows this far down have the earlier rows' records before them in the window.
        if (c.y <= y0 + 2 * h || c.i >= drilledRows)
            return;
        const RECORD& record = c.row[0];
        const RECORD& before = c.row[-1];
        const int32_t labelRow = labelRowClear(c.i);
        if ((rateCode(record) != rateCode(before) || c.labelPhase) &&
            !rateLabelsJustAbove(labelRow, rateCode(record))) {
            DrawRateScaleLabels(dc, record, y0 + (labelRow + 1) * h, u, h);
            rateLabelsDrawn = true;
            rateLabelRow = labelRow;
            rateLabelCode = rateCode(record);
        }
        const uint16_t gasCode = record.gasScaleCode;
        bool gasCodeChanged = gasCode != before.gasScaleCode;
        if (Request().scaleMode == 3)
            gasCodeChanged = gasCode != c.row[-5].gasScaleCode;
        if (Request().scaleMode == 4)
            gasCodeChanged = gasCodeChanged || gasCode != c.row[-3].gasScaleCode;
        if (SwitchOn(kSwitchGas) && ((gasCodeChanged && !options_.gasLogScale) || c.labelPhase)) {
            DrawGasScaleLabels(dc, record, c.y + h, h, 0);
            gasLabelsDrawn = true;
        }
    });
    // A page no row gave labels gets them on its fifth row, or the first clear one below it.
    const int32_t labelRow = labelRowClear(4);
    if (!rateLabelsDrawn && drilledRows > 2)
        DrawRateScaleLabels(dc, *first, y0 + (labelRow + 1) * h, u, h);
    if (!gasLabelsDrawn && drilledRows > 2 && SwitchOn(kSwitchGas))
        DrawGasScaleLabels(dc, *first, y0 + (labelRow + 1) * h, h, 0);

    const std::vector<gfx::Rect> topLines = TopLineBands(*this, first, count, h, y0);
    previousRowTvd = 0;
    eachRow([&](const ColumnRow& c) {
        const RECORD& record = c.row[0];
        const int32_t y = c.y;
        const int32_t depth = c.depth;
        if (SwitchOn(kSwitchWob) && depth % cadence.labelModulus == cadence.wobOffset &&
            y > y0 + 3 * h && c.i < drilledRows)
            DrawWobScale(dc, y, y0, topLines);

        if (depth % cadence.numberStep == 0 && !numbersHidden)
            DrawDepthNumber(dc, g, record, depth, y, h, u, View().DerivedWell(),
                            SwitchOn(kSwitchLagTime), columnTexts);

        if (depth % cadence.lineStep == 0) {
            const bool heavy = depth % cadence.heavyStep == 0;
            dc.SetPen(heavy ? g.heavyPen : g.normalPen);
            for (const DepthColumnGeometry::Span& span : g.lineSpans)
                HorizontalLine(dc, span.from, span.to, y + h + (heavy ? 1 : 0));
        }

        const bool stationHere =
            stationsOn && (!fromSurveyStart || (surveyStartDepth != 0 && depth >= surveyStartDepth));
        if (stationHere && fiveInch)
            PaintSurveyStation(dc, record, survey, y, !Printing() && c.i == 0 && y < y0 + 5 * h);
        else if (stationHere)
            PaintCoarseSurveyStation(dc, c.row, c.inRow, survey, y);
    });
    dc.Restore();
    return 1;
}

SurveyLayout LogPainter::SurveyPlacement(int32_t h, const DepthColumnGeometry& column) const
{
    const uint16_t profile = View().SiteProfile();
    constexpr ProfileSet kStackedStations{{12}, {84}, {82}};
    constexpr ProfileSet kAlwaysBoxed{{2}, {91}, {92}};
    SurveyLayout layout;
    layout.style = {altLayout || options_.altSurveyPosition || kStackedStations.Contains(profile)
                        ? SurveyForm::Stacked
                        : SurveyForm::OneLine,
                    headerShortLabels, profile};
    layout.h = h;
    layout.paper = Printing();
    layout.boxed = surveyBoxOn || kAlwaysBoxed.Contains(profile);
    layout.boxPen = column.normalPen;
    layout.colour = Printing() ? PrintTextColour(EventTextColour()) : EventTextColour();
    layout.x = Printing() ? printSurveyTextX : surveyTextX;
    layout.room = StationRoom(*this, layout.x, column);
    layout.font = DepthFont();
    if (!Printing())
        return layout;
    // Paper writes the values in a plain face a row high, like the screen's, not in the bold
    // face of its depth numbers.
    layout.font = gfx::Font{"Courier New", -h, 0, 0, 400};
    // The printed compressed rows keep their one line clear of the rate track's left.
    layout.coarseX = std::max(printSurveyTextX, printRateTrackX);
    if (profile == 23)
        layout.coarseX = Trunc(printRateTrackX + 0.5 * printWidthUnit);
    if (headerShortLabels || profile == 141)
        layout.coarseX = Trunc(printGasTrackX + 8.0 * h);
    if (DescriptionsInCustomTrack() && !kNumbersRightOfLithology.Contains(profile))
        layout.coarseX = printDescriptionX;
    layout.coarseRoom = StationRoom(*this, layout.coarseX, column);
    return layout;
}

void LogPainter::PaintSurveyStation(gfx::Canvas& dc, const RECORD& record,
                                    const SurveyLayout& layout, int32_t y, bool headerRow)
{
    if (!TakeStation(previousRowTvd, View().DerivedWell(), record.surveyTvd))
        return;
    const int32_t h = layout.h;
    const int32_t x = layout.x;
    const uint16_t profile = layout.style.profile;
    dc.Save();
    dc.SetFont(layout.font);
    dc.SetTextAlign({});
    dc.SetTextColor(layout.colour);
    if (layout.style.form == SurveyForm::Stacked) {
        const std::vector<std::string> lines = SurveyTexts(record, layout.style);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const int32_t lineY = y + static_cast<int32_t>(k) * h;
            dc.TextOut(x + 2, lineY, lines[k]);
            columnTexts.push_back(dc.TextCell(x + 2, lineY, lines[k]));
        }
        dc.Restore();
        return;
    }
    dc.SetPen(layout.boxPen);
    dc.SetBrush(gfx::Brush::Null());
    const SurveyRoom room = layout.room;
    constexpr ProfileSet kNoHeader{{21}, {12}, {84}, {82}};
    if (headerRow && !kNoHeader.Contains(profile)) {
        const std::string header = SurveyHeaderText(layout.style);
        const int32_t width = NarrowedToFit(dc, header, room.Width() - 4).cx;
        const int32_t left = StartInside(x, width + 4, room.left, room.right);
        const gfx::Rect frame{left + 1, y - 1, left + width + 4, Trunc(y + 1.65 * h)};
        dc.Rectangle(frame);
        dc.TextOut(left + 2, y, header);
        columnTexts.push_back(frame);
        dc.Restore();
        return;
    }
    const std::string text = SurveyTexts(record, layout.style).front();
    dc.SetBkMode(surveyBoxOn ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
    dc.SetBkColor(gfx::kWhite);
    const gfx::TextAlign bottomAligned{gfx::HAlign::Left, gfx::VAlign::Bottom};
    StationPlace place;
    if (layout.paper) {
        const gfx::Size extent = NarrowedToFit(dc, text, room.Width() - 6);
        const int32_t left = StartInside(x, extent.cx + 6, room.left, room.right);
        place.frame = {left - 2, Trunc(y - 1.25 * h), left + extent.cx + 2, Trunc(y + 0.6 * h)};
        place.text = {left + 4, profile == 78 ? y + h : y - h};
        place.align = profile == 78 ? bottomAligned : gfx::TextAlign{};
    } else {
        const gfx::Size extent = NarrowedToFit(dc, text, room.Width() - 4);
        const int32_t left = StartInside(x, extent.cx + 4, room.left, room.right);
        if (profile == 78) {
            place.frame = {left + 1, y, left + extent.cx + 4, y + h + 3};
            place.text = {left + 2, y - h};
            place.align = bottomAligned;
        } else {
            const int32_t top = Trunc(y - 1.5 * h);
            place.frame = {left + 1, top - 1, left + extent.cx + 4, top + extent.cy + 1};
            place.text = {left + 2, top};
        }
    }
    WriteStation(dc, text, place, layout.boxed, layout.bottomY, columnTexts);
    dc.Restore();
}

void LogPainter::PaintCoarseSurveyStation(gfx::Canvas& dc, const RECORD* row, int32_t inRow,
                                          const SurveyLayout& layout, int32_t y)
{
    if (!layout.paper)
        return;
    for (int32_t k = 0; k < inRow; ++k) {
        const RECORD& record = row[k];
        if (record.surveyTvd <= 0)
            continue;
        if (!TakeStation(previousRowTvd, View().DerivedWell(), record.surveyTvd))
            return;
        dc.Save();
        dc.SetFont(layout.font);
        // Opaque, as at the five-inch scales: the gas curves pass under the line.
        dc.SetBkMode(gfx::BkMode::Opaque);
        dc.SetBkColor(gfx::kWhite);
        dc.SetTextColor(layout.colour);
        const std::string text = CoarseSurveyText(record, layout.style);
        const SurveyRoom room = layout.coarseRoom;
        const int32_t width = NarrowedToFit(dc, text, room.Width() - 6).cx;
        const int32_t left = StartInside(layout.coarseX, width + 6, room.left, room.right);
        WriteStation(dc, text, {{left + 4, Trunc(y - 1.75 * layout.h)}, {}, {}}, false,
                     layout.bottomY, columnTexts);
        dc.Restore();
        return;
    }
}

int32_t LogPainter::WobZeroX(gfx::Canvas& dc, int32_t rateLeft, int32_t textY) const
{
    // The track's left edge line is centred on rateLeft.
    const bool paper = Printing();
    const gfx::Pen& edge = paper ? printPens[kPrintBorderPen] : colourPens[colour_item::kHeavyBorder];
    const int32_t edgeRight = rateLeft + (edge.width + 1) / 2;
    if (!paper)
        return edgeRight;
    // Paper draws the grid after the column, clipped round its texts with an air; a printer
    // may round the line out by a pixel of its own.
    dc.SetTextAlign({});
    const gfx::Rect cell = dc.TextCell(edgeRight, textY, "0");
    return edgeRight + PrinterPixel() + (cell.left - WithAir(cell).left) + 1;
}

void LogPainter::DrawWobScale(gfx::Canvas& dc, int32_t y, int32_t pageTop,
                              std::span<const gfx::Rect> topLines)
{
    // Paper measures the scale in its own rows and units: the screen's would put the line
    // through the texts at a printer's resolution.
    const bool paper = Printing();
    const int32_t h = paper ? printRowHeight : rowHeight;
    const int32_t u = paper ? printWidthUnit : charWidth;
    const int32_t yScale = y - 3 * h;
    // The header and the track headings stand above the log's first row, the screen's or the
    // page's: a scale whose texts would start there is left out, not shown as a cut strip of
    // letters.
    const int32_t top = paper ? pageTop : logTopY;
    if (yScale - 2 * h < top)
        return;
    const int32_t rateLeft = paper ? printRateTrackX : rateTrackX;
    const int32_t depthEdge = paper ? printDepthTrackX : depthTrackX;
    struct ScaleText {
        int32_t x;
        std::string shown;
        gfx::TextAlign align;
    };
    const gfx::TextAlign centred{gfx::HAlign::Center, gfx::VAlign::Top};
    const gfx::TextAlign rightAligned{gfx::HAlign::Right, gfx::VAlign::Top};
    std::vector<ScaleText> texts{{WobZeroX(dc, rateLeft, yScale - 2 * h), "0", {}}};
    if (yScale > top + 3 * h)
        texts.push_back({(rateLeft + depthEdge) / 2, "WOB klb", centred});
    texts.push_back({depthEdge - u, std::to_string(options_.wobFullScale), rightAligned});
    // The thick-scale option draws the scale line as a band of adjoining lines.
    const int32_t lines = thickScaleWidth > 0 ? thickScaleWidth + 2 : 1;
    const int32_t textY = yScale - 2 * h;

    dc.Save();
    gfx::Rect textCells{rateLeft, textY, depthEdge, textY};
    for (const ScaleText& t : texts) {
        dc.SetTextAlign(t.align);
        textCells = Joined(textCells, dc.TextCell(t.x, textY, t.shown));
    }
    // Half a row under the texts; where their font is taller than that (the screen's, the
    // image's and the printer's) a quarter row below their cells, so the line never runs along
    // the letters' feet nor breaks under their white.
    const int32_t lineY = std::max(yScale - h / 2, textCells.bottom + h / 4);
    const gfx::Pen& pen = paper ? printPens[kPrintWobPen] : colourPens[colour_item::kWob];
    // The scale moves, texts and line together, clear of the labels and numbers written before
    // it (a rate scale changed on its row) and of the tops' lines, which stand at their depths:
    // down as far as its own row or up as far as the top, whichever is nearer.
    const gfx::Rect block = Joined(
        textCells, {rateLeft, lineY - pen.width / 2, depthEdge, lineY + lines + pen.width / 2});
    std::vector<gfx::Rect> taken = columnTexts;
    taken.insert(taken.end(), topLines.begin(), topLines.end());
    const auto clear = [&](const gfx::Rect& placed) {
        return std::ranges::none_of(taken, [&](const gfx::Rect& t) { return BoxesMeet(placed, t); });
    };
    const gfx::Rect down = ShiftedDownClearOf(block, taken, y);
    const gfx::Rect up = ShiftedUpClearOf(block, taken, top);
    const bool upNearer = clear(up) && (!clear(down) || block.top - up.top < down.top - block.top);
    const int32_t dy = (upNearer ? up : down).top - block.top;

    dc.SetPen(pen);
    for (int32_t k = 0; k < lines; ++k)
        HorizontalLine(dc, rateLeft, depthEdge - 1, lineY + dy + k);
    const gfx::Color wobText = colourTable[colour_item::kWob].colour;
    // The texts are taller than their row: the grid's lines and a depth line of the row below
    // would run through them, so they stand on white.
    dc.SetBkMode(gfx::BkMode::Opaque);
    dc.SetBkColor(gfx::kWhite);
    dc.SetTextColor(paper ? PrintTextColour(wobText) : wobText);
    for (const ScaleText& t : texts) {
        dc.SetTextAlign(t.align);
        dc.TextOut(t.x, textY + dy, t.shown);
        columnTexts.push_back(dc.TextCell(t.x, textY + dy, t.shown));
    }
    dc.Restore();
}
