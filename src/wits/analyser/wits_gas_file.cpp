// The WITS link's records of the gas file gas/<well>.gas of the data folder.
#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "gasmon/analysis/GasFile.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/link/LinkFileAppends.h"

bool Wits::AppendGasRecord(GASSAMPLE& record)
{
    return AppendGasFileRecord(owner_, gasFilePath, record);
}

bool AppendGasFileRecord(Acquisition& acq, const std::string& gasFilePath, GASSAMPLE& record)
{
    record.lagDepth = acq.driller ? acq.driller->lagDepth : 0;
    record.errorCount = 0;
    return AppendToGasFile(acq.Store(), gasFilePath, record);
}
