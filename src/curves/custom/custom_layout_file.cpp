// The well's custom track layout file: reading with the repair of its mud-log switches, writing
// with the copies drilling mode keeps, and the default one-track layout.
#include <array>
#include <span>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

constexpr std::string_view kLayoutExtension = ".grdx";

// A layout that shows none of these mud-log tracks was written before the switches existed
// (or by the default layout): it gets the standard set.
constexpr std::array kRepairedSwitches = {
    mudlog_switch::kLithology, mudlog_switch::kGas, mudlog_switch::kShows,
    mudlog_switch::kNotes,     mudlog_switch::kOutlines, mudlog_switch::kRop,
    mudlog_switch::kMemoDescriptions, mudlog_switch::kUnbound34,
};

bool RepairMudlogSwitches(CUSTCHARTCFGEX& block)
{
    for (const int s : kRepairedSwitches)
        if (block.mudlogTrack[s] != 0)
            return false;
    CUSTOMDATA::KeepStandardMudlogTracks(block);
    return true;
}

// The drilling curves of the default track.
struct DrillingTrackCurve {
    uint16_t id;
    const char* label;
    float max;
    gfx::Color color;
};
constexpr std::array kDefaultDrillingCurves = {
    DrillingTrackCurve{13, "TOTRPM", 500, gfx::Rgb(255, 0, 0)},
    DrillingTrackCurve{11, "WOB", 100, gfx::Rgb(0, 0, 0)},
    DrillingTrackCurve{14, "PP", 3000, gfx::Rgb(0, 0, 255)},
    DrillingTrackCurve{15, "SPM", 200, gfx::Rgb(255, 0, 255)},
};
constexpr int32_t kDrillingTrackBlocks = 25;
constexpr int32_t kDrillingTrackBlockWidth = 5;
constexpr int32_t kDrillingTrackPenWidth = 2;
// Where the default track stands when the log layout has not placed the gas track yet.
constexpr int32_t kDrillingTrackXWithoutLayout = 1000;

void FillDefaultTrack(CUSTOMTRACKENTRY& entry, int32_t left)
{
    entry.blks = kDrillingTrackBlocks;
    entry.wd = kDrillingTrackBlockWidth;
    entry.xLeft = left;
    entry.xRight = left + kDrillingTrackBlocks * kDrillingTrackBlockWidth;
    SetFixedText(entry.title, " DRILLING ");
    for (std::size_t c = 0; c < kDefaultDrillingCurves.size(); ++c) {
        const DrillingTrackCurve& curve = kDefaultDrillingCurves[c];
        entry.Id[c] = curve.id;
        SetFixedText(entry.label[c], curve.label);
        entry.Min[c] = 0;
        entry.Max[c] = curve.max;
        entry.sf[c] = static_cast<float>(entry.xRight - entry.xLeft) / curve.max;
        entry.color[c] = curve.color;
        entry.penWidth[c] = kDrillingTrackPenWidth;
    }
}

// A repaired or default layout is written back by the copy that holds the well; one open
// read-only here keeps it in memory, so drawing the log asks nothing of the disk.
bool WritesItsOwnLayouts(const LogWindow& w)
{
    return !w.wellLock.HeldElsewhere();
}

} // namespace

void CUSTOMDATA::KeepStandardMudlogTracks(CUSTCHARTCFGEX& block)
{
    for (const int s : kRepairedSwitches)
        block.mudlogTrack[s] = 1;
}

std::string CUSTOMDATA::LayoutPath() const
{
    const LogWindow& w = owner_;
    if (w.wellBaseName.empty())
        return {};
    return w.ViewFilePath(w.wellBaseName + std::string(kLayoutExtension));
}

int CUSTOMDATA::ReadLayout(CUSTCHARTCFGEX& block)
{
    block = CUSTCHARTCFGEX{};
    const std::string path = LayoutPath();
    if (path.empty())
        return 0;
    (void)sys::ClearReadOnly(path);
    // A short file leaves the rest of the block zero; a long one is read as far as the block.
    if (!ReadSingleRecord(path, block, RecordSize::UpTo))
        return 0;
    if (RepairMudlogSwitches(block) && WritesItsOwnLayouts(owner_))
        (void)WriteLayout(block);
    return 1;
}

int CUSTOMDATA::WriteLayout(const CUSTCHARTCFGEX& block)
{
    LogWindow& w = owner_;
    const std::string path = LayoutPath();
    if (path.empty())
        return 0;
    const sys::Result written =
        ReplaceFileBytes(path, std::as_bytes(std::span<const CUSTCHARTCFGEX>(&block, 1)));
    if (!written) {
        w.ReportWriteFailure(path, written);
        return 0;
    }
    if (w.liveWellSharing && w.drillingMode && w.liveUpdateOn)
        (void)w.transfer.CopyWellFileToFolder(kLayoutExtension, {});
    // "C:\" is how the settings say there is no second copy.
    const std::string second = sys::UpperAscii(w.transfer.secondCopyFolder);
    if (w.drillingMode && !second.empty() && second != "C:\\")
        (void)w.transfer.CopyWellFileToFolder(kLayoutExtension, w.transfer.secondCopyFolder);
    return 1;
}

void CUSTOMDATA::MakeDefaultLayout(CUSTCHARTCFGEX& block)
{
    const LogWindow& w = owner_;
    for (CUSTOMTRACKENTRY& entry : block.track)
        entry = CUSTOMTRACKENTRY{};
    screenTrack = TrackArray{};
    const int32_t gasBlockRight =
        geometry_.Tracks().gasTrackRight + geometry_.Tracks().gasCellWidth;
    FillDefaultTrack(block.track[0],
                     gasBlockRight != 0 ? gasBlockRight : kDrillingTrackXWithoutLayout);
    for (int i = 0; i < CUSTCHARTCFGEX::kTracks; ++i) {
        CUSTOMTRACKENTRY& entry = block.track[i];
        for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
            entry.dir[c] = 1;
            if (i > 0) {
                entry.color[c] = gfx::Rgb(0, 0, 255);
                entry.penWidth[c] = kDrillingTrackPenWidth;
            }
            screenPen[i][c] = gfx::Pen{gfx::PenStyle::Solid, entry.penWidth[c], entry.color[c]};
        }
        screenTrack[i] = entry;
    }
    if (WritesItsOwnLayouts(w))
        (void)WriteLayout(block);
}
