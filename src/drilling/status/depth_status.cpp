// The depth status line of the drilling panel: the log's depth beside the depth the WITS or UDP
// feed reports, the rate, and the unmanned mode's call for a manual depth correction.
#include <cmath>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "drilling/Driller.h"
#include "services/Notices.h"
#include "drilling/clock/LogTime.h"
#include "drilling/status/StatusText.h"
#include "paint/page/GuardScope.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr int32_t kUdpGasInstrument = 9;
// The drift must exceed this: at exactly 10 ft no correction is called for, at 10.5 ft it is.
constexpr float kDepthDriftAllowedFt = 10;
constexpr int32_t kWarmUpBeforeCorrectionCall = 15;
constexpr int32_t kCorrectionCallSeconds = 30;

// The feed's depth follows the log's while a link supplies depth, or the UDP feed runs alone.
bool FeedDepthShown(const LogWindow& w)
{
    // A WITS link counts only while its depth is switched on, a custom link only while it tracks
    // depth, and the UDP feed only when there is no WITS link at all.
    const bool witsDepth = w.acquisition.witsLink && w.acquisition.useWitsDepth != 0;
    const bool customDepth = w.acquisition.customWits && w.acquisition.customWits->tracksDepth;
    const bool udpDepth = w.gasSystem == kUdpGasInstrument && !w.acquisition.witsLink;
    return witsDepth || customDepth || udpDepth;
}

std::string DepthLine(const LogWindow& w, int32_t depth, float feedDepth)
{
    std::string line = FormatText("DEPTH: %5d ", depth);
    if (FeedDepthShown(w)) {
        // The UDP label gives way to WITS as soon as a WITS link supplies the depth, even with the
        // UDP instrument selected.
        const bool udpText = w.gasSystem == kUdpGasInstrument &&
                             !(w.acquisition.witsLink && w.acquisition.useWitsDepth);
        line += FormatText(udpText ? "  UDP: %5.2f " : "  WITS: %5.2f  ",
                           static_cast<double>(feedDepth));
    }
    return line;
}

} // namespace

// Measures the line with five-digit depths, so the edge stays put while the real figures grow. The
// 1.4 character widths must match the left edge that DrawDepthStatus uses, and dc must already
// hold the font of the line.
int32_t DepthLineRight(const LogWindow& w, const gfx::Canvas& dc)
{
    constexpr int32_t kWidestDepth = 88888;
    constexpr float kWidestFeedDepth = 88888.88f;
    return Trunc(1.4 * w.charWidth) + dc.TextExtent(DepthLine(w, kWidestDepth, kWidestFeedDepth)).cx;
}

void Driller::DrawDepthStatus()
{
    // A call that arrives while the line is already being drawn returns without drawing.
    if (!acq_ || statusLineGuard)
        return;
    const GuardScope guard(statusLineGuard);
    LogWindow& w = acq().Window();
    const int32_t cw = w.charWidth;
    const int32_t R = w.rowHeight;

    const bool customDepth = w.acquisition.customWits && w.acquisition.customWits->tracksDepth;
    DrawStatusText(w, Trunc(1.4 * cw), 3 * R, DepthLine(w, w.currentDepth, feedDepth_));
    DrawStatusText(w, Trunc(1.5 * R), Trunc(7.6 * R),
                   FormatText("FT / HR: %4d ", StoredWholeOr(rateFeetPerHour, 0)));

    // The UDP feed alone shows its depth but never gets past here: the correction call needs a
    // WITS link or a custom link that tracks depth.
    if (!w.acquisition.unmannedMode || !(w.acquisition.witsLink || customDepth))
        return;
    DrawStatusText(w, 21 * R, 5 * R, "Unmanned Mode");
    const float drift = std::fabs(static_cast<float>(w.currentDepth) - feedDepth_);
    const LogTime* clock = rigClock.get();
    // Written as a negated "greater than" so that a drift that is not a number also ends here. The
    // remainder test lets the call through at foot seconds 1, 31, 61 and so on, and only from the
    // 16th update on.
    if (!clock || !(drift > kDepthDriftAllowedFt) ||
        clock->updatesSinceStart <= kWarmUpBeforeCorrectionCall ||
        clock->footSeconds % kCorrectionCallSeconds != 1)
        return;
    // The drift carries no sign, so the words give the direction: log 5012 and feed 5000.5 differ
    // by 11.5 ft, "GREATER THAN".
    acq().notices.ShowMessage(
        FormatText(" A MANUAL DEPTH CORRECTION IS REQUIRED AS THE DREVANO  DEPTH IS  %d  FT %s "
                   "WITS DEPTH  ",
                   StoredWholeOr(drift, 0),
                   static_cast<float>(w.currentDepth) >= feedDepth_ ? "GREATER THAN"
                                                                     : "LESS THAN"));
}
