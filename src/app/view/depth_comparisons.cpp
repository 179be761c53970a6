// The subsea depths of this well and of the curve being slid, written on the window below the
// log while the offset well's curve or the e-log curves are dragged.
#include "app/view/DepthComparisons.h"

#include <cmath>

#include "app/LogWindow.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FormatText.h"

namespace {

// The comparison band below the log: the offset well's two lines from two to six rows below the
// log bottom, the e-log's one line three rows below it.
constexpr int32_t kOffsetBandTopRows = 2;
constexpr int32_t kOffsetBandBottomRows = 6;
constexpr int32_t kElogLineRows = 3;

const char* HighOrLow(double difference)
{
    return difference > 0 ? "ft low" : "ft high";
}

bool InsideWell(const LogWindow& w, int32_t depth)
{
    return w.startDepth <= depth && depth <= w.currentDepth;
}

} // namespace

std::string OffsetComparisonText(float thisWellKb, float offsetKb, int32_t depth, int32_t shift)
{
    const double thisWell = static_cast<double>(thisWellKb) - depth;
    const double offset = static_cast<double>(offsetKb) - (depth + shift);
    const double difference = thisWell - offset;
    if (difference == 0)
        return FormatText("%s=%5.1f:  %s=%5.1f\n %s is flat             ", "This well", thisWell,
                          "Offset", offset, "This well");
    return FormatText("%s =%5.1f:  %s =%5.1f\n %s is %5.1f %s at %3.0f ", "This well", thisWell,
                      "Offset", offset, "This well", std::fabs(difference),
                      HighOrLow(difference), static_cast<double>(depth));
}

std::string ElogComparisonText(float thisWellKb, float elogKb, int32_t depth, int32_t shift)
{
    const double mudlog = static_cast<double>(thisWellKb) - depth;
    const double elog = static_cast<double>(elogKb) - (depth + shift);
    const double difference = mudlog - elog;
    if (difference == 0)
        return FormatText("Mudlog=%5.1f Elog=%5.1f:  Mudlog is flat             ", mudlog, elog);
    return FormatText("Mudlog=%5.1f Elog=%5.1f:  Mudlog is %3.f %s  ", mudlog, elog,
                      std::fabs(difference), HighOrLow(difference));
}

void LogWindow::ShowElogComparison(const gfx::Point& point)
{
    const int32_t depth = DepthFromY(point.y);
    if (!InsideWell(*this, depth))
        return;
    const std::string text = ElogComparisonText(kbElevation, offsetElogKb, depth, curveOption);
    const int32_t y = logRect.bottom + kElogLineRows * rowHeight;
    DrawOnClient([&](gfx::Canvas& dc) {
        if (drags.surface)
            dc.SetTextColor(drags.surface->pen.color);
        dc.TextOut(rateTrackX, y, text);
    });
}

void LogWindow::ShowOffsetComparison(int32_t y)
{
    const int32_t depth = DepthFromY(y);
    if (!InsideWell(*this, depth))
        return;
    const std::string text = OffsetComparisonText(kbElevation, offsetWellKb, depth, offsetWellShift);
    gfx::Rect band{rateTrackX, logRect.bottom + kOffsetBandTopRows * rowHeight, descriptionTrackX,
                   logRect.bottom + kOffsetBandBottomRows * rowHeight};
    DrawOnClient([&](gfx::Canvas& dc) {
        // The last comparison goes: the texts are written, not drawn in exclusive-or.
        dc.FillRect(band, gfx::Brush::Solid(gfx::kWhite));
        if (drags.surface)
            dc.SetTextColor(drags.surface->pen.color);
        dc.DrawText(band, text, 0);
    });
}
