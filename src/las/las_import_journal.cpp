// The journal lines of the LAS imports.
#include "las/LasHost.h"

#include "las/LasFrame.h"
#include "services/JournalDate.h"
#include "services/LocalClock.h"
#include "services/Notices.h"

void LasHost::JournalLasImport(const char* format, std::string_view between)
{
    // Only a drilling well's journal keeps the imports, after the first paint.
    const std::optional<std::string> rigState = Frame().DrillingRigState();
    if (!rigState)
        return;
    Told().JournalCommand(format, JournalDateOf(Clock().Now()) + std::string(between) + *rigState);
}
