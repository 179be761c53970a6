// The double click on the log: the refusals, the gamma scale strip below the rate track, the
// description editor and, in drilling mode, the entry of the track under the pointer.
#include "app/clicks/LogClicks.h"

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "curves/elog/Curves.h"

namespace log_clicks {
namespace {

// The enlarged description view's rows; the plate-font descriptions keep smaller ones.
constexpr int32_t kEnlargedRowHeight = 12;
constexpr int32_t kEnlargedPlateRowHeight = 10;
// How far above the description editor's start a click may move it.
constexpr int32_t kDescriptionReachFt = 2000;
constexpr int32_t kDrillingDescriptionReachFt = 200;
constexpr uint16_t kProfileFarDescriptionReach = 12;
// A gas or rate entry starts at the clicked depth only below the well's first feet.
constexpr int32_t kShallowestEntryBelowStart = 50;
// The lithology entry's preset stays this far inside the well.
constexpr int32_t kLithologyPresetMargin = 10;
constexpr int32_t kGammaScaleCodes = 9;

void StoreGammaScaleIndex(LogWindow& w, int32_t index)
{
    WELLSETTINGS settings;
    if (!w.LoadWellSettings(settings))
        return;
    settings.gammaScaleIndex = index;
    (void)w.SaveWellSettings(settings);
}

// The description editor at the preset start depth; with Ctrl on the five-inch log the start
// first moves up to the clicked depth when that lies less than reachFt above it, and the log is
// laid out again with the taller rows of the enlarged description view.
void OpenDescriptionEditor(LogWindow& w, const Click& click, int32_t reachFt)
{
    if (click.control && FiveInchScale(w)) {
        int32_t& start = w.depthFacts.lastDescribedDepth;
        if (click.depth < start && start - click.depth < reachFt)
            start = click.depth;
        w.largeDescriptionBox = true;
        w.ApplyLogLayout(w.siteProfile,
                         w.plateFontDescriptions ? kEnlargedPlateRowHeight : kEnlargedRowHeight);
        w.BuildGridBitmaps();
    }
    w.presetStartDepth = true;
    w.CmEditDescriptions();
}

// An editor over a column that draws no descriptions would stay unseen and hold the menus.
bool DescriptionsClicked(const LogWindow& w, const Click& click)
{
    return InDescriptionColumn(w, click.point.x) &&
           !w.SwitchOn(LogPainter::kSwitchMemoDescriptions) && w.DescriptionTextDrawn();
}

// The lithology entry starts at the clicked depth above the last lithology logged, at that
// depth when the click lies at or below it, and asks when the click is near the well's ends.
int32_t LithologyPreset(const LogWindow& w, int32_t depth)
{
    const int32_t logged = w.lithologyLoggedDepth;
    const bool belowFirstFeet = w.startDepth + kLithologyPresetMargin < depth;
    if (belowFirstFeet && depth < logged)
        return depth;
    if (depth >= logged && belowFirstFeet && depth < w.currentDepth - kLithologyPresetMargin)
        return logged;
    return 0;
}

// The clicked depth as a gas or rate entry's start, or 0 and no preset near the well's ends.
int32_t EntryPreset(LogWindow& w, int32_t depth)
{
    const bool inside =
        depth < w.currentDepth && depth >= w.startDepth + kShallowestEntryBelowStart;
    w.presetStartDepth = inside;
    return inside ? depth : 0;
}

bool ShowColumnsClicked(const LogWindow& w, int32_t x)
{
    if (x <= w.rateTrackX && FiveInchScale(w))
        return false;
    const int32_t fluRight = w.fluTrackX + w.fluColumnCount * w.showCellWidth;
    const int32_t cutRight = w.cutTrackX + w.cutColumnCount * w.showCellWidth;
    return (w.depthTrackX < x && x < w.lithologyTrackX) || (w.fluTrackX <= x && x <= fluRight) ||
           (w.fluTrackX < x && x < cutRight);
}

} // namespace

bool DoubleClickRefused(const LogWindow& w)
{
    return w.horizontalView || w.rightMemoEditOpen || w.memoEditBoxOpen || w.entryDialogOpen ||
           NoteOrMemoEditorOpen(w) || w.rubberBandActive || w.noteDragActive ||
           w.reportDragActive || w.memoBoxDragActive || w.memoDragActive;
}

void StepGammaScale(LogWindow& w, const Click& click)
{
    const bool elogGamma = w.curves && w.SwitchOn(LogPainter::kSwitchGammaRay);
    if (!elogGamma && !w.SwitchOn(LogPainter::kSwitchRealTimeGamma))
        return;
    const gfx::Point& p = click.point;
    const int32_t bottom = w.logRect.bottom;
    if (!(w.rateTrackX < p.x && p.x < w.depthTrackX) ||
        !(bottom + 2 < p.y && p.y < bottom + 2 * w.rowHeight + 2))
        return;
    const double middle = w.rateTrackX + w.rateColumnCount * w.rateUnitWidth * 0.5;
    int32_t index = w.openedSettings.gammaScaleIndex;
    if (p.x > middle)
        index = index + 1 > kGammaScaleCodes ? 1 : index + 1;
    else
        index = index - 1 < 1 ? kGammaScaleCodes : index - 1;
    w.openedSettings.gammaScaleIndex = index;
    w.rtGammaScaleCode = index;
    if (elogGamma) {
        w.curves->gammaScaleIndex = index;
        w.curves->SetupTrackScale(1, w.rowHeight, 0);
        w.renderPending = true;
    }
    w.InvalidateWindow(true);
    StoreGammaScaleIndex(w, index);
}

void OpenDescriptionsAtClick(LogWindow& w, const Click& click)
{
    if (DescriptionsClicked(w, click))
        OpenDescriptionEditor(w, click, kDescriptionReachFt);
}

void OpenEntryAtClick(LogWindow& w, const Click& click)
{
    const LogBands& b = click.bands;
    const int32_t x = click.point.x;
    if (!b.InsideRows(click.point.y))
        return;
    if (b.lithLeft <= x && x <= b.lithRight) {
        w.lithologyPresetDepth = LithologyPreset(w, click.depth);
        w.presetStartDepth = true;
        w.CmEnterLithology();
        return;
    }
    if (b.gasLeft <= x && x <= b.gasRight) {
        w.gasStartDepth = EntryPreset(w, click.depth);
        w.CmEnterGas();
        return;
    }
    if (DescriptionsClicked(w, click)) {
        const bool farReach = w.siteProfile == kProfileFarDescriptionReach || w.developerSwitch;
        OpenDescriptionEditor(w, click, farReach ? kDescriptionReachFt : kDrillingDescriptionReachFt);
        return;
    }
    if (b.rateLeft < x && x <= b.rateRight) {
        w.rateClickDepth = EntryPreset(w, click.depth);
        w.CmEnterRates();
        return;
    }
    if (ShowColumnsClicked(w, x)) {
        if (!OneOf(w.siteProfile, {4, 64, 11}))
            w.CmEnterShows();
        return;
    }
    if (x <= b.rateLeft && FiveInchScale(w)) {
        w.noteClickDepth = click.depth;
        w.OpenMultiLineNote();
    }
}

} // namespace log_clicks
