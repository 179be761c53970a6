// The custom LAS file's curve selection and cells over files and records of any bytes: the first
// two bytes choose the site profile and the settings; the next 680 are the "lasCFG.cfg" read
// back, whose switched-on indexes are written; the rest fills a depth, extended,
// mass-spectrometer and XRF record, whose cells of every index are written on both row parts.
#include "FuzzSupport.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/LogWindow.h"
#include "las/catalogue/LASCFG.h"
#include "las/catalogue/LasSelectionFile.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

constexpr std::array<uint16_t, 8> kLasCellProfiles = {1, 8, 17, 19, 23, 78, 110, 136};

template <class R>
void FillRecordFrom(R& record, const uint8_t*& data, std::size_t& size)
{
    const std::size_t bytes = std::min(size, sizeof(R));
    std::memcpy(&record, data, bytes);
    data += bytes;
    size -= bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    LogWindow& w = fuzz::Window();
    w.startDepth = 1000;
    const uint8_t profile = data[0];
    const uint8_t settings = data[1];
    w.siteProfile = kLasCellProfiles[profile & 7];
    w.prefixedNamesPreset = (settings & 1) != 0;
    w.wellSettings.lasGasPpmInSendFile = (settings & 2) != 0;
    w.wellSettings.chromatographPercent = (settings & 4) != 0;
    w.wellSettings.alternateFormat = (settings & 8) != 0;
    w.hotWireTotal = (settings & 16) != 0;
    w.las.lasCells = {};
    w.las.lasCells.ratioCurves = (settings & 32) != 0;
    w.las.lasCells.extendedValues = (settings & 64) != 0;
    data += 2;
    size -= 2;

    const std::size_t selectionBytes = std::min<std::size_t>(size, 681);
    (void)fuzz::WriteInput("lasCFG.cfg", data, selectionBytes);
    LASCFG selection;
    const bool read = ReadLasCfg(w, selection) == 1;
    data += selectionBytes;
    size -= selectionBytes;

    RECORD record{};
    extRecord ext{};
    FITRECORD fit{};
    XRFRECORD xrf{};
    FillRecordFrom(record, data, size);
    FillRecordFrom(ext, data, size);
    FillRecordFrom(fit, data, size);
    FillRecordFrom(xrf, data, size);

    las_catalogue::LasCustomColumnNames names;
    std::string titles;
    std::string row;
    for (int part = 0; part < 2; ++part) {
        const las_catalogue::LasCellRow cells{.record = record,
                                              .ext = (settings & 128) != 0 ? &ext : nullptr,
                                              .xrf = &xrf,
                                              .fit = &fit,
                                              .rowPart = part};
        for (int index = 0; index < LASCFG::kSwitches; ++index) {
            if (read && selection.on[static_cast<std::size_t>(index)] != 0)
                (void)w.las.GetLasCurveLine(titles, names, index);
            w.las.WriteLasCell(cells, index, row);
        }
    }
    // No cell ever prints what a LAS reader takes for no number.
    if (row.find("nan") != std::string::npos || row.find("inf") != std::string::npos)
        std::abort();
    return 0;
}
