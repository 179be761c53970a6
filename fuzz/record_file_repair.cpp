// The open-time validation and repair of a main record file, fed any bytes as "FUZZ.dvw".
#include "FuzzSupport.h"

#include "app/LogWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    LogWindow& w = fuzz::Window();
    const std::string path = fuzz::WriteInput("FUZZ.dvw", data, size);
    (void)w.ValidateWellFile(path);
    return 0;
}
