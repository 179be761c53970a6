// The bands of the horizontal view, top to bottom: the custom tracks and the gas track, the
// section plot, the text, shows and picture bands, the lithology strip, the rate and gamma track.
#include <algorithm>
#include <array>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "horizontal/HorzDlg.h"

namespace {

constexpr float kCustomTracksUnitFactor = 0.75f;
constexpr int32_t kTrackBlocks = 20;
constexpr int32_t kLithologyRows = 10;
constexpr int32_t kShowsHeadingBlocks = 4;
constexpr int32_t kShowsBodyBlocks = 10;
constexpr int32_t kTextBlockPixels = 10;
constexpr int32_t kLayoutTextBlocks = 10;
// Custom tracks give the lithology strip this much more room below the section plot.
constexpr int32_t kLithologyLiftUnderCustomTracks = 20;

// The custom tracks the view draws: kinds "F" and "G" never, "H" only at the 5-inch scale.
constexpr int16_t kKindText = 69;         // "E"
constexpr int16_t kKindF = 70;
constexpr int16_t kKindG = 71;
constexpr int16_t kKindH = 72;
constexpr int16_t kKindNotes = 78;        // "N"
constexpr int kVisitedCustomTracks = 10;
constexpr int kMostViewCustomTracks = 6;
constexpr int32_t kCustomTracksWidthLimit = 300;
constexpr int kScaledCurves = 8;
constexpr int32_t kUnscaledTrackType = 3;

} // namespace

// Chooses the custom tracks the view draws and scales their curves to the view's blocks; the
// main window's layout takes the choice in its first six entries. The height of the band.
static int32_t ChooseViewCustomTracks(CUSTOMDATA& custom, int32_t scale, int32_t textBlocks)
{
    using Entry = CUSTOMTRACKENTRY;
    std::array<Entry, CUSTCHARTCFGEX::kTracks> chosen{};
    int32_t count = 0;
    int32_t widthSum = 0;
    int32_t height = 0;
    for (int i = 0; i < kVisitedCustomTracks && count < kMostViewCustomTracks; ++i) {
        Entry& entry = custom.screenTrack[static_cast<std::size_t>(i)];
        const int16_t kind = static_cast<int16_t>(entry.Id[0]);
        if (kind == kKindF || kind == kKindG || (kind == kKindH && scale != 5))
            entry.onHorz = 0;
        if (entry.onHorz == 0)
            continue;
        Entry& slot = chosen[static_cast<std::size_t>(count++)];
        slot = entry;
        slot.xRight = slot.blks * slot.wd + slot.xLeft;
        widthSum += entry.blks * entry.wd;
        if (slot.trackType != kUnscaledTrackType) {
            for (int c = 0; c < kScaledCurves; ++c) {
                const float range = slot.Max[c] - slot.Min[c];
                if (range == 0 || slot.xRight < 1)
                    break;
                slot.sf[c] = static_cast<float>(slot.xRight - slot.xLeft) / range;
            }
        }
        if (kind == kKindText || kind == kKindNotes)
            slot.blks = textBlocks;
        height += slot.blks * slot.wd;
        if (widthSum >= kCustomTracksWidthLimit || entry.blks == 0 || entry.wd == 0)
            break;
    }
    std::copy_n(chosen.begin(), kMostViewCustomTracks, custom.screenTrack.begin());
    return height;
}

void HorzDlg::LayoutTracks()
{
    LogWindow& w = owner;
    HorizontalTrackLayout& l = layout;
    l = {};
    if (!(w.picturesListed && !w.wellPictures.empty()))
        settings.drawLithPics = 0;
    if (settings.numberOfTextBlocks == 0)
        settings.numberOfTextBlocks = kLayoutTextBlocks;
    if (!(w.screenCustomData && w.Options().customTracksOn))
        settings.drawCustomTracks = 0;
    const bool customTracks = settings.drawCustomTracks != 0;
    if (customTracks) {
        l.unitFactor = kCustomTracksUnitFactor;
        l.customTracksHeight =
            ChooseViewCustomTracks(*w.screenCustomData, scale, settings.numberOfTextBlocks);
    }

    l.blockHeight = static_cast<int32_t>(static_cast<float>(kTextUnit - 2) * l.unitFactor);
    l.lithologyRowHeight = static_cast<int32_t>(6 * l.unitFactor);
    l.showsBlockHeight = static_cast<int32_t>(5 * l.unitFactor);
    l.gasBlocks = customTracks && settings.drawGas == 0 ? 0 : kTrackBlocks;
    l.rateBlocks = customTracks && settings.drawRates == 0 ? 0 : kTrackBlocks;
    l.textBlockHeight = settings.drawTextInOwnTrack != 0 ? kTextBlockPixels : 0;
    l.pictureSize = settings.drawLithPics != 0 ? (kTextUnit - 2) * 9 : 0;
    leftMargin = headerShown ? headerWidth : kNarrowMargin;

    l.gasBottom = l.gasTrackHeight() + l.customTracksHeight;
    l.sectionPlotTop = l.gasBottom;
    l.bottomLine = imageHeight - 2;
    l.rateTop = l.bottomLine - l.rateTrackHeight();
    l.lithologyStripTop = l.rateTop + 8 - kLithologyRows * l.lithologyRowHeight;
    if (customTracks && settings.drawLithologyOnWellTrack == 0)
        l.lithologyStripTop -= kLithologyLiftUnderCustomTracks;

    const bool textTrack = settings.drawTextInOwnTrack != 0;
    const int32_t textHeight = settings.numberOfTextBlocks * l.textBlockHeight;
    l.sectionPlotBottom = l.lithologyStripTop;
    l.pictureBandBottom = l.lithologyStripTop - l.lithologyRowHeight + 8;
    l.pictureBandTop = l.pictureBandBottom - l.pictureSize;
    if (textTrack) {
        l.textTrackBottom = l.lithologyStripTop;
        l.textTrackTop = l.textTrackBottom - textHeight;
        l.sectionPlotBottom = l.textTrackTop;
    }
    if (settings.drawLithPics != 0) {
        l.textTrackBottom = l.pictureBandTop;
        l.textTrackTop = l.textTrackBottom - textHeight;
        l.sectionPlotBottom = textHeight == 0 ? l.pictureBandTop : l.textTrackTop;
    }
    if (settings.drawShows != 0) {
        l.showsTop = l.lithologyStripTop - l.pictureSize;
        if (geometry.SwitchOn(LogPainter::kSwitchCalcimeterHardness))
            l.showsTop -= kShowsHeadingBlocks * l.showsBlockHeight;
        const int32_t showsBottom = l.showsTop - kShowsBodyBlocks * l.showsBlockHeight;
        l.sectionPlotBottom = showsBottom;
        if (textTrack) {
            l.textTrackBottom = showsBottom;
            l.textTrackTop = l.textTrackBottom - textHeight + 10;
            l.sectionPlotBottom = l.textTrackTop;
        }
    }
    if (settings.drawLithologyOnWellTrack != 0) {
        // The lithology is drawn along the path: the strip's room goes to the bands above it.
        const int32_t strip = kLithologyRows * l.lithologyRowHeight - 8;
        l.pictureBandTop += strip;
        l.pictureBandBottom += strip;
        l.showsTop += strip;
        l.textTrackBottom += strip;
        if (textTrack)
            l.textTrackTop = l.textTrackBottom - textHeight + 10;
        l.sectionPlotBottom += strip;
    }
    l.rightEnd = leftMargin + (lastMd - firstMd) * scale - 10;
}
