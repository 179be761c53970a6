// A backup set's description ("W.set" beside "W.dvw" in a backup folder, which may be any
// drive), read as Restore reads it before it copies the set; and the archive read-back that the
// start-up trusts before it finishes an interrupted Archive All.
#include "FuzzSupport.h"

#include <vector>

#include "platform/archive/Extract.h"
#include "transfer/BackupSets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::Prepare();
    const std::string copy = fuzz::WriteInput("W.dvw", data, size);
    (void)fuzz::WriteInput("W.set", data, size);
    std::vector<std::string> files;
    (void)transfer::DescribedSetFiles(copy, files);
    (void)archive::VerifiedEntries(fuzz::WriteInput("W.DV_", data, size));
    return 0;
}
