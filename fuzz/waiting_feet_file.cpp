// The drilled feet kept beside a well while they wait for its record files, fed any bytes as
// "FUZZ.feet" to the store's reader, as the next drilling start reads them: what it takes for
// feet must be exactly what the program writes for them.
#include "FuzzSupport.h"

#include <cstdlib>
#include <string>

#include "wellfile/WellStore.h"
#include "wellfile/records/WaitingFeetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    WellStore& w = fuzz::Store();
    w.SetWellFolderAndName(fuzz::Folder() + "FUZZ.dvw");
    (void)fuzz::WriteInput("FUZZ.feet", data, size);
    const WellStore::KeptFeet kept = w.ReadKeptFeet();
    if (kept.found != WellStore::KeptFeet::Found::Feet)
        return 0;
    if (WaitingFeetBytes(kept.feet) != std::string(reinterpret_cast<const char*>(data), size))
        std::abort();
    return 0;
}
