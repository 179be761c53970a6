#include "las/LasHost.h"

#include "las/TextDlg.h"

LasHost::LasHost(WellSession& session, const Installation& installation, Notices& notices,
                 RedrawRequests& redraws, const LocalClock& clock, EditState& edits,
                 LoadedCurves& curves, LasFrame& frame, LasCurveSources& curveSources,
                 LasLogFacts& logFacts, const LasImportPeers& importPeers)
    : session_(session),
      installation_(installation),
      notices_(notices),
      redraws_(redraws),
      clock_(clock),
      edits_(edits),
      curves_(curves),
      frame_(frame),
      curveSources_(curveSources),
      logFacts_(logFacts),
      importPeers_(importPeers)
{
}
LasHost::~LasHost() = default;
