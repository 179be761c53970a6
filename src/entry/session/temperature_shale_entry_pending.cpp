// The temperature and shale entry dialog that the record-entry session runs.
#include "entry/session/RichEnter.h"
#include "platform/ui/StandardIds.h"

RichEnter::RichEnter(LogWindow&, std::span<RECORD>, int) {}

int RichEnter::Execute()
{
    // Not yet built: types temperatures or shale percentages and answers how it was closed.
    return ui::IDCANCEL;
}
