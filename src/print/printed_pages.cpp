// The printed pages of the strip log at the five-inch and at the one- and two-inch scales.
#include "print/PrintHost.h"

int32_t PrintHost::PrintLogPage(gfx::Canvas&, const RECORD*, int32_t, int32_t, PRINTOPTIONS&)
{
    // Not yet built: draws one five-inch page from the first record; answers the records used.
    return 0;
}

int32_t PrintHost::PrintLogPageCoarse(gfx::Canvas&, const RECORD*, int32_t, int32_t,
                                      PRINTOPTIONS&)
{
    // Not yet built: draws one one- or two-inch page from the first record; answers the records
    // used.
    return 0;
}
