// The WITS link's hold on the alarm manager.
#include "wits/Wits.h"

void Wits::RefreshAlarmLink()
{
    // Not yet built: re-reads the link's pointers into the alarm manager's records.
}
