// The tops editor's work on whole files: importing a tops file, switching between the field's
// and this computer's tops of a shared live well, and printing or listing the tops.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/shell/ShellOpenFile.h"
#include "entry/tops/TopsDlg.h"
#include "entry/tops/TopsList.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr uint16_t kSiteWithHeaderListing = 131;

// A tops file holds one or more whole records and nothing else.
bool IsTopsFile(const std::string& path)
{
    const std::optional<std::uint64_t> bytes = sys::FileSize(path);
    return bytes && *bytes > 0 && *bytes % sizeof(TOPSEX) == 0;
}

} // namespace

void TopsDlg::FieldTopsClicked()
{
    LogWindow& w = owner_;
    int32_t& inDataFolder = w.filesInDataFolder[LogWindow::kTopsKind];
    inDataFolder = inDataFolder ? 0 : 1;
    SHAREDWELLSTATE state;
    (void)w.LoadSharedWellState(state);
    state.topsInDataFolder = inDataFolder;
    (void)w.SaveSharedWellState(state);
    // The other folder's tops replace these, also when it has none.
    windowTops_.clear();
    w.LoadTops();
    w.RebuildMenu(-1);
    w.InvalidateWindow(true);
    EndDialog(ui::IDCANCEL);
}

void TopsDlg::ImportClicked()
{
    LogWindow& w = owner_;
    const std::optional<std::string> chosen =
        ui::GetOpenFileName({"Tops Files (*.topx)|*.topx|", "TOPSEX", w.wellFolder});
    if (!chosen)
        return;
    // The copy replaces the well's tops file whole, so a refused import keeps the old tops. A
    // shared well takes it as this computer's tops, as a save would, leaving the field's alone.
    MarkTopsInDataFolder();
    const std::string target = w.TopsPath();
    if (!IsTopsFile(*chosen) || !sys::CopyFile(*chosen, target, true)) {
        ui::MessageBox("Import Failed", target);
        return;
    }
    w.LoadTops();
    w.RebuildMenu(-1);
    tops_ = windowTops_;
    count_ = static_cast<int>(tops_.size());
    if (tops_.empty())
        tops_.resize(1);
    // Each TVD is computed again when its top is saved.
    for (TOPSEX& top : tops_)
        top.tvd = 0;
    current_ = 0;
    ShowTop();
    Enable(kSave, true);
}

void TopsDlg::PrintClicked()
{
    LogWindow& w = owner_;
    if (!IsChecked(kPrintToFile)) {
        w.printTopsList = true;
        w.PrintLog();
        w.printTopsList = false;
        return;
    }
    const std::vector<TOPSEX> saved =
        ReadAllRecords<TOPSEX>(w.TopsPath())
            .value_or(std::vector<TOPSEX>{});
    WELLHEADER header;
    const bool withHeader = w.siteProfile == kSiteWithHeaderListing;
    if (withHeader)
        (void)w.LoadWellHeader(header);
    const std::string path = sys::JoinPath(w.wellFolder, w.wellBaseName + "-tops.txt");
    if (!sys::ReplaceFile(path, TopsListing(saved, withHeader ? &header : nullptr))) {
        ui::MessageBox("FILE OPEN FAILED", "ERROR");
        return;
    }
    ShellOpenFile(w, path);
}
