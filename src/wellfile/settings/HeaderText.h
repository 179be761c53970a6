#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers typed into header texts ("3,500 ft", "25'").

// The number formed by the digits and points of the text, ignoring everything else; 0 for none.
double DigitsAndPointsValue(std::string_view text);

// An elevation typed into a header text ("1,234.5 ft", "-25"): its digits and points, negative
// when a "-" stands just before the first of them; 0 for none. Well sites lie below sea level
// too, so the sign is kept where the unit and the separators are dropped.
double ElevationTextValue(std::string_view text);

// The one K.B. rule of the header dialogs and the opening: a K.B. under its G.L. is the rig's
// height above the ground when it lies between 0 and 50 ft (the elevation is their sum) and a
// mistake when it is higher (0). Gives the text the K.B. is rewritten to, in hundredths of a foot
// ("3520.50", "0.00"), or nothing when it stands as typed: no G.L., a K.B. not under it, a K.B.
// below sea level, or a sum too long for the header's K.B. text.
std::optional<std::string> CorrectedKellyBushingText(std::string_view groundLevelText,
                                                     std::string_view kellyBushingText);

// The K.B. elevation a header's texts give: a K.B. between 0 and its G.L. is the rig's height
// above the ground, and the elevation their sum; otherwise the K.B. as typed (no G.L., a K.B.
// at or above it, or one below sea level).
double KellyBushingElevation(std::string_view groundLevelText, std::string_view kellyBushingText);

// The number a header text starts with, read from its digits, points and thousands commas up to
// the first other character (a sign included); 0 for none.
float ParseHeaderNumber(std::string_view text);

// The leading whole number of the text, as the C library reads it (blanks and a sign first).
int WholeNumberValue(std::string_view text);

// The depth the header's START DEPTH marks on the log: its leading whole number, 0 when that is
// shallower than 50 ft below the file start or deeper than the current depth.
int32_t HeaderStartDepth(std::string_view startDepthText, int32_t fileStart, int32_t currentDepth);
