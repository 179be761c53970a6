// The pattern stamps: lithology patterns the user places on the view, drawn as shrunken copies
// of the legend's pattern bitmaps.
#include <algorithm>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "horizontal/HorzDlg.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr int32_t kStampBitmapWidth = 40;
constexpr int32_t kStampBitmapHeight = 11;
constexpr int32_t kNarrowStampScreen = 1280;
// An offset this large was stored by a stamp placed far off the strip: it comes back near it.
constexpr int32_t kLargestStampOffset = 2000;
constexpr int32_t kResetStampOffset = 10;

// How much of its bitmap a stamp keeps: less on narrow screens and the compressed scales. The
// sizes are worked out from the single-precision factor in double precision, as the stored views
// were drawn: 40 x 0.65f stays just under 26.
float StampSizeFactor(int32_t scale, int32_t screenWidth)
{
    if (scale == 2)
        return 0.5f;
    if (scale == 1)
        return 0.4f;
    return screenWidth < kNarrowStampScreen ? 0.65f : 0.75f;
}

} // namespace

void HorzDlg::DrawPatternStamps()
{
    DrawPatternStamps(false);
}

void HorzDlg::DrawPatternStamps(bool blitAfter)
{
    if (patternBitmapsOwed_)
        MakePatternBitmaps();
    const double factor = StampSizeFactor(scale, owner.screenWidth);
    const int32_t width = Trunc(kStampBitmapWidth * factor);
    const int32_t height = Trunc(kStampBitmapHeight * factor);
    gfx::Canvas& dc = ImageDc();
    const int32_t count = std::min<int32_t>(settings.stampCount, HORZSTATE::kStamps);
    for (int32_t i = 0; i < count; ++i) {
        HORZSTAMP& stamp = settings.stamps[i];
        const int32_t x = leftMargin + (stamp.md - firstMd) * scale;
        // A stamp above the view's first MD would stand in the margin strip, over the header.
        if (x < leftMargin)
            continue;
        // A stamp beyond every section has no depth scale to be drawn with.
        const int32_t sectionIndex = SectionOfImageX(x);
        if (sectionIndex < 0)
            continue;
        const HORZSECTION& section = viewSections[static_cast<std::size_t>(sectionIndex)];
        const uint16_t pattern = stamp.pattern;
        if (pattern == 0 || pattern >= patternBitmaps.size())
            continue;
        int32_t offset = stamp.verticalOffset;
        if (offset > kLargestStampOffset) {
            offset = kResetStampOffset;
            stamp.verticalOffset = offset;
        }
        int32_t y = 0;
        if (settings.drawLithologyOnWellTrack != 0) {
            y = Whole(layout.sectionPlotTop +
                      (stamp.tvd - section.startTvd) * section.verticalScale);
            if (y > layout.lithologyStripTop)
                continue;
        } else {
            // A damaged file's offset may reach past any image: it comes to the plot's top.
            y = Whole(layout.lithologyStripTop + 15 + offset * section.verticalScale);
        }
        y = std::max(y, layout.sectionPlotTop + 10);
        (void)dc.StretchBlt({x, y, x + width, y + height}, patternBitmaps[pattern],
                            {0, 0, kStampBitmapWidth, kStampBitmapHeight}, gfx::BlitOp::SrcCopy);
    }
    if (blitAfter) {
        CloseImageDc();
        // The stamps stand over the memos now, where the clean copy the scrolls move lacks them.
        ForgetWindowColumns();
        (void)BlitView(leftMargin);
    }
}
