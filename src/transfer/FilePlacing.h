#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/Result.h"

// Files that change a well as one step: a well is never left with some files of a restore, a
// package or a new well beside others. Each file is first staged beside the file it replaces
// (beside the file a link leads to, so that the link stays), while a journal in the data
// folder, ".<well>.<kind>", names the well, the copy at work (its mark, RunningCopiesLock.h) and
// the staged files as being staged. One atomic rewrite of the journal commits them; each staged
// file is then renamed over its file and the journal goes. At the next start a placing stopped
// before the commit is rolled back (the staged files go), one stopped after it is finished, and
// the logger is told which; either waits while another running copy holds the well, and a
// placing whose copy still runs is that copy's, left as it is.
namespace transfer {

enum class PlacingKind {
    Restore, // a backup's files over the well's
    Package, // a package's files into the data folder
    NewWell, // the files of a new well
};

struct PlacedFile {
    std::string from; // the file to put in place
    std::string into; // the file it replaces, or makes
};

// How a file reaches its staged place: a restore copies the backup's, which stays; a package or
// a new well moves the file it made aside.
enum class Staging { Copy, Move };

// Places the files of the well `well` (its base name; wellPath its record file). `prepare`, when
// given, makes the files to place once the journal is begun, so that a kill while they are
// made is told too. Failure naming the file and the reason: before the commit the well is as it
// was; after it (a file that could not be renamed into place) the journal stays for the next
// start to finish, and the text says so.
sys::Result PlaceFiles(PlacingKind kind, const std::string& dataFolder, const std::string& well,
                       const std::string& wellPath, const std::vector<PlacedFile>& files,
                       Staging staging, const std::function<sys::Result()>& prepare = {});

// What the start made of a placing a kill or a power cut stopped.
struct InterruptedPlacing {
    PlacingKind kind = PlacingKind::Restore;
    std::string journal;
    std::string told;   // for the user
    bool waits = false; // another running copy holds the well: nothing of it was touched
};

// At start-up: finishes or rolls back the placings a kill or a power cut stopped, one for each
// well and kind; those of wells another running copy holds wait for a later start, and those
// whose copy still runs are left out.
std::vector<InterruptedPlacing> FinishInterruptedPlacings(const std::string& dataFolder);

// The caption the logger is told a placing of that kind under ("Restore").
std::string_view PlacingCaption(PlacingKind kind);

} // namespace transfer
