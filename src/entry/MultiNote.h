#pragma once

#include <cstdint>

// The in-place multi-line note editor over the note column.
class MultiNote {
public:
    // Takes a key (isCharacter 0) or a typed character (isCharacter 1).
    void HandleKey(uint32_t key, int isCharacter);
};
