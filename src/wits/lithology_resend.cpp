// Sending the lithology records again over the custom WITS link.
#include "wits/WitsLinks.h"

void WitsLinks::PrepareLithologyResend(int32_t, int)
{
    // Not yet built: asks the interval and marks its lithology records for sending again.
}

void WitsLinks::QueueLithologyResend(int32_t, int)
{
    // Not yet built: asks the interval and queues its lithology-out records.
}
