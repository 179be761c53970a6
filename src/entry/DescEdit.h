#pragma once

#include <cstdint>

// The in-place description editor over the description column.
class DescEdit {
public:
    // Redraws the editor's lines and headings with the caret hidden.
    void PaintLines();
    // Takes a key (isCharacter 0) or a typed character (isCharacter 1).
    void HandleKey(uint32_t key, int isCharacter);
};
