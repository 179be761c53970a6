// The gas monitor settings file of the well folder, its repair and its backup copy.
#include "gasmon/GASMONCFG.h"

#include <span>

#include "acquisition/Acquisition.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/SingleRecordFile.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

constexpr const char* kFileName = "gasmon.cfg";
constexpr int32_t kHighestComPort = 9;

// The backup setting names the program's own drive when it holds no other place.
bool NamesOwnDrive(std::string_view folder)
{
    return folder.empty() || sys::EqualsNoCase(folder, "C:\\");
}

} // namespace

// The two ports have different lower limits. A gas port of 0 makes the record invalid, but a WITS
// port of 0 is accepted; both end at 9.
bool IsValidGasMonCfg(const GASMONCFG& record)
{
    const int32_t gasPort = record.gasComPort;
    const int32_t witsPort = record.witsComPort;
    return gasPort >= 1 && gasPort <= kHighestComPort && witsPort >= 0 &&
           witsPort <= kHighestComPort;
}

// The ports set here satisfy IsValidGasMonCfg, so a file rewritten with this record reads back as
// valid the next time. Fields not set here keep the defaults of GASMONCFG.
GASMONCFG RepairedGasMonCfg()
{
    GASMONCFG record;
    record.gasComPort = 1;
    record.witsComPort = 2;
    record.hwSpan = 200.0f;
    record.chromSpan = 200.0f;
    record.hwAttenuator = 1.0f;
    record.chromAttenuator = 1.0f;
    record.ratioMode = 1;
    record.maxReadings = 4;
    record.displayOn = 1;
    return record;
}

// Ratio 0 becomes 1 and ratios 1 to 7 become 0. The drift loop also starts at 1, so drift[0] is
// left alone, as are the ports, spans and window place.
void ClearCalibrationForNewWell(GASMONCFG& record)
{
    record.ratio[0] = 1.0f;
    for (int k = 1; k <= 7; ++k) {
        record.ratio[k] = 0;
        record.drift[k] = 0;
    }
    record.hwZero = 0;
    record.custWitsLastDepth = 0;
}

std::string GasMonitorHost::GasMonCfgPath() const
{
    return sys::JoinPath(acq().Store().wellFolder, kFileName);
}

std::string GasMonitorHost::GasMonCfgBackupPath() const
{
    const WellStore& store = acq().Store();
    const std::string_view setting = FixedText(store.wellSettings.backupDrive);
    // An empty setting or "C:\" in either case sends the backup to a subfolder of the data folder.
    // Another setting, such as "D:\", is used as the folder itself.
    const std::string folder = NamesOwnDrive(setting)
                                   ? DataSubfolder(store.dataFolder, kBackupFolderName)
                                   : sys::NativePath(setting);
    return sys::JoinPath(folder, kFileName);
}

// Returns 1 only for a file that was read and valid as it stood. The result 0 covers two cases:
// the file could not be read, and nothing is repaired, or it was invalid, and the record then
// holds the repaired values, which are also written to the file.
int GasMonitorHost::ReadGasMonCfg(GASMONCFG& record)
{
    if (!ReadSingleRecord(GasMonCfgPath(), record, RecordSize::Exact))
        return 0;
    if (IsValidGasMonCfg(record))
        return 1;
    record = RepairedGasMonCfg();
    WriteGasMonCfg(record);
    return 0;
}

int GasMonitorHost::WriteGasMonCfg(const GASMONCFG& record)
{
    const std::string path = GasMonCfgPath();
    if (!ReplaceRecordFile(path, std::span<const GASMONCFG>(&record, 1)))
        return 0;
    // The backup follows the file just written, whatever the data folder holds; a failed copy
    // leaves the old backup and is not reported.
    const std::string backup = GasMonCfgBackupPath();
    // The files are compared by content, so an unchanged backup is not written again.
    if (sys::ReadWholeFile(backup) != sys::ReadWholeFile(path))
        (void)sys::CopyFile(path, backup, true);
    return 1;
}

int GasMonitorHost::ResetGasMonCfgForNewWell()
{
    GASMONCFG record;
    // A file that had to be repaired also ends here with 0. It then holds the repaired defaults
    // and not the old calibration.
    if (ReadGasMonCfg(record) != 1)
        return 0;
    ClearCalibrationForNewWell(record);
    return WriteGasMonCfg(record);
}
