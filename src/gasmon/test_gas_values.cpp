// The test-gas responses of the well: the interval rules of the dialog's Save and the write into
// the depth records and the drilling state.
#include <algorithm>
#include <vector>

#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "gasmon/EvenFeet.h"
#include "gasmon/GasPercDlg.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"

namespace {

constexpr int32_t kFirstWritableIndex = 25;   // the record of the file start + 50 ft
constexpr float kDefaultHw = 50;
constexpr float kHighestTestGasResponse = 1000;
constexpr float kHighestValidC1ToC3 = 100;

void SetResponses(RECORD& record, const TestGasResponses& v)
{
    record.totalGasTestFactor = v[0];
    for (std::size_t k = 0; k < 6; ++k)
        record.gasTestFactors[k] = v[k + 1];
    record.nc5TestFactor = v[7];
}

// The record being built takes the responses for the feet still to come: HW to IC5 only when
// the interval reaches the current depth, NC5 always.
void SetBuildingRecord(RECORD& record, const TestGasResponses& v, bool reachesCurrent)
{
    if (reachesCurrent) {
        record.totalGasTestFactor = v[0];
        for (std::size_t k = 0; k < 6; ++k)
            record.gasTestFactors[k] = v[k + 1];
    }
    if (record.totalGasTestFactor < kDefaultHw)
        record.totalGasTestFactor = kDefaultHw;
    record.nc5TestFactor = v[7];
}

} // namespace

TestGasInterval SaveInterval(int32_t from, int32_t to, int32_t start, int32_t current)
{
    TestGasInterval interval;
    interval.from = DownToEven(from);
    interval.from = std::max(interval.from, start + 10);
    interval.to = to;
    if (interval.to > current - 10)
        interval.to = current;
    interval.to = DownToEven(interval.to);
    return interval;
}

TestGasResponses UsableResponses(TestGasResponses v)
{
    if (!(v[0] > 1))
        v[0] = kDefaultHw;
    for (float& value : v)
        if (!(value >= 1 && value <= kHighestTestGasResponse))
            value = 1;
    return v;
}

TestGasInterval NextTestGasInterval(int32_t to, int32_t current)
{
    TestGasInterval next;
    next.from = DownToEven(to + 2);
    if (next.from > current - 2)
        next.from = current;
    next.from = DownToEven(next.from);
    next.to = std::min(DownToEven(next.from + 100), current);
    next.to = DownToEven(next.to);
    return next;
}

int SaveTestGasResponses(Acquisition& acq, const TestGasInterval& interval,
                         const TestGasResponses& v)
{
    WellStore& store = acq.Store();
    // An interval that runs upwards would write nothing sensible; it is refused before anything
    // changes.
    if (interval.to < interval.from) {
        ui::MessageBox("The To depth is above the From depth.\nNo test gas values were saved.",
                       "Test Gas Values");
        return -1;
    }
    const int32_t step = std::max(store.depthStep, 1);
    const int32_t first = std::max((interval.from - store.startDepth) / step, kFirstWritableIndex);
    // The records from the first writable one down to To: a From raised to the first writable
    // record shortens the run, never carries it past To.
    const int32_t count = std::max((interval.to - store.startDepth) / step - first + 1, 0);
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
    const int read =
        count > 0 ? std::max(store.ReadDepthRecords(records, store.dvwPath, first, count), 0) : 0;
    for (int r = 0; r < read; ++r)
        SetResponses(records[r], v);
    int written = 0;
    if (read > 0)
        written = store.WriteDepthRecords(std::span<const RECORD>(records.data(), read),
                                          store.dvwPath, first, read);

    acq.testGasValid = true;
    for (std::size_t k = 1; k <= 3; ++k)
        if (!(v[k] > 1) || v[k] > kHighestValidC1ToC3)
            acq.testGasValid = false;

    if (acq.installation.RunsDrillingMode() && acq.driller) {
        const bool reachesCurrent = interval.to >= store.currentDepth - 1;
        SetBuildingRecord(acq.driller->companionRecord, v, reachesCurrent);
        SetBuildingRecord(acq.driller->evenRecord, v, reachesCurrent);
    }
    return written;
}
