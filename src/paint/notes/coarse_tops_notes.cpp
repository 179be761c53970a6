// The text over the compressed log's tracks, row by row: lag marks, record notes and the
// formation tops that fall in each row.
#include <algorithm>
#include <string_view>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/notes/NoteBoxSlots.h"
#include "paint/page/CoarseRows.h"
#include "paint/page/TopRows.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/companions/TOPSEX.h"
#include "platform/gfx/Trunc.h"

namespace {

constexpr std::size_t kNoteBoxTextLength = 44;

} // namespace

// Goes on after the texts already filled, so the same arrays can be passed for one group after
// another. The first empty string marks the place to continue, so the texts must be filled from
// the front. Answers 1 once all four places are taken, and first must point at groupSize records
// in a row.
int LogPainter::CollectGroupNotes(const RECORD* first, std::array<std::string, 4>& texts,
                                  std::array<int32_t, 4>& noteSlots, int32_t groupSize) const
{
    std::size_t filled = 0;
    while (filled < texts.size() && !texts[filled].empty())
        ++filled;
    for (int32_t k = 0; k < groupSize && filled < texts.size(); ++k) {
        const std::string_view note = NoteOf(first[k]);
        if (!MarkedForCoarseRows(note))
            continue;
        texts[filled] = note;
        noteSlots[filled] = first[k].notePosition;
        ++filled;
    }
    return filled == texts.size() ? 1 : 0;
}

// Goes over the rows twice: the first pass draws lag marks and notes and gathers the notes' boxes,
// the second draws the tops. One joined pass would place a top's label before the notes of the
// rows below it were known.
void LogPainter::DrawFormationTopsCoarse(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                         int32_t h, int32_t y0)
{
    // Emptied before the null check, so that a run without records leaves no boxes of an earlier
    // page to be hit.
    hits.noteBoxes.fill(paint::PageHits::NoteBox{});
    hits.noteBoxCount = 0;
    if (first == nullptr)
        return;
    const int mode = Request().scaleMode;
    // Label slots and the note margin are measured across the page in q, rows down it in h, so the
    // print scale factor widens the first without changing the row height.
    const double q = Printing() && printScaleOn ? h * printScaleFactor : h;
    const bool large = View().SiteProfile() == 78;
    const gfx::Font& font = Printing() ? (large ? printLargeLabelFont : printLabelFont)
                                     : (large ? largeLabelFont : labelFont);
    const gfx::Color workColour = !Printing() || PrintInColour() ? gfx::kRed : gfx::kBlack;
    const gfx::Pen workPen{gfx::PenStyle::Solid, Printing() ? Trunc(0.2 * h) : 2, workColour};
    const bool topsWanted = Printing() ? printTopsShown : topsShown;
    const bool lagMarks = !Printing() && (mode == 1 || mode == 2) && View().LagMarksShown();
    // Rounded down to an even depth: 2013 becomes 2012.
    const int32_t endDepth = View().CurrentDepth() - View().CurrentDepth() % 2;
    const int32_t y = Printing() ? y0 - Trunc(0.75 * h) : y0 - h + 2;

    dc.Save();
    dc.SetFont(font);
    dc.SetPen(workPen);
    dc.SetTextAlign({});
    // The tops go over every note of the run: a top's label can then keep clear of them.
    std::vector<gfx::Rect> notes;
    ForEachTextRow(mode, endDepth, first, count, y, h,
                   [&](const RECORD& rec, int32_t, int32_t rowY) {
                       if (lagMarks && rec.monitorDepth > View().StartDepth() + 50)
                           DrawLagMark(dc, rec, rowY, h, y0);
                       if (!notesOn)
                           return;
                       // An empty box means that the row had no note to draw, so the labels have
                       // nothing to avoid there.
                       if (const gfx::Rect note = DrawCoarseNote(dc, rec, rowY, h, q);
                           !note.IsEmpty())
                           notes.push_back(note);
                   });
    // Each row's first top; its line and label are placed by the top's own depth.
    const auto drawRowTop = [&](const RECORD& rec, int32_t, int32_t) {
        const auto top =
            std::find_if(View().Tops().begin(), View().Tops().end(),
                         [&](const TOPSEX& t) { return TopInRow(t, mode, &rec, 6, 2); });
        if (top == View().Tops().end())
            return;
        // Takes the run's first record, not the row's, because the line's y is counted from y0,
        // where the run begins.
        DrawCoarseTopLabel(dc, *top, *first, h, y0, q, notes);
        // DrawCoarseTopLabel leaves its pen in the top's colour, so the work pen is selected again
        // for the next row.
        dc.SetPen(workPen);
    };
    if (topsWanted)
        ForEachTextRow(mode, endDepth, first, count, y, h, drawRowTop);
    dc.Restore();
}

void LogPainter::DrawLagMark(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t h,
                             int32_t y0)
{
    if (record.depth % 10 != 0)
        return;
    // The mark stands at the row of the lag depth, above the record's own row.
    const int32_t lagY = y + h - (record.depth - record.monitorDepth) / 2 * h;
    // A mark that would stand at or above the run's start is dropped. For depth 1010, lag depth
    // 990, y 400 and h 20, lagY is 420 - 10 * 20 = 220, which is drawn with y0 at 100 but not at
    // 250.
    if (lagY <= y0)
        return;
    dc.SetTextColor(gfx::kRed);
    // The text names the record's own depth, although it stands at the row of the lag depth.
    dc.TextOut(depthTrackX + 2, lagY, FormatText("< %-2d", record.depth));
}

void LogPainter::AddNoteBox(const RECORD& record, const std::string& text, const gfx::Rect& box,
                            const gfx::Rect& grab)
{
    // Boxes serve the live screen only, so paper and image pages keep none. Once the array is
    // full, further notes are still drawn but get no box.
    if (Printing() || Request().ForImage() || hits.noteBoxCount >= paint::PageHits::kNoteBoxes)
        return;
    paint::PageHits::NoteBox& entry =
        hits.noteBoxes[static_cast<std::size_t>(hits.noteBoxCount++)];
    entry.depth = record.depth;
    entry.box = box;
    entry.slotIndex = 0;
    entry.text = text.substr(0, kNoteBoxTextLength);
    entry.grab = grab;
}

gfx::Rect LogPainter::DrawCoarseNote(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t h,
                                     double q)
{
    std::string text(NoteOf(record));
    int32_t slot = record.notePosition;
    // From mode 3 on, a row stands for several records, so the group's first marked note replaces
    // the record's own, together with its slot. The record must therefore lie in an array with the
    // rest of its group after it, because its address is read as the start of that run.
    if (Request().scaleMode >= 3) {
        std::array<std::string, 4> texts;
        std::array<int32_t, 4> noteSlots{};
        CollectGroupNotes(&record, texts, noteSlots, RowGroup(Request().scaleMode, &record));
        text = texts[0];
        slot = noteSlots[0];
    }
    if (text.empty())
        return {};
    // The offset is used as it stands on screen and in tenths of a row on paper: 15 with h 20
    // moves a printed note by 30.
    const int32_t fineOffset = record.topLabelValues[0];
    const int32_t x = MemoSlotX(slot) + (Printing() ? fineOffset * h / 10 : fineOffset);
    const std::string_view shown = text.front() == '>' ? std::string_view(text).substr(1)
                                                       : std::string_view(text);
    const gfx::Size extent = dc.TextExtent(shown);
    const int32_t margin = Trunc(q / 4);
    const gfx::Rect box{x - margin, y - 1, x + extent.cx + margin, y + extent.cy + 1};
    // The box keeps the text with its leading '>', which the drawn note loses. The grab area is a
    // square of two rows from the box's top left corner, whatever the length of the note.
    AddNoteBox(record, text, box, {box.left, box.top, box.left + 2 * h, box.top + 2 * h});
    DrawNoteText(dc, shown, x, y, box, CoarseNoteBoxSlot(slot), text.front() == '*');
    // The text's cell can reach beyond the frame's box, so both are joined for the top labels to
    // avoid.
    return Joined(box, dc.TextCell(x, y, shown));
}

void LogPainter::DrawNoteText(gfx::Canvas& dc, std::string_view shown, int32_t x, int32_t y,
                              const gfx::Rect& box, bool boxSlot, bool red)
{
    const COLORITEM& item = colourTable[colour_item::kNotes];
    const bool framed = boxSlot && item.rectangleAroundText && View().SiteProfile() != 21;
    if (framed) {
        // The null brush leaves what lies under the frame visible, and the brush from before is
        // put back for later drawing. The outline uses the pen already selected.
        const gfx::Brush brushBefore = dc.SetBrush(gfx::Brush::Null());
        dc.Rectangle(box);
        dc.SetBrush(brushBefore);
    }
    // Asking for frames makes the text transparent as well, even at a slot that gets no frame.
    const bool transparent = item.textTransparent || item.rectangleAroundText;
    dc.SetBkMode(transparent ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
    const bool colourText = !Printing() || PrintInColour();
    dc.SetTextColor(red ? gfx::kRed : (colourText ? item.colour : gfx::kBlack));
    dc.TextOut(x, y, shown);
}
