#pragma once

#include <span>

#include "wellfile/companions/SHOWREPORT.h"

// A show file whose size is a multiple of both record sizes is of the older form only when its
// records, read as older ones, are numbered 1, 2, 3 ... as every save numbers them.
bool LooksLikeOldShows(std::span<const OLDSHOWREPORT> old);
