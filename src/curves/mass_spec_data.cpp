// Reading, smoothing and text export of the mass-spectrometer data.
#include "curves/CurveHost.h"

int CurveHost::ReadFitRecords(std::span<FITRECORD>, const std::string&, int32_t, int32_t)
{
    // Not yet built: reads the mass-spectrometer records of the interval.
    return 0;
}

void CurveHost::SmoothMassSpecData(const std::string&)
{
    // Not yet built: asks the interval and fills the short gaps of the mass-spectrometer data.
}

int CurveHost::ExportMassSpecText(const std::vector<uint8_t>&, int32_t)
{
    // Not yet built: writes the mass-spectrometer records as a tab-separated text file.
    return 0;
}
