// The main window's custom tracks drawn in the band above the horizontal view's gas track.
#include <algorithm>
#include <vector>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "horizontal/HorzDlg.h"

void HorzDlg::DrawCustomTracks()
{
    LogWindow& w = owner;
    if (!w.screenCustomData || firstRow >= loadedRows)
        return;
    const std::span<const RECORD> records(depthRecords.data() + firstRow,
                                          static_cast<std::size_t>(loadedRows - firstRow));
    const int32_t feet = std::max(lastMd - firstMd, 0);
    // The extended records start at the first station's own foot, as its record does.
    std::vector<extRecord> extended(static_cast<std::size_t>(feet) + 2);
    const int32_t read = w.ReadExtRecords(extended, w.dvxPath,
                                          records.front().depth - w.startDepth, feet + 2);
    extended.resize(static_cast<std::size_t>(std::max(read, 0)));
    (void)w.screenCustomData->DrawHorizontal(ImageDc(), records, extended, feet, scale,
                                             leftMargin, layout.customTracksHeight, imageWidth);
}
