// The e-log curve store's loader and checks, fed any bytes as the well's curve file "FUZZ.dvc".
#include "FuzzSupport.h"

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    LogWindow& w = fuzz::Window();
    w.startDepth = 0;
    w.currentDepth = 150;
    const std::string path = fuzz::WriteInput("FUZZ.dvc", data, size);
    w.curvePath = path;
    if (w.LoadCurveFile(path) && w.curves) {
        (void)w.curves->SetupPens(12, 1);
        (void)w.curves->RecordsFromDepth(w.curves->LastDepth());
    }
    w.curves.reset();
    return 0;
}
