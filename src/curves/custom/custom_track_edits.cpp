// The mouse's changes to the custom tracks: a track moved one place sideways from its heading,
// and the setup dialog opened on the track under a right click. Each writes the layout file
// first and lays the tracks out again from it.
#include <algorithm>
#include <iterator>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/setup/CustCfgDlg.h"
#include "platform/ui/StandardIds.h"

void CUSTOMDATA::MoveTrack(int32_t track, int direction)
{
    if (track < 0 || track >= CUSTCHARTCFGEX::kTracks)
        return;
    LogWindow& w = owner_;
    const int32_t n = DrawnTrackCount();
    CUSTCHARTCFGEX block;
    (void)ReadLayout(block);
    CUSTOMTRACKENTRY* entries = std::begin(block.track);
    // The first track moved left becomes the last drawn one and the last moved right the first.
    if (direction == 1) {
        if (track > 0)
            std::swap(entries[track - 1], entries[track]);
        else
            std::rotate(entries, entries + 1, entries + n);
    } else if (direction == 2) {
        if (track < n - 1)
            std::swap(entries[track], entries[track + 1]);
        else if (track == n - 1)
            std::rotate(entries, entries + n - 1, entries + n);
    }
    (void)WriteLayout(block);
    Refresh();
    LayOutTracks();
    w.InvalidateWindow(true);
}

void CUSTOMDATA::EditTrackAtPoint(const gfx::Point& point)
{
    LogWindow& w = owner_;
    const int32_t x = point.x + w.horizontalOffset;
    const auto under = std::find_if(screenTrack.begin(), screenTrack.end(), [x](const auto& entry) {
        return entry.xLeft < x && x < entry.xRight;
    });
    const auto track =
        static_cast<int32_t>(under == screenTrack.end() ? 0 : under - screenTrack.begin());

    // A missing file gives the dialog an empty layout to start from.
    CUSTCHARTCFGEX block;
    (void)ReadLayout(block);
    layoutBeingEdited = true;
    CustCfgDlg dialog(w, block, track);
    const int result = dialog.Execute();
    layoutBeingEdited = false;
    if (result != ui::IDOK)
        return;

    drawTrack = TrackArray{};
    std::copy(std::begin(block.track), std::end(block.track), screenTrack.begin());
    drawTrack = screenTrack;
    (void)WriteLayout(block);
    (void)w.LoadCustomTrackLayout(0);
    w.ApplyLogLayout(w.siteProfile, 0);
    w.BuildGridBitmaps();
    LayOutTracks();
    w.InvalidateWindow(true);
}
