// Services of drilling mode that the main window's commands call before it is built.
#include "drilling/Driller.h"
#include "drilling/LagCalcDlg.h"
#include "platform/ui/StandardIds.h"

LagCalcDlg::LagCalcDlg(LogWindow&, int)
{
    // Not yet built: the lag calculator dialog.
}

int LagCalcDlg::Execute()
{
    // Not yet built: runs the lag calculator.
    return ui::IDCANCEL;
}

void Driller::RebuildLagTables(int)
{
    // Not yet built: rebuilds the lag tables and the lag depth from the record file.
}

std::span<const LagTableEntry> Driller::LagTable() const
{
    // Not yet built: the lag table of drilling mode.
    return {};
}

std::string Driller::RigStateText() const
{
    // Not yet built: the rig state of drilling mode.
    return {};
}
