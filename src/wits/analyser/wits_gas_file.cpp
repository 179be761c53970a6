// The WITS link's records of the gas file gas/<well>.gas of the data folder.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "platform/sys/FileWrite.h"
#include "wits/Wits.h"
#include "wits/link/LinkFileAppends.h"

bool Wits::AppendGasRecord(GASSAMPLE& record)
{
    return AppendGasFileRecord(owner_, gasFilePath, record);
}

bool AppendGasFileRecord(LogWindow& w, const std::string& gasFilePath, GASSAMPLE& record)
{
    record.lagDepth = w.acquisition.driller ? w.acquisition.driller->lagDepth : 0;
    record.bitDepth = w.currentDepth;
    record.errorCount = 0;
    if (!sys::AppendToFile(gasFilePath, &record, sizeof record)) {
        w.TellFromIntake("Gas File Create Failed", "ERROR");
        return false;
    }
    return true;
}
