#pragma once

#include <string>

#include "platform/sys/Clock.h"

// The date as the journal's command lines give it, "MM-DD-YY " with its trailing blank.
std::string JournalDateOf(const sys::SystemTime& now);
