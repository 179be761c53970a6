#include "las/LasHost.h"

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "las/TextDlg.h"

LasHost::LasHost(LogWindow& window, WellSession& session, const Installation& installation,
                 RedrawRequests& redraws, LoadedCurves& curves, LasFrame& frame)
    : window_(window),
      session_(session),
      installation_(installation),
      redraws_(redraws),
      curves_(curves),
      frame_(frame)
{
}
LasHost::~LasHost() = default;

void LasHost::JournalLasImport(const char* format, std::string_view between)
{
    LogWindow& w = win();
    // Only a drilling well's journal keeps the imports, after the first paint.
    if (w.firstPaintPending || !w.drillingMode || !w.driller || !w.driller->rigClock)
        return;
    w.JournalCommand(format,
                     LogWindow::JournalDateText() + std::string(between) + w.driller->RigStateText());
}
