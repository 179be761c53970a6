/*
 * Builds and tears down the LAS host: the constructor hands each collaborator to its member and
 * does no other work.
 */
#include "las/LasHost.h"

#include "las/TextDlg.h"

// The import options and running flag are not set here; their starting values come from their
// declarations.
LasHost::LasHost(OpenWellStore& well, const RunMode& mode, const InstalledInstruments& instruments,
                 const LoggingCompany& company, Notices& notices, RedrawRequests& redraws,
                 const LocalClock& clock, EditState& edits, LoadedCurves& curves,
                 LasFrame& frame, LasCurveSources& curveSources, LasLogFacts& logFacts,
                 const LasImportPeers& importPeers)
    : well_(well),
      mode_(mode),
      instruments_(instruments),
      company_(company),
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
// Defaulted after TextDlg.h is included, so member destruction is compiled with that header's
// types complete.
LasHost::~LasHost() = default;
