// The two outline marks of a record beside the depth column: strokes that join consecutive rows
// into a bracket (opening corner, continuation, closing corner) or a letter.
#include <string>

#include "paint/LogRenderer.h"
#include "wellfile/settings/ProfileSet.h"
#include "platform/gfx/Trunc.h"

namespace {

constexpr ProfileSet kShiftedMarkProfiles{{4}, {11}, {20}, {64}};

enum MarkCode : uint16_t { kNoMark = 0, kContinuation = 1, kOpening = 2, kClosing = 3 };

// One mark at offset d from x0; textX is where a letter goes.
void DrawMark(gfx::Canvas& dc, uint16_t code, int32_t x0, int32_t d, int32_t textX, int32_t y,
              int32_t h)
{
    switch (code) {
    case kNoMark:
        return;
    case kOpening:
        dc.MoveTo(x0, y);
        dc.LineTo(x0 + d, y);
        dc.LineTo(x0 + d, y + h);
        return;
    case kContinuation:
        dc.MoveTo(x0 + d, y);
        dc.LineTo(x0 + d, y + h);
        return;
    case kClosing:
        dc.MoveTo(x0 + d, y);
        dc.LineTo(x0 + d, y + h);
        dc.LineTo(x0, y + h);
        return;
    default:
        dc.TextOut(textX, y, std::string{static_cast<char>(code & 0xFF), ' '});
    }
}

} // namespace

void LogPainter::DrawRecordMarks(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t h)
{
    int32_t unit = Trunc((Printing() ? 0.8 : 0.9) * h);
    if (Printing() && printFullCompositionCells)
        unit = Trunc(unit * printShowScale);
    int32_t x0 = Printing() ? printDepthTrackX : depthTrackX;
    if (kShiftedMarkProfiles.Contains(View().SiteProfile()))
        x0 += 10 * h;
    const uint16_t first = record.outlineColumn1;
    const uint16_t second = record.outlineColumn2;

    dc.Save();
    dc.SetFont(Printing() ? printLabelFont : labelFont);
    dc.SetPen(Printing() ? gfx::Pen{gfx::PenStyle::Solid, h / 6, gfx::kBlack} : renderer().lithPen);
    dc.SetTextAlign({});
    dc.SetBkMode(gfx::BkMode::Transparent);
    DrawMark(dc, first, x0, unit, Trunc(x0 + 0.6 * unit), y, h);
    DrawMark(dc, second, x0, 2 * unit, Trunc(x0 + 1.6 * unit), y, h);
    dc.Restore();
}
