// A file of any bytes chosen as the offset well: judged by what it holds and, when taken, its
// depth range read and its records loaded for the rate curve drawn beside the log.
#include "FuzzSupport.h"

#include "app/LogWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    LogWindow& w = fuzz::Window();
    const std::string path = fuzz::WriteInput("OFFSET.dvw", data, size);
    w.offsetWellPath.clear();
    if (w.las.OffsetWellRefused(path))
        return 0;
    w.offsetWellPath = path;
    w.offsetWellShift = 0;
    (void)w.ReadWellDepthRange(path, w.offsetWellStartDepth, w.offsetWellEndDepth);
    w.LoadOffsetWellRecords();
    return 0;
}
