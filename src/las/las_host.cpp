#include "las/LasHost.h"

#include "las/TextDlg.h"

LasHost::LasHost(LogWindow& window, WellSession& session, const Installation& installation,
                 Notices& notices, RedrawRequests& redraws, const LocalClock& clock,
                 LoadedCurves& curves, LasFrame& frame, EditState& edits,
                 const LasImportPeers& importPeers)
    : window_(window),
      session_(session),
      installation_(installation),
      notices_(notices),
      redraws_(redraws),
      clock_(clock),
      curves_(curves),
      frame_(frame),
      edits_(edits),
      importPeers_(importPeers)
{
}
LasHost::~LasHost() = default;
