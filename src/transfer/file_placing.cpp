// Placings that are never left half done: the files staged beside the well's, committed by one
// rewrite of a journal, then renamed into place; the next start finishes or rolls back what a
// kill stopped.
#include "transfer/FilePlacing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <sstream>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RunningCopiesLock.h"
#include "platform/sys/WellLock.h"
#include "transfer/WellToWrite.h"

namespace transfer {
namespace {

// The words of each kind: its journal and staged names (no journal's pattern takes a staged
// file for a journal), and what the logger is told.
struct KindWords {
    PlacingKind kind;
    std::string_view heading;      // the journal's first line
    std::string_view extension;    // of the journal
    std::string_view stagedSuffix; // of a file staged beside its place
    std::string_view subject;      // the placing, followed by the well's name
    std::string_view asItWas;      // what a rolled-back placing left
    std::string_view nothingDone;  // what a refused placing left
    std::string_view done;         // what became of a file: "<file> could not be <done> from"
    std::string_view caption;
};

constexpr std::array<KindWords, 3> kKinds = {{
    {PlacingKind::Restore, "Drevano restore", ".restore", ".restored", "The restore of ",
     "the well is as it was.", "Nothing was restored.", "restored", "Restore"},
    {PlacingKind::Package, "Drevano package", ".unpack", ".unpacked",
     "The unpacking of a package of ", "the well is as it was.",
     "Nothing of the package was unpacked.", "unpacked", "Unpack Archive"},
    {PlacingKind::NewWell, "Drevano new well", ".newwell", ".new", "The making of the new well ",
     "nothing of it was made.", "The new well was not made.", "made", "New Well"},
}};

const KindWords& WordsOf(PlacingKind kind)
{
    for (const KindWords& words : kKinds)
        if (words.kind == kind)
            return words;
    return kKinds.front();
}

constexpr std::string_view kStaging = "staging";
constexpr std::string_view kPlacing = "placing";
// A journal names a well and its files: one larger than this is no journal of ours.
constexpr std::uint64_t kLargestJournal = 1 << 20;

struct Placement {
    std::string staged;
    std::string target; // the file the staged one replaces, links followed
};

struct Journal {
    std::string state;
    std::string mark;  // the copy that began it; "" in journals of runs before copies named theirs
    std::string well;  // the record file as the well was opened, links not followed
    std::vector<Placement> placements;
};

std::string JournalPath(const KindWords& words, const std::string& dataFolder,
                        std::string_view well)
{
    return sys::JoinPath(dataFolder, "." + std::string(well) + std::string(words.extension));
}

// A file waits beside the file it replaces, so that one rename puts it in place.
std::string StagedPath(const KindWords& words, const std::string& target)
{
    return sys::FolderOf(target) + "." + sys::NameOf(target) + std::string(words.stagedSuffix);
}

sys::Result WriteJournal(const KindWords& words, const std::string& path, std::string_view state,
                         const std::string& well, const std::vector<Placement>& placements)
{
    std::string text = std::string(words.heading) + "\n" + std::string(state) + " " +
                       sys::ThisCopyMark() + "\n" + well + "\n";
    for (const Placement& placement : placements)
        text += placement.staged + "\t" + placement.target + "\n";
    return sys::ReplaceFile(path, text);
}

bool IsMark(std::string_view mark)
{
    return mark.size() == sys::kCopyMarkLength &&
           std::all_of(mark.begin(), mark.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Nothing for a file that is no journal of ours. A staged file must have the staged name of its
// file: a journal never renames a file that no placing staged.
std::optional<Journal> ReadJournal(const KindWords& words, const std::string& path)
{
    if (sys::FileSize(path).value_or(kLargestJournal + 1) > kLargestJournal)
        return std::nullopt;
    std::istringstream lines(sys::ReadWholeFile(path).value_or(""));
    Journal journal;
    std::string line;
    if (!std::getline(lines, line) || line != words.heading || !std::getline(lines, line))
        return std::nullopt;
    // "<state> <mark>"; a journal of a run before copies named theirs has the state alone.
    const std::size_t blank = line.find(' ');
    journal.state = line.substr(0, blank);
    if (blank != std::string::npos)
        journal.mark = line.substr(blank + 1);
    if ((journal.state != kStaging && journal.state != kPlacing) ||
        (blank != std::string::npos && !IsMark(journal.mark)))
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
        if (placement.target.empty() || placement.staged != StagedPath(words, placement.target))
            return std::nullopt;
        journal.placements.push_back(std::move(placement));
    }
    if (journal.well.empty() && !journal.placements.empty())
        journal.well = journal.placements.front().target;
    return journal;
}

// Before the commit: the staged files go, with what a copy killed mid-way left beside them, and
// the well stays as it was.
void DropStagedFiles(const std::vector<Placement>& placements)
{
    for (const Placement& placement : placements) {
        if (sys::IsPlainFile(placement.staged))
            (void)sys::DeleteFile(placement.staged);
        (void)sys::RemoveAbandonedTemporaries(sys::FolderOf(placement.staged),
                                              sys::NameOf(placement.staged));
    }
}

// After the commit: each staged file still waiting replaces its file; one already renamed is
// done.
sys::Result PlaceStagedFiles(const std::vector<Placement>& placements)
{
    for (const Placement& placement : placements) {
        if (!sys::IsPlainFile(placement.staged))
            continue;
        if (sys::Result moved = sys::MoveFile(placement.staged, placement.target, true); !moved)
            return moved;
    }
    return sys::Result::Success();
}

// Finishes or rolls back the placing of the journal at path. One whose copy still runs is that
// copy's work under way: nothing. A well another running copy holds is that copy's to write:
// the journal and the staged files stay as they are, for a start that can write the well.
std::optional<InterruptedPlacing> FinishJournal(const KindWords& words, const std::string& path,
                                                std::string_view well)
{
    const std::string subject = std::string(words.subject) + std::string(well);
    const std::optional<Journal> journal = ReadJournal(words, path);
    if (!journal)
        return InterruptedPlacing{
            words.kind, path, path + " is not a journal Drevano can read; it was left as it is."};
    if (!journal->mark.empty() && sys::MarkOfAnotherRunningCopy(journal->mark))
        return std::nullopt;
    sys::WellLock lock;
    if (sys::Result taken = TakeWellToWrite(lock, journal->well); !taken)
        return InterruptedPlacing{
            words.kind, path,
            taken.error + ".\n" + subject +
                " waits, its files staged beside the well's, to be finished when Drevano starts "
                "next with the well closed there.",
            true};
    if (journal->state == kStaging) {
        DropStagedFiles(journal->placements);
        (void)sys::DeleteFile(path);
        return InterruptedPlacing{words.kind, path,
                                  subject + " was stopped before its files were in place: " +
                                      std::string(words.asItWas)};
    }
    if (sys::Result placed = PlaceStagedFiles(journal->placements); !placed)
        return InterruptedPlacing{words.kind, path,
                                  subject + " could not be finished:\n" + placed.error};
    (void)sys::DeleteFile(path);
    return InterruptedPlacing{words.kind, path,
                              subject + " was stopped part-way and has now been finished."};
}

} // namespace

std::string_view PlacingCaption(PlacingKind kind)
{
    return WordsOf(kind).caption;
}

sys::Result PlaceFiles(PlacingKind kind, const std::string& dataFolder, const std::string& well,
                       const std::string& wellPath, const std::vector<PlacedFile>& files,
                       Staging staging, const std::function<sys::Result()>& prepare)
{
    const KindWords& words = WordsOf(kind);
    const std::string nothingDone = "\n" + std::string(words.nothingDone);
    std::vector<Placement> placements;
    for (const PlacedFile& file : files) {
        const std::optional<std::string> target = sys::LinkedPath(file.into);
        if (!target)
            return sys::Result::Failure(file.into + " is a link that cannot be followed." +
                                        nothingDone);
        if (sys::Exists(*target) && !sys::IsPlainFile(*target))
            return sys::Result::Failure(*target + " is not a plain file." + nothingDone);
        placements.push_back({StagedPath(words, *target), *target});
    }
    const std::string journal = JournalPath(words, dataFolder, well);
    // A placing an earlier run could not finish goes in first; one that waits for another copy
    // (a namesake well of another folder) keeps its journal.
    if (sys::Exists(journal)) {
        const std::optional<InterruptedPlacing> earlier = FinishJournal(words, journal, well);
        if (!earlier || earlier->waits)
            return sys::Result::Failure(
                (earlier ? earlier->told : journal + " is another copy's work under way.") +
                nothingDone);
    }
    const auto giveUp = [&](const std::string& text) {
        DropStagedFiles(placements);
        (void)sys::DeleteFile(journal);
        return sys::Result::Failure(text + nothingDone);
    };
    if (sys::Result begun = WriteJournal(words, journal, kStaging, wellPath, placements); !begun)
        return giveUp(begun.error);
    if (prepare) {
        if (sys::Result prepared = prepare(); !prepared)
            return giveUp(prepared.error);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const sys::Result staged = staging == Staging::Copy
                                       ? sys::CopyFile(files[i].from, placements[i].staged, true)
                                       : sys::MoveFile(files[i].from, placements[i].staged, true);
        if (!staged)
            return giveUp(files[i].into + " could not be " + std::string(words.done) + " from " +
                          files[i].from + ":\n" + staged.error);
    }
    // The one step after which the placing is finished, whatever stops the work.
    if (sys::Result committed = WriteJournal(words, journal, kPlacing, wellPath, placements);
        !committed)
        return giveUp(committed.error);
    if (sys::Result placed = PlaceStagedFiles(placements); !placed)
        return sys::Result::Failure(placed.error + "\n" + std::string(words.subject) + well +
                                    " will be finished when Drevano starts next.");
    (void)sys::DeleteFile(journal);
    return sys::Result::Success();
}

std::vector<InterruptedPlacing> FinishInterruptedPlacings(const std::string& dataFolder)
{
    std::vector<InterruptedPlacing> placings;
    for (const KindWords& words : kKinds) {
        for (const sys::FoundFile& found :
             sys::FindFiles(sys::JoinPath(dataFolder, ".*" + std::string(words.extension)))) {
            const std::string_view name = found.name;
            if (found.isFolder || name.size() <= 1 + words.extension.size())
                continue;
            const std::string_view well = name.substr(1, name.size() - 1 - words.extension.size());
            if (std::optional<InterruptedPlacing> placing =
                    FinishJournal(words, sys::JoinPath(dataFolder, std::string(name)), well))
                placings.push_back(std::move(*placing));
        }
    }
    return placings;
}

} // namespace transfer
