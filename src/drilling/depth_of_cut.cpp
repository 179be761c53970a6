/*
 * Works out how far the bit advances in one turn, from the foot's drilling time and the bit speed
 * in its extended record. It gives 0 when the custom tracks are not loaded or nothing turns.
 */
#include "acquisition/Acquisition.h"
#include "acquisition/FootCurveData.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/StoredNumber.h"

namespace {

constexpr float kSlowRotaryRpm = 100;
constexpr float kQuickestMinutesPerFoot = 0.1f;

} // namespace

float DrillingHost::ComputeDepthOfCut(const extRecord& record, float minutesPerFoot) const
{
    FootCurveData& curveData = acq().curveData;
    if (!curveData.CustomTracksLoaded())
        return 0;
    using namespace ext_channel;
    float speed = ExtChannel(record, kRotarySpeed);
    // Below 100 RPM at the table the bit is turned by the mud motor as well.
    if (speed < kSlowRotaryRpm)
        speed += curveData.MotorRpm(ExtChannel(record, kMotorRevsPerGallon),
                                    StoredWholeOr(ExtChannel(record, kPumpSpm), 0),
                                    ExtChannel(record, kBarrelsPerStroke));
    if (!(speed > 0))
        return 0;
    // A time of zero or less is taken as 0.1 minutes, which is 600 feet per hour.
    const float minutes = minutesPerFoot > 0 ? minutesPerFoot : kQuickestMinutesPerFoot;
    const float feetPerHour = 60.0f / minutes;
    // Inches per turn, since 12 inches over 60 minutes is 1/5: 30 feet per hour at 120 RPM gives
    // 0.05.
    return feetPerHour / (5.0f * speed);
}
