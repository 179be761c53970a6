// Adjust File Depth: the whole log moves by a number of feet, every record keeping its data, and
// every companion that stores depths moves with it.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <optional>
#include <vector>

#include "app/LogWindow.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr int32_t kShallowestAdjustedStart = 50;
constexpr int kCorrectionCharacters = 6; // as many as the prompt ever took

// A factor below 1.0 would blow up every gas value it divides; the adjustment clears such damage.
void RaiseTestFactors(RECORD& record)
{
    record.totalGasTestFactor = std::max(record.totalGasTestFactor, 1.0f);
    for (float& factor : record.gasTestFactors)
        factor = std::max(factor, 1.0f);
    record.nc5TestFactor = std::max(record.nc5TestFactor, 1.0f);
}

bool HasDescription(const RECORD& record)
{
    return !FixedText(record.description2).empty();
}

} // namespace

void LogWindow::ShiftDescriptions(std::span<RECORD> records, int32_t correction)
{
    const auto n = static_cast<int32_t>(records.size());
    const auto has = [&](int32_t i) { return HasDescription(records[static_cast<std::size_t>(i)]); };
    const auto depthOf = [&](int32_t i) { return records[static_cast<std::size_t>(i)].depth; };
    bool anyDescribed = false;
    for (int32_t i = 10; i < n && !anyDescribed; ++i)
        anyDescribed = has(i);
    if (!anyDescribed)
        return;
    const int32_t current = records.back().depth;
    int32_t i = 0;
    while (i < n && depthOf(i) % 10 != 0)
        ++i;
    i = std::max(i, std::abs(correction));
    while (i < n && !has(i) && depthOf(i) < current)
        ++i;
    if (i >= n - 1 || depthOf(i) > current - 10)
        return;
    // The records' depths moved by the correction; their descriptions go back to the 10-ft
    // depths they were written at. A negative correction gives a negative step: toward deeper.
    const int32_t step = (correction % 10) / 2;
    if (step == 0)
        return;
    for (int32_t k = i; k < n; ++k) {
        RECORD& from = records[static_cast<std::size_t>(k)];
        const int32_t to = k - step;
        if (!HasDescription(from) || from.depth % 10 == 0 || to < 0 || to >= n)
            continue;
        CopyFixedText(records[static_cast<std::size_t>(to)].description2, from.description2);
        SetFixedText(from.description2, "");
    }
}

std::optional<int32_t> LogWindow::AskFileDepthCorrection(int32_t limit)
{
    const int32_t start = startDepth;
    // Text that is no whole number within the limit (blank, letters, a fraction) is told the
    // limit and asked again, never taken as its leading digits.
    const NumberBox feetBox{0, "Feet To Adjust", static_cast<double>(-limit),
                            static_cast<double>(limit), true};
    for (;;) {
        char answer[kCorrectionCharacters + 1] = "";
        if (!InputText("Adjust File Depth", "Enter number of feet to adjust depth", answer,
                       sizeof answer))
            return std::nullopt;
        const std::optional<double> typed = NumberInBox(answer, feetBox);
        if (!typed) {
            ui::MessageBox(FormatText("Correction max is -%d to +%d ft", limit, limit),
                           "Invalid Entry");
            continue;
        }
        const auto correction = static_cast<int32_t>(*typed);
        if (start + correction < kShallowestAdjustedStart) {
            ui::MessageBox("Can not adust file  to less than 50 Ft", "Invalid Entry");
            continue;
        }
        return correction;
    }
}

int LogWindow::AdjustFileDepth(int32_t correction)
{
    LogWindow& w = *this;
    const bool asked = correction == 0;
    if (asked && w.drillingMode && w.acquisition.driller) {
        ui::MessageBox("Please exit drilling mode to use this function", "Adjust file depths");
        return 0;
    }
    if (asked && w.DepthEditsRefused()) {
        ui::Beep();
        return 0;
    }
    const int32_t limit = w.developerSwitch ? 10000 : 500;
    if (asked) {
        const std::optional<int32_t> answer = AskFileDepthCorrection(limit);
        if (!answer)
            return 0;
        correction = *answer;
    }
    const std::string confirm = FormatText(
        "File Correction= %d feet.\nNew File Start Depth=%d \nNew File End Depth= %d\n\n ALL "
        "SURVEY DATA MAY NOW BE INCORRECT.\nYOU SHOULD VERIFY SURVEY DATA WITH THE MWD "
        "DATA.\n\nPress OK to continue or CANCEL to return unchanged",
        correction, w.startDepth + correction, w.currentDepth + correction);
    if (ui::MessageBox(confirm, "File depth change", ui::MB_OKCANCEL) != ui::IDOK)
        return 0;
    correction = std::clamp(correction, -limit, limit);
    correction -= correction % 2;
    if (correction == 0)
        return LoadAndRepairDepthFile();
    return ShiftWholeWell(correction);
}

int LogWindow::ShiftWholeWell(int32_t correction)
{
    LogWindow& w = *this;
    std::optional<std::vector<RECORD>> records;
    try {
        records = ReadAllRecords<RECORD>(dvwPath);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Allocation Error", "");
        return 0;
    }
    if (!records || records->empty())
        return 0;
    recordFileBusy = true;
    RECORD& first = records->front();
    char keptDescription[sizeof first.description];
    CopyFixedText(keptDescription, first.description);
    first.depth += correction;
    first.slideFlag = 0;
    for (std::size_t i = 1; i < records->size(); ++i) {
        RECORD& record = (*records)[i];
        record.depth = (*records)[i - 1].depth + 2;
        RaiseTestFactors(record);
    }
    // A negative correction can move the first records above the surface: they go, and the
    // first kept record takes over the well's description line.
    const auto kept = std::find_if(records->begin(), records->end(),
                                   [](const RECORD& r) { return r.depth >= 1; });
    if (kept == records->end()) {
        recordFileBusy = false;
        return 0;
    }
    if (kept != records->begin()) {
        records->erase(records->begin(), kept);
        CopyFixedText(records->front().description, keptDescription);
    }
    if (correction % 10 != 0)
        ShiftDescriptions(*records, correction);
    const sys::Result written = ReplaceRecordFile(dvwPath, std::span<const RECORD>(*records));
    recordFileBusy = false;
    if (!written) {
        ReportWriteFailure(dvwPath, written);
        return 0;
    }
    w.currentDepth = records->back().depth;
    w.startDepth = records->front().depth;
    // The e-log curves hold depths of their own: they are read again once the well has moved,
    // and kept as they are while it has not.
    const bool curvesLoaded = static_cast<bool>(w.curves);
    w.curves.reset();
    w.renderPending = true;
    ShiftExtDepths(correction);
    if (FileExists(fitPath))
        ShiftFitDepths(correction);
    ShiftDepthCompanions(correction, 1, DepthShift::WholeWell);
    if (curvesLoaded && w.wellSettings.curveOption == 0)
        w.LoadCurveFile(w.curvePath);
    ui::MessageBox("You must close Drevano, and the restart from the desktop Icon\nFor all "
                   "changes to be applied",
                   "Drevano");
    w.InvalidateWindow(true);
    return 1;
}
