// The text over the log's tracks for a run of rows: the lag marker while drilling, each record's
// note at its position slot and the formation tops with their lines and labels. Layouts with
// their own way of placing these texts get them from their own painters.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/depth/DepthColumnGeometry.h"
#include "paint/grid/HorizontalLine.h"
#include "wellfile/settings/ProfileSet.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/notes/NoteBoxSlots.h"
#include "paint/notes/TopLabelClearance.h"
#include "paint/notes/TopLabelText.h"
#include "paint/notes/TopPlacement.h"
#include "paint/page/TopRows.h"
#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/FormatText.h"
#include "platform/gfx/Trunc.h"

namespace {

constexpr ProfileSet kMeasuredLabelProfiles{{2}, {52}, {91}, {92}};
constexpr ProfileSet kCoarseNoteProfiles{{17}, {88}};
constexpr ProfileSet kLoweredTextProfiles{{25}, {47}, {58}};
// Slots from 101 on are an x of their own, plus 100.
constexpr int32_t kFirstAbsoluteSlot = 101;
constexpr int32_t kLastMeasuredLabelSlot = 21;

// What differs between the standard rows and those of the measured-label profiles (2, 52, 91,
// 92).
enum class Form { Standard, MeasuredLabels };

struct Run {
    LogPainter& w;
    Form form;
    const RECORD* first;
    int32_t h;
    int32_t y0;
    int32_t unit;                         // the text unit the note boxes are measured in
    int32_t lastRow;
};

// "< depth lag" at the row of the lag depth, while that row lies below the log top (a row lower
// for the measured-label profiles); the other profiles write the depth alone.
void DrawLagMarker(gfx::Canvas& dc, const Run& run, const RECORD& record, int32_t y)
{
    const LogPainter& w = run.w;
    const int32_t depth = record.depth;
    const int32_t lagDepth = record.monitorDepth;
    if (depth % 10 != 0 || lagDepth <= w.View().StartDepth() + 50)
        return;
    const int32_t rise = run.h * ((depth - lagDepth) / 2);
    if (y - rise <= w.logTopY + (run.form == Form::MeasuredLabels ? run.h : 0))
        return;
    dc.SetTextColor(gfx::kRed);
    dc.TextOut(w.depthTrackX + 2, y + (run.h - 2) - rise,
               run.form == Form::Standard ? FormatText("< %d %d", depth, lagDepth)
                                          : FormatText("< %-2d", depth));
}

// The box of a depth number written beside rows row-1..row+1, when one of them carries one and
// reaches into the note's span; empty otherwise. Five-inch window and page image only: the
// number boxes there are two rows tall and stand at the rate track's right edge.
gfx::Rect DepthNumberNear(const Run& run, const RECORD& record, int32_t row, int32_t noteLeft,
                          int32_t noteRight)
{
    const LogPainter& w = run.w;
    // The printed depth column numbers its rows whatever the rate track shows.
    const bool printing = w.Printing();
    if (w.Request().scaleMode > 2 || (!printing && !w.SwitchOn(LogPainter::kSwitchRop)))
        return {};
    const int32_t h = run.h;
    const DepthColumnGeometry g =
        w.DepthColumnPlacement(*run.first, h, printing ? w.printWidthUnit : w.charWidth);
    if (noteRight <= g.boxLeft || noteLeft >= g.numberEdge)
        return {};
    for (int32_t k = -1; k <= 1; ++k) {
        if (row + k < 0 || row + k > run.lastRow)
            continue;
        const int32_t depth = (&record)[k].depth;
        if (depth == 0 || depth % g.cadence.numberStep != 0)
            continue;
        const int32_t numberY = run.y0 + (row + k) * h;
        return {g.boxLeft, numberY - h, g.numberEdge, numberY + h + 2};
    }
    return {};
}

// A note that would run into a depth number moves up clear of its box, or below it where the
// log's top leaves no room above, so the note and the depth both stay readable.
int32_t NoteYClearOf(const Run& run, const gfx::Rect& number, int32_t y, int32_t textHeight)
{
    if (number.IsEmpty())
        return y;
    // A printer widens the note's white cell to its whole pixels: on paper the cell keeps a
    // pixel of a 300-dpi printer (a thirtieth of the width unit) off the row line over the
    // number, which it would otherwise print white.
    const int32_t gap = run.w.Printing() ? 2 + run.w.PrinterPixel() : 2;
    const int32_t above = number.top - textHeight - gap;
    const int32_t logTop = run.w.Printing() ? run.y0 : run.w.logTopY;
    return above - 2 > logTop ? above : number.bottom + 3;
}

// Draws the record's note and answers the box it covers; an empty box when it has none.
gfx::Rect DrawRecordNote(gfx::Canvas& dc, const Run& run, const RECORD& record, int32_t row,
                         int32_t y)
{
    LogPainter& w = run.w;
    std::string text(NoteOf(record));
    int32_t slot = record.notePosition;
    if (w.Request().scaleMode >= 3 && run.lastRow >= kGroupNoteRows) {
        std::array<std::string, 4> texts;
        std::array<int32_t, 4> noteSlots{};
        w.CollectGroupNotes(&record, texts, noteSlots, RowGroup(w.Request().scaleMode, &record));
        text = texts[0];
        slot = noteSlots[0];
    }
    if (text.empty())
        return {};
    const bool measured = run.form == Form::MeasuredLabels;
    if (measured && slot > 99)
        slot = std::min(slot - 100, kLastMeasuredLabelSlot);
    const int32_t offset = record.topLabelValues[0];
    const int32_t x = slot >= kFirstAbsoluteSlot
                          ? slot - 100
                          : w.MemoSlotX(slot) + offset * (w.Printing() ? 2 : 1);
    const std::string_view shown =
        text.front() == '>' ? std::string_view(text).substr(1) : std::string_view(text);
    const gfx::Size extent = dc.TextExtent(shown);
    const int32_t u = run.unit;
    const int32_t h = run.h;
    const bool red = text.front() == '*';

    if (measured) {
        const int32_t margin = Trunc(0.25 * u);
        const gfx::Rect pick{x - margin, y - 2, x + extent.cx + margin, y + extent.cy + 1};
        w.AddNoteBox(record, text, pick, {pick.left, pick.top, pick.right, y - 2 + h});
        const bool boxSlot = (slot >= 1 && slot <= 5) || slot > 13 ||
                             (slot == 0 && text.size() > 12);
        const gfx::Rect box{x - margin, Trunc(y - 0.2 * h), x + extent.cx + margin,
                            Trunc(y + 1.6 * h)};
        w.DrawNoteText(dc, shown, x, y, box, boxSlot, red);
        return Joined(box, dc.TextCell(x, y, shown));
    }

    y = NoteYClearOf(run, DepthNumberNear(run, record, row, x, x + extent.cx + Trunc(0.8 * u)), y,
                     extent.cy);
    const int32_t right = x + extent.cx + Trunc(0.25 * u);
    w.AddNoteBox(record, text, {x, y - 2, right, y + extent.cy + 1}, {x, y - 2, right, y - 2 + h});
    const bool boxSlot = FineNoteBoxSlot(slot, w.Options().alternateFormat);
    const bool printedFrame = w.Printing() && (w.gasElogGrid || w.printNoteFrames);
    if (printedFrame && boxSlot) {
        const gfx::Pen penBefore = dc.SetPen(w.printPens[LogPainter::kPrintGridPen]);
        const gfx::Brush brushBefore = dc.SetBrush(gfx::Brush::Null());
        dc.Rectangle({x, y - 2, x + extent.cx + Trunc(0.5 * u), y + extent.cy + 2});
        dc.SetBrush(brushBefore);
        dc.SetPen(penBefore);
    }
    const gfx::Rect box{x, y - 2, x + extent.cx + Trunc(0.8 * u), y + extent.cy + 1};
    w.DrawNoteText(dc, shown, x + Trunc(0.5 * u), y, box, boxSlot && !printedFrame, red);
    return Joined(box, dc.TextCell(x + Trunc(0.5 * u), y, shown));
}

// A top's line at y across the rate and gas tracks and the custom-track area.
void DrawTopLine(gfx::Canvas& dc, const LogPainter& w, int32_t y, int32_t h)
{
    if (w.Printing()) {
        HorizontalLine(dc, w.printRateTrackX, w.printDescriptionX, y);
        if (w.printDescriptionX < w.printGasTrackX)
            HorizontalLine(dc, w.printGasTrackX, w.printGasTrackRight, y);
        if (w.printCustomTracks && w.Options().customTracksOn)
            HorizontalLine(dc, w.printCustomAreaX, w.printLogWidth - 3 * h, y);
        return;
    }
    HorizontalLine(dc, w.rateTrackX, w.descriptionTrackX, y);
    if (w.descriptionTrackX < w.gasTrackX)
        HorizontalLine(dc, w.gasTrackX, w.gasTrackRight, y);
    if (w.LayerShown(paint::LayerSlot::CustomTracks) && w.Options().customTracksOn)
        HorizontalLine(dc, w.customAreaX, w.logWidth - h + 1, y);
}

void DrawTop(gfx::Canvas& dc, const Run& run, std::span<const gfx::Rect> notes, const TOPSEX& top)
{
    LogPainter& w = run.w;
    const int32_t h = run.h;
    const bool printing = w.Printing();
    const gfx::Color colour = top.colour == 0 ? gfx::kRed : top.colour;
    const int32_t topLineY =
        TopLineY(w.Request().scaleMode, top.depth, run.first->depth, h, run.y0, printing);
    const int32_t drawnLineY =
        TopLineDrawnY(w.Request().scaleMode, top.depth, run.first->depth, h, run.y0, printing);
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, TopLineWidth(h), colour});
    {
        // The line passes behind the notes (a note's descenders can reach down onto the line
        // of a top on its row) and on paper, a fifth of a row thick, behind the depth column's
        // numbers and scale labels too, instead of through them.
        std::vector<gfx::Rect> texts(notes.begin(), notes.end());
        if (printing)
            texts.insert(texts.end(), w.columnTexts.begin(), w.columnTexts.end());
        const ClippedAround behindTexts(dc, texts);
        DrawTopLine(dc, w, drawnLineY, h);
    }

    const TopLabel label = run.form == Form::MeasuredLabels
                               ? MeasuredDepthTopLabelText(top, w.View().KbElevation())
                               : TopLabelText(top, w.View().KbElevation(), w.View().CurrentDepth(),
                                              w.View().DerivedWell(), top.verboseText != 0);
    const int32_t x = w.MemoSlotX(top.labelSlot);
    const gfx::Size extent = dc.TextExtent(label.line);
    const bool secondLine = !label.second.empty();
    const auto firstAt = [&](int32_t y) {
        return printing ? gfx::Point{x + h / 2, Trunc(y - 1.5 * h)}
                        : gfx::Point{x + 1, Trunc(y - 0.6 * h)};
    };
    const auto secondAt = [&](int32_t y) {
        return printing ? gfx::Point{Trunc(x + 0.2 * h), Trunc(y + 0.25 * h)}
                        : gfx::Point{x + 1, Trunc(y + 1.2 * h)};
    };
    const auto labelBoxAt = [&](int32_t y) {
        const gfx::Rect box = Joined(TopFrameBox(x, extent, secondLine, y, h, printing),
                                     dc.TextCell(firstAt(y).x, firstAt(y).y, label.line));
        return secondLine ? Joined(box, dc.TextCell(secondAt(y).x, secondAt(y).y, label.second))
                          : box;
    };
    const int32_t lineY =
        PlacedLabelY(TopLabelRowsOf(w, h, run.y0), notes, labelBoxAt, topLineY, drawnLineY);

    dc.SetBkMode(top.transparentBackground ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
    FrameTopLabel(dc, top, x, extent, top.verboseText && secondLine, lineY, h, printing);
    dc.SetTextColor(colour);
    dc.TextOut(firstAt(lineY).x, firstAt(lineY).y, label.line);
    if (secondLine)
        dc.TextOut(secondAt(lineY).x, secondAt(lineY).y, label.second);
}

// Every top of the row, clear of the page's notes.
void DrawRowTops(gfx::Canvas& dc, const Run& run, std::span<const gfx::Rect> notes,
                 const RECORD& record)
{
    for (const TOPSEX& top : run.w.View().Tops()) {
        if (TopInRow(top, run.w.Request().scaleMode, &record, 2, 7))
            DrawTop(dc, run, notes, top);
    }
}

void DrawRows(gfx::Canvas& dc, const Run& run)
{
    LogPainter& w = run.w;
    const int mode = w.Request().scaleMode;
    const int32_t h = run.h;
    const bool printing = w.Printing();
    const bool lagMarkers = !printing && (mode == 1 || mode == 2) && w.View().LagMarksShown();
    const bool topsWanted = (printing ? w.printTopsShown : w.topsShown) && !w.View().Tops().empty();
    const int32_t endDepth = w.View().CurrentDepth() - w.View().CurrentDepth() % 2;
    int32_t y = mode >= 3 ? run.y0 + h / 2 : run.y0 - h / 2;
    if (kLoweredTextProfiles.Contains(w.View().SiteProfile()))
        y += 2;
    if (printing)
        y = run.y0 - Trunc(0.75 * h);

    // The tops go over every note of the page: a top's label can then keep clear of them.
    std::vector<gfx::Rect> notes;
    const auto eachRow = [&](auto&& paint) {
        ForEachTextRow(mode, endDepth, run.first, run.lastRow, y, h, paint);
    };
    eachRow([&](const RECORD& record, int32_t row, int32_t rowY) {
        if (lagMarkers)
            DrawLagMarker(dc, run, record, rowY);
        if (!w.notesOn)
            return;
        if (const gfx::Rect note = DrawRecordNote(dc, run, record, row, rowY); !note.IsEmpty())
            notes.push_back(note);
    });
    if (!topsWanted)
        return;
    eachRow([&](const RECORD& record, int32_t, int32_t) { DrawRowTops(dc, run, notes, record); });
}

void DrawTopsAndNotes(gfx::Canvas& dc, LogPainter& w, Form form, const RECORD* first,
                      int32_t lastRow, int32_t h, int32_t y0)
{
    w.hits.noteBoxes.fill(paint::PageHits::NoteBox{});
    w.hits.noteBoxCount = 0;
    if (first == nullptr)
        return;
    int32_t unit = w.charWidth;
    if (w.Printing())
        unit = w.printFullCompositionCells ? Trunc(h * w.printShowScale) : h;
    dc.Save();
    dc.SetFont(w.Printing() ? w.printDescriptionFont : w.dataFont);
    dc.SetTextAlign({});
    DrawRows(dc, Run{w, form, first, h, y0, unit, lastRow});
    dc.Restore();
}

} // namespace

TopLabelRows TopLabelRowsOf(const LogPainter& w, int32_t h, int32_t y0)
{
    if (!w.Printing())
        return {false, w.logTopY, h, w.columnTexts};
    return {true, w.Request().scaleMode >= 3 ? y0 + h : y0, h, w.columnTexts};
}

void LogPainter::DrawFormationTops(gfx::Canvas& dc, const RECORD* first, int32_t lastRow,
                                   int32_t h, int32_t y0)
{
    const uint16_t profile = View().SiteProfile();
    if (kMeasuredLabelProfiles.Contains(profile)) {
        DrawFormationTopsAlternate(dc, first, lastRow, h, y0);
        return;
    }
    if (altLayout) {
        DrawFormationTopsSmallLabels(dc, first, lastRow, h, y0);
        return;
    }
    if (kCoarseNoteProfiles.Contains(profile) && notesOn) {
        DrawFormationTopsCoarse(dc, first, lastRow, h, y0);
        return;
    }
    DrawTopsAndNotes(dc, *this, Form::Standard, first, lastRow, h, y0);
}

void LogPainter::DrawFormationTopsAlternate(gfx::Canvas& dc, const RECORD* first, int32_t lastRow,
                                            int32_t h, int32_t y0)
{
    DrawTopsAndNotes(dc, renderer(), Form::MeasuredLabels, first, lastRow, h, y0);
}
