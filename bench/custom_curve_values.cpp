// The custom curve values of a full layout: 15 tracks of 12 curves, mixing depth-record,
// extended, e-log, mass-spectrometer and XRF ids, over one screen page of a 20,000-ft well at
// scale modes 1 and 3, beside a plain copy of the same fields of the same records into the value
// lists. Goal: within 3x.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "SharedBenchSetup.h"
#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/CustomCurveCatalogue.h"
#include "curves/elog/Curves.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/PackedField.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

// Builds one synthetic well in memory and times two ways of filling a list with one value per foot
// for 180 curves. The first benchmark goes through ComputeCurvePoints of the screen state. The
// second reads the layout's ids from that same state, looks up each id's rule in the catalogue and
// copies a single field. Both start at the same foot, take the page length from PageFeet and write
// into the one shared value list, so their item rates compare directly. The depths, record lists
// and layout must agree with each other, because both loops index by foot without searching for a
// depth.
constexpr int32_t kValuesWellTop = 100;
constexpr int32_t kValuesWellFeet = 20000;
constexpr int32_t kValuesPageTop = 15000;
// A screen page of 70 rows: 2 ft a row at scale mode 1, 10 ft at mode 3.
constexpr int32_t kPageRows = 70;

// Ids of every source: gases, rates and ratios of the depth records, drilling channels of the
// extended records, e-log curves, mass-spectrometer and XRF channels.
constexpr std::array<uint16_t, 20> kMixedIds = {1,  2,  10, 11,  13,  28, 33,  39,  81,  83,
                                                25, 47, 79, 133, 211, 93, 216, 240, 273, 67};

// The well from 100 to 20,100 ft with all its records in memory, its curve file loaded into the
// store, and a screen state of 15 tracks of 12 curves.
struct ValuesBenchWell {
    // The order matters: the depths come first because the curve file and record lists are laid
    // out from them, then the curve file is written and loaded back, and the screen state is made
    // last and given its layout.
    ValuesBenchWell()
    {
        const std::string folder = PlaceBenchWell(window);
        window.BeginWellFileName(folder + "bench.dvw");
        window.startDepth = kValuesWellTop;
        window.currentDepth = kValuesWellTop + kValuesWellFeet;
        window.extStartDepth = kValuesWellTop;
        window.fitStartDepth = kValuesWellTop;
        window.fitEndDepth = window.currentDepth;
        window.features.massSpectrometer = true;
        window.features.xrf = true;
        window.currentMudWeightOut = 10;

        // One record for each foot from 0 to 20,100, so the index is the depth itself and 20,101
        // records are needed.
        std::vector<CURVERECORD> curveFile(static_cast<std::size_t>(window.currentDepth + 1));
        for (std::size_t d = 0; d < curveFile.size(); ++d) {
            curveFile[d].values[0] = static_cast<float>(d);
            curveFile[d].values[1] = 40.0f + static_cast<float>(d % 90);
            curveFile[d].values[2] = 0.1f + static_cast<float>(d % 20) * 0.01f;
            curveFile[d].values[8] = 5.0f + static_cast<float>(d % 7);
        }
        const std::string curvePath = folder + "bench.dvc";
        // A failed write or load ends the run, since timing without curve data would give a
        // meaningless figure.
        if (!ReplaceRecordFile(curvePath, std::span<const CURVERECORD>(curveFile)))
            std::abort();
        window.curves.Hold(std::make_shared<Curves>(window, window.PageGeometry()));
        if (!window.curves->Load(curvePath))
            std::abort();

        records.resize(kValuesWellFeet / 2 + 1);
        // Record k carries depth 102 + 2k, so k = 0 is 102 ft and k = 9999 is 20,100 ft. The last
        // element stays at its defaults as a spare past the end of the well.
        for (std::size_t k = 0; k + 1 < records.size(); ++k) {
            RECORD& r = records[k];
            r.depth = kValuesWellTop + 2 + 2 * static_cast<int32_t>(k);
            r.drillRateShallowFoot = 1.5f + static_cast<float>(k % 11) * 0.1f;
            r.drillRateDeepFoot = 2.0f;
            r.totalGas = 120;
            r.c1 = 900;
            r.c2 = 60 + static_cast<float>(k % 9);
            r.c3 = 30;
            r.ic4 = 8;
            r.nc4 = 9;
            // Only every fifth record holds 10.5; the four between hold -1, so the values do not
            // run evenly down the page.
            r.mudWeightOut = k % 5 == 0 ? 10.5f : -1.0f;
            r.gasTestFactors[0] = 2;
        }
        ext.resize(kValuesWellFeet);
        fit.resize(kValuesWellFeet);
        xrf.resize(kValuesWellFeet);
        for (std::size_t i = 0; i < ext.size(); ++i) {
            // Foot records start one foot below the top: index 0 is 101 ft and index 19,999 is
            // 20,100 ft. Feet i and i + 1, for even i, belong to depth record i / 2.
            const auto depth = static_cast<float>(kValuesWellTop + 1 + static_cast<int32_t>(i));
            ext[i].depth = depth;
            ext[i].wob = 20;
            ext[i].bitSize = 8.5f;
            SetExtChannel(ext[i], ext_channel::kRotarySpeed, 60);
            SetExtChannel(ext[i], ext_channel::kMotorRevsPerGallon, 0.33f);
            ext[i].pumpStrokesPerMinute = 100;
            ext[i].pumpOutput = 0.1f;
            fit[i].depth = depth;
            fit[i].c2 = 55;
            fit[i].custom1 = 12;
            xrf[i].depth = depth;
            xrf[i].tmaxSra = 430;
            xrf[i].sio2 = 40;
            xrf[i].cao = 20;
        }

        window.screenCustomData = std::make_unique<CUSTOMDATA>(window, window.PageGeometry(), 0);
        // A plain pointer for short access; the window keeps ownership, so it is valid only while
        // screenCustomData is not replaced.
        state = window.screenCustomData.get();
        state->fitLastDepth = window.currentDepth;
        state->xrfLastDepth = window.currentDepth;
        for (int t = 0; t < CUSTCHARTCFGEX::kTracks; ++t) {
            CUSTOMTRACKENTRY& entry = state->drawTrack[static_cast<std::size_t>(t)];
            entry.fillAll = 1;
            // The 20 ids repeat through the 180 slots, nine times each. Track 1, curve 0 is slot
            // 12 and gets id 79; track 1, curve 8 is slot 20 and starts again at id 1.
            for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c)
                entry.Id[c] = kMixedIds[static_cast<std::size_t>(t * 12 + c) % kMixedIds.size()];
        }
        // The longest page is 700 ft at mode 3, so 710 entries hold it with ten to spare.
        for (auto& list : classes)
            list.resize(kPageRows * 10 + 10);
        for (std::size_t s = 0; s < classes.size(); ++s)
            state->pixlerClasses[s] = classes[s];
        values.resize(kPageRows * 10 + 10);
    }

    LogWindow window;
    CUSTOMDATA* state = nullptr;
    std::vector<RECORD> records;
    std::vector<extRecord> ext;
    std::vector<FITRECORD> fit;
    std::vector<XRFRECORD> xrf;
    std::array<std::vector<int32_t>, 4> classes;
    std::vector<float> values;
};

// Mode 3 gives 700 ft; any other mode gives 140 ft.
int32_t PageFeet(int mode) { return kPageRows * (mode == 3 ? 10 : 2); }

void BM_CustomCurveValuesOfAPage(benchmark::State& bench)
{
    ValuesBenchWell& well = SharedBenchSetup<ValuesBenchWell>();
    const int mode = static_cast<int>(bench.range(0));
    well.window.scaleMode = mode;
    const int32_t feet = PageFeet(mode);
    // 15,000 - 100 = 14,900, the index whose foot record lies at 15,001 ft. Halved, it is depth
    // record 7450 at 15,002 ft, which covers that foot and the next.
    const auto firstFoot = static_cast<std::size_t>(kValuesPageTop - kValuesWellTop);
    const RECORD* records = &well.records[firstFoot / 2];
    for (auto _ : bench) {
        // Put back before each pass so that every pass starts from the same mud weights, whatever
        // the previous one left in the state.
        well.state->mudWtOut = 10;
        well.state->mudWtIn = 0;
        for (int32_t t = 0; t < CUSTCHARTCFGEX::kTracks; ++t)
            for (int32_t c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c)
                benchmark::DoNotOptimize(well.state->ComputeCurvePoints(
                    well.values.data(), t, c, records, &well.ext[firstFoot], &well.fit[firstFoot],
                    &well.xrf[firstFoot], feet));
        // Each curve overwrites the same list, so the compiler must be made to treat the writes as
        // seen.
        benchmark::ClobberMemory();
    }
    // One item is one curve value at one foot: 25,200 a pass at mode 1 and 126,000 at mode 3.
    bench.SetItemsProcessed(bench.iterations() * CUSTCHARTCFGEX::kTracks *
                            CUSTOMTRACKENTRY::kCurves * feet);
}
BENCHMARK(BM_CustomCurveValuesOfAPage)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The same curves' first field of their own records copied into the lists, one per foot.
void BM_PlainCopyOfTheSameFields(benchmark::State& bench)
{
    ValuesBenchWell& well = SharedBenchSetup<ValuesBenchWell>();
    const int32_t feet = PageFeet(static_cast<int>(bench.range(0)));
    const auto firstFoot = static_cast<std::size_t>(kValuesPageTop - kValuesWellTop);
    for (auto _ : bench) {
        for (int32_t t = 0; t < CUSTCHARTCFGEX::kTracks; ++t) {
            for (int32_t c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
                const uint16_t id = well.state->drawTrack[static_cast<std::size_t>(t)].Id[c];
                const custom_curve::Entry& entry = custom_curve::EntryOf(id);
                // Where an entry has a mass-spectrometer rule that writes, it is preferred to the
                // ordinary one, in line with the feature being switched on in the well.
                const custom_curve::Rule& rule =
                    entry.massSpecData.Writes() ? entry.massSpecData : entry.rule;
                const std::size_t field = rule.a;
                for (int32_t i = 0; i < feet; ++i) {
                    const std::size_t foot = firstFoot + static_cast<std::size_t>(i);
                    float v = 0;
                    // The source is chosen again for each foot, so this small branch is part of
                    // the baseline's time.
                    switch (rule.source) {
                    case custom_curve::Source::Ext:
                        v = PackedField<float>(well.ext[foot], field);
                        break;
                    case custom_curve::Source::Fit:
                        v = PackedField<float>(well.fit[foot], field);
                        break;
                    case custom_curve::Source::Xrf:
                        v = PackedField<float>(well.xrf[foot], field);
                        break;
                    case custom_curve::Source::Curve:
                        // Curve records count from depth 0 and not from the well's top, hence the
                        // shift: 14,900 becomes record 15,000.
                        v = well.window.curves->records[foot + kValuesWellTop].values[field];
                        break;
                    // All remaining sources read the depth records, where two feet share a record:
                    // 14,900 and 14,901 both give 7450.
                    default: v = PackedField<float>(well.records[foot / 2], field); break;
                    }
                    well.values[static_cast<std::size_t>(i)] = v;
                }
                benchmark::DoNotOptimize(well.values.data());
            }
        }
        benchmark::ClobberMemory();
    }
    bench.SetItemsProcessed(bench.iterations() * CUSTCHARTCFGEX::kTracks *
                            CUSTOMTRACKENTRY::kCurves * feet);
}
BENCHMARK(BM_PlainCopyOfTheSameFields)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace
