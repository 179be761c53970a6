// las/import: what the LAS imports are handed of the parts still in the window.
#pragma once

class ShownCurveFile;
class ImportBackup;
class ImportFollowUps;
class OffsetWellRates;
class PerFootFiles;
class XrfSampleSink;

// The interfaces the imports declare for what they ask of other parts: the curve file and the
// offset well the log shows, what follows a landed import, the backup before one, the curves'
// per-foot files and the WITS senders' XRF queue.
struct LasImportPeers {
    ShownCurveFile& curveFile;
    OffsetWellRates& offsetWell;
    ImportFollowUps& followUps;
    ImportBackup& backup;
    PerFootFiles& footFiles;
    XrfSampleSink& xrfSamples;
};
