// The custom WITS connection settings file of the data folder.
#include "wits/setup/CUSTWITSCFG.h"

#include <span>

#include "acquisition/Acquisition.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/SingleRecordFile.h"
#include "wellfile/WellStore.h"

std::string WitsLinks::CustWitsCfgPath() const
{
    return sys::JoinPath(acq().Store().dataFolder, "custwits.cfg");
}

// Resets the whole record before setting the fields below, so nothing from an earlier use of it
// remains. Always returns 1, which means ReadCustWitsCfg also reports success when it falls back
// to these values.
int WitsLinks::DefaultCustWitsCfg(CUSTWITSCFG& record)
{
    record = CUSTWITSCFG{};
    record.comPort = 1;
    record.trackDepth = 1;
    record.sendTotalGas = 1;
    record.baudIndex = 1;
    record.replyTimeOut = 1500;
    record.sendInterval = 2.0f;
    record.linkOption = 1;
    record.custHwAttenuator = 1.0f;
    record.custChromAttenuator = 1.0f;
    return 1;
}

int WitsLinks::ReadCustWitsCfg(CUSTWITSCFG& record)
{
    const std::string path = CustWitsCfgPath();
    // Older programs wrote shorter records: their leading fields are read as they are.
    const std::optional<std::uint64_t> size = sys::FileSize(path);
    // A file longer than the record is not read at all; like a missing or unreadable one, it gives
    // the defaults.
    if (size && *size <= sizeof(CUSTWITSCFG) &&
        ReadSingleRecord(path, record, RecordSize::UpTo))
        return 1;
    return DefaultCustWitsCfg(record);
}

int WitsLinks::WriteCustWitsCfg(const CUSTWITSCFG& record)
{
    // Without a well name nothing is written and the result is 0, the same as for a failed write.
    if (acq().Store().wellBaseName.empty())
        return 0;
    return ReplaceRecordFile(CustWitsCfgPath(), std::span<const CUSTWITSCFG>(&record, 1)) ? 1 : 0;
}
