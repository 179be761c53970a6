#pragma once

#include <string_view>

// The days from the first date to the second, both counted, on the real calendar. A date is
// month, day and year separated by "-" or "/"; a year of one or two digits (or one above 2000
// written as the years since then) lies in this century. 0 for a text with no month or a date
// that is not on the calendar.
int DaysBetweenDates(std::string_view start, std::string_view end);
