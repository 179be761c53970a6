#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "paint/layout/ClearPlacement.h"
#include "paint/notes/TopPlacement.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Trunc.h"

class LogPainter;

// Where a run of rows begins and what its tops' labels keep clear of: every painter of tops
// places its labels by the same rules.
struct TopLabelRows {
    bool printing;
    int32_t rowsTop;                      // the y of the run's first row
    int32_t h;
    std::span<const gfx::Rect> columnTexts;
};

// The rows of a run drawn from y0 at row height h: on the screen from the log's top, on paper
// from the run's first row (the compressed logs start their run a row above it).
TopLabelRows TopLabelRowsOf(const LogPainter& w, int32_t h, int32_t y0);

// A top's label that would cover a note of the page rises above the note; the line stays at
// the top's depth. Answers the y the label, standing in labelBoxAt(y), is placed by.
template <class LabelBoxAt>
int32_t LabelLineYClearOfNotes(std::span<const gfx::Rect> notes, const LabelBoxAt& labelBoxAt,
                               int32_t lineY)
{
    // Each rise clears one note; a label can rise past every note of the page at most once.
    for (std::size_t pass = 0; pass < notes.size(); ++pass) {
        bool moved = false;
        for (const gfx::Rect& note : notes) {
            const gfx::Rect label = labelBoxAt(lineY);
            if (!BoxesMeet(label, note))
                continue;
            lineY -= label.bottom - note.top + 1;
            moved = true;
        }
        if (!moved)
            break;
    }
    return lineY;
}

// A label that would stand above the run's first row, over the track titles on screen or past
// the page's top edge on paper, goes just below its own line, drawn at drawnLineY, instead; and
// below the first row's top where the line itself stands above it.
template <class LabelBoxAt>
int32_t LabelYBelowRowsTop(const TopLabelRows& rows, const LabelBoxAt& labelBoxAt, int32_t y,
                           int32_t drawnLineY)
{
    const int32_t labelTop = labelBoxAt(y).top;
    if (labelTop >= rows.rowsTop)
        return y;
    // The line is a fifth of a row thick: on paper the label keeps a tenth of a row below it.
    const int32_t gap = rows.printing ? Trunc(0.2 * rows.h) : 3;
    return y + std::max(drawnLineY + gap, rows.rowsTop) - labelTop;
}

// Where a top's label goes, told by the y its box is placed by (labelBoxAt's argument): clear
// of the page's notes, below its line where the rows leave no room above, and clear of the
// depth column's texts (a WOB scale on the top's row). The line stays at the top's depth.
template <class LabelBoxAt>
int32_t PlacedLabelY(const TopLabelRows& rows, std::span<const gfx::Rect> notes,
                     const LabelBoxAt& labelBoxAt, int32_t y, int32_t drawnLineY)
{
    y = LabelLineYClearOfNotes(notes, labelBoxAt, y);
    y = LabelYBelowRowsTop(rows, labelBoxAt, y, drawnLineY);
    return y + TopLabelShiftClearOf(labelBoxAt(y), rows.columnTexts, rows.rowsTop);
}
