// The drilled feet the last run kept beside the well because its record files refused them,
// taken up when drilling starts again.
#include <algorithm>
#include <string>

#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/LoggedDepth.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

// What keeps a kept foot out of this well: it lies above the well's first depth, or its depth
// record off the record file's two-foot steps; empty when every foot has its place.
std::string FeetWithoutAPlace(const std::vector<DrilledFootRecords>& feet, int32_t startDepth)
{
    for (const DrilledFootRecords& foot : feet) {
        if (foot.depth < startDepth)
            return FormatText("the foot at %d ft lies above the well's first depth", foot.depth);
        if (foot.depthRecord && (foot.depth - startDepth) % 2 != 0)
            return FormatText("the depth record at %d ft has no place in the record file",
                              foot.depth);
    }
    return {};
}

} // namespace

void Driller::TakeUpKeptFeet()
{
    WellStore& w = store();
    WellStore::KeptFeet kept = w.ReadKeptFeet();
    const std::string path = w.WaitingFeetPath();
    using Found = WellStore::KeptFeet::Found;
    if (kept.found == Found::None)
        return;
    if (kept.found == Found::Unreadable) {
        keptFileUnread_ = true;
        w.AppendJournal("Kept feet not read: " + kept.fault, 0);
        ui::MessageBox(path + "\ncannot be read: " + kept.fault +
                           ".\nThe drilled feet it keeps are not written into the well, and the "
                           "file is left as it is.",
                       "Drilled Feet", ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    if (kept.found == Found::Feet)
        kept.fault = FeetWithoutAPlace(kept.feet, w.startDepth);
    if (kept.found == Found::Damaged || !kept.fault.empty()) {
        (void)w.SetAsideDamagedFile(path, kept.fault,
                                    "The drilled feet it kept are not written into the well");
        return;
    }

    if (kept.feet.empty()) {
        (void)w.KeepWaitingFeet({});
        return;
    }
    int32_t deepestRecord = w.currentDepth;
    int32_t deepestFoot = w.extEndDepth;
    for (const DrilledFootRecords& foot : kept.feet) {
        if (!foot.IsFoot())
            continue;
        if (foot.depthRecord)
            deepestRecord = std::max(deepestRecord, foot.depth);
        deepestFoot = std::max(deepestFoot, foot.depth);
        CacheExtendedRecord(*foot.extendedRecord, foot.depth);
    }
    waitingFeet_ = std::move(kept.feet);
    const WaitingFeet taken = Waiting();
    // Drilling goes on below them, as it would have in the run that kept them.
    w.currentDepth = deepestRecord;
    w.extEndDepth = deepestFoot;
    WriteWaitingFeet();
    if (FeetWait())
        return;
    const std::string told = "The " + taken.Words() + " kept in " + path + " by the last run " +
                             (taken.Single() ? "was" : "were") + " written into " + w.dvwPath +
                             ".";
    w.AppendJournal(told, 0);
    ui::MessageBox(told, "Drilled Feet", ui::MB_OK | ui::MB_ICONINFORMATION);
}
