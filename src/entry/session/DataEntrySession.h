#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "entry/session/EditedFields.h"
#include "entry/session/EntryCommand.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLSETTINGS.h"

class LogWindow;
namespace paint {
class LogGeometry;
}

// The shared flow of the record-entry commands: refuse while something else holds the log, take
// a start depth, copy a window of depth records out of the record file, put the log at a scale
// and place that suit the entry, run the command's dialog over the window while the log is
// painted from it, write it back on Done, then give the view back and pass the change on.
class DataEntrySession {
public:
    DataEntrySession(LogWindow& window, const paint::LogGeometry& geometry,
                     const EntryCommand& command);
    void Run();

private:
    bool Refused();
    bool Busy() const;
    // The start depth from the double click or the prompt; none when the logger cancelled.
    std::optional<int32_t> ObtainStart();
    std::optional<int32_t> AskStart();
    bool PresetUsable(int32_t depth, int32_t lowest) const;
    void PlaceView(int32_t start);
    bool ReadWindow();
    // Runs the command's dialog over the window; its Done writes the window back.
    void RunDialog();
    // False when the write was refused (the save error is shown).
    bool WriteBack(std::span<const EditedField> fields);
    void LoadGasEntryCount();
    void SaveGasEntryCount();
    void CloseDown();
    void RestoreView();
    void Journal(const char* format, bool withStart);

    LogWindow& w_;
    const paint::LogGeometry& geometry_;
    const EntryCommand& command_;
    int32_t savedTop_ = 0;
    int savedScale_ = 0;
    int32_t start_ = 0;
    int32_t firstIndex_ = 0;
    int32_t recordsRead_ = 0;
    std::vector<RECORD> records_;  // the window the dialog edits
    std::vector<RECORD> original_; // the window as read, to tell what the dialog changed
    WELLSETTINGS settings_{};      // the gas command's copy of the well's own settings
    bool settingsRead_ = false;
};
