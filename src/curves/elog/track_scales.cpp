// The scales of the e-log curve tracks.
#include "curves/elog/Curves.h"

void Curves::SetupTrackScale(int, int32_t, int)
{
    // Not yet built: recomputes the track's scale from the store's scale index.
}
