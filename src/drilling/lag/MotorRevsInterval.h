#pragma once

#include <cstdint>

#include "wellfile/companions/LAGTABLE.h"

class Acquisition;

// Sets the motor's revolutions per gallon into the well's extended records of the interval
// from..to (to below from, or past the current depth, ends at the current depth), never in the
// first 25 feet of the file; the drilling state and lag, the calculator's copy, take the value,
// the records go back to the file and the lag data is saved. Returns the records set.
int32_t StoreMotorRevsPerGallon(Acquisition& acq, LAGTABLE& lag, float revsPerGallon, int32_t from,
                                int32_t to);
