// The setup dialog's reads and writes of the state file. Its first write of a rig's well in a
// synchronised folder moves the file into the data folder for good (the state-file flag).
#include "app/LogWindow.h"
#include "horizontal/HorizontalStateFile.h"
#include "horizontal/HorzSetupDlg.h"

namespace {

constexpr int32_t kSetupGammaScale = 6;

} // namespace

int HorzSetupDlg::ReadState(HORZSTATE& record)
{
    using horizontal_state::ReadOutcome;
    if (horizontal_state::ReadStateFile(owner, record, false) != ReadOutcome::Read)
        return 0;
    // The sections moved to their place are written back unasked, where this copy may write.
    if (horizontal_state::MoveLegacySections(record) &&
        WellStore::MaySaveUnasked(horizontal_state::StatePath(owner)))
        (void)WriteState(record);
    return 1;
}

int HorzSetupDlg::WriteState(const HORZSTATE& record)
{
    LogWindow& w = owner;
    int32_t& inDataFolder = horizontal_state::StateFileFlag(w);
    if (horizontal_state::DataFolderCase(w)) {
        inDataFolder = 1;
        SHAREDWELLSTATE state;
        (void)w.LoadSharedWellState(state);
        state.horizontalInDataFolder = 1;
        (void)w.SaveSharedWellState(state);
    } else {
        inDataFolder = 0;
    }
    if (!w.SaveRecordFile(horizontal_state::StatePath(w), record))
        return 0;
    if (w.drillingMode && w.liveUpdateOn)
        (void)w.transfer.CopyWellFileToFolder(".hor", "remote");
    return 1;
}

void HorzSetupDlg::FillDefaults()
{
    const LogWindow& w = owner;
    horizontal_state::FillSetupDefaults(
        *image, w.siteProfile, horizontal_state::GammaScaleDefault(w, kSetupGammaScale));
}

int HorzSetupDlg::SetDefaults()
{
    FillDefaults();
    return WriteState(*image);
}
