// The window's in-memory copy of the mass-spectrometer file, which the painters, the custom WITS
// link and drilling mode read and fill.
#include "app/LogWindow.h"
#include "curves/perfoot/PerFootFiles.h"

namespace {

constexpr int32_t kRecordsBeyondCurrentDepth = 100;
// While drilling the copy takes the feet still to come without growing.
constexpr int32_t kDrillingRoomFeet = 10000;
constexpr int32_t kFewestRecords = 150;

} // namespace

bool CurveHost::LoadFitBuffer()
{
    LogWindow& w = win();
    if (!w.FileExists(w.fitPath)) {
        if (!w.drillingMode) {
            w.JournalCommand("Load FIT Buffer Failed at  %d  %s  ");
            return false;
        }
        if (!CreateFitFile(w.startDepth, w.currentDepth))
            return false;
    }
    int64_t count = int64_t{w.currentDepth} - w.startDepth + kRecordsBeyondCurrentDepth;
    if (w.drillingMode)
        count += kDrillingRoomFeet;
    if (w.fitEndDepth == 0)
        w.fitEndDepth = w.currentDepth;
    if (count < kFewestRecords) {
        fitBuffer = std::vector<uint8_t>();
        ui::MessageBox("fit load failed", "");
        return false;
    }
    try {
        fitBuffer.assign(static_cast<std::size_t>(count) * sizeof(FITRECORD), 0);
    } catch (const std::bad_alloc&) {
        fitBuffer = std::vector<uint8_t>();
        ui::MessageBox("fit load failed", "");
        return false;
    }
    (void)ReadFitRecords(FitBufferRecords(fitBuffer), w.fitPath, 0, static_cast<int32_t>(count));
    return true;
}
