#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RECORD.h"

class LogWindow;

// The main window's part that loads the open well's imported curves and its custom track
// layout.
class CurveHost {
public:
    LogWindow& win();
    const LogWindow& win() const;

    // Replaces the curves object with the curves of the file; 1 when they were (re)loaded.
    int LoadCurveFile(const std::string& path);
    // Reads the custom track layout into the window's custom-track state (created when missing
    // and create is 1).
    void LoadCustomTrackLayout(int create);
    // Clears the custom tracks' display state before their object is freed or they are hidden.
    void ClearCustomTrackState();
    // True while a custom track layout is loaded for the open well.
    bool CustomTrackLayoutLoaded() const;
    // Loads the well's mass-spectrometer records into fitBuffer.
    void LoadFitBuffer();
    std::vector<uint8_t> fitBuffer;       // 622-byte FITRECORDs of the well
    // Reads up to count mass-spectrometer records (one per foot) from firstIndex of the file;
    // the number read.
    int ReadFitRecords(std::span<FITRECORD> records, const std::string& path, int32_t firstIndex,
                       int32_t count);
    // Asks a From/To interval and fills short gaps of the mass-spectrometer file's data.
    void SmoothMassSpecData(const std::string& path);
    // Writes count records of the buffer as the tab-separated "<well>-MS.txt" of the data
    // folder; 1 when written.
    int ExportMassSpecText(const std::vector<uint8_t>& records, int32_t count);
    // The first survey station among the records of one compressed row, as one line of text for
    // the survey track; 0 when none was found.
    int FormatSurveyStation(const RECORD* group, std::string& text, int32_t currentDepth);
    // Raised by the custom tracks when they draw over the short reports or the picture column.
    bool customTracksCoverShortReports = false;
    bool customTracksCoverPictures = false;
};
