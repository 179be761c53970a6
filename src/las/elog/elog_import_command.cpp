// The e-log import command: the LAS file chosen, its header and curves read, the import dialog,
// then a new or updated curve file and the curves reloaded.
#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "curvedata/LoadedCurves.h"
#include "las/LasHost.h"
#include "las/elog/ElogImport.h"
#include "las/elog/ShownCurveFile.h"
#include "las/import/ImportDlg.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/Folders.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "services/EditState.h"
#include "services/RedrawRequests.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

// Curves reaching this far below the log's depth are probably from the wrong LAS file.
constexpr int32_t kCurvesBelowLogFeet = 50;

constexpr const char* kDeeperCurvesWarning =
    "The current gamma depth is greater than the log depth.\nIf this is an MWD gamma, this is an "
    "error.\nWhen importing, check\n       Replace Current Gamma File\nin the import dialog. If "
    "the gamma is still deeper\nthan the log depth after importing, you are\nlikely importing "
    "from the wrong LAS file\n";

// The curves the user paired with a channel in the import dialog.
int CurvesPaired(std::span<const int32_t> columnMap)
{
    return static_cast<int>(std::count_if(columnMap.begin(), columnMap.end(),
                                          [](int32_t column) { return column > 0; }));
}

std::string OutOfRangeNote(int32_t count)
{
    if (count <= 0)
        return {};
    return FormatText("\n%d values were NULL or out of range and were stored as 0.", count);
}

} // namespace

void LasHost::CmImportElogData()
{
    if (Edits().EditorHoldsWindow(false) || Edits().DialogHoldsWell()) {
        ui::Beep();
        return;
    }
    JournalLasImport("Open Elog Import at %d  %s %s", "  ");
    ImportElogLas();
    JournalLasImport("Close Elog Import  at %d  %s %s", " ");
}

void LasHost::ImportElogLas()
{
    WellStore& well = Store();
    ShownCurveFile& curveFile = ImportPeers().curveFile;
    // Run on its own, without the command's check before it, it still refuses an open editor.
    if (Edits().EditorHoldsWindow(false)) {
        ui::Beep();
        return;
    }
    const std::string remembered = curveFile.CurveFilePath();
    const std::optional<std::string> lasPath =
        ui::GetOpenFileName({"LAS Files (*.las)|*.las|", "LAS", ""});
    (void)sys::ChangeCurrentFolder(well.dataFolder);
    if (!lasPath)
        return;
    curveFile.SetCurveFilePath(sys::JoinPath(well.dataFolder, well.wellBaseName + ".dvc"));

    std::array<int32_t, ImportDlg::kElogSlotCount> columnMap{};
    LASHEADER header;
    LoadedCurves& curves = ElogCurves();
    const bool storeMade = !curves;
    if (storeMade)
        curveFile.HoldEmptyCurveSet();
    // An import that ends before its dialog leaves the curves as they were.
    auto abandon = [&curveFile, &curves, &remembered, storeMade] {
        curveFile.SetCurveFilePath(remembered);
        if (storeMade)
            curves.reset();
        else
            curves.Data()->lasCurveSection = std::string();
    };

    float bitSize = 0;
    const int headerRead = ReadLasHeader(header, *lasPath, bitSize);
    if (curves.Data()->LastDepth() > int64_t{well.currentDepth} + kCurvesBelowLogFeet)
        ui::MessageBox(kDeeperCurvesWarning, "Possible File Depth Error");
    if (headerRead != 1) {
        abandon();
        return;
    }
    if (RefuseLasInterval(header)) {
        abandon();
        return;
    }
    const std::optional<std::string_view> curveSection =
        ReadLasCurveSection(curves.Data()->lasCurveSection, *lasPath);
    if (!curveSection) {
        ui::MessageBox("Memory allocation failed B", "ERROR");
        abandon();
        return;
    }
    if (RefuseLasDataRows(*lasPath)) {
        abandon();
        return;
    }
    header.kbElevation = std::max(header.kbElevation, well.kbElevation);

    Edits().SetBusyEditing(true);
    std::string target = curveFile.CurveFilePath();
    ImportDlg dialog(*this, *lasPath, target, header, *curveSection, columnMap,
                     ImportDlg::Mode::Elog);
    if (dialog.Execute() == ui::IDOK) {
        curveFile.SetCurveFilePath(target);
        Redraws().Redraw(true);
        lasImportRunning = true;
        const int imported = importOptions.replaceCurveFile || !well.FileExists(target)
                                 ? ImportLasToCurveFile(*lasPath, target, header, columnMap)
                                 : AppendLasToCurveFile(*lasPath, target, header, columnMap);
        // The import's own messages tell a failure; a success is told here, with the values
        // it could not take.
        if (imported == 1)
            ui::MessageBox(FormatText("%d curve(s) imported into\n", CurvesPaired(columnMap)) +
                               target + OutOfRangeNote(elogValuesOutOfRange),
                           "Import Gamma Or Elog Data");
        // A file imported for another well is kept, but this well goes on showing its own.
        if (!remembered.empty() &&
            !sys::EqualsNoCase(WellStore::BaseNameOfPath(target), well.wellBaseName))
            curveFile.SetCurveFilePath(remembered);
        (void)curveFile.LoadCurveFile(curveFile.CurveFilePath());
        // What was imported is drawn now, as the well's next opening would draw it.
        if (curves && curveFile.CurveFilePath() == target)
            curveFile.SwitchOnSchemeGammaRay();
        lasImportRunning = false;
    } else {
        curves.reset();
        curveFile.SetCurveFilePath(remembered);
        (void)curveFile.LoadCurveFile(remembered);
    }
    Edits().SetBusyEditing(false);
    if (curves)
        curves.Data()->lasCurveSection = std::string();
    Redraws().Redraw(true);
}
