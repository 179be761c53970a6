#include "curves/custom/CustomViews.h"

#include <new>

#include "app/LogWindow.h"
#include "wellfile/datafolder/ViewsFolders.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr std::string_view kViewExtension = ".grdx";

std::string WellLayoutPath(const LogWindow& w)
{
    return w.ViewFilePath(w.wellBaseName + std::string(kViewExtension));
}

// The settings keep the view's file name in a fixed field: a longer name would be cut there
// and never match its file again.
bool ViewNameFits(std::string_view name)
{
    if (name.size() < sizeof(WELLSETTINGS::selectedCustomView))
        return true;
    ui::MessageBox("A view name may hold at most 39 characters, with its extension",
                   "Custom Track Views");
    return false;
}

void RememberView(LogWindow& w, std::string_view name)
{
    WELLSETTINGS settings;
    // A record that could not be read is not written back: it would replace the well's settings
    // with zeros.
    if (!w.LoadWellSettings(settings))
        return;
    SetFixedText(settings.selectedCustomView, name);
    (void)w.SaveWellSettings(settings);
}

} // namespace

namespace custom_views {

std::optional<std::string> SaveViewAs(LogWindow& w)
{
    (void)sys::CreateFolders(ViewsFolder(w.dataFolder));
    const ui::OpenFileRequest request{"Drevano Files (*.GRDX)|*.grdx|", "grdx",
                                      ViewsFolder(w.dataFolder)};
    const std::optional<std::string> chosen = ui::GetSaveFileName(request, "");
    std::optional<std::string> remembered;
    if (chosen) {
        std::string path = InViewsFolder(w.dataFolder, *chosen);
        // Views are layout files: a name typed without an extension becomes one of them.
        if (sys::NameOf(path).find('.') == std::string::npos)
            path += kViewExtension;
        const std::string name = sys::NameOf(path);
        if (ViewNameFits(name)) {
            const std::string source = WellLayoutPath(w);
            if (!sys::CopyFile(source, path, true))
                ui::MessageBox(source, "Save As failed");
            RememberView(w, name);
            remembered = name;
        }
    }
    (void)sys::ChangeCurrentFolder(w.wellFolder);
    return remembered;
}

std::optional<ViewList> FillViewList(LogWindow& w)
{
    const std::string pattern = ViewsFolder(w.dataFolder) + "*" + std::string(kViewExtension);
    ViewList list;
    try {
        (void)w.ListMatchingNames(list.names, w.CountMatchingFiles(pattern) + 1, pattern);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Allocation Failed", "ERROR");
        return std::nullopt;
    }
    const int count = static_cast<int>(list.names.size());
    WellStore::SortNames(list.names, count);
    WELLSETTINGS settings;
    (void)w.LoadWellSettings(settings);
    const std::string_view chosen = FixedText(settings.selectedCustomView);
    list.selected = count > 0 ? 0 : -1;
    for (int i = 0; i < count; ++i) {
        if (sys::EqualsNoCase(list.names[static_cast<std::size_t>(i)], chosen)) {
            list.selected = i;
            break;
        }
    }
    return list;
}

bool SelectView(LogWindow& w, std::string_view name)
{
    // Only a file of the views folder is a view.
    if (name.empty() || sys::NameOf(name) != name || !ViewNameFits(name))
        return false;
    RememberView(w, name);
    const std::string view = sys::JoinPath(ViewsFolder(w.dataFolder), name);
    if (!sys::CopyFile(view, WellLayoutPath(w), true))
        return false;
    (void)w.LoadCustomTrackLayout(0);
    w.ApplyLogLayout(w.siteProfile, 0);
    w.BuildGridBitmaps();
    w.screenCustomData->LayOutTracks();
    w.InvalidateWindow(true);
    return true;
}

} // namespace custom_views
