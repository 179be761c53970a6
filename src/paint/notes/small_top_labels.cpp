// The notes, lag marks and formation tops of the five-inch log drawn small, for the per-foot
// compressed rates option: each text at its own row rather than at a depth-scaled y.
#include <algorithm>
#include <string_view>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/grid/HorizontalLine.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/notes/NoteBoxSlots.h"
#include "paint/notes/TopLabelClearance.h"
#include "paint/notes/TopLabelText.h"
#include "paint/page/TopRows.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/companions/TOPSEX.h"
#include "platform/gfx/Trunc.h"

namespace {

// Slots are capped here before MemoSlotX sees them, so slot 105 is drawn at slot 20 and not at an
// x of its own as in the standard rows.
constexpr int32_t kLastNoteSlot = 20;

} // namespace

// Works in two passes over the same rows: the first draws lag marks and notes and collects the
// note boxes, the second draws the tops against the complete list. One combined pass would let a
// label land on a note from a row not yet visited. DrawFormationTops hands its lastRow in as
// count.
void LogPainter::DrawFormationTopsSmallLabels(gfx::Canvas& dc, const RECORD* first,
                                              int32_t count, int32_t h, int32_t y0)
{
    // Cleared ahead of the null check, so an empty run leaves no note boxes from an earlier paint.
    hits.noteBoxes.fill(paint::PageHits::NoteBox{});
    hits.noteBoxCount = 0;
    if (first == nullptr)
        return;
    const int mode = Request().scaleMode;
    // Serves only the right margin of the note boxes, a quarter of q: with h 40 and a print factor
    // of 0.5, q is 20 and the margin 5.
    const double q = Printing() && printScaleOn ? h * printScaleFactor : h;
    const gfx::Font& font =
        Printing() ? printDescriptionFont : (View().SiteProfile() == 21 ? largeLabelFont : dataFont);
    const gfx::Color workColour = !Printing() || PrintInColour() ? gfx::kRed : gfx::kBlack;
    const gfx::Pen workPen{gfx::PenStyle::Solid, Printing() ? Trunc(0.2 * h) : 2, workColour};
    const bool topsWanted = Printing() ? printTopsShown : topsShown;
    const bool lagMarks = !Printing() && (mode == 1 || mode == 2) && View().LagMarksShown();
    // Rounds an odd current depth down to even, 1235 to 1234.
    const int32_t endDepth = View().CurrentDepth() - View().CurrentDepth() % 2;

    dc.Save();
    dc.SetFont(font);
    dc.SetPen(workPen);
    dc.SetTextAlign({});
    // The tops go over every note of the run: a top's label can then keep clear of them.
    std::vector<gfx::Rect> notes;
    ForEachTextRow(mode, endDepth, first, count, y0, h,
                   [&](const RECORD& rec, int32_t, int32_t y) {
                       if (lagMarks && rec.monitorDepth < View().CurrentDepth())
                           DrawLagMark(dc, rec, y, h, y0);
                       if (!notesOn)
                           return;
                       if (const gfx::Rect note = DrawSmallLabelNote(dc, rec, count, y, h, q);
                           !note.IsEmpty())
                           notes.push_back(note);
                   });
    if (topsWanted)
        ForEachTextRow(mode, endDepth, first, count, y0, h,
                       [&](const RECORD& rec, int32_t, int32_t y) {
                           // Each row tests the whole list, so several tops falling in one row are
                           // all drawn.
                           for (const TOPSEX& top : View().Tops()) {
                               if (!TopInRow(top, mode, &rec, 2, 7))
                                   continue;
                               DrawSmallTopLabel(dc, top, y, h, y0, notes);
                               // DrawSmallTopLabel leaves its own pen selected, so the work pen is
                               // put back after each top.
                               dc.SetPen(workPen);
                           }
                       });
    dc.Restore();
}

// Returns the area the note covers, which the caller collects for label clearance; an empty
// rectangle means nothing was drawn.
gfx::Rect LogPainter::DrawSmallLabelNote(gfx::Canvas& dc, const RECORD& record, int32_t count,
                                         int32_t y, int32_t h, double q)
{
    std::string text(NoteOf(record));
    int32_t slot = record.notePosition;
    // On the compressed scales the first note collected for the row's group replaces both the text
    // and the slot of the record itself.
    if (Request().scaleMode >= 3 && count >= kGroupNoteRows) {
        std::array<std::string, 4> texts;
        std::array<int32_t, 4> noteSlots{};
        CollectGroupNotes(&record, texts, noteSlots, RowGroup(Request().scaleMode, &record));
        text = texts[0];
        slot = noteSlots[0];
    }
    // A note opened with '<' belongs to the compressed logs only; the rows below still get theirs.
    if (text.empty() || (Request().scaleMode < 3 && text.front() == '<'))
        return {};
    slot = std::min(slot, kLastNoteSlot);
    // Looks at two characters so that a star behind a leading mark counts too: "*GAS" and ">*GAS"
    // are both red.
    const bool red = text.substr(0, 2).find('*') != std::string::npos;
    // Stripped and upper-cased before measuring, so the extent fits the text as drawn; AddNoteBox
    // still gets the unaltered text.
    const std::string shown =
        sys::UpperAscii(text.front() == '>' || text.front() == '<' ? text.substr(1) : text);
    const int32_t fineOffset = record.topLabelValues[0];
    // On paper the offset counts tenths of a row: 5 with h 40 moves the note 20 units, while on
    // screen it moves 5.
    const int32_t x = MemoSlotX(slot) + (Printing() ? fineOffset * h / 10 : fineOffset);
    const gfx::Size extent = dc.TextExtent(shown);
    const gfx::Rect box{x, y - 2, x + extent.cx + Trunc(q / 4), y + extent.cy + 1};
    AddNoteBox(record, text, box, {box.left, box.top, box.right, box.top + h});
    DrawNoteText(dc, shown, x, y, box, CoarseNoteBoxSlot(slot), red);
    // The text cell is joined in because it may reach beyond the box.
    return Joined(box, dc.TextCell(x, y, shown));
}

// The line stays at the top's row; only the label may shift to keep clear of the notes.
void LogPainter::DrawSmallTopLabel(gfx::Canvas& dc, const TOPSEX& top, int32_t y, int32_t h,
                                   int32_t y0, std::span<const gfx::Rect> notes)
{
    // A top without a colour of its own keeps the red it is first drawn in.
    const gfx::Color colour = top.colour == 0 ? gfx::kRed : top.colour;
    // The index comes from pointer subtraction, so top must be an element of View().Tops() itself,
    // not a copy.
    if (top.colour == 0 && listener_ != nullptr)
        listener_->TopColourChosen(static_cast<std::size_t>(&top - View().Tops().data()), colour);
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, Trunc(0.2 * h), colour});
    // On screen the line runs along the bottom of the row, on paper at y; the label placement
    // needs the position really drawn.
    const int32_t drawnLineY = Printing() ? y : y + h;
    if (Printing()) {
        HorizontalLine(dc, printRateTrackX, printDescriptionX, y);
        HorizontalLine(dc, printGasTrackX,
                       options_.customTracksOn ? printCustomAreaX + printCustomTrackWidth
                                               : printGasTrackRight,
                       y);
    } else {
        dc.MoveTo(rateTrackX, y + h);
        dc.LineTo(descriptionTrackX, y + h + 1);
        HorizontalLine(dc, gasTrackX, options_.customTracksOn ? logWidth : gasLineEndX, y + h);
    }

    const bool twoLines = top.verboseText != 0 || View().SiteProfile() == 21;
    const TopLabel label =
        TopLabelText(top, View().KbElevation(), View().CurrentDepth(), false, twoLines);
    const int32_t slotX = MemoSlotX(top.labelSlot);
    const int32_t x = Printing() ? slotX + h / 2 : slotX + 1;
    // The positions are functions of the row y so that placement can measure a candidate without
    // drawing; the final TextOut calls use the same functions, which keeps the measured and drawn
    // places equal.
    const auto firstAt = [&](int32_t rowY) {
        return gfx::Point{x, Printing() ? rowY - h : rowY};
    };
    const auto secondAt = [&](int32_t rowY) {
        return Printing() ? gfx::Point{x + h / 2, rowY + h / 2} : gfx::Point{x + 1, rowY + h + 2};
    };
    const auto labelBoxAt = [&](int32_t rowY) {
        const gfx::Rect box = dc.TextCell(firstAt(rowY).x, firstAt(rowY).y, label.line);
        return label.second.empty()
                   ? box
                   : Joined(box, dc.TextCell(secondAt(rowY).x, secondAt(rowY).y, label.second));
    };
    const int32_t labelY =
        PlacedLabelY(TopLabelRowsOf(*this, h, y0), notes, labelBoxAt, y, drawnLineY);
    // The opaque background keeps the top's line from showing through the letters.
    dc.SetBkMode(gfx::BkMode::Opaque);
    dc.SetTextColor(!Printing() || PrintInColour() ? gfx::kRed : gfx::kBlack);
    dc.TextOut(firstAt(labelY).x, firstAt(labelY).y, label.line);
    if (!label.second.empty())
        dc.TextOut(secondAt(labelY).x, secondAt(labelY).y, label.second);
}
