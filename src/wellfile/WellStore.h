#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wellfile/FileSearch.h"
#include "wellfile/RECORD.h"

class LogWindow;

// The well file store's part of the main window: the record windows, settings and header records
// of the open well and the operations that read, write, check and extend its files.
//
// Depths, folders, the scale mode and the drilling flag are the shell's (LogWindow); the store
// reads them through win(). Record arrays passed in are owned by the caller.
class WellStore {
public:
    LogWindow& win();
    const LogWindow& win() const;

    // ---- Identity of the open well: folder, base name and the paths derived from them.
    std::string wellFolder;               // ends in a separator
    std::string wellBaseName;
    std::string dvwPath;                  // main record file
    std::string dvxPath;                  // extended record file
    std::string fitPath;                  // mass-spectrometer file
    std::string xrfPath;                  // XRF file
    bool derivedWell = false;             // base name begins with "~" (a TVD well)

    // ---- Main record file state.
    bool recordFileBusy = false;          // a read or write of a record file is under way
    bool wellFileOpen = false;            // set once the open well's record file has been validated
    std::string wellIdText;               // record 0's identification text, when longer than 8
    float lastCarriedDrillValue = 0;      // +385 of the last record
    int32_t maxGasDepth = 0;              // deepest depth with total gas, kept by the repair

    // ---- Per-foot files: their own depth ranges (0 means "read them again").
    int32_t extStartDepth = 0;
    int32_t extEndDepth = 0;
    int32_t fitStartDepth = 0;
    int32_t fitEndDepth = 0;
    int32_t averagePumpRate = 0;          // strokes per minute over the last 50 ft

    // ---- Depth records and the main record file.
    int CreateDepthFile(const std::string& path, int32_t endDepth);
    // Reads up to count records from firstIndex into records, clamped to the well's span and to
    // the room of the buffer, and stores depth 0 in the slot after the last one read. Pass a
    // buffer of count + 1 records.
    int ReadDepthRecords(std::span<RECORD> records, const std::string& path, int32_t firstIndex,
                         int32_t count, bool offsetWellSpan = false);
    // Writes up to count records at firstIndex, never beyond the current depth's record.
    int WriteDepthRecords(std::span<const RECORD> records, const std::string& path,
                          int32_t firstIndex, int32_t count);
    std::array<RECORD, 2> ReadLeadingRecords(const std::string& path);
    int WriteLeadingRecords(const std::array<RECORD, 2>& records, const std::string& path);
    std::optional<RECORD> ReadLastDepthRecord(const std::string& path);
    int ReadFileDepthRange(int32_t& start, int32_t& end, bool repairFirst);
    int32_t ReadWellDepthRange(std::string path, int32_t& start, int32_t& end);
    bool ReadDepthFileEnds(const std::string& path, int32_t& first, int32_t& last);
    int AppendPatchRecords(const std::string& path, int32_t count);
    int PrependRecords(int32_t newStartDepth);
    int PrependExtRecords(int32_t newStartDepth);
    int PrependFitRecords(int32_t newStartDepth);

    // Loads, repairs and rewrites the open well's main record file.
    int LoadAndRepairDepthFile();
    // Refreshes the header summary of the open well; called whenever the well name changes.
    void LoadHeaderSummary();

    // ---- Well paths and file helpers.
    int BeginWellFileName(const std::string& path);
    void SetWellFolderAndName(const std::string& path);
    static std::string FileNameOfPath(std::string_view path, bool withoutExtension);
    static std::string BaseNameOfPath(std::string_view path);
    // True when a file matches the path or wildcard pattern (names match without regard to case).
    bool FileExists(const std::string& pattern) const;
    FileSearch FindFirstFile(const std::string& pattern, FindData& data,
                             std::string* firstName = nullptr) const;
    bool FindNextFile(FileSearch& search, FindData& data) const;
    int FirstMatchingFile(std::string& name, const std::string& pattern) const;
    int CountMatchingFiles(const std::string& pattern) const;
    // Stores up to max matching names (in search order) and returns the number stored minus one,
    // 0 when none was stored.
    int ListMatchingNames(std::vector<std::string>& names, int max,
                          const std::string& pattern) const;
    static void SortNames(std::span<std::string> names, int count);
    static void SwapNames(std::span<std::string> names, int index);
    // Reads "major.minor.patch" from the first digit on; a missing part leaves its output as is.
    static void ParseVersionText(std::string_view text, int& major, int& minor, int& patch);

    // ---- Activity journal, exit marker, transfer log.
    // which: 1 the "startup" journal, 0 the "dvdata" journal. The caller's text is cleared.
    void AppendJournal(std::string& text, int which);
    void AppendJournal(std::string_view text, int which);
    void WriteExitMarker();
    bool ConsumeExitMarker();
    // labelIndex: 0 "copy failed to", 1 "files copied to", 2 blank; below 0 no label.
    int AppendTransferLog(std::string_view name, std::string_view text, int labelIndex);
    int FormatTimeOfDay(std::string& text, int hour, int minute, int second);
};
