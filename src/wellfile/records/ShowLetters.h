#pragma once

#include <cstdint>

// The show letters of the depth record's porosity, fluorescence and cut fields (trace, poor,
// fair, good, stored in lower case) as 1 to 4; anything else 0.
inline int ShowLetterScore(uint16_t code)
{
    switch (code) {
    case 't': return 1;
    case 'p': return 2;
    case 'f': return 3;
    case 'g': return 4;
    default: return 0;
    }
}
