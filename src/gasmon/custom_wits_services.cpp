// The custom WITS link's services to the gas monitor, until the link's outgoing records are built.
#include "gasmon/CustomWitsServices.h"

void SetCustomWitsOutValues(LogWindow&, const std::array<float, 8>&, float)
{
    // Not yet built: the custom WITS link takes the analysis's values for its outgoing records.
}

void SetCustomWitsChromatValues(LogWindow&, std::size_t, std::span<const float>)
{
    // Not yet built: the custom WITS link in mode 4 with "Send Chromat" on takes the values.
}
