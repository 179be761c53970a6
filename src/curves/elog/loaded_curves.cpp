/*
 * Takes shared ownership of a curve set beside a plain pointer to it.
 */
#include "curves/elog/LoadedCurves.h"

#include <utility>

#include "curves/elog/Curves.h"

void LoadedCurves::Hold(std::shared_ptr<Curves> set)
{
    // Read before the move, which empties set.
    data_ = set.get();
    set_ = std::move(set);
}
