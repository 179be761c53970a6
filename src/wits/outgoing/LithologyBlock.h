#pragma once

#include <string>

class LogWindow;
struct RECORD;

// The WITS record-15 block of a depth record's lithology: well, date, time, depth and up to five
// lithologies with their percentages.
std::string LithologyBlockOf(const LogWindow& w, const RECORD& record);
