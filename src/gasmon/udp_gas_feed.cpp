// The UDP gas feed, until it is built.
#include "gasmon/AutoGas.h"

int AutoGas::StartUdpFeed(std::string& errorText)
{
    // Not yet built: starts the UDP gas feed at the instrument address.
    errorText.clear();
    return 0;
}

void AutoGas::StopUdpFeed()
{
    // Not yet built: stops the UDP gas feed.
}

bool AutoGas::UdpFeedRunning() const
{
    // Not yet built: whether the UDP gas feed runs.
    return false;
}
