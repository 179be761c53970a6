// The custom WITS link's mass-spectrometer store: at each new lag depth the values taken since
// the last one go into the per-foot record of that depth, on disk and in the loaded records.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "acquisition/Acquisition.h"
#include "acquisition/FootCurveData.h"
#include "drilling/Driller.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/custom/MassSpecFields.h"

namespace {

// Mass-spectrometer data starts this far below the top of the well file.
constexpr int32_t kShallowestMassSpecDepth = 50;
constexpr int32_t kFitReloadInterval = 100;
constexpr std::size_t kLiveGasCleared = 100;

void PutFitValue(uint8_t* record, int32_t offset, float value)
{
    std::memcpy(record + offset, &value, sizeof value);
}

} // namespace

int CUSTWITS::StoreCustomData()
{
    Acquisition& acq = owner_;
    if (acq.curveData.MassSpecRecords().empty())
        acq.curveData.LoadMassSpecRecords();
    const int32_t lagDepth = acq.driller ? acq.driller->lagDepth : 0;
    if (lagDepth < acq.Store().maxGasDepth ||
        lagDepth < acq.Store().startDepth + kShallowestMassSpecDepth) {
        auto& live = acq.currentFootGas;
        std::fill(live.begin(), live.begin() + std::min(live.size(), kLiveGasCleared), 0.0f);
        return 0;
    }
    const int32_t index = lagDepth - acq.Store().startDepth + 1;
    int stored = 0;
    std::array<FITRECORD, 2> records{};
    const RecordFile file = RecordFile::Open(acq.Store().fitPath, RecordFile::Mode::Update);
    const int32_t read = file ? file.Read(std::span<FITRECORD>(records), index) : 0;
    if (read > 0) {
        // The byte offsets count from the start of the record, the depth included.
        auto* first = reinterpret_cast<uint8_t*>(&records[0]);
        const std::size_t loaded = static_cast<std::size_t>(index) * sizeof(FITRECORD);
        std::vector<uint8_t>& held = acq.curveData.MassSpecRecords();
        uint8_t* inMemory =
            held.size() >= loaded + sizeof(FITRECORD) ? held.data() + loaded : nullptr;
        for (const MassSpecField& field : kMassSpecFields) {
            const float value = massSpecValues[static_cast<std::size_t>(field.index)];
            PutFitValue(first, field.recordOffset, value);
            if (inMemory)
                PutFitValue(inMemory, field.recordOffset, value);
        }
        const auto written = std::span<const FITRECORD>(records).first(static_cast<std::size_t>(read));
        stored = file.Write(written, index) == read ? 1 : 0;
    }
    massSpecValues.fill(0);
    if (lagDepth % kFitReloadInterval == 0)
        acq.curveData.LoadMassSpecRecords();
    return stored;
}
