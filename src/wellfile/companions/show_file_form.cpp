/*
 * Tells the older form by show numbers running 1, 2, 3 without a gap.
 */
#include "wellfile/companions/ShowFileForm.h"

bool LooksLikeOldShows(std::span<const OLDSHOWREPORT> old)
{
    for (std::size_t i = 0; i < old.size(); ++i)
        if (old[i].showNumber != i + 1)
            return false;
    return true;
}
