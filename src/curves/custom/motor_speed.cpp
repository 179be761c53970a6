// The mud motor's speed, asked by the depth of cut before the custom tracks are built.
#include "curves/custom/CUSTOMDATA.h"

float CUSTOMDATA::MotorRpm(float, int32_t, float, int)
{
    // Not yet built: the motor's revolutions per minute from the pumped gallons.
    return 0;
}
