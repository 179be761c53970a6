// The hole, drill string and annular volumes at a depth from the lag data, and from the pumps on
// the hole the pump output, the lag minutes and the lag strokes.
#include <array>

#include "drilling/Driller.h"
#include "drilling/ExtChannels.h"
#include "drilling/LogTime.h"
#include "drilling/STROKES.h"

namespace {

// Barrels in one foot of a one-inch bore; capacity grows with the square of the diameter, so 1000
// feet at 10 inches hold 0.000971 * 100 * 1000 = 97.1 barrels.
constexpr float kBarrelsPerFootPerSquareInch = 0.000971f;

// Both members are offsets into the lag data, not figures; the value lambda turns them into
// numbers.
struct Pump {
    std::size_t barrelsPerStroke;
    std::size_t strokesPerMinute;
};

// The position here is also the index of the pump's on-hole flag, its efficiency and its
// pumpOutput slot in the counter, so the order must stay pump 1 to 3.
constexpr std::array<Pump, 3> kPumps{{
    {lag_field::kPump1BarrelsPerStroke, lag_field::kPump1StrokesPerMinute},
    {lag_field::kPump2BarrelsPerStroke, lag_field::kPump2StrokesPerMinute},
    {lag_field::kPump3BarrelsPerStroke, lag_field::kPump3StrokesPerMinute},
}};

// Capacity of length feet of diameter inches, barrels.
float Capacity(float diameter, float length)
{
    return kBarrelsPerFootPerSquareInch * diameter * diameter * length;
}

} // namespace

// Stores the two remainder lengths, then the volumes, and unless volumesOnly is set goes on to the
// pumps' figures. Returns the annular volume in barrels.
float Driller::ComputeHoleVolumes(int32_t depth, bool volumesOnly)
{
    using namespace lag_field;
    const auto value = [this](std::size_t offset) { return LagValue(lagData, offset); };
    const auto d = static_cast<float>(depth);
    // Open hole is what the cased sections leave: 10000 feet with 2000 of casing and 3000 of liner
    // 1 gives 5000.
    const float openHole = d - (value(kLiner1Length) + value(kLiner2Length) + value(kCasingLength));
    float collarLengths = 0;
    for (std::size_t c = 0; c < 3; ++c)
        collarLengths += value(kDrillCollarLength + 4 * c);
    const float drillPipe1 = d - (collarLengths + value(kDrillPipe2Length));
    SetLagValue(lagData, kOpenHoleLength, openHole);
    SetLagValue(lagData, kDrillPipe1Length, drillPipe1);

    // The string's sections: the bore for its volume, the outside for what it displaces.
    const auto stringVolume = [&](std::size_t pipe1, std::size_t pipe2, std::size_t collars) {
        float sum = Capacity(value(pipe1), drillPipe1) +
                    Capacity(value(pipe2), value(kDrillPipe2Length));
        for (std::size_t c = 0; c < 3; ++c)
            sum += Capacity(value(collars + 4 * c), value(kDrillCollarLength + 4 * c));
        return sum;
    };
    const float bore = stringVolume(kDrillPipe1Id, kDrillPipe2Id, kDrillCollarId);
    const float displacement = stringVolume(kDrillPipe1Od, kDrillPipe2Od, kDrillCollarOd) - bore;
    // The washout is a fraction that widens the diameter, not the volume: 8 inches at 0.1 becomes
    // 8.8, and the open hole holds 1.21 times as much.
    const float washedBit = value(kBitDiameter) * (1 + value(kWashout));
    const float hole = Capacity(value(kCasingId), value(kCasingLength)) +
                       Capacity(value(kLiner1Id), value(kLiner1Length)) +
                       Capacity(value(kLiner2Id), value(kLiner2Length)) +
                       Capacity(washedBit, openHole);
    const float annular = hole - (bore + displacement);
    SetLagValue(lagData, kStringVolume, bore);
    SetLagValue(lagData, kDisplacement, displacement);
    SetLagValue(lagData, kHoleVolume, hole);
    SetLagValue(lagData, kAnnularVolume, annular);
    if (volumesOnly)
        return annular;

    STROKES* counter = rigClock ? rigClock->strokes.get() : nullptr;
    int pumpsCounted = 0;
    float totalRate = 0;
    float outputSum = 0;
    for (std::size_t p = 0; p < kPumps.size(); ++p) {
        const bool onHole = LagValue<int32_t>(lagData, kPumpsOnHole + 4 * p) != 0;
        const float rate = value(kPumps[p].strokesPerMinute);
        if (!onHole || rate <= 0)
            continue;
        const float output = value(kPumps[p].barrelsPerStroke) * value(kPumpEfficiency + 4 * p);
        ++pumpsCounted;
        totalRate += rate;
        outputSum += output;
        if (counter)
            counter->pumpOutput[p] = output;
    }
    // A plain mean, not weighted by rate: outputs of 0.10 and 0.12 at 60 and 40 strokes a minute
    // give 0.11, and a pumpOutput of 100 * 0.11 = 11 barrels a minute.
    const float meanOutput = pumpsCounted > 0 ? outputSum / static_cast<float>(pumpsCounted) : 0;
    pumpOutput = totalRate * meanOutput;
    SetLagValue(lagData, kLagMinutes, pumpOutput > 0 ? annular / pumpOutput : 1.0f);
    if (counter && meanOutput > 0) {
        const float strokes = annular / meanOutput;
        SetLagValue(lagData, kLagStrokes, strokes);
        counter->lagStrokes = strokes;
    }
    return annular;
}
