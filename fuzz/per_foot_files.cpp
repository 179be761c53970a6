// The readers of the mass-spectrometer (.fit) and XRF (.xrf) files. The first byte chooses the
// operation, the next eight the stored first and last depth of the file; the rest is the file.
#include "FuzzSupport.h"

#include <cstring>
#include <vector>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr int32_t kStart = 1000;
constexpr int32_t kCurrent = 1300;

int32_t Int32At(const uint8_t* data)
{
    int32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// The depth records the text export reads its rates from, written once.
void WriteDepthRecords(LogWindow& w)
{
    static bool written = false;
    if (written)
        return;
    std::vector<RECORD> records((kCurrent - kStart) / 2 + 1);
    for (std::size_t k = 0; k < records.size(); ++k)
        records[k].depth = kStart + 2 * static_cast<int32_t>(k);
    (void)ReplaceRecordFile(w.dvwPath, std::span<const RECORD>(records));
    written = true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    LogWindow& w = fuzz::Window();
    w.BeginWellFileName(fuzz::Folder() + "FUZZ.dvw");
    w.startDepth = kStart;
    w.currentDepth = kCurrent;
    w.extStartDepth = kStart;
    w.features.massSpectrometer = true;
    w.features.xrf = true;
    w.features.extendedRecordFile = true;
    const int op = data[0] % 5;
    const int32_t first = Int32At(data + 1);
    const int32_t last = Int32At(data + 5);
    const bool fit = op <= 1;
    if (fit) {
        w.fitStartDepth = first;
        w.fitEndDepth = last;
    } else {
        w.xrfStartDepth = first;
        w.xrfEndDepth = last;
    }
    fuzz::WriteInput(fit ? "FUZZ.fit" : "FUZZ.xrf", data + 9, size - 9);
    switch (op) {
    case 0: {
        std::vector<FITRECORD> records(40);
        (void)w.ReadFitRecords(records, w.fitPath, first % 400, last % 60);
        break;
    }
    case 1:
        WriteDepthRecords(w);
        if (w.LoadFitBuffer())
            (void)w.ExportMassSpecText(w.fitBuffer, kCurrent - kStart);
        break;
    case 2: {
        std::vector<XRFRECORD> records(40);
        (void)w.ReadXrfRecords(records, w.xrfPath, first % 400, last % 60);
        break;
    }
    case 3:
        w.AlignXrfFile(kStart + first % 400);
        break;
    default: {
        CUSTOMDATA custom(w, w.PageGeometry(), 0);
        (void)custom.LoadXrf();
        break;
    }
    }
    w.fitBuffer.clear();
    return 0;
}
