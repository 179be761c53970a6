#pragma once

// The in-place description editor over the description column.
class DescEdit {
public:
    // Redraws the editor's lines and headings with the caret hidden.
    void PaintLines();
};
