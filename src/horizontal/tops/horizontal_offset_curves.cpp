// The offset gamma curves of the horizontal view: the anchor and target curve files loaded for a
// build, and the dated copies of the target curve ("<well>@<depth>.dvc") beside the well.
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"

namespace {

// Curves are read from this many feet above the view's TVD top.
constexpr int32_t kOffsetCurveLead = 1000;

// The outcome of a curve read as the view takes it: the shared target count starts again once a
// file was read, whatever it held; a lack of memory is told.
bool TakeCurveRead(horizontal_tops::CurveRead& read, horizontal_tops::OffsetCurve& into,
                   int32_t& targetCount)
{
    using horizontal_tops::ReadOutcome;
    if (read.outcome == ReadOutcome::NoMemory)
        ui::MessageBox("Memory Allocation Error", "");
    if (read.outcome == ReadOutcome::Read || read.outcome == ReadOutcome::TooShort)
        targetCount = 0;
    into = std::move(read.curve);
    return into.Loaded();
}

} // namespace

bool HorzDlg::LoadCurveFile(const std::string& path, int32_t firstIndex, bool target)
{
    horizontal_tops::CurveRead read = horizontal_tops::ReadCurveFile(path, firstIndex);
    horizontal_tops::OffsetData& d = offsetData;
    if (!TakeCurveRead(read, target ? d.target : d.anchor, d.targetCount))
        return false;
    if (target)
        d.targetCount = d.target.count;
    return true;
}

bool HorzDlg::LoadDatedCurve(const std::string& path, int32_t firstIndex, int32_t slot)
{
    horizontal_tops::CurveRead read = horizontal_tops::ReadCurveFile(path, firstIndex);
    horizontal_tops::OffsetData& d = offsetData;
    horizontal_tops::DatedCurve& dated = d.dated[static_cast<std::size_t>(slot)];
    if (read.outcome == horizontal_tops::ReadOutcome::Read ||
        read.outcome == horizontal_tops::ReadOutcome::TooShort)
        dated.kb = read.firstRecordKb;
    if (!TakeCurveRead(read, dated.curve, d.targetCount))
        return false;
    d.targetCount = dated.curve.count;
    return true;
}

void HorzDlg::LoadDatedTargetCurves()
{
    LogWindow& w = owner;
    horizontal_tops::OffsetData& d = offsetData;
    const std::string pattern = sys::JoinPath(w.wellFolder, "*.dvc");
    const int n = w.CountMatchingFiles(pattern);
    if (n == 0)
        return;
    d.datedCount = 0;
    std::vector<std::string> names;
    std::vector<int64_t> times;
    (void)w.transfer.ListMatchingFiles(names, n, pattern, times);
    w.transfer.SortBackupCopiesByDepth(names, static_cast<int>(names.size()));
    // Every name is looked at, the shallowest too: the undated curve has no "@" and stays out.
    for (const std::string& name : names) {
        if (!sys::ContainsNoCase(name, w.wellBaseName) || name.find('@') == std::string::npos)
            continue;
        const int32_t depth = w.transfer.BackupCopyDepth(name);
        if (depth > lastMd)
            break;
        const int32_t slot = ++d.datedCount;
        d.dated[static_cast<std::size_t>(slot)].depth = depth;
        (void)LoadDatedCurve(sys::JoinPath(w.wellFolder, name), tvdTop - kOffsetCurveLead, slot);
        if (d.datedCount == horizontal_tops::kMostDatedCurves)
            break;
    }
}
