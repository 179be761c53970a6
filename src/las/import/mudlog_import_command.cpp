// The mud-log import command: the LAS file chosen, its header and curves read, the import dialog
// (or the stored column map replayed with Auto Import), then the import and the reload flags.
#include <algorithm>

#include "las/LasHost.h"
#include "las/elog/ElogImport.h"
#include "las/import/IMPORTCFG.h"
#include "las/import/ImportBackup.h"
#include "las/import/ImportDestinations.h"
#include "las/import/ImportDlg.h"
#include "las/import/ImportFollowUps.h"
#include "las/import/ImportSettingsFile.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/Folders.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "services/EditState.h"
#include "services/InstalledInstruments.h"
#include "services/RedrawRequests.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"

namespace mudlog_command {

// Under this site profile the import makes no backup of its own while drilling.
constexpr uint16_t kNoImportBackupProfile = 21;

bool MapsXrfSlots(const IMPORTMAP& map)
{
    return std::any_of(map.columns.begin() + kFirstXrfSlot, map.columns.end(),
                       [](int32_t column) { return column > 0; });
}

} // namespace mudlog_command

int LasHost::ImportMudlogLas()
{
    using namespace mudlog_command;
    WellStore& well = Store();
    ImportFollowUps& followUps = ImportPeers().followUps;
    if (Edits().DescriptionEditorOpen()) {
        ui::Beep();
        return 0;
    }
    (void)sys::ChangeCurrentFolder(well.dataFolder);
    if (Mode().RunsDrillingMode() &&
        Mode().InstalledSiteProfile() != kNoImportBackupProfile)
        (void)ImportPeers().backup.BackUpWellFiles("Import_Mudlog");
    JournalLasImport("Open Mudlog Import  at %d  %s %s", " ");

    const std::optional<std::string> lasPath =
        ui::GetOpenFileName({"LAS Files (*.las)|*.las|", "LAS", ""});
    (void)sys::ChangeCurrentFolder(well.dataFolder);
    if (!lasPath)
        return 0;

    IMPORTMAP map;
    LASHEADER header;
    std::string curveText;
    float bitSize = 0;
    const int headerRead = ReadLasHeader(header, *lasPath, bitSize);
    if (headerRead == 0)
        ui::MessageBox("Invalid Header Data", "Import Error");
    // The header's interval is checked before anything is sized from it; irregular rows
    // (STEP 0) are read by the import.
    if (headerRead != 1 || RefuseLasInterval(header, true))
        return 0;
    const std::optional<std::string_view> curveSection = ReadLasCurveSection(curveText, *lasPath);
    if (!curveSection) {
        ui::MessageBox("Memory allocation failed", "ERROR");
        return 0;
    }
    if (RefuseLasDataRows(*lasPath))
        return 0;

    int imported = 0;
    bool storedMapRan = false;
    Edits().SetBusyEditing(true);
    std::string destination = well.dvwPath;
    ImportDlg dialog(*this, *lasPath, destination, header, *curveSection, map.columns,
                     ImportDlg::Mode::Mudlog);
    if (dialog.Execute() == ui::IDOK) {
        if (importOptions.storeConfiguration) {
            IMPORTCFG stored;
            (void)ReadImportCfg(well, stored);
            SetFixedText(stored.lasPath, *lasPath);
            stored.map = map;
            (void)WriteImportCfg(well, stored);
        }
        importOptions.importXrf = false;
        IMPORTCFG stored;
        lasImportRunning = true;
        if (importOptions.useStoredConfiguration && ReadImportCfg(well, stored) == 1) {
            map = stored.map;
            // Only a replayed map carries XRF columns, and only a well with XRF takes them.
            importOptions.importXrf = Instruments().HasXrf() && MapsXrfSlots(map);
            imported = ImportLasToDepthRecords(*lasPath, header, map);
            storedMapRan = true;
        } else {
            imported = ImportLasToDepthRecords(*lasPath, header, map);
            followUps.RecomposePage();
        }
        lasImportRunning = false;
        Redraws().Redraw(true);
        // The import's own messages tell a refusal; what was stored is told here.
        if (imported == 1)
            ui::MessageBox("Mud log data of " + *lasPath + "\nimported into " +
                               (importOptions.importXrf ? std::string("the well's XRF file")
                                                        : well.dvwPath),
                           "Import Mudlog Data");
    }
    Edits().SetBusyEditing(false);
    importOptions.importXrf = false;
    if (!storedMapRan)
        followUps.ReloadWellData();
    JournalLasImport("Close  Mudlog Import at %d  %s %s", " ");
    return imported;
}
