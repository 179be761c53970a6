#include "wellfile/WellStore.h"

void WellStore::LoadHeaderSummary()
{
    // Not yet built: reads the well header and refreshes the window's header summary and caption.
}
