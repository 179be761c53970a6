// Services of the curve pens that the display schemes call before the curve store is built.
#include "curves/Curves.h"

bool Curves::CurvePenOn(int) const
{
    // Not yet built: answers the on field of the curve's pen descriptor.
    return false;
}
