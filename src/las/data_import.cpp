// Services of the data imports that the well file commands call.
#include "las/LasHost.h"

int LasHost::ImportRopFromText(const std::string&)
{
    // Not yet built: imports drilling rates from a text file.
    return 0;
}
