#include "las/LasHost.h"

#include "las/TextDlg.h"

LasHost::LasHost(LogWindow& window, WellSession& session, const Installation& installation,
                 Notices& notices, RedrawRequests& redraws, const LocalClock& clock,
                 EditState& edits, LoadedCurves& curves, LasFrame& frame,
                 const LasImportPeers& importPeers)
    : window_(window),
      session_(session),
      installation_(installation),
      notices_(notices),
      redraws_(redraws),
      clock_(clock),
      edits_(edits),
      curves_(curves),
      frame_(frame),
      importPeers_(importPeers)
{
}
LasHost::~LasHost() = default;
