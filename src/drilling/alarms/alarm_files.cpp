// The two alarm files of the data folder: "drevano.alm" (settings) and "wits.alm" (WITS limits).
#include "drilling/alarms/LogAlarm.h"

#include <optional>
#include <span>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/SingleRecordFile.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

constexpr const char* kSettingsFile = "drevano.alm";
constexpr const char* kWitsFile = "wits.alm";

} // namespace

int LogAlarm::LoadSettings()
{
    if (ReadSingleRecord(sys::JoinPath(acq_.Store().dataFolder, kSettingsFile), settings, RecordSize::UpTo))
        return 1;
    settings.alarmHour = -1;
    settings.alarmMinute = -1;
    return 0;
}

int LogAlarm::SaveSettings()
{
    (void)ReplaceRecordFile(sys::JoinPath(acq_.Store().dataFolder, kSettingsFile),
                            std::span<const ALARMCFG>(&settings, 1));
    if (!acq_.driller)
        return 1;
    // A settings record that could not be read is not written back as zeros.
    WELLSETTINGS well{};
    if (!acq_.Store().LoadWellSettings(well))
        return 1;
    well.lagAlarmIntervalFt = acq_.driller->lagAlarmIntervalFt;
    (void)acq_.Store().SaveWellSettings(well);
    return 1;
}

int LogAlarm::LoadWitsAlarms()
{
    const std::string path = sys::JoinPath(acq_.Store().dataFolder, kWitsFile);
    witsAlarms = {};
    const std::optional<std::uint64_t> size = sys::FileSize(path);
    const bool read = size && *size > 0 &&
        ReadSingleRecordBytes(path, witsAlarms.data(), sizeof witsAlarms, RecordSize::UpTo);
    if (!read)
        witsAlarms = {};
    // A start left from an earlier run would count minutes the program never watched.
    for (WITSALARM& entry : witsAlarms)
        entry.outSince = 0;
    return read ? 1 : 0;
}

int LogAlarm::SaveWitsAlarms()
{
    (void)ReplaceRecordFile(sys::JoinPath(acq_.Store().dataFolder, kWitsFile),
                            std::span<const WITSALARM>(witsAlarms));
    return 1;
}
