// The TVD of the top being saved, from the survey stations around its depth.
#include <algorithm>
#include <vector>

#include "app/LogWindow.h"
#include "entry/tops/TopsDlg.h"
#include "entry/tops/TopsList.h"
#include "wellfile/records/FormatText.h"

namespace {

// 1000 records from the station reach above the top.
constexpr int32_t kTvdRecordsRead = 1000;
constexpr int32_t kFirstRecordRead = 25;

} // namespace

void TopsDlg::ComputeTvd(int32_t depth)
{
    LogWindow& w = owner_;
    // A derived TVD well's depths are TVDs already.
    if (w.derivedWell)
        return;
    const bool onHorizontal = IsChecked(kOnHorizontal);
    if (!onHorizontal) {
        Enable(kTvd, false);
        Show(kTargetZone, false);
        Show(kTargetZoneLabel, false);
    }
    const int32_t step = std::max(w.depthStep, 1);
    // The window opens 500 ft above the top but never before record 25. With start depth 0 and
    // step 1, a top at 5000 reads from record 4500, while one at 300 gives -200 and reads from 25.
    const int32_t first = std::max(kFirstRecordRead, (depth - kStationReach - w.startDepth) / step);
    // One element more than is read, so a full read still leaves room after it for the depth 0
    // record that ends the window.
    std::vector<RECORD> records(kTvdRecordsRead + 1);
    // A failed or empty read becomes an empty window, in which no station is found.
    if (w.ReadDepthRecords(records, w.dvwPath, first, kTvdRecordsRead) < 1)
        records.front().depth = 0;

    const auto showTvd = [this](float tvd) {
        SetText(kTvd, FormatText("%.2f", static_cast<double>(tvd)));
    };
    if (depth > w.depthFacts.maxSurveyDepth) {
        showTvd(0);
        return;
    }
    const int32_t topDepth = tops_[static_cast<std::size_t>(current_)].depth;
    const TopTvd found = InterpolateTopTvd(records, depth, topDepth, w.startDepth, w.currentDepth);
    showTvd(found.tvd);
    // SaveClicked has switched Save off. A station at the depth, or none above it, switches it on
    // again; the other answers leave it off until an edit or paging.
    switch (found.found) {
    case TopTvd::Found::Station:
        Enable(kTargetZone, true);
        Enable(kSave, true);
        return;
    case TopTvd::Found::NoUpperStation:
        Enable(kSave, true);
        return;
    case TopTvd::Found::NoLowerStation:
        return;
    case TopTvd::Found::Interpolated:
        if (found.tvd > 0)
            Show(kVerbose, true);
        if (onHorizontal) {
            Show(kTargetZone, true);
            Show(kTargetZoneLabel, true);
        }
        return;
    }
}
