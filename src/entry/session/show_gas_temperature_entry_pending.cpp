// The gas and temperature entry dialogs that the record-entry session runs.
#include "entry/session/LogGasInput.h"
#include "entry/session/RichEnter.h"
#include "platform/ui/StandardIds.h"

LogGasInput::LogGasInput(LogWindow&, std::span<RECORD>, WELLSETTINGS&) {}

int LogGasInput::Execute()
{
    // Not yet built: types gas, mud weights and custom values and answers how it was closed.
    return ui::IDCANCEL;
}

RichEnter::RichEnter(LogWindow&, std::span<RECORD>, int) {}

int RichEnter::Execute()
{
    // Not yet built: types temperatures or shale percentages and answers how it was closed.
    return ui::IDCANCEL;
}
