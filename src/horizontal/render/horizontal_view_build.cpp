// Building the horizontal view: the records loaded and padded, the draw-from depth chosen, the
// stations on the view counted and the view's geometry fixed before the render draws it.
#include <algorithm>
#include <memory>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/SurveyFields.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/WaitCursor.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// The view follows a growing well from this far above its deepest survey.
constexpr float kFollowAboveDeepest = 400;
// The automatic draw-from depth starts this far above the deepest survey.
constexpr float kAutoAboveDeepest = 500;
// A first build over more TVD than this starts again from the automatic draw-from depth.
constexpr int32_t kFirstBuildTvdSpan = 2000;
// Stations this close below the file start are not drawn.
constexpr float kStationsBelowStart = 50;
constexpr int32_t kMostPads = 25;
constexpr float kPadRate = 0.1f;
constexpr float kViewHorizontalInclination = 10;
constexpr float kViewSteepInclination = 85;
constexpr float kViewLateralInclination = 30;
constexpr int32_t kLeastLateralStations = 4;

} // namespace

int HorzDlg::PadRecords(std::span<RECORD> records, int32_t first, int32_t count)
{
    for (int32_t i = first; i < first + count && i < static_cast<int32_t>(records.size()); ++i) {
        const RECORD& before = records[static_cast<std::size_t>(i - 1)];
        RECORD& pad = records[static_cast<std::size_t>(i)];
        pad = RECORD{};
        pad.depth = before.depth + kRecordSpacing;
        pad.rateScaleCode = before.rateScaleCode;
        pad.gasScaleCode = before.gasScaleCode;
        pad.drillRateShallowFoot = kPadRate;
        pad.drillRateDeepFoot = kPadRate;
        pad.drillRateTwoFoot = kPadRate;
    }
    return 1;
}

int32_t HorzDlg::AutoDrawFromDepth(std::span<const RECORD> records, int32_t endDepth) const
{
    const float from = owner.surveys.deepestSurveyTvd - kAutoAboveDeepest;
    for (const RECORD& record : records) {
        if (record.depth <= 0 || record.depth >= endDepth)
            break;
        if (record.surveyTvd > from)
            return Whole(record.surveyTvd);
    }
    return 0;
}

namespace {

// What one scan of the rows found; the view takes it over once the scan is final.
struct StationScan {
    int32_t stations = 0;
    int32_t over10 = 0;
    int32_t over85 = 0;
    float greatestInclination = 0;
    bool missingVs = false;
    int32_t firstRow = -1;
    float tvdTop = 0;
    float tvdBottom = 0;
    int16_t rateScaleCode = 0;
};

StationScan ScanViewStations(std::span<const RECORD> records, int32_t from, int32_t endDepth,
                             float lowestTvd)
{
    StationScan scan;
    for (int32_t i = from; i < static_cast<int32_t>(records.size()); ++i) {
        const RECORD& r = records[static_cast<std::size_t>(i)];
        if (r.depth > endDepth)
            break;
        if (!(r.surveyTvd > 0 && r.surveyTvd > lowestTvd))
            continue;
        ++scan.stations;
        if (r.surveyInclination > kViewHorizontalInclination)
            ++scan.over10;
        if (r.surveyInclination > kViewSteepInclination)
            ++scan.over85;
        scan.greatestInclination = std::max(scan.greatestInclination, r.surveyInclination);
        if (LacksVerticalSection(r))
            scan.missingVs = true;
        if (scan.firstRow < 0) {
            scan.firstRow = i;
            scan.tvdTop = r.surveyTvd;
            scan.tvdBottom = r.surveyTvd;
        }
        scan.tvdTop = std::min(scan.tvdTop, r.surveyTvd);
        scan.tvdBottom = std::max(scan.tvdBottom, r.surveyTvd);
        scan.rateScaleCode = std::max(scan.rateScaleCode, static_cast<int16_t>(r.rateScaleSelector));
    }
    return scan;
}

// The leading rows a draw-from depth leaves off: those whose key lies above it.
template <typename Key>
int32_t LeadingRowsAbove(std::span<const RECORD> records, int32_t drawFrom, Key key)
{
    int32_t skipped = 0;
    while (skipped < static_cast<int32_t>(records.size()) &&
           key(records[static_cast<std::size_t>(skipped)]) < static_cast<float>(drawFrom))
        ++skipped;
    return skipped;
}

} // namespace

// The draw-from depth the build chose itself goes into the state file where the Ctrl-click puts
// it: "Draw From (depth)" and the first section's Start TVD.
static void StoreChosenDrawFrom(HorzDlg& view, int32_t drawFrom)
{
    view.settings.drawFrom = drawFrom;
    auto record = std::make_unique<HORZSTATE>();
    if (!view.ReadState(*record))
        return;
    record->drawFrom = drawFrom;
    record->sections[0].startTvd = static_cast<float>(drawFrom);
    (void)view.WriteState(*record);
}

int HorzDlg::Recompute(bool firstBuild)
{
    SettleMemoEditor();
    const ui::WaitCursor wait;
    LogWindow& w = owner;
    ClearDipAccumulators();

    const int32_t d = w.currentDepth;
    int32_t endDepth = d + 100 - (d % 2) - (d % 100);
    endDepth -= endDepth % 2;
    const int32_t pads = std::max((100 - (d % 100)) / 2, kMostPads);
    const int32_t wanted = std::max((endDepth - w.startDepth) / 2 + pads + 10, 1);
    depthRecords.assign(static_cast<std::size_t>(wanted) + 100, RECORD{});
    // The curves still to be built read the records they started on: a build that stops short of
    // a render starts them again from these.
    FreeCurveArrays();
    const int32_t loaded = std::max(
        w.ReadDepthRecords(depthRecords, w.dvwPath, 0, wanted), 0);
    if (loaded == 0)
        return 0;
    (void)PadRecords(depthRecords, loaded, pads);
    loadedRows = loaded + pads;
    lastMd = depthRecords[static_cast<std::size_t>(loadedRows - 1)].depth;
    const std::span<const RECORD> rows(depthRecords.data(), static_cast<std::size_t>(loadedRows));

    auto state = std::make_unique<HORZSTATE>();
    (void)ReadState(*state);
    int32_t drawFrom = state->drawFrom;
    const float followed = w.surveys.deepestSurveyTvd - kFollowAboveDeepest;
    if (state->drawFromFixed == 0 && followed > static_cast<float>(drawFrom))
        drawFrom = Whole(followed);
    if (drawFrom <= 0) {
        drawFrom = AutoDrawFromDepth(rows, endDepth);
        if (drawFrom > 0)
            StoreChosenDrawFrom(*this, drawFrom);
    }

    const float lowestTvd = static_cast<float>(w.startDepth) + kStationsBelowStart;
    int32_t skipped =
        LeadingRowsAbove(rows, drawFrom, [](const RECORD& r) { return r.surveyTvd; });
    StationScan scan = ScanViewStations(rows, skipped, endDepth, lowestTvd);
    // A stored depth past every station (as an older zoom could leave) would keep the view from
    // opening at all: the opening starts from the automatic depth instead.
    if (firstBuild && scan.firstRow < 0 && drawFrom > 0) {
        drawFrom = AutoDrawFromDepth(rows, endDepth);
        if (drawFrom > 0)
            StoreChosenDrawFrom(*this, drawFrom);
        skipped = LeadingRowsAbove(rows, drawFrom, [](const RECORD& r) { return r.surveyTvd; });
        scan = ScanViewStations(rows, skipped, endDepth, lowestTvd);
    }
    if (firstBuild && scan.stations > 0 &&
        scan.tvdBottom - scan.tvdTop > static_cast<float>(kFirstBuildTvdSpan)) {
        drawFrom = AutoDrawFromDepth(rows, endDepth);
        if (drawFrom > 0)
            StoreChosenDrawFrom(*this, drawFrom);
        skipped = LeadingRowsAbove(rows, drawFrom,
                                   [](const RECORD& r) { return static_cast<float>(r.depth); });
        scan = ScanViewStations(rows, skipped, endDepth, lowestTvd);
    }
    drawFromDepth = drawFrom;

    stationCount = scan.stations;
    stationsOver10 = scan.over10;
    steepStations = scan.over85;
    greatestInclination = scan.greatestInclination;
    missingVerticalSection = scan.missingVs;
    rateScaleCode = scan.rateScaleCode;
    if (scan.firstRow < 0 ||
        (stationsOver10 < kLeastLateralStations && greatestInclination < kViewLateralInclination))
        return 0;
    firstRow = scan.firstRow;
    rowCount = loadedRows - firstRow;
    firstMd = rows[static_cast<std::size_t>(firstRow)].depth;
    tvdTop = Whole(scan.tvdTop);
    tvdBottom = Whole(scan.tvdBottom);
    HORZSECTION& firstSection = viewSections[0];
    firstSection.startTvd = static_cast<float>(tvdTop);
    firstSection.endTvd = static_cast<float>(tvdBottom);
    firstSection.startMd = static_cast<float>(firstMd);
    firstSection.endMd = static_cast<float>(lastMd);

    tvdTop -= tvdTop % 10;
    ForgetOverlayData();
    const std::string anchor = anchorGammaPath.empty() ? targetGammaPath : anchorGammaPath;
    if (!anchor.empty() && sys::Exists(anchor))
        (void)LoadCurveFile(anchor, tvdTop - 1000, false);
    if (!targetGammaPath.empty() && sys::Exists(targetGammaPath))
        (void)LoadCurveFile(targetGammaPath, tvdTop - 1000, true);
    int32_t targetCount = 0;
    if (!targetFilePath.empty() && sys::Exists(targetFilePath))
        (void)ReadTargets(targetFilePath, targetCount);

    (void)Render(firstRow, rowCount, stationCount);
    return 1;
}
