// Companion and settings files that fail their own checks: kept aside under a name that says so,
// journalled and told once, before anything takes their place.
#include "wellfile/WellStore.h"
#include "wellfile/companions/DamagedFiles.h"
#include "platform/sys/DamagedName.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

DamagedFile KeepDamagedFileAside(const std::string& path, const std::string& fault,
                                 const std::string& replacement)
{
    DamagedFile file{path, fault, sys::FreeDamagedName(path), {}, replacement};
    if (const sys::Result moved = sys::MoveFile(path, file.keptAs, false); !moved) {
        file.keptAs.clear();
        file.notKeptReason = moved.error;
    }
    return file;
}

std::string WellStore::SetAsideDamagedFile(const std::string& path, const std::string& fault,
                                           const std::string& replacement)
{
    const DamagedFile file = KeepDamagedFileAside(path, fault, replacement);
    TellDamagedFile(file);
    return file.keptAs;
}

void WellStore::TellDamagedFile(const DamagedFile& file)
{
    // Found while a well is opened, before it counts as open: the line is written all the same.
    WriteJournalLine(FormatText("Damaged file %s: %s, %s", file.path.c_str(), file.fault.c_str(),
                                file.keptAs.empty() ? file.notKeptReason.c_str()
                                                    : ("kept as " + file.keptAs).c_str()),
                     0);
    listener_.DamagedFileSetAside(file);
}
