// Whether a top-level window of a given caption is open.
#include "app/LogWindow.h"
#include "platform/ui/TopLevelWindows.h"

bool LogWindow::IsTopWindowOpen(std::string_view title) const
{
    return ui::TopLevelWindowExists(title);
}
