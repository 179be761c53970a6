// A backup set's description ("W.set" beside "W.dvw" in a backup folder, which may be any
// drive), read as Restore reads it before it copies the set and as the start-up reads that of
// a set left being placed, with the well it names and the copy that placed it; the journals of
// a restore, a package and a new well stopped part-way, which the start-up finishes or rolls
// back; and the archive read-back that the start-up trusts before it finishes an interrupted
// Archive All.
#include "FuzzSupport.h"

#include <vector>

#include "platform/archive/Extract.h"
#include "platform/sys/FileOps.h"
#include "transfer/backup/BackupSets.h"
#include "transfer/FilePlacing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::Prepare();
    const std::string copy = fuzz::WriteInput("W.dvw", data, size);
    (void)fuzz::WriteInput("W.set", data, size);
    std::vector<std::string> files;
    (void)transfer::DescribedSetFiles(copy, files);
    // A set left being placed, whose description the start-up reads to finish it.
    fuzz::RemoveFiles(fuzz::Folder() + ".W.set-placing/last/*");
    fuzz::RemoveFiles(fuzz::Folder() + ".W.set-placing/*");
    (void)sys::CreateFolders(fuzz::Folder() + ".W.set-placing");
    (void)fuzz::WriteInput(".W.set-placing/W.set", data, size);
    (void)fuzz::WriteInput(".W.set-placing/.well", data, size);
    (void)fuzz::WriteInput(".W.set-placing/.copy", data, size);
    (void)transfer::FinishPlacingBackupSets(fuzz::Folder(), "W");
    for (const char* journal : {".W.restore", ".W.unpack", ".W.newwell"})
        (void)fuzz::WriteInput(journal, data, size);
    (void)transfer::FinishInterruptedPlacings(fuzz::Folder());
    (void)archive::VerifiedEntries(fuzz::WriteInput("W.DV_", data, size));
    return 0;
}
