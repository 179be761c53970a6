#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct DVMEMO;

// Which depth records of a morning report's interval are gas markers (connections, trips, trap,
// calibration and CLT gases), from the memos near them and their notes. The two report forms
// read the same memos and words; their rules differ only in what the table below sets.
namespace gas_markers {

struct Rules {
    int32_t gasMemosFrom;         // feet above the record the connection and trap memos start
    bool trapMemoIsConnection;    // a trap or calibration memo counts as connection gas (1)
    bool calibrationNoteIsTrap;   // a note holding "CAL" is a trap gas (2)
    int32_t tripReach;            // feet below the record the first trip memo may lie
    int32_t cltReach;             // the same for a CLT memo
    bool tripNoteIsWordAlone;     // a note is a trip only as "TRIP" itself, not "trip gas"
};

// The morning report of the current form and the older one.
inline constexpr Rules kMorningReport{2, false, true, 6, 4, false};
inline constexpr Rules kOlderReport{0, true, false, 10, 6, true};

// Connection-like gas (1), a trap or calibration gas (2), none (0), for the record at depth with
// its note and the note of the record before; the memos are sorted by depth.
int ClassifyGasMarker(const Rules& rules, std::span<const DVMEMO> memos, int32_t depth,
                      std::string_view note, std::string_view previousNote);
bool HasTripMarker(const Rules& rules, std::span<const DVMEMO> memos, int32_t depth,
                   std::string_view note, std::string_view previousNote);
bool HasCltMarker(const Rules& rules, std::span<const DVMEMO> memos, int32_t depth,
                  std::string_view note, std::string_view previousNote);

} // namespace gas_markers
