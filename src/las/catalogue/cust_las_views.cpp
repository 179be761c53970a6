// The custom LAS dialog's views: byte copies of "lasCFG.cfg" in the data folder's views
// folder, listed, chosen (copied over the selection) and saved under a name.
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "las/LasHost.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/ViewsFolders.h"
#include "las/catalogue/CUSTLASDLG.h"
#include "las/catalogue/LasSelectionFile.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// Filling the list keeps the file names twice, in the list control and in viewNames_, and choosing
// a view uses the control's selection as an index into that vector. A chosen view is copied over
// the file at LasCfgPath, and saving copies that file the other way, into the views folder. Both
// paths record the view's name through RememberView, in the dialog and in the well settings. The
// next fill reads the settings again to decide which entry is selected.
constexpr const char* kLasViewExtension = ".cfg";

} // namespace

void CUSTLASDLG::FillViewList()
{
    WellStore& w = las_.Store();
    const std::string pattern = ViewsFolder(w.dataFolder) + "*" + kLasViewExtension;
    const int count = w.CountMatchingFiles(pattern);
    std::vector<std::string> names;
    try {
        // Room is made before the control is cleared, so a failed allocation leaves the old list
        // and viewNames_ still matching.
        names.reserve(static_cast<std::size_t>(count) + 1);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Allocation Failed", "LOAD LAS CFG");
        return;
    }
    WELLSETTINGS settings{};
    (void)w.LoadWellSettings(settings);
    (void)w.ListMatchingNames(names, count, pattern);
    WellStore::SortNames(names, static_cast<int>(names.size()));

    ClearList(kViewList);
    const std::string_view wellView = FixedText(settings.lasViewName);
    // The first name is selected unless the settings name another; an empty list gets -1.
    int selected = names.empty() ? -1 : 0;
    for (const std::string& name : names) {
        const int index = AddPathString(kViewList, name);
        if (sys::EqualsNoCase(name, wellView))
            selected = index;
    }
    SetSelIndex(kViewList, selected);
    // SelectView indexes this vector with the control's selection, so both must hold the same
    // names in the same order.
    viewNames_ = std::move(names);
}

void CUSTLASDLG::RememberView(const std::string& name)
{
    WellStore& w = las_.Store();
    // The dialog takes the name even when the settings below cannot be read.
    SetFixedText(viewName_, name);
    // Settings that cannot be read are not written back over.
    WELLSETTINGS settings{};
    if (!w.LoadWellSettings(settings))
        return;
    SetFixedText(settings.lasViewName, name);
    (void)w.SaveWellSettings(settings);
}

void CUSTLASDLG::SelectView()
{
    WellStore& w = las_.Store();
    const int index = GetSelIndex(kViewList);
    if (index < 0 || index >= static_cast<int>(viewNames_.size()))
        return;
    const std::string name = viewNames_[static_cast<std::size_t>(index)];
    RememberView(name);
    const std::string source = ViewsFolder(w.dataFolder) + name;
    if (!sys::CopyFile(source, LasCfgPath(w), true))
        ui::MessageBox(source, "Save View Failed");
    ReloadSelection();
}

void CUSTLASDLG::SaveViewAs()
{
    WellStore& w = las_.Store();
    SaveSelection();
    (void)sys::CreateFolders(ViewsFolder(w.dataFolder));
    const std::string folder = ViewsFolder(w.dataFolder);
    std::optional<std::string> chosen =
        ui::GetSaveFileName({"Drevano Files (*.cfg)|*.cfg|", "cfg", folder},
                            folder + "*" + kLasViewExtension);
    // Without a choice nothing is copied or remembered, though the selection has been saved by
    // now.
    if (!chosen) {
        (void)sys::ChangeCurrentFolder(w.wellFolder);
        return;
    }
    *chosen = InViewsFolder(w.dataFolder, *chosen);
    // A bare name gets the views' extension, so that the list shows what was saved.
    std::string name = sys::NameOf(*chosen);
    // Any dot counts as an extension: "deep" becomes "deep.cfg", while "deep.v2" stays as typed.
    // Path and name are extended together, since the copy uses one and the settings the other.
    if (name.find('.') == std::string::npos) {
        *chosen += kLasViewExtension;
        name += kLasViewExtension;
    }
    const std::string source = LasCfgPath(w);
    if (sys::CopyFile(source, *chosen, true))
        RememberView(name);
    else
        ui::MessageBox(source, "Save As failed");
    FillViewList();
}
