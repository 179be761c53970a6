// The show, gas and temperature entry dialogs that the record-entry session runs.
#include "entry/session/EnterShow.h"
#include "entry/session/LogGasInput.h"
#include "entry/session/RichEnter.h"
#include "platform/ui/StandardIds.h"

EnterShow::EnterShow(LogWindow&, std::span<RECORD>) {}

int EnterShow::Execute()
{
    // Not yet built: types the show columns of the records and answers how it was closed.
    return ui::IDCANCEL;
}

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
