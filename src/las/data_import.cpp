// Services of the data imports that the well file commands call.
#include "las/LasHost.h"

int LasHost::ImportMudlogLas()
{
    // Not yet built: imports mud-log data from a LAS file.
    return 0;
}

int LasHost::ImportRopFromText(const std::string&)
{
    // Not yet built: imports drilling rates from a text file.
    return 0;
}
