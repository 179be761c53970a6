// Filling short gaps of the mass-spectrometer data over an interval the user gives.
#include <QWidget>

#include "app/LogWindow.h"
#include "common/DialogParent.h"
#include "dialogs/RangeDlg.h"
#include "common/TypedNumbers.h"
#include "common/WindowSurface.h"
#include "curves/perfoot/PerFootFiles.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// Mass-spectrometer data starts this far below the top of the well file.
constexpr int32_t kFirstSmoothedFeet = 50;
// A gap is bridged with the foot above it for this many feet; the rest of it stays empty.
constexpr int kLongestFill = 10;

struct Interval {
    int32_t from = 0;
    int32_t to = 0;
};

std::optional<Interval> AskInterval(LogWindow& w)
{
    const int32_t lowest = w.startDepth + kFirstSmoothedFeet;
    std::string fromText = FormatText("%d", lowest);
    std::string toText = FormatText("%d", w.currentDepth);
    int32_t noLas3 = -1;
    int32_t noTab = 0;
    int32_t noPpm = -1;
    RangeDlg interval(DialogParent(w.surface), w, w.gasSystem, fromText, toText, "From", "", "To",
                      "Enter Interval To Smooth MAS SPEC Data", lowest, w.currentDepth, &noLas3,
                      &noTab, &noPpm);
    if (interval.Execute() != ui::IDOK) {
        if (w.surface && w.surface->Widget().isVisible())
            w.surface->Widget().setFocus();
        return std::nullopt;
    }
    return Interval{TypedInteger(fromText), TypedInteger(toText)};
}

// Copies the foot above over each empty foot (C1 at 0 or less) of the walk for up to ten feet
// of a gap, the depths counting on; a foot with C1 ends the gap. The walk (first is past the
// top record) ends at a record of no depth, or deeper than the file's last depth or the
// interval.
void FillGaps(std::span<FITRECORD> records, std::size_t first, std::size_t count,
              const Interval& interval, int32_t fitEndDepth)
{
    int filled = 0;
    const std::size_t end = std::min(records.size(), first + count);
    for (std::size_t i = first; i < end; ++i) {
        FITRECORD& record = records[i];
        const int32_t depth = StoredWholeOr(record.depth, 0);
        if (depth <= 0 || depth > fitEndDepth || depth > interval.to)
            break;
        if (depth <= interval.from)
            continue;
        const FITRECORD& above = records[i - 1];
        if (record.c1 > 0) {
            filled = 0;
        } else if (above.c1 > 0 && filled < kLongestFill) {
            const float aboveDepth = above.depth;
            record = above;
            record.depth = aboveDepth + 1;
            ++filled;
        }
    }
}

} // namespace

void CurveHost::SmoothMassSpecData(const std::string& path)
{
    LogWindow& w = win();
    if (!w.FileExists(path)) {
        ui::MessageBox("SMOOTHING FAILED, FILE NOT FOUND", "");
        return;
    }
    (void)w.transfer.AutoBackupWellFiles("SMOOTH MAS SPEC", false);
    const std::optional<Interval> interval = AskInterval(w);
    if (!interval)
        return;
    if (fitBuffer.empty() && !LoadFitBuffer())
        return;
    const std::span<FITRECORD> records = FitBufferRecords(fitBuffer);
    const auto first = static_cast<std::size_t>(
        std::max(int64_t{interval->from} - w.startDepth, int64_t{kFirstSmoothedFeet}));
    const auto count = static_cast<std::size_t>(
        std::max<int64_t>(int64_t{interval->to} - interval->from, 0));
    FillGaps(records, first, count, *interval, w.fitEndDepth);

    const auto written = static_cast<int32_t>(std::min(first + count, records.size()));
    if (WriteFitRecords(records, path, 0, written) <= 0)
        return;
    (void)LoadFitBuffer();
    w.InvalidateWindow(true);
    ui::MessageBox("SMOOTHING SUCCESSFUL", "");
}
