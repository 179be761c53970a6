#pragma once

#include <cstdint>

// The record-entry commands share one session; what sets them apart is this table. Each entry is
// what one command asks of the session, from the refusals to the work after the dialog.
enum class EntryKind { Rates, Shows, Gas, Temperatures, ShaleDensity, Lithology, Flare };

// Which open windows and modes make a command beep instead of starting.
enum EntryBusy : std::uint32_t {
    kBusyEditors = 1u << 0,         // e-log text window, note dialog, record editor, mouse drag
    kBusyDataText = 1u << 1,        // the data-as-text window
    kBusyHorizontalView = 1u << 2,  // the horizontal view
};

// Where a start depth handed over by a double click comes from.
enum class StartPreset { None, RateClick, GasClick, Lithology, FlareStart };

// When the session lets go of a start depth handed over by a double click.
enum class PresetRelease { OnceStarted, AtClose, Never };

// What the prompt shows before the logger types.
enum class PromptPrefill { None, GasStartDepth, LithologyLoggedDepth, FlareStartDepth };

// The scale the log takes for the session.
enum class SessionScale {
    FiveInchOneFoot, // mode 1, set when the dialog opens
    AtMostTwo,       // modes 3 and 4 become 2 at once
    OneInchForTwo,   // mode 4 becomes 3, the others stay
};

// The work a command does after its dialog has closed, besides the write-back.
enum class AfterDialog { None, LagTables, SaveGasEntryCount, WitsLithologyAndHelp };

struct EntryCommand {
    EntryKind kind;
    int commandId;
    int trackSwitch;              // the track that must be on; -1 for none
    const char* switchOffMessage;
    std::uint32_t busy;           // EntryBusy flags
    StartPreset preset;
    PromptPrefill prefill;
    const char* prompt;
    int32_t lowestAboveStart;     // a typed start must lie at least this far below the file start
    int32_t highestAboveCurrent;  // and at least this far above the current depth
    SessionScale scale;
    int32_t recordsRead;          // the window holds 10 records more
    const char* openJournal;      // null: no journal lines
    bool openJournalNamesStart;   // the open line carries the start depth after the current depth
    bool openJournalBeforeClamp;  // the open line names the start as obtained, before its clamp
    const char* closeJournal;
    bool closeJournalBeforeCopy;  // the close line goes before the live-update copy
    PresetRelease presetRelease;
    AfterDialog after;
    bool liveUpdateCopy;
    const char* promptCaption = "Start Depth";
};

const EntryCommand& EntryCommandOf(EntryKind kind);
