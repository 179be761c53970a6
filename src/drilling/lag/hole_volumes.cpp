// The hole, drill string and annular volumes at a depth from the lag data, and from the pumps on
// the hole the pump output, the lag minutes and the lag strokes.
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/LagCalculation.h"
#include "drilling/lag/STROKES.h"
#include "wellfile/records/ExtChannels.h"

// Works on the driller's own lag data and overwrites its results there. With volumesOnly,
// pumpOutput, the lag minutes and strokes and the stroke counter keep their earlier values.
float Driller::ComputeHoleVolumes(int32_t depth, bool volumesOnly)
{
    using namespace lag_field;
    const auto value = [this](std::size_t offset) { return LagValue(lagData, offset); };
    const auto d = static_cast<float>(depth);
    const float openHole = d - (value(kLiner1Length) + value(kLiner2Length) + value(kCasingLength));
    float collarLengths = 0;
    for (std::size_t c = 0; c < 3; ++c)
        collarLengths += value(kDrillCollarLength + 4 * c);
    const float drillPipe1 = d - (collarLengths + value(kDrillPipe2Length));
    // Both lengths must be stored before VolumesOf runs, since it takes them from the lag data and
    // not from these locals; otherwise the volumes would belong to the previous depth.
    SetLagValue(lagData, kOpenHoleLength, openHole);
    SetLagValue(lagData, kDrillPipe1Length, drillPipe1);

    const HoleVolumes volumes = VolumesOf(lagData);
    const float annular = volumes.annularVolume;
    SetLagValue(lagData, kStringVolume, volumes.stringVolume);
    SetLagValue(lagData, kDisplacement, volumes.displacement);
    SetLagValue(lagData, kHoleVolume, volumes.holeVolume);
    SetLagValue(lagData, kAnnularVolume, annular);
    if (volumesOnly)
        return annular;

    STROKES* counter = rigClock ? rigClock->strokes.get() : nullptr;
    int pumpsCounted = 0;
    float totalRate = 0;
    float outputSum = 0;
    for (std::size_t p = 0; p < kPumpStrokesPerMinute.size(); ++p) {
        const bool onHole = LagValue<int32_t>(lagData, kPumpsOnHole + 4 * p) != 0;
        const float rate = value(kPumpStrokesPerMinute[p]);
        // A pump skipped here counts in neither the rate nor the mean, and its pumpOutput slot in
        // the counter is left as it was.
        if (!onHole || rate <= 0)
            continue;
        const float output = value(kPumpBarrelsPerStroke[p]) * value(kPumpEfficiency + 4 * p);
        ++pumpsCounted;
        totalRate += rate;
        outputSum += output;
        if (counter)
            counter->pumpOutput[p] = output;
    }
    const float meanOutput = pumpsCounted > 0 ? outputSum / static_cast<float>(pumpsCounted) : 0;
    pumpOutput = totalRate * meanOutput;
    // With nothing pumped the lag is set to one minute, which also avoids dividing by zero.
    SetLagValue(lagData, kLagMinutes, pumpOutput > 0 ? annular / pumpOutput : 1.0f);
    // The lag strokes are stored only while a stroke counter exists: 500 barrels at 0.1 a stroke
    // make 5000 strokes.
    if (counter && meanOutput > 0) {
        const float strokes = annular / meanOutput;
        SetLagValue(lagData, kLagStrokes, strokes);
        counter->lagStrokes = strokes;
    }
    return annular;
}
