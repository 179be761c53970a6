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

sys::Result WriteJournal(const std::string& path, std::string_view state,
                         const std::vector<Placement>& placements)
{
    std::string text = std::string(kJournalHeading) + "\n" + std::string(state) + "\n";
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
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            return std::nullopt;
        Placement placement{line.substr(0, tab), line.substr(tab + 1)};
        if (placement.target.empty() || placement.staged != StagedPath(placement.target))
            return std::nullopt;
        journal.placements.push_back(std::move(placement));
    }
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

// Finishes or rolls back the restore of the journal at path; a line for the user.
std::string FinishJournal(const std::string& path, std::string_view well)
{
    const std::string restore = "The restore of " + std::string(well);
    const std::optional<Journal> journal = ReadJournal(path);
    if (!journal)
        return path + " is not a restore journal Drevano can read; it was left as it is.";
    if (journal->state == kStaging) {
        DropStagedCopies(journal->placements);
        (void)sys::DeleteFile(path);
        return restore + " was stopped before its files were in place: the well is as it was.";
    }
    if (sys::Result placed = PlaceStagedCopies(journal->placements); !placed)
        return restore + " could not be finished:\n" + placed.error;
    (void)sys::DeleteFile(path);
    return restore + " was stopped part-way and has now been finished.";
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
    // A restore an earlier run could not finish goes in first.
    if (sys::Exists(journal))
        (void)FinishJournal(journal, well);
    const auto giveUp = [&](const std::string& text) {
        DropStagedCopies(placements);
        (void)sys::DeleteFile(journal);
        return sys::Result::Failure(text + "\nNothing was restored.");
    };
    if (sys::Result begun = WriteJournal(journal, kStaging, placements); !begun)
        return giveUp(begun.error);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (sys::Result staged = sys::CopyFile(files[i].from, placements[i].staged, true); !staged)
            return giveUp(files[i].into + " could not be restored from " + files[i].from + ":\n" +
                          staged.error);
    }
    // The one step after which the restore is finished, whatever stops the work.
    if (sys::Result committed = WriteJournal(journal, kPlacing, placements); !committed)
        return giveUp(committed.error);
    if (sys::Result placed = PlaceStagedCopies(placements); !placed)
        return sys::Result::Failure(placed.error +
                                    "\nThe restore will be finished when Drevano starts next.");
    (void)sys::DeleteFile(journal);
    return sys::Result::Success();
}

std::string FinishInterruptedRestores(const std::string& dataFolder)
{
    std::string told;
    for (const sys::FoundFile& found :
         sys::FindFiles(sys::JoinPath(dataFolder, ".*" + std::string(kJournalExtension)))) {
        const std::string_view name = found.name;
        if (found.isFolder || name.size() <= 1 + kJournalExtension.size())
            continue;
        const std::string_view well = name.substr(1, name.size() - 1 - kJournalExtension.size());
        told += (told.empty() ? "" : "\n") +
                FinishJournal(sys::JoinPath(dataFolder, std::string(name)), well);
    }
    return told;
}

} // namespace transfer
