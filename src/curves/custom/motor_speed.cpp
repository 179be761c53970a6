// The downhole mud motor's speed, which the custom curves, the depth of cut and the exports add
// to the surface rotary speed.
#include "curves/custom/CUSTOMDATA.h"
#include "wellfile/records/ExtChannels.h"

namespace {

// A motor without its revolutions per gallon turns at a common motor's rate.
constexpr float kCommonMotorRevsPerGallon = 0.33f;
constexpr double kMotorGallonsPerBarrel = 42;
// Pumps 1 and 2 feed the motor; the third pump of the lag table never does.
constexpr std::size_t kMotorPumps = 2;

} // namespace

float CUSTOMDATA::MotorRpm(float revsPerGallon, int32_t strokesPerMinute, float barrelsPerStroke)
{
    const float revs = revsPerGallon == 0 ? kCommonMotorRevsPerGallon : revsPerGallon;
    double output = barrelsPerStroke;
    if (barrelsPerStroke == 0) {
        int counted = 0;
        for (std::size_t pump = 0; pump < kMotorPumps; ++pump) {
            if (!PumpOnHole(lagTable, pump))
                continue;
            const float barrels = LagValue(lagTable, lag_field::kPumpBarrelsPerStroke[pump]);
            const float efficiency =
                LagValue(lagTable, lag_field::kPumpEfficiency + pump * sizeof(float));
            output += static_cast<double>(barrels) * efficiency;
            if (barrels > 0)
                ++counted;
        }
        if (counted > 0)
            output /= counted;
    }
    return static_cast<float>(revs * kMotorGallonsPerBarrel * output * strokesPerMinute);
}
