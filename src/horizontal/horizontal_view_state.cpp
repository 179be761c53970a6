// The view's reads and writes of the state file: whole-file replaces, the live-update copies of
// the file and of its gamma curve files, and what the view stores when it closes.
#include <memory>

#include "app/LogWindow.h"
#include "horizontal/HorzDlg.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

namespace {

// A gamma curve file the state file names goes to the live-update folder with it; one that is
// not there is skipped.
void CopyToLiveUpdateFolder(const LogWindow& w, const std::string& path)
{
    if (path.empty() || w.shareSendFolder.empty() || !sys::Exists(path))
        return;
    (void)sys::CopyFile(path, sys::JoinPath(w.shareSendFolder, sys::NameOf(path)), true);
}

} // namespace

using horizontal_state::ReadOutcome;

ReadOutcome HorzDlg::ReadViewState(HORZSTATE& record)
{
    // The user hears once about a file that could not be moved aside, not at every read.
    const ReadOutcome outcome =
        horizontal_state::ReadStateFile(owner, record, !stateFileKept_);
    stateFileKept_ = outcome == ReadOutcome::Kept;
    if (outcome == ReadOutcome::Read && horizontal_state::MoveLegacySections(record))
        (void)WriteState(record);
    return outcome;
}

int HorzDlg::ReadState(HORZSTATE& record)
{
    return ReadViewState(record) == ReadOutcome::Read ? 1 : 0;
}

int HorzDlg::WriteState(const HORZSTATE& record)
{
    LogWindow& w = owner;
    // The view keeps its state as it is used, unasked: a well this copy only reads keeps its file.
    if (!WellStore::MaySaveUnasked(horizontal_state::StatePath(w)))
        return 0;
    if (!w.SaveRecordFile(horizontal_state::StatePath(w), record))
        return 0;
    if (w.drillingMode && w.liveUpdateOn) {
        (void)w.transfer.CopyWellFileToFolder(".hor", {});
        CopyToLiveUpdateFolder(w, anchorGammaPath);
        if (!sys::EqualsNoCase(targetGammaPath, anchorGammaPath))
            CopyToLiveUpdateFolder(w, targetGammaPath);
    }
    return 1;
}

bool HorzDlg::ReadStateForUpdate(HORZSTATE& record)
{
    switch (ReadViewState(record)) {
    case ReadOutcome::Read:
        return true;
    case ReadOutcome::Missing:
    case ReadOutcome::MovedAside:
        horizontal_state::FillViewDefaults(
            record, scaleArgument, horizontal_state::GammaScaleDefault(owner, kViewGammaScale));
        return true;
    case ReadOutcome::Kept:
        break;
    }
    return false;
}

int HorzDlg::StoreSections()
{
    auto record = std::make_unique<HORZSTATE>();
    if (!ReadStateForUpdate(*record))
        return 0;
    horizontal_state::StoreValidSections(*record, settings.sections);
    return WriteState(*record);
}

// One write of everything the view owns, so the sections cannot be written over by a record read
// before they were stored; the data-folder case writes where the state-file flag says.
void HorzDlg::StoreCloseState()
{
    auto record = std::make_unique<HORZSTATE>();
    if (!ReadStateForUpdate(*record))
        return;
    record->stampCount = static_cast<uint16_t>(
        horizontal_state::PackStamps(record->stamps, settings.stamps, HORZSTATE::kStamps));
    horizontal_state::StoreValidSections(*record, settings.sections);
    record->horizontalOffset = horizontalOffset;
    record->drawFrom = settings.drawFrom;
    record->sectionCount = settings.sectionCount;
    (void)WriteState(*record);
}
