// Restores that are never left half done: the backup's files staged beside the well's, committed
// by one rewrite of a journal, then renamed into place; the next start finishes or rolls back
// what a kill stopped.
#include "transfer/backup/RestorePlacing.h"

#include <optional>
#include <sstream>
#include <string_view>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WellLock.h"
#include "transfer/WellToWrite.h"

namespace transfer {
namespace {

constexpr std::string_view kJournalHeading = "Drevano restore";
constexpr std::string_view kStaging = "staging";
constexpr std::string_view kPlacing = "placing";
constexpr std::string_view kJournalExtension = ".restore";
constexpr std::string_view kStagedSuffix = ".restored";

struct Placement {
    std::string staged;
    std::string target; // the file the copy replaces, links followed
};

struct Journal {
    std::string state;
    std::string well; // the record file as the well was opened, links not followed
    std::vector<Placement> placements;
};

std::string JournalPath(const std::string& dataFolder, std::string_view well)
{
    return sys::JoinPath(dataFolder, "." + std::string(well) + std::string(kJournalExtension));
}

// A copy waits beside the file it replaces, so that one rename puts it in place.
std::string StagedPath(const std::string& target)
{
    return sys::FolderOf(target) + "." + sys::NameOf(target) + std::string(kStagedSuffix);
}

sys::Result WriteJournal(const std::string& path, std::string_view state, const std::string& well,
                         const std::vector<Placement>& placements)
{
    std::string text =
        std::string(kJournalHeading) + "\n" + std::string(state) + "\n" + well + "\n";
    for (const Placement& placement : placements)
        text += placement.staged + "\t" + placement.target + "\n";
    return sys::ReplaceFile(path, text);
}

// Nothing for a file that is no journal of ours. A copy must have the staged name of its file:
// a journal never renames a file that no restore staged.
std::optional<Journal> ReadJournal(const std::string& path)
{
    std::istringstream lines(sys::ReadWholeFile(path).value_or(""));
    Journal journal;
    std::string line;
    if (!std::getline(lines, line) || line != kJournalHeading ||
        !std::getline(lines, journal.state) ||
        (journal.state != kStaging && journal.state != kPlacing))
        return std::nullopt;
    std::vector<std::string> rest;
    while (std::getline(lines, line))
        rest.push_back(line);
    auto next = rest.begin();
    // Journals of runs before the well was named begin with its record file's placement.
    if (next != rest.end() && next->find('\t') == std::string::npos)
        journal.well = *next++;
    for (; next != rest.end(); ++next) {
        const std::size_t tab = next->find('\t');
        if (tab == std::string::npos)
            return std::nullopt;
        Placement placement{next->substr(0, tab), next->substr(tab + 1)};
        if (placement.target.empty() || placement.staged != StagedPath(placement.target))
            return std::nullopt;
        journal.placements.push_back(std::move(placement));
    }
    if (journal.well.empty() && !journal.placements.empty())
        journal.well = journal.placements.front().target;
    return journal;
}

// Before the commit: the copies go, with what a copy killed mid-way left beside them, and the
// well stays as it was.
void DropStagedCopies(const std::vector<Placement>& placements)
{
    for (const Placement& placement : placements) {
        if (sys::IsPlainFile(placement.staged))
            (void)sys::DeleteFile(placement.staged);
        (void)sys::RemoveAbandonedTemporaries(sys::FolderOf(placement.staged),
                                              sys::NameOf(placement.staged));
    }
}

// After the commit: each copy still waiting replaces its file; one already renamed is done.
sys::Result PlaceStagedCopies(const std::vector<Placement>& placements)
{
    for (const Placement& placement : placements) {
        if (!sys::IsPlainFile(placement.staged))
            continue;
        if (sys::Result moved = sys::MoveFile(placement.staged, placement.target, true); !moved)
            return moved;
    }
    return sys::Result::Success();
}

// Finishes or rolls back the restore of the journal at path. A well another running copy holds
// is that copy's to write, and its restore may be under way there: the journal and the staged
// copies stay as they are, for a start that can write the well.
InterruptedRestore FinishJournal(const std::string& path, std::string_view well)
{
    const std::string restore = "The restore of " + std::string(well);
    const std::optional<Journal> journal = ReadJournal(path);
    if (!journal)
        return {path, path + " is not a restore journal Drevano can read; it was left as it is."};
    sys::WellLock lock;
    if (sys::Result taken = TakeWellToWrite(lock, journal->well); !taken)
        return {path,
                taken.error + ".\n" + restore +
                    " waits, its files staged beside the well's, to be finished when Drevano "
                    "starts next with the well closed there.",
                true};
    if (journal->state == kStaging) {
        DropStagedCopies(journal->placements);
        (void)sys::DeleteFile(path);
        return {path,
                restore + " was stopped before its files were in place: the well is as it was."};
    }
    if (sys::Result placed = PlaceStagedCopies(journal->placements); !placed)
        return {path, restore + " could not be finished:\n" + placed.error};
    (void)sys::DeleteFile(path);
    return {path, restore + " was stopped part-way and has now been finished."};
}

} // namespace

sys::Result RestoreFiles(const std::string& dataFolder, const std::string& well,
                         const std::vector<RestoredFile>& files)
{
    std::vector<Placement> placements;
    for (const RestoredFile& file : files) {
        const std::optional<std::string> target = sys::LinkedPath(file.into);
        if (!target)
            return sys::Result::Failure(file.into + " is a link that cannot be followed.\n"
                                        "Nothing was restored.");
        if (sys::Exists(*target) && !sys::IsPlainFile(*target))
            return sys::Result::Failure(*target + " is not a plain file.\nNothing was restored.");
        placements.push_back({StagedPath(*target), *target});
    }
    const std::string journal = JournalPath(dataFolder, well);
    // A restore an earlier run could not finish goes in first; one that waits for another copy
    // (a namesake well of another folder) keeps its journal.
    if (sys::Exists(journal)) {
        if (const InterruptedRestore earlier = FinishJournal(journal, well); earlier.waits)
            return sys::Result::Failure(earlier.told + "\nNothing was restored.");
    }
    const std::string wellPath = files.empty() ? std::string() : files.front().into;
    const auto giveUp = [&](const std::string& text) {
        DropStagedCopies(placements);
        (void)sys::DeleteFile(journal);
        return sys::Result::Failure(text + "\nNothing was restored.");
    };
    if (sys::Result begun = WriteJournal(journal, kStaging, wellPath, placements); !begun)
        return giveUp(begun.error);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (sys::Result staged = sys::CopyFile(files[i].from, placements[i].staged, true); !staged)
            return giveUp(files[i].into + " could not be restored from " + files[i].from + ":\n" +
                          staged.error);
    }
    // The one step after which the restore is finished, whatever stops the work.
    if (sys::Result committed = WriteJournal(journal, kPlacing, wellPath, placements); !committed)
        return giveUp(committed.error);
    if (sys::Result placed = PlaceStagedCopies(placements); !placed)
        return sys::Result::Failure(placed.error +
                                    "\nThe restore will be finished when Drevano starts next.");
    (void)sys::DeleteFile(journal);
    return sys::Result::Success();
}

std::vector<InterruptedRestore> FinishInterruptedRestores(const std::string& dataFolder)
{
    std::vector<InterruptedRestore> restores;
    for (const sys::FoundFile& found :
         sys::FindFiles(sys::JoinPath(dataFolder, ".*" + std::string(kJournalExtension)))) {
        const std::string_view name = found.name;
        if (found.isFolder || name.size() <= 1 + kJournalExtension.size())
            continue;
        const std::string_view well = name.substr(1, name.size() - 1 - kJournalExtension.size());
        restores.push_back(FinishJournal(sys::JoinPath(dataFolder, std::string(name)), well));
    }
    return restores;
}

} // namespace transfer
