// Companion and settings files that fail their own checks: kept aside under a name that says so,
// journalled and told once, before anything takes their place.
#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

// "W.hdr" is kept as "W-hdr.damaged", then "W-hdr-2.damaged" ...: a name no pattern of the well
// ("W.*") or of its kind ("*.hdr") takes, so no package carries it and no reader takes it again.
std::string FreeDamagedName(const std::string& path)
{
    const std::string name = sys::NameOf(path);
    const std::size_t dot = name.rfind('.');
    const std::string stem = sys::FolderOf(path) + (dot == std::string::npos
                                                        ? name
                                                        : name.substr(0, dot) + "-" +
                                                              name.substr(dot + 1));
    std::string kept = stem + ".damaged";
    for (int number = 2; sys::Exists(kept); ++number)
        kept = stem + "-" + std::to_string(number) + ".damaged";
    return kept;
}

} // namespace

std::string WellStore::SetAsideDamagedFile(const std::string& path, const std::string& fault,
                                           const std::string& replacement)
{
    std::string kept = FreeDamagedName(path);
    const sys::Result moved = sys::MoveFile(path, kept, false);
    if (!moved)
        kept.clear();
    // Found while a well is opened, before it counts as open: the line is written all the same.
    WriteJournalLine(FormatText("Damaged file %s: %s, %s", path.c_str(), fault.c_str(),
                                moved ? ("kept as " + kept).c_str() : moved.error.c_str()),
                     0);
    listener_.DamagedFileSetAside({path, fault, kept, replacement});
    return kept;
}
