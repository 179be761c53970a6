// Where the mud-log import stores each destination channel of its list, with its bounds.
#include <array>

#include "las/import/MudlogImport.h"
#include "wellfile/records/ExtChannels.h"

namespace {

// The index follows the order C1, C2, C3, iC4, nC4, iC5, so GasFactor(2) is two floats into the
// array. nC5 keeps its factor in a field of its own.
constexpr std::size_t GasFactor(std::size_t gas)
{
    return offsetof(RECORD, gasTestFactors) + gas * sizeof(float);
}

// Each entry gives the slot, the field, the maximum and then the minimum. An entry with a test
// factor goes through StoreGas, which applies the percent and ppm conversions; one without, total
// gas included, is stored as the cell gives it. The bounds apply to the cell before conversion.
// ROP and TVD are absent because the depth pass finds their columns by their own slots.
constexpr std::array kDepthRowChannels = {
    DepthChannel{2, offsetof(RECORD, totalGas), 1000000, 0, std::nullopt, true},
    DepthChannel{3, offsetof(RECORD, c1), 1000000, 0, GasFactor(0), true},
    DepthChannel{4, offsetof(RECORD, c2), 1000000, 0, GasFactor(1), true},
    DepthChannel{5, offsetof(RECORD, c3), 1000000, 0, GasFactor(2), true},
    DepthChannel{6, offsetof(RECORD, ic4), 1000000, 0, GasFactor(3), true},
    DepthChannel{7, offsetof(RECORD, nc4), 1000000, 0, GasFactor(4), true},
    DepthChannel{8, offsetof(RECORD, ic5), 1000000, 0, GasFactor(5), true},
    DepthChannel{9, offsetof(RECORD, nc5), 100000, 0, offsetof(RECORD, nc5TestFactor), true},
    DepthChannel{10, offsetof(RECORD, co2), 100000},
    DepthChannel{15, offsetof(RECORD, customData1), 100000},
    DepthChannel{16, offsetof(RECORD, customData2), 100000},
    DepthChannel{26, offsetof(RECORD, customData3), 100000},
    DepthChannel{27, offsetof(RECORD, customData4), 100000},
    DepthChannel{28, offsetof(RECORD, customData5), 100000},
    DepthChannel{30, offsetof(RECORD, reserveChannel), 10000},
};

// Read only on rows where StoreSurvey accepts a station, after its TVD and measured depth are
// stored. Vertical section is the one entry that may be negative, from -15000 to 30000.
constexpr std::array kSurveyChannels = {
    DepthChannel{12, offsetof(RECORD, surveyAzimuth), 360},
    DepthChannel{13, offsetof(RECORD, surveyInclination), 360},
    DepthChannel{14, offsetof(RECORD, verticalSection), 30000, -15000},
    DepthChannel{18, offsetof(RECORD, dogLegSeverity), 360},
};

using File = FootChannel::File;

// The foot pass checks these from 0 up to the maximum given, so a negative cell is refused. They
// are used with or without the mass-spectrometer file.
constexpr std::array kDrillingChannels = {
    FootChannel{17, File::Extended, ext_channel::kPumpPressure, 10000},
    FootChannel{19, File::Extended, ext_channel::kWeightOnBit, 200000},
    FootChannel{20, File::Extended, ext_channel::kTorque, 100000},
    FootChannel{21, File::Extended, ext_channel::kRotarySpeed, 5000},
    FootChannel{22, File::Extended, ext_channel::kPumpSpm, 10000},
    FootChannel{23, File::Extended, ext_channel::kCasingPressure, 100000},
    FootChannel{24, File::Extended, ext_channel::kFlow, 10000},
    FootChannel{25, File::Extended, ext_channel::kItems0835And0836, 10000}, // mud temperature out
    FootChannel{29, File::Extended, ext_channel::kSpecificEnergy, 1000000},
};

// Slots first..last feed mass-spectrometer floats 4 bytes apart from `offset` on.
struct MassSpecRun {
    int32_t first;
    int32_t last;
    // The field of slot `first`; later slots are reached by counting on from it.
    std::size_t offset;
    double maximum;
};

// The runs lean on the field order of FITRECORD: slot 36 is two past 34 and so lands 8 bytes after
// c1. Moving or inserting a field inside a run would send the later slots to the wrong channels
// without any error. Slots 69, 70 and 80 belong to no run and are never stored.
constexpr std::array kMassSpecRuns = {
    MassSpecRun{33, 33, offsetof(FITRECORD, thc), 1000000},
    MassSpecRun{34, 43, offsetof(FITRECORD, c1), 1000000},
    MassSpecRun{44, 55, offsetof(FITRECORD, co2), kNoMaximum},
    MassSpecRun{56, 58, offsetof(FITRECORD, so), kNoMaximum},
    MassSpecRun{59, 61, offsetof(FITRECORD, aromatics), kNoMaximum},
    MassSpecRun{62, 65, offsetof(FITRECORD, hydrogen), kNoMaximum},
    MassSpecRun{66, 68, offsetof(FITRECORD, h2o), kNoMaximum},
    MassSpecRun{71, 79, offsetof(FITRECORD, normC1), kNoMaximum},
    MassSpecRun{81, 91, offsetof(FITRECORD, normBenzene), kNoMaximum},
    MassSpecRun{92, 92, offsetof(FITRECORD, totalGas), kNoMaximum},
    MassSpecRun{93, 112, offsetof(FITRECORD, nc4), kNoMaximum},
    MassSpecRun{113, 113, offsetof(FITRECORD, argonToAtm), kNoMaximum},
    MassSpecRun{114, 114, offsetof(FITRECORD, c3ToC1), kNoMaximum},
    MassSpecRun{115, 135, offsetof(FITRECORD, pixlerC1ToC2), kNoMaximum},
    MassSpecRun{136, 142, offsetof(FITRECORD, r0), kNoMaximum},
    MassSpecRun{143, 143, offsetof(FITRECORD, isochemTest), kNoMaximum},
    MassSpecRun{144, 145, offsetof(FITRECORD, aux1), kNoMaximum},
    MassSpecRun{146, 152, offsetof(FITRECORD, cyclo4), kNoMaximum},
    MassSpecRun{153, 157, offsetof(FITRECORD, custom1), kNoMaximum},
};

// Without the mass-spectrometer file, slots 34 to 65 are custom data channels 1 to 32 of the
// extended record, with no upper bound; the other mass-spectrometer slots have no place.
constexpr int32_t kFirstCustomDataSlot = 34;

} // namespace

std::span<const DepthChannel> DepthRowChannels() { return kDepthRowChannels; }

std::span<const DepthChannel> SurveyChannels() { return kSurveyChannels; }

// Slots 34 to 65 mean different channels in the two cases, so the list holds either the custom
// data channels or the mass-spectrometer runs, never both. The drilling channels come first in
// each.
std::vector<FootChannel> FootChannels(bool massSpectrometer)
{
    std::vector<FootChannel> channels(kDrillingChannels.begin(), kDrillingChannels.end());
    if (!massSpectrometer) {
        // Custom channel k takes slot 34 + k, so the first is slot 34 and the 32nd is slot 65.
        for (std::size_t k = 0; k < ext_channel::kCustomData.size(); ++k)
            channels.push_back({kFirstCustomDataSlot + static_cast<int32_t>(k), File::Extended,
                                ext_channel::kCustomData[k], kNoMaximum});
        return channels;
    }
    // Opens each run into one entry per slot, last slot included: the run 59 to 61 gives three
    // entries, at 0, 4 and 8 bytes from aromatics.
    for (const MassSpecRun& run : kMassSpecRuns)
        for (int32_t slot = run.first; slot <= run.last; ++slot)
            channels.push_back({slot, File::MassSpec,
                                run.offset + static_cast<std::size_t>(slot - run.first) * 4,
                                run.maximum});
    return channels;
}
