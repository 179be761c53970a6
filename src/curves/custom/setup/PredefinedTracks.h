#pragma once

#include <cstdint>
#include <string_view>

struct CUSTOMTRACKENTRY;

// The ready-made track types of the setup dialog's "Predefined Tracks" list: each turns one
// track entry into a fixed set of curves, scales, colours, grid and title in one step. They work
// on the entry alone, so that what each loads can be checked without the dialog.
namespace predefined_track {

inline constexpr int kTypes = 39;
// The types from here on are offered only with the mass-spectrometer option.
inline constexpr int kFirstMassSpecType = 18;
inline constexpr int kNone = 0;
inline constexpr int kPixlerReserve = 4;
inline constexpr int kXrfMineralogy = 5;

// The list entry of a type; "" outside 0 .. 38.
std::string_view ListEntry(int type);

// The controls a type leaves disabled in the dialog.
enum Lock : uint32_t {
    kLockBlocks = 1u << 0,
    kLockWidth = 1u << 1,
    kLockMaximum = 1u << 2,
    kLockMinimum = 1u << 3,
    kLockLogarithmic = 1u << 4,
    kLockReverse = 1u << 5,
    kLockFillBehind = 1u << 6,
    kLockFillAll = 1u << 7,
    kLockAllowOnHorz = 1u << 8,
};

struct Outcome {
    bool loaded = false;            // curves, grid and title changed; else only trackType
    uint32_t locks = 0;             // Lock flags
    bool fillAllChecked = false;    // the stacked mineral track shows "Fill All" checked
    bool pixlerUnavailable = false; // the Pixler plot is chosen from the views instead
};

// Stores the type in the entry's trackType and loads what the type loads. A type outside
// 0 .. 38 changes nothing.
Outcome Apply(CUSTOMTRACKENTRY& entry, int type);

} // namespace predefined_track
