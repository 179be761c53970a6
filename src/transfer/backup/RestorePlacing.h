#pragma once

#include <string>
#include <vector>

#include "platform/sys/Result.h"

// A Restore puts a backup's files in place of the well's as one step: a well is never left with
// some files of the backup beside others of its own. Each file is first copied beside the file
// it replaces (beside the file a link leads to, so that the link stays), while a journal in the
// data folder, ".<well>.restore", names the well and the copies as being staged. One atomic
// rewrite of the journal commits them; each copy is then renamed over its file and the journal
// goes. A restore stopped before the commit is rolled back at the next start (the copies go),
// one stopped after it is finished; either waits while another running copy holds the well.
namespace transfer {

struct RestoredFile {
    std::string from; // the backup's file
    std::string into; // the well's file it replaces
};

// Restores the files, the well's record file first. Failure naming the file and the reason:
// before the commit the well is as it was; after it (a copy that could not be renamed into
// place) the journal stays for the next start to finish, and the text says so.
sys::Result RestoreFiles(const std::string& dataFolder, const std::string& well,
                         const std::vector<RestoredFile>& files);

// What the start made of a restore a kill or a power cut stopped.
struct InterruptedRestore {
    std::string journal;
    std::string told; // for the user
    bool waits = false; // another running copy holds the well: nothing of it was touched
};

// At start-up: finishes or rolls back the restores a kill or a power cut stopped, one for each
// well; those of wells another running copy holds wait for a later start.
std::vector<InterruptedRestore> FinishInterruptedRestores(const std::string& dataFolder);

} // namespace transfer
