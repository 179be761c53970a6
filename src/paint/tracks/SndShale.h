#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gfx/Canvas.h"
#include "wellfile/records/RECORD.h"

class LogPainter;

// The sand and shale track over the lithology column: each row's shale share as a boundary line,
// the shale part light grey with dashes, the sand part yellow with dots. One object per paint.
class SndShale {
public:
    SndShale(LogPainter& painter, const RECORD* records, gfx::Canvas& dc);
    // Draws count rows from y down, from the shale percentages the records keep; 1.
    int Paint(gfx::Canvas& dc, const RECORD* first, int32_t y, int32_t count);
    // The shale share a lithology text gives: the whole text in the single form ("100sh" 100,
    // "100bl" -1 for no sample, else 0), the first item's share or the rest in an item list.
    static int32_t ShalePercentFromText(std::string_view text);

private:
    // The row's shale percentage, -1 to 100: the record's own, or the group mean when coarse.
    int32_t RowShale(const RECORD* record) const;
    void PaintRow(gfx::Canvas& dc, int32_t shale, int32_t& previousX);

    LogPainter& owner_;
    int scaleMode_ = 0;
    int32_t currentY_ = 0;
    int32_t trackX_ = 0;
    int32_t rowCounter_ = 0;
    int32_t rowHeight_ = 0;
    int32_t charWidth_ = 0;
    bool printing_ = false;
    bool fills_ = true;
};
