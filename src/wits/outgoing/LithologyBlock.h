#pragma once

#include <string>

class Acquisition;
struct RECORD;

// The WITS record-15 block of a depth record's lithology: well, date, time, depth and up to five
// lithologies with their percentages.
std::string LithologyBlockOf(const Acquisition& acq, const RECORD& record);
