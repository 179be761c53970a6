// Saved views of the horizontal view: whole copies of the well's state file kept under names of
// the user's choice in the data folder's views folder, with every other kind of saved view, so
// that every well lists them. The well settings name the current one.
#include "app/LogWindow.h"
#include "wellfile/datafolder/ViewsFolders.h"
#include "horizontal/HorizontalStateFile.h"
#include "horizontal/HorzSetupDlg.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr const char* kViewExtension = ".hor";

// A settings file that cannot be read is left alone rather than replaced by an empty record.
void RememberCurrentView(LogWindow& w, const std::string& name)
{
    WELLSETTINGS settings;
    if (!w.LoadWellSettings(settings))
        return;
    SetFixedText(settings.horizontalViewName, name);
    (void)w.SaveWellSettings(settings);
}

} // namespace

bool HorzSetupDlg::CmSaveViewAs()
{
    LogWindow& w = owner;
    const std::string folder = ViewsFolder(w.dataFolder);
    (void)sys::CreateFolders(folder);
    const std::optional<std::string> chosen =
        ui::GetSaveFileName({"Drevano Files (*.HOR)|*hor|", "HOR", folder}, "");
    if (!chosen)
        return false;
    std::string path = InViewsFolder(w.dataFolder, *chosen);
    // A view is a state file: a name typed without an extension becomes one.
    if (sys::NameOf(path).find('.') == std::string::npos)
        path += kViewExtension;
    const std::string source = horizontal_state::StateReadPath(w);
    if (!sys::CopyFile(source, path, true))
        ui::MessageBox(source, "Save As failed");
    RememberCurrentView(w, LogWindow::FileNameOfPath(path, true) + kViewExtension);
    // The list the user chooses from shows the view just saved.
    FillViewList();
    return true;
}

void HorzSetupDlg::FillViewList()
{
    LogWindow& w = owner;
    const std::vector<std::string> names =
        SavedViewNames(w.dataFolder, std::string("*") + kViewExtension);
    viewList.clear();
    WELLSETTINGS settings;
    (void)w.LoadWellSettings(settings);
    const std::string_view current = FixedText(settings.horizontalViewName);
    if (!current.empty())
        viewList.emplace_back(current);
    // The current view leads the list once: its file, in whatever case it is spelled, is that view.
    for (const std::string& name : names) {
        if (!sys::EqualsNoCase(name, current))
            viewList.push_back(name);
    }
    ClearList(kSelectView);
    for (const std::string& name : viewList)
        AddPathString(kSelectView, name);
    SetSelIndex(kSelectView, 0);
}

int HorzSetupDlg::LoadSavedView(const std::string& name)
{
    LogWindow& w = owner;
    // The name may come from the well settings: it never leads out of the views folder.
    const std::string fileName = sys::NameOf(sys::NativePath(name));
    RememberCurrentView(w, fileName);
    const std::string target = horizontal_state::StatePath(w);
    (void)sys::ClearReadOnly(target);
    const sys::Result copied = sys::CopyFile(SavedViewPath(w.dataFolder, fileName), target, true);
    if (!copied) {
        w.ReportWriteFailure(target, copied);
        return 0;
    }
    return 1;
}
