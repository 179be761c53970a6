// What a five-inch row draws besides its tracks' data: the depth lines of profile 25's side
// track and of the gas-as-percent description band, and the description line in the row.
#include <cstring>
#include <string_view>

#include "paint/LogRenderer.h"
#include "common/OneOf.h"
#include "paint/grid/HorizontalLine.h"
#include "platform/sys/AsciiCase.h"

namespace {

constexpr gfx::Color kLineBlue = gfx::Rgb(0, 0, 255);

void LineInPen(gfx::Canvas& dc, const gfx::Pen& pen, int32_t x1, int32_t x2, int32_t y)
{
    const gfx::Pen before = dc.SetPen(pen);
    HorizontalLine(dc, x1, x2, y);
    dc.SetPen(before);
}

} // namespace

uint16_t LogPainter::RowRateScaleCode(const RECORD& record) const
{
    const bool tableCode = gasElogGrid && rateScaleIndex >= 0 &&
                           static_cast<std::size_t>(rateScaleIndex) < rateScaleCodes.size();
    return tableCode ? rateScaleCodes[static_cast<std::size_t>(rateScaleIndex)]
                     : record.rateScaleCode;
}

bool LogPainter::SandShaleTrackOn() const { return View().Settings().sandShaleOnly != 0; }

bool LogPainter::GasGridVariant() const { return View().Settings().alternateGasGrid != 0; }

bool LogPainter::InPlaceEditorOpen() const
{
    const paint::ScreenOverlay* overlay = Overlay();
    return overlay && overlay->InPlaceEditorOpen();
}

void LogPainter::PaintSideTrackLine(gfx::Canvas& dc, int32_t depth, int32_t y)
{
    if ((depth - 2) % 10 != 0)
        return;
    const bool heavy = (depth - 2) % 50 == 0;
    const gfx::Pen pen = heavy ? gfx::Pen{gfx::PenStyle::Solid, 2, gfx::kBlack}
                               : gfx::Pen{gfx::PenStyle::Solid, 1, kLineBlue};
    LineInPen(dc, pen, gasTrackRight + charWidth, SideTrackRightX(), y);
}

void LogPainter::PaintPercentDepthLine(gfx::Canvas& dc, int32_t depth, int32_t y)
{
    const uint16_t profile = View().SiteProfile();
    if (profile == 16 || (depth - 2) % 10 != 0)
        return;
    gfx::Pen pen{gfx::PenStyle::Solid, 1, OneOf(profile, {25, 47, 58}) ? kLineBlue : gfx::kBlack};
    if (OneOf(profile, {2, 91, 92, 12}) && (depth - 2) % 50 == 0) {
        pen = gfx::Pen{gfx::PenStyle::Solid, 2, gfx::kBlack};
        ++y;
    }
    const int32_t u = charWidth;
    // With the descriptions right of the gas the band is crossed in two pieces, around the gap
    // between the gas track and the descriptions.
    if (options_.alternateFormat) {
        LineInPen(dc, pen, gasTrackX + u + 1, gasTrackRight, y);
        LineInPen(dc, pen, gasTrackRight + 2 * u, descriptionBandRightX, y);
        return;
    }
    const int32_t cutRight = cutTrackX + cutColumnCount * showCellWidth;
    LineInPen(dc, pen, cutRight + u + 1, descriptionBandRightX, y);
}

void LogPainter::PaintRowDescription(gfx::Canvas& dc, const RECORD& record, int32_t y,
                                     RowForm form)
{
    if (!descriptionLineInRows || record.depth <= View().StartDepth() + 10 || InPlaceEditorOpen() ||
        gasAsPercent || !SwitchOn(kSwitchDescriptions))
        return;
    std::string_view text(record.description, strnlen(record.description, sizeof record.description));
    const bool image = form == RowForm::Image;
    // On screen the leading "~" of a description shows only in drilling mode; the image keeps it.
    if (!image && !View().DrillingMode() && !text.empty() && text.front() == '~')
        text.remove_prefix(1);
    if (text.empty())
        return;
    const gfx::BkMode bkBefore =
        dc.SetBkMode(image ? gfx::BkMode::Opaque : gfx::BkMode::Transparent);
    const gfx::Color colourBefore = dc.SetTextColor(colourTable[colour_item::kDescriptions].colour);
    if (image)
        dc.TextOut(descriptionTrackX + 3, y, sys::UpperAscii(text));
    else
        dc.TextOut(descriptionTrackX + 2, y, text);
    dc.SetTextColor(colourBefore);
    dc.SetBkMode(bkBefore);
}
