// Partial record files received from a rig ("<well>.501", ".502", ...): the newest feet of a
// well, put in place of the well's records from the part's first depth on.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "services/RedrawRequests.h"
#include "transfer/FollowedLog.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "transfer/packages/ReceivingWell.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace partial_updates {

constexpr uint16_t kProfileStampedUpdates = 25;
constexpr uint16_t kProfileNumberedPictures = 2;
constexpr std::size_t kLongestBaseName = 80;
// A part holds at most every record a well can: from the surface to the deepest record depth.
constexpr uint64_t kLargestPartBytes = (WellStore::kDeepestRecordDepth / 2 + 1) * sizeof(RECORD);

// The well a part belongs to: its name up to the first ".", as long as a well's name can be.
std::string WellOfPart(const std::string& name)
{
    std::string base = name.substr(0, name.find('.'));
    base.resize(std::min(base.size(), kLongestBaseName));
    return base;
}

// The first part the pattern matches whose well is not among those waiting; "" when none.
std::string NextPart(std::string_view pattern, const std::vector<std::string>& waiting)
{
    for (const std::string& name : sys::ListMatchingNames(pattern)) {
        const std::string base = WellOfPart(name);
        if (std::none_of(waiting.begin(), waiting.end(),
                         [&](const std::string& well) { return sys::EqualsNoCase(well, base); }))
            return name;
    }
    return {};
}

// A received part checked whole: its records, or why it is refused.
struct CheckedPart {
    std::vector<RECORD> records;
    std::string refusal;
};

CheckedPart CheckPart(const std::string& name, const std::string& bytes, int32_t first)
{
    CheckedPart part;
    if (bytes.size() < sizeof(RECORD) || bytes.size() % sizeof(RECORD) != 0) {
        part.refusal = "UpdateFailed SIZE ERROR on 4";
        return part;
    }
    part.records.resize(bytes.size() / sizeof(RECORD));
    std::memcpy(part.records.data(), bytes.data(), bytes.size());
    const int32_t d1 = part.records.front().depth;
    // A part that starts above the well, off its 2-ft grid or below the deepest record a well
    // holds cannot take the place of records; nor can it size the patch before it.
    if (d1 < first || d1 > WellStore::kDeepestRecordDepth || (d1 - first) % 2 != 0) {
        part.refusal = FormatText("%s has invalid start depth %d", name.c_str(), d1);
        return part;
    }
    for (std::size_t i = 1; i < part.records.size(); ++i) {
        const int32_t before = part.records[i - 1].depth;
        if (part.records[i].depth != before + 2) {
            part.refusal = FormatText("%s breaks its 2-ft steps at %d", name.c_str(), before);
            return part;
        }
        if (before + 2 > WellStore::kDeepestRecordDepth) {
            part.refusal = FormatText("%s has invalid end depth %d", name.c_str(), before + 2);
            return part;
        }
    }
    return part;
}

// " hh:mm , m/d/yyyy" stamped into the first record's second description line.
void StampUpdateTime(RECORD& record)
{
    const sys::SystemTime now = sys::LocalTime();
    std::string text = FormatText(" %2d:%02d , %2d/%d/%2d\n", now.hour, now.minute, now.month,
                                  now.day, now.year);
    text.resize(std::min<std::size_t>(text.size(), 29));
    SetFixedText(record.description2, text);
}

} // namespace partial_updates


int WellTransfer::ApplyPartialUpdates(std::string_view pattern)
{
    WellStore& w = Store();
    if (!sys::Exists(pattern))
        return 0;
    // Wells another running copy holds: their parts stay for a later pass.
    std::vector<std::string> waiting;
    for (std::string name = partial_updates::NextPart(pattern, waiting); !name.empty();
         name = partial_updates::NextPart(pattern, waiting)) {
        const std::string base = partial_updates::WellOfPart(name);
        if (AppendPartialUpdate(base) == kPartsWait) {
            waiting.push_back(base);
            continue;
        }
        const std::string path = sys::JoinPath(sys::FolderOf(pattern), name);
        if (!sys::Exists(path))
            continue;
        // Kept for a look rather than deleted: it may be the only copy of those feet.
        const bool kept = !transfer::MoveToQuarantine(w.dataFolder, path).empty();
        w.AppendTransferLog(name, "Append failed, moved to quarantine",
                            WellStore::kTransferLogBlank);
        ui::MessageBox("Append failed,file moved to quarantine 1", "");
        if (!kept)
            break;
    }
    return 1;
}

int WellTransfer::AppendPartialUpdate(std::string_view baseName)
{
    WellStore& w = Store();
    const std::string base(baseName);
    const std::string dvw = w.dataFolder + base + ".dvw";
    const std::string pattern = w.dataFolder + base + ".5??";
    const bool boxes = !remoteMonitorOn;
    const auto log = [&](const std::string& name, const std::string& text) {
        w.AppendTransferLog(name, text, WellStore::kTransferLogBlank);
    };
    const auto quarantine = [&](const std::string& name) {
        (void)transfer::MoveToQuarantine(w.dataFolder, w.dataFolder + name);
    };

    if (!sys::Exists(dvw)) {
        for (const std::string& name : sys::ListMatchingNames(pattern))
            quarantine(name);
        log("Base File not found ", sys::NameOf(dvw));
        if (boxes)
            ui::MessageBox(" Base File not found, this partial update\nhas no file to append to. "
                           "Have your logger\nsend you the complete file\n",
                           base);
        return 0;
    }
    std::vector<std::string> names = sys::ListMatchingNames(pattern);
    w.SortNames(names, static_cast<int>(names.size()));
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(w.dataFolder + name);
    // Taken before the well is read, so that its ends are the ones the parts are appended to.
    sys::WellLock lock;
    if (!names.empty() &&
        !transfer::TakeReceivingWell(w, Told(), remoteMonitorOn, dvw, "Append", paths, lock))
        return kPartsWait;
    int32_t first = 0;
    int32_t last = 0;
    if (names.empty() || !w.ReadDepthFileEnds(dvw, first, last)) {
        log("No files to append  ", sys::NameOf(pattern));
        return 0;
    }

    for (const std::string& name : names) {
        const std::string path = w.dataFolder + name;
        // A part larger than any well is refused by its size without being read.
        const bool oversized =
            sys::FileSize(path).value_or(0) > partial_updates::kLargestPartBytes;
        const std::optional<std::string> bytes =
            oversized ? std::string() : sys::ReadWholeFile(path);
        if (!bytes) {
            log("Source open  failed 3 ", name);
            if (boxes)
                ui::MessageBox(" No update file found", "ERROR");
            return 0;
        }
        partial_updates::CheckedPart part = partial_updates::CheckPart(name, *bytes, first);
        if (!part.refusal.empty()) {
            if (boxes && part.refusal.find("SIZE ERROR") == std::string::npos)
                ui::MessageBox(part.refusal, "ERROR");
            log(name, part.refusal);
            quarantine(name);
            continue;
        }
        const int32_t d1 = part.records.front().depth;
        const int32_t dN = part.records.back().depth;
        if (last + 2 < d1 && !w.AppendPatchRecords(dvw, (d1 - last) / 2 - 1))
            return 0;
        std::optional<std::vector<RECORD>> well = ReadAllRecords<RECORD>(dvw);
        if (!well || well->empty()) {
            log("Resize failed 5", name);
            if (boxes)
                ui::MessageBox("NO HANDLE ", "ERROR");
            return 0;
        }
        // The part takes the place of d1 to dN; deeper records the well already has stay.
        const auto headCount = std::min(well->size(), static_cast<std::size_t>((d1 - first) / 2));
        const auto tailFrom =
            std::min(well->size(), static_cast<std::size_t>((dN - first) / 2 + 1));
        if (Installed().InstalledSiteProfile() == partial_updates::kProfileStampedUpdates &&
            !Installed().IsOfficeInstallation())
            partial_updates::StampUpdateTime(headCount > 0 ? (*well)[0] : part.records[0]);
        const std::span<const RECORD> all(*well);
        const sys::Result replaced = ReplaceRecordFile<RECORD>(
            dvw, all.first(headCount), part.records, all.subspan(tailFrom));
        if (!replaced) {
            log("Dest file open failed 6", replaced.error);
            if (boxes)
                ui::MessageBox("File Open Error\n" + replaced.error, "ERROR");
            return 0;
        }
        (void)sys::DeleteFile(path);
        log("Update success", name);
        last = std::max(last, dN);
    }

    if (sys::EqualsNoCase(base, w.wellBaseName)) {
        int32_t start = 0;
        int32_t end = 0;
        w.ReadFileDepthRange(start, end, false);
        if (Installed().InstalledSiteProfile() != partial_updates::kProfileStampedUpdates)
            Log().ScrollToWellEnd();
        if (!Log().BeforeFirstPaint())
            Redraws().Redraw(false);
    }
    (void)ShowLastUpdated(base);
    if (const std::string copyTo = TransferCopyFolder(); !copyTo.empty())
        (void)w.CopyWellFiles(w.dataFolder + base, copyTo, false);
    if (remoteMonitorOn &&
        Installed().InstalledSiteProfile() == partial_updates::kProfileNumberedPictures &&
        sys::Exists(w.dataFolder + base + ".jpg"))
        NumberReceivedPicture(base);
    return 1;
}

int WellTransfer::ShowLastUpdated(std::string_view name)
{
    const WellStore& w = Store();
    const std::string namePart = sys::EqualsNoCase(name, w.wellBaseName) ? "  " : std::string(name);
    const sys::SystemTime now = sys::LocalTime();
    const std::string lastUpdate =
        FormatText("...%s Last Updated  %02d:%02d, %2d/%d/%2d", namePart.c_str(), now.hour,
                   now.minute, now.month, now.day, now.year) +
        " ";
    Log().SetLastUpdateText(lastUpdate);
    if (Installed().SharesLiveWell())
        return 1;
    Log().ShowCaption("Drevano    " + (w.captionText.empty() ? w.dvwPath : w.captionText) +
                      lastUpdate);
    return 1;
}

void WellTransfer::NumberReceivedPicture(std::string_view baseName)
{
    WellStore& w = Store();
    const std::string base = baseName.empty() ? w.wellBaseName : std::string(baseName);
    const std::string jpegs = w.dataFolder + "Jpegs/";
    (void)sys::CreateFolders(jpegs);
    const std::size_t taken = sys::CountMatchingFiles(jpegs + base + ".j??");
    (void)sys::MoveFile(w.dataFolder + base + ".jpg",
                        jpegs + base + FormatText(".j%02d", static_cast<int>(taken + 1)), false);
}
