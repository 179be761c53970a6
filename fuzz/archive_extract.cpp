// The unpacking of a well archive, fed any bytes as "FUZZ.dv_"; what it writes is removed again.
#include "FuzzSupport.h"

#include "platform/archive/Extract.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::WriteInput("FUZZ.dv_", data, size);
    const std::string staging = fuzz::Folder() + "unpacked/";
    (void)sys::CreateFolders(staging);
    archive::Extracted extracted;
    (void)archive::ExtractArchive(path, staging, extracted);
    for (const std::string& name : sys::ListMatchingNames(sys::JoinPath(staging, "*")))
        (void)sys::DeleteFile(sys::JoinPath(staging, name));
    return 0;
}
