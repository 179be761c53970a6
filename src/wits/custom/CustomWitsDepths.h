#pragma once

#include <cstdint>

// The first feet of a well's file are never sent over the custom WITS link: its last depth sent
// and a lithology resend start at least this far below the file's start depth.
inline constexpr int32_t kUnsentLeadFeet = 50;
