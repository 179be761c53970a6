// The lag calculator's arithmetic: volumes, pump rates, lag minutes and strokes, pressures, the
// checks of the data and the washout that matches a measured lag.
#include "drilling/lag/LagCalculation.h"

#include <array>
#include <optional>

#include "wellfile/records/ExtChannels.h"

namespace {

using namespace lag_field;

// Turns the sizes, lengths and pump data of a LAGTABLE into volumes, lag and pressures.
// CalculateLag takes its volumes from VolumesOf, which adds them up section by section through
// SectionCapacity; both leave the table as it is. ValidateLagData reports the first thing wrong
// with the data and may write to the table it checks. BackCalculateWashout runs CalculateLag
// repeatedly on its own copy, with a growing washout, until the lag reaches the measured one.
constexpr float kBarrelsPerFootPerSquareInch = 0.000971f;
constexpr float kHydrostaticGradient = 0.052f; // psi per ft per lb/gal
constexpr float kFormationGradient = 0.465f;   // psi per ft
constexpr float kMatrixGradient = 0.535f;      // psi per ft
constexpr float kWashoutStep = 0.001f;
constexpr float kLargestWashout = 1.0f;
constexpr int kMostWashoutSteps = 1000;

float Value(const LAGTABLE& lag, std::size_t offset)
{
    return LagValue(lag, offset);
}


// The caller picks inner or outer diameters through the offsets, while the lengths stay the same.
// Inner diameters give the mud inside the string, outer ones the space the whole string takes up.
float StringVolume(const LAGTABLE& lag, std::size_t pipe1, std::size_t pipe2, std::size_t collars)
{
    float sum = SectionCapacity(Value(lag, pipe1), Value(lag, kDrillPipe1Length)) +
                SectionCapacity(Value(lag, pipe2), Value(lag, kDrillPipe2Length));
    // The three collar sections lie one float apart, so their byte offsets grow by 4.
    for (std::size_t c = 0; c < 3; ++c)
        sum += SectionCapacity(Value(lag, collars + 4 * c),
                               Value(lag, kDrillCollarLength + 4 * c));
    return sum;
}

// Without a size of its own, a short section of pipe in a shallow hole is taken as collars and
// the data passes at once (an empty text); nothing when the rule does not apply.
std::optional<std::string> CheckPipe(LAGTABLE& lag, int32_t depth, std::size_t length,
                                     std::size_t size, std::size_t id, std::size_t od,
                                     std::size_t collar, int32_t deepest, const char* text)
{
    const float pipeLength = Value(lag, length);
    const float pipeSize = Value(lag, size);
    // The rule applies to pipe with a length whose size is 0 or above 10.
    if (pipeLength <= 0 || (pipeSize != 0 && pipeSize <= 10))
        return std::nullopt;
    if (depth > deepest || pipeLength >= 100)
        return text;
    // Both diameters are overwritten, even when just one of them was out of range.
    SetLagValue(lag, id, Value(lag, kDrillCollarId + 4 * collar));
    SetLagValue(lag, od, Value(lag, kDrillCollarOd + 4 * collar));
    return std::string();
}

} // namespace

// Barrels in a round section, from inches and feet: 5 in over 1000 ft gives 0.000971 * 25 * 1000 =
// 24.3 barrels.
float SectionCapacity(float diameter, float length)
{
    return kBarrelsPerFootPerSquareInch * diameter * diameter * length;
}

HoleVolumes VolumesOf(const LAGTABLE& lag)
{
    HoleVolumes v;
    v.stringVolume = StringVolume(lag, kDrillPipe1Id, kDrillPipe2Id, kDrillCollarId);
    // Outer volume less inner volume leaves the steel alone.
    v.displacement =
        StringVolume(lag, kDrillPipe1Od, kDrillPipe2Od, kDrillCollarOd) - v.stringVolume;
    // Washout widens the diameter, not the area: 8.5 in with a washout of 0.1 becomes 9.35 in,
    // which is 21 percent more volume.
    const float washedBit = Value(lag, kBitDiameter) * (1 + Value(lag, kWashout));
    v.holeVolume = SectionCapacity(Value(lag, kCasingId), Value(lag, kCasingLength)) +
                   SectionCapacity(Value(lag, kLiner1Id), Value(lag, kLiner1Length)) +
                   SectionCapacity(Value(lag, kLiner2Id), Value(lag, kLiner2Length)) +
                   SectionCapacity(washedBit, Value(lag, kOpenHoleLength));
    v.annularVolume = v.holeVolume - (v.displacement + v.stringVolume);
    return v;
}

// Two pumps at 60 and 40 strokes, each giving 0.1 barrel at efficiency 1, make 10 barrels a
// minute; an annulus of 500 barrels then lags 50 minutes or 5000 strokes.
LagFigures CalculateLag(const LAGTABLE& lag, float depth)
{
    LagFigures f;
    f.volumes = VolumesOf(lag);
    int pumps = 0;
    float outputSum = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        const float rate = Value(lag, kPumpStrokesPerMinute[p]);
        // A pump that stands still must not count, or it would pull the average output down.
        if (!PumpOnHole(lag, p) || rate <= 0)
            continue;
        ++pumps;
        f.totalSpm += rate;
        outputSum += Value(lag, kPumpBarrelsPerStroke[p]) * Value(lag, kPumpEfficiency + 4 * p);
    }
    f.averageOutput = pumps > 0 ? outputSum / static_cast<float>(pumps) : 0;
    f.barrelsPerMinute = f.totalSpm * f.averageOutput;
    const float annular = f.volumes.annularVolume;
    // Without pumping there is nothing to divide by, and the lag is given as 0.
    f.lagMinutes = f.barrelsPerMinute > 0 ? annular / f.barrelsPerMinute : 0;
    f.lagStrokes = f.averageOutput > 0 ? annular / f.averageOutput : 0;
    // At 10000 ft with 10 lb/gal the hydrostatic is 5200 psi, the formation pressure 4650 and the
    // differential 550.
    if (const float mudWeight = Value(lag, kMudWeight); mudWeight > 0) {
        f.hydrostatic = depth * mudWeight * kHydrostaticGradient;
        f.formationPressure = depth * kFormationGradient;
        f.matrixStress = depth * kMatrixGradient;
        f.differential = f.hydrostatic - f.formationPressure;
    }
    return f;
}

// Returns the text of the first failed check, or an empty string when the data passes.
std::string ValidateLagData(LAGTABLE& lag, int32_t depth)
{
    const auto v = [&lag](std::size_t offset) { return Value(lag, offset); };
    const float casingId = v(kCasingId);
    const float casingLength = v(kCasingLength);
    const float bit = v(kBitDiameter);
    if (casingId > 0 && casingLength <= 0)
        return "Casing Length\n";
    if (casingLength > 0 && (casingId <= 0 || casingId > 50))
        return "Casing Diameter\n";
    if (v(kPump1BarrelsPerStroke) == 0 && v(kPump2BarrelsPerStroke) == 0 &&
        v(kPump3BarrelsPerStroke) == 0)
        return " BBLS Per Stroke Invalid Data\n";
    for (std::size_t p = 0; p < 3; ++p) {
        if (PumpOnHole(lag, p) && v(kPumpBarrelsPerStroke[p]) == 0)
            return " BBLS Per Stroke Invalid Data Pump " + std::to_string(p + 1) + "\n";
    }
    // With no casing size, a bit of 0 or more fails here too. The bit size is cleared in the
    // table, so it has to be entered again before the data can pass.
    if (bit >= casingId) {
        SetLagValue(lag, kBitDiameter, 0);
        return "Open Hole ID Greater Than Casing ID\n";
    }
    if ((v(kLiner1Id) > 0 && bit >= v(kLiner1Id)) || (v(kLiner2Id) > 0 && bit >= v(kLiner2Id)))
        return "Open Hole ID Greater Than Liner ID \n";
    if (bit <= 0)
        return "Open Hole ID \n";
    if (v(kOpenHoleLength) < 0)
        return "Open Hole Length Less Than 0\n";
    const float collar1Length = v(kDrillCollarLength);
    if (collar1Length > 0 && (v(kDrillCollarId) <= 0 || v(kDrillCollarOd) <= 0))
        return "DC Length\n";
    if (v(kDrillCollarLength + 4) > 0 && (v(kDrillCollarId + 4) <= 0 || v(kDrillCollarOd + 4) <= 0))
        return "DC Paramaters\n";
    if (collar1Length > 0 && (v(kDrillCollarId) > 10 || v(kDrillCollarId + 4) > 10))
        return "DC ID \n";
    if (collar1Length > 0 && (v(kDrillCollarOd) > 20 || v(kDrillCollarOd + 4) > 20))
        return "DC OD\n";

    // The field to test is size; id and od are the pair CheckPipe fills in from the collar with
    // the given index.
    struct PipeRule {
        std::size_t length, size, id, od, collar;
        int32_t deepest;
        const char* text;
    };
    const PipeRule pipeRules[] = {
        {kDrillPipe1Length, kDrillPipe1Id, kDrillPipe1Id, kDrillPipe1Od, 0, 2499,
         "DP ID out of Range \n"},
        {kDrillPipe1Length, kDrillPipe1Od, kDrillPipe1Id, kDrillPipe1Od, 0, 2499,
         "DP OD Out Of Range\n"},
        {kDrillPipe2Length, kDrillPipe2Id, kDrillPipe2Id, kDrillPipe2Od, 1, 2499,
         "DP 2 ID out of Range \n"},
        {kDrillPipe2Length, kDrillPipe2Od, kDrillPipe2Id, kDrillPipe2Od, 1, 1499,
         "DP 2 OD Out Of Range\n"},
    };
    for (const PipeRule& r : pipeRules) {
        // An empty text is a result as well: it ends the validation as passed, and the pump checks
        // below are not reached.
        if (auto result =
                CheckPipe(lag, depth, r.length, r.size, r.id, r.od, r.collar, r.deepest, r.text))
            return *result;
    }

    float totalSpm = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        if (PumpOnHole(lag, p))
            totalSpm += v(kPumpStrokesPerMinute[p]);
    }
    if (totalSpm == 0)
        return "SPM = 0\n";
    for (std::size_t p = 0; p < 3; ++p) {
        if (PumpOnHole(lag, p) && v(kPumpEfficiency + 4 * p) == 0)
            return "Pump Efficiency = 0 Pump " + std::to_string(p + 1) + " \n";
    }
    for (std::size_t p = 0; p < 3; ++p) {
        if (PumpOnHole(lag, p) && v(kPumpBarrelsPerStroke[p]) == 0)
            return "Pump Data BBLS/STK missing Pump " + std::to_string(p + 1) + " \n";
    }
    return {};
}

// The table comes by value, so the trial washouts do not reach the caller's data.
WashoutSearch BackCalculateWashout(LAGTABLE lag, float depth, float measuredMinutes)
{
    WashoutSearch search;
    for (int step = 0; step < kMostWashoutSteps; ++step) {
        if (search.lagMinutes >= measuredMinutes) {
            search.reached = true;
            break;
        }
        // A washout of 1 doubles the hole diameter; the search gives up there, as it does when no
        // pump is running and the lag stays 0.
        if (search.washout >= kLargestWashout)
            break;
        search.washout += kWashoutStep;
        SetLagValue(lag, kWashout, search.washout);
        search.lagMinutes = CalculateLag(lag, depth).lagMinutes;
    }
    // The loop can end right after a calculation, before its own test has seen the new lag.
    search.reached = search.reached || search.lagMinutes >= measuredMinutes;
    // The last step usually overshoots a little, so the measured time is reported instead.
    if (measuredMinutes > 0 && measuredMinutes < search.lagMinutes)
        search.lagMinutes = measuredMinutes;
    return search;
}
