#pragma once

#include <cstdint>

class LogWindow;
struct CUSTCHARTCFGEX;

// The custom track setup dialog: edits a copy of the well's layout file, starting on one track,
// and writes the file at each "SAVE"; "DONE" closes it with OK.
class CustCfgDlg {
public:
    static constexpr int kResourceId = 64;

    CustCfgDlg(LogWindow& owner, CUSTCHARTCFGEX& layout, int32_t track);
    // Runs the dialog modally: ui::IDOK after "DONE", else ui::IDCANCEL.
    int Execute();
};
