// The formation tops file (.topx): loading, saving and shifting the window's tops, and the
// one-time conversion of the older ".top" file.
#include <algorithm>

#include "wellfile/WellStore.h"
#include "platform/sys/Paths.h"
#include "wellfile/companions/CompanionFiles.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/StoredNumber.h"

namespace {

// LoadTops drops a first top above this depth: 49 goes, 50 stays.
constexpr int32_t kShallowestTop = 50;

} // namespace

// While a shared live well is viewed, the answer changes once SaveTops has set the flag: before
// that the tops come from the well's folder, afterwards from the data folder. Ask again after a
// save instead of keeping the path.
std::string WellStore::TopsPath() const
{
    const bool inDataFolder = running_.ViewsSharedLiveWell() && filesInDataFolder[kTopsKind] != 0;
    return sys::JoinPath(inDataFolder ? dataFolder : wellFolder, wellBaseName + ".topx");
}

// Returns 0 and leaves the tops in memory as they were when no records can be loaded. Loading may
// also write, since both corrections below are saved at once.
int WellStore::LoadTops()
{
    const std::string path = TopsPath();
    int64_t fileBytes = 0;
    std::optional<std::vector<TOPSEX>> loaded = LoadCompanionRecords<TOPSEX>(path, 0, fileBytes);
    if (!loaded)
        return 0;
    tops = std::move(*loaded);
    const int32_t start = startDepth;
    // In a derived well a top whose tvd lies below the start depth takes its depth from it: with a
    // start of 5000, a tvd of 5200 replaces the depth. The -1 then keeps the next load from doing
    // this again.
    if (derivedWell) {
        for (TOPSEX& top : tops) {
            if (top.tvd > static_cast<float>(start)) {
                top.depth = StoredWholeOr(top.tvd, top.depth);
                top.tvd = -1;
            }
        }
        SaveTops();
    }
    // Only the first record is tested; the others are renumbered from 1 to close the gap.
    if (!tops.empty() && tops.front().depth < kShallowestTop) {
        tops.erase(tops.begin());
        for (std::size_t i = 0; i < tops.size(); ++i)
            tops[i].number = static_cast<int32_t>(i + 1);
        SaveTops();
    }
    return 1;
}

int WellStore::SaveTops()
{
    // The flag must be set before TopsPath is called below, or the tops would go to the well's
    // folder. The shared state is loaded first so that its other fields are written back with it.
    if (running_.ViewsSharedLiveWell()) {
        SHAREDWELLSTATE state;
        (void)LoadSharedWellState(state);
        state.topsInDataFolder = 1;
        filesInDataFolder[kTopsKind] = 1;
        (void)SaveSharedWellState(state);
    }
    // At least one record is written, so an emptied list still leaves a tops file.
    std::vector<TOPSEX> records = tops;
    if (records.empty())
        records.resize(1);
    const sys::Result written = ReplaceRecordFile(TopsPath(), std::span<const TOPSEX>(records));
    if (!written) {
        ReportWriteFailure(TopsPath(), written);
        return 0;
    }
    CopyTopsAway();
    return 1;
}

void WellStore::CopyTopsAway()
{
    if (!running_.RunsDrillingMode())
        return;
    CopyToBackupDrive(".topx");
    if (running_.CopiesLiveUpdates())
        listener_.WellFileToCopy(".topx", "");
}

// Moves the tops from fromDepth up to, but not including, the current depth. With a shift of 20
// from 1000 and a current depth of 3000, tops at 900, 1500 and 3000 end at 900, 1520 and 3000. The
// loop stops at the first top past the end, so it counts on tops in depth order.
int WellStore::ShiftTops(int32_t shift, int32_t fromDepth)
{
    const std::string path = TopsPath();
    if (!FileExists(path))
        return 0;
    const int32_t end = currentDepth;
    auto top = std::find_if(tops.begin(), tops.end(),
                            [&](const TOPSEX& t) { return t.depth >= fromDepth; });
    for (; top != tops.end() && top->depth < end; ++top)
        top->depth += shift;
    // The old tops stay on disk until the shifted ones replace them whole.
    const sys::Result written = ReplaceRecordFile(path, std::span<const TOPSEX>(tops));
    if (!written) {
        ReportWriteFailure(path, written);
        return 0;
    }
    // Reading back applies the load rules to the shifted depths: a first top moved from 60 to 40
    // is dropped.
    LoadTops();
    CopyTopsAway();
    return 1;
}

int WellStore::ConvertOldTops()
{
    const std::string path = sys::JoinPath(wellFolder, wellBaseName + ".top");
    int64_t fileBytes = 0;
    const std::optional<std::vector<OLDTOP>> old = LoadCompanionRecords<OLDTOP>(path, 0, fileBytes);
    if (!old)
        return 0;
    ConvertOldTopRecords(*old);
    return 1;
}

// Replaces the tops in memory with the old records, one for one and in the same order.
void WellStore::ConvertOldTopRecords(std::span<const OLDTOP> old)
{
    tops.assign(old.size(), TOPSEX{});
    for (std::size_t i = 0; i < old.size(); ++i) {
        const OLDTOP& from = old[i];
        TOPSEX& to = tops[i];
        to.depth = from.depth;
        to.number = from.number;
        to.labelSlot = from.labelSlot;
        to.appendSubsea = from.appendSubsea;
        CopyFixedText(to.menuName, from.menuName);
        CopyFixedText(to.text, from.text);
        to.targetZoneWidth = from.labelValues[0];
        to.patternIndex = from.labelValues[1];
        to.onHorizontal = from.labelValue3;
        to.verboseText = from.verboseText;
        to.tvd = static_cast<float>(from.tvd);
    }
    // Saving writes the new ".topx" file, and the load after it applies the same corrections that
    // any later load would.
    SaveTops();
    LoadTops();
}
