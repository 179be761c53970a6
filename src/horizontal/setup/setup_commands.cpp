// The setup dialog's smaller commands: the "Scaling" radios, the three Browse buttons, the choice
// of a saved view, and the hidden switch of where the state file lives.
#include "app/LogWindow.h"
#include "horizontal/HorizontalStateFile.h"
#include "horizontal/HorzSetupDlg.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/dialogs/CommonDialogs.h"

void HorzSetupDlg::CmScaling()
{
    if (IsChecked(kFiveInch)) {
        Enable(kLithologyOnWellTrack, true);
        Enable(kGammaOnWellTrack, true);
    } else {
        Check(kGammaOnWellTrack, false);
    }
}

// The chosen path goes into the edit exactly as chosen: a stored path keeps its letters.
void HorzSetupDlg::ChooseFile(int id, const char* filter)
{
    LogWindow& w = owner;
    const std::optional<std::string> chosen = ui::GetOpenFileName({filter, "", w.dataFolder});
    (void)sys::ChangeCurrentFolder(w.dataFolder);
    if (!chosen)
        return;
    SetText(id, *chosen);
    if (id == kTargetHorizontalFile && w.drillingMode && w.sharedFolderMode && w.liveUpdateOn &&
        !w.shareSendFolder.empty())
        (void)sys::CopyFile(*chosen, sys::JoinPath(w.shareSendFolder, sys::NameOf(*chosen)), true);
}

void HorzSetupDlg::CmBrowseAnchorGamma()
{
    ChooseFile(kAnchorGammaFile, "Drevano Files (*.DVC)|*.dvc|");
}

void HorzSetupDlg::CmBrowseTargetGamma()
{
    ChooseFile(kTargetGammaFile, "Drevano Files (*.DVC)|*.dvc|");
}

void HorzSetupDlg::CmBrowseTargetFile()
{
    ChooseFile(kTargetHorizontalFile, "Drevano Files (*.TRG)|*.trg|");
}

// A view that could not be copied was reported; the controls keep what the user had.
void HorzSetupDlg::CbnSelectView()
{
    const int selected = GetSelIndex(kSelectView);
    if (selected < 0 || static_cast<std::size_t>(selected) >= viewList.size() ||
        !LoadSavedView(viewList[static_cast<std::size_t>(selected)]))
        return;
    loadSavedView_ = true;
    LoadControls();
    loadSavedView_ = false;
}

void HorzSetupDlg::CmUseFieldSettings()
{
    LogWindow& w = owner;
    int32_t& inDataFolder = horizontal_state::StateFileFlag(w);
    inDataFolder = inDataFolder == 1 ? 0 : 1;
    SHAREDWELLSTATE state;
    (void)w.LoadSharedWellState(state);
    state.horizontalInDataFolder = inDataFolder;
    (void)w.SaveSharedWellState(state);
    EndDialog(ui::IDCANCEL);
}
