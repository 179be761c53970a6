#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "wellfile/companions/HORZSTATE.h"

class LogWindow;

// The rules of the horizontal view's state file that the view and the setup dialog share: where
// the file lives, how it is read, the legacy section table, the two sets of defaults.
namespace horizontal_state {

// The data-folder case: a rig's well in a synchronised shared folder outside the data folder,
// whose state file the setup dialog may move into the data folder (the state-file flag).
bool DataFolderCase(const LogWindow& w);
// The state file as the folder rule places it, where it is written: the data folder in the
// data-folder case while the window's state-file flag is 1, and for an office that only views a
// shared well (the synchronised folder never carries its view to the rig); else the well folder.
std::string StatePath(const LogWindow& w);
// Where it is read: that file, or for the viewing office without a copy of its own yet, the
// shared well's.
std::string StateReadPath(const LogWindow& w);
// The window's copy of the state-file flag.
int32_t& StateFileFlag(LogWindow& w);

enum class ReadOutcome {
    Read,       // a file of the right size, read whole
    Missing,    // no file, or none this station may use
    MovedAside, // of another size, moved aside where the station keeps the file
    Kept,       // of another size or unreadable, left where it is (the user was told why)
};
// Zeroes record and reads the state file into it. A file of another size is moved aside when
// moveWrongSize is set, else left alone; the shared well's file that a viewing office reads is
// never moved, and one of another size reads as missing. The legacy sections are not yet moved.
ReadOutcome ReadStateFile(LogWindow& w, HORZSTATE& record, bool moveWrongSize);

// Moves the older files' ten legacy sections into the free slots of the section table and
// clears each legacy Start TVD; true when an entry was copied (the file must then be written).
bool MoveLegacySections(HORZSTATE& record);
// Replaces the section table by the valid entries of sections (Start MD above 0), in order.
void StoreValidSections(HORZSTATE& record, std::span<const HORZSECTION> sections);
// Packs the non-empty stamps of the first count entries of stamps into record's table; the number
// kept. A count of 0 or beyond the table takes the first 10 entries.
int PackStamps(std::span<HORZSTAMP, HORZSTATE::kStamps> into, std::span<const HORZSTAMP> from,
               int32_t count);

// The defaults the view writes when it opens on a well without a readable file, for its scale
// argument, and those the setup dialog writes. gammaScale is the "Gamma Scale" default in force.
void FillViewDefaults(HORZSTATE& record, int scaleArgument, int32_t gammaScale);
void FillSetupDefaults(HORZSTATE& record, uint16_t siteProfile, int32_t gammaScale);
// The "Gamma Scale" default: the e-log curve store's gamma scale while curves are loaded, else
// fallback.
int32_t GammaScaleDefault(const LogWindow& w, int32_t fallback);

// A chosen file's path as the view uses it: empty for "NOT SELECTED" or none; a path in the
// live-update share folder or a synchronised folder becomes the same file name in the well folder.
std::string ChosenFile(std::string_view stored, const LogWindow& w);

} // namespace horizontal_state
