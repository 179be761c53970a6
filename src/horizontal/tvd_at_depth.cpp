// The TVD of a measured depth from the survey stations of the depth records.
#include "horizontal/HorizontalHost.h"

float HorizontalHost::TvdAtDepth(int32_t)
{
    // Not yet built: interpolates the TVD between the survey stations around the depth.
    return 0;
}
