#pragma once

#include "wellfile/records/RECORD.h"

class LogWindow;

// The test-gas values dialog on one depth record.
class GasPercDlg {
public:
    GasPercDlg(LogWindow& owner, int resourceId, RECORD& record);
    // Runs the dialog modally; IDOK when the record's gas values were changed.
    int Execute();
};
