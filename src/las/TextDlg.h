#pragma once

// The data-as-text window (depth records or e-log curve records).
class TextDlg {
public:
    virtual ~TextDlg() = default;
};
