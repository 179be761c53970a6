// Services of the curve file that the plug-back calls before this subsystem builds them.
#include "curves/Curves.h"

int Curves::TruncateFile(const std::string&, int32_t)
{
    // Not yet built: cuts the curve file's rows deeper than the depth.
    return 0;
}
