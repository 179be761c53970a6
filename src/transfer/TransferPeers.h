#pragma once

class DayFiles;
class DrillingRun;
class EditState;
class FollowedLog;
class Installation;
class LiveUpdateSwitch;
class LocalClock;
class LogPictures;
class Notices;
class PackageCopies;
class RedrawRequests;
class RemoteMonitorSwitch;
class SendFileParts;
class WellCurves;
class WellReopening;
class WellSession;

// What transfer is handed by the program that composes it: the narrow services it asks, and the
// interfaces transfer declares for what it needs of the other parts.
struct TransferPeers {
    WellSession& session;
    const Installation& installation;
    Notices& notices;
    RedrawRequests& redraws;
    const LocalClock& clock;
    EditState& edits;
    // The WITS link's and the gas chart's day files.
    DayFiles& dayFiles;
    // Drilling mode's foot and package pace while it runs.
    DrillingRun& drilling;
    // The opening of a well whose files transfer replaced.
    WellReopening& reopening;
    // The remote monitor's switch and timer, and the live updates' switch.
    RemoteMonitorSwitch& remoteMonitor;
    LiveUpdateSwitch& liveUpdates;
    // The copy threads that carry packages away.
    PackageCopies& copies;
    // The log kept in step with the well's files, its e-log curve file and cuttings pictures,
    // and the LAS file and header stamp Send File asks for.
    FollowedLog& log;
    WellCurves& curves;
    LogPictures& pictures;
    SendFileParts& sendParts;
};
