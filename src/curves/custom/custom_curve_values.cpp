#include "curves/custom/CUSTOMDATA.h"

int CUSTOMDATA::ComputeCurvePoints(float*, int32_t, int32_t, const RECORD*, const extRecord*, int,
                                   int, int32_t)
{
    // Not yet built: computes the values of one custom-track curve.
    return 0;
}
