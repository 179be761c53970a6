// Backup sets that are never mixed: described, written aside and moved into place.
#include "transfer/backup/BackupSets.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RunningCopiesLock.h"
#include "platform/sys/WellLock.h"
#include "transfer/WellToWrite.h"

namespace transfer {
namespace {

constexpr const char* kDescriptionHeading = "Drevano backup set";
constexpr std::string_view kPlacingSuffix = ".set-placing";
// Beside a set being placed: the record file of the well it was made from, and the mark of the
// copy that places it (RunningCopiesLock.h).
constexpr const char* kWellOfSet = ".well";
constexpr const char* kCopyOfSet = ".copy";

struct Described {
    std::string name;
    std::uint64_t bytes = 0;
    std::string digest;
};

std::vector<Described> ReadDescription(const std::string& path)
{
    std::vector<Described> files;
    std::istringstream lines(sys::ReadWholeFile(path).value_or(""));
    std::string line;
    if (!std::getline(lines, line) || line != kDescriptionHeading)
        return files;
    // "name<tab>bytes<tab>digest": names may hold blanks.
    while (std::getline(lines, line)) {
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first == std::string::npos ? first : first + 1);
        if (second == std::string::npos)
            return {};
        Described file{line.substr(0, first), 0, line.substr(second + 1)};
        // A set is files of one folder: a name that leads elsewhere is no description of ours.
        if (file.name.empty() || file.name == "." || file.name == ".." ||
            file.name.find_first_of("/\\") != std::string::npos)
            return {};
        const std::string bytes = line.substr(first + 1, second - first - 1);
        if (std::from_chars(bytes.data(), bytes.data() + bytes.size(), file.bytes).ec != std::errc{})
            return {};
        files.push_back(std::move(file));
    }
    return files;
}

// A set being placed: the new set waits in ".<well>.set-placing/" beside its place, and the
// last set's files go aside into its "last/" before the new ones come in. Each step is a
// rename, and the state on disk tells which phase a killed placing stopped in: while every
// file of the new set still waits, the last set was being moved aside; once one is gone, the
// new set was coming in.
class SetPlacing {
public:
    SetPlacing(const std::string& folder, std::string_view well)
        : folder_(folder), description_(std::string(well) + kBackupSetExtension),
          placing_(folder + "." + std::string(well) + std::string(kPlacingSuffix) + "/"),
          last_(placing_ + "last/")
    {
        for (const Described& file : ReadDescription(placing_ + description_))
            newFiles_.push_back(file.name);
    }

    const std::string& Folder() const { return placing_; }
    // The well's record file; "" for a set placed before sets named their well.
    std::string Well() const { return sys::ReadWholeFile(placing_ + kWellOfSet).value_or(""); }
    // Placed by another copy that still runs: its work under way.
    bool AnotherRunningCopysWork() const
    {
        if (sys::FileSize(placing_ + kCopyOfSet).value_or(0) != sys::kCopyMarkLength)
            return false;
        return sys::MarkOfAnotherRunningCopy(
            sys::ReadWholeFile(placing_ + kCopyOfSet).value_or(""));
    }

    // Puts the new set in place; on failure, puts the last set back and drops the new one.
    sys::Result Finish()
    {
        if (newFiles_.empty()) // every file came in, the description last: the last set goes
            return Remove();
        sys::Result result = ComingIn() ? sys::Result::Success() : MoveLastSetAside();
        if (result)
            result = MoveNewSetIn();
        if (result)
            return Remove();
        if (sys::Result back = PutLastSetBack(); !back)
            return sys::Result::Failure(result.error + "\n" + back.error + "\nThe set stays in " +
                                        placing_);
        (void)Remove();
        return result;
    }

private:
    bool Waiting(const std::string& name) const { return sys::Exists(placing_ + name); }

    bool ComingIn() const
    {
        return std::any_of(newFiles_.begin(), newFiles_.end(),
                           [&](const std::string& name) { return !Waiting(name); });
    }

    // The files of both sets that stand in the folder, the description last: a folder in the
    // way is no file of a set and stays.
    sys::Result MoveLastSetAside() const
    {
        std::vector<std::string> names = newFiles_;
        const std::string held = sys::Exists(folder_ + description_) ? folder_ : last_;
        for (const Described& file : ReadDescription(held + description_))
            names.push_back(file.name);
        names.push_back(description_);
        if (sys::Result made = sys::CreateFolders(last_); !made)
            return made;
        for (const std::string& name : names) {
            if (!sys::IsPlainFile(folder_ + name))
                continue;
            if (sys::Result moved = sys::MoveFile(folder_ + name, last_ + name, true); !moved)
                return moved;
        }
        return sys::Result::Success();
    }

    sys::Result MoveNewSetIn() const
    {
        std::vector<std::string> names = newFiles_;
        names.push_back(description_);
        for (const std::string& name : names) {
            if (!Waiting(name))
                continue;
            if (sys::Result moved = sys::MoveFile(placing_ + name, folder_ + name, false); !moved)
                return moved;
        }
        return sys::Result::Success();
    }

    sys::Result PutLastSetBack() const
    {
        for (const std::string& name : newFiles_) {
            if (Waiting(name) || !sys::IsPlainFile(folder_ + name))
                continue;
            if (sys::Result moved = sys::MoveFile(folder_ + name, placing_ + name, false); !moved)
                return moved;
        }
        for (const std::string& name : sys::ListMatchingNames(last_ + "*")) {
            if (sys::Result moved = sys::MoveFile(last_ + name, folder_ + name, false); !moved)
                return moved;
        }
        return sys::Result::Success();
    }

    // The placing folder and what is left in it: the set that did not stay.
    sys::Result Remove() const
    {
        for (const std::string& inner : {last_, placing_})
            for (const std::string& name : sys::ListMatchingNames(inner + "*"))
                if (sys::IsPlainFile(inner + name))
                    (void)sys::DeleteFile(inner + name);
        if (sys::IsFolder(last_))
            (void)sys::RemoveFolder(last_);
        return sys::RemoveFolder(placing_);
    }

    std::string folder_;
    std::string description_;
    std::string placing_;
    std::string last_;
    std::vector<std::string> newFiles_;
};

// A well another running copy holds may be backed up there right now: its set waits, untouched.
sys::Result TakeWellOfSet(const SetPlacing& placing, sys::WellLock& lock)
{
    const std::string well = placing.Well();
    if (well.empty())
        return sys::Result::Success();
    const sys::Result taken = TakeWellToWrite(lock, well);
    if (taken)
        return taken;
    return sys::Result::Failure(taken.error + ".\nIts backup set waits in " + placing.Folder() +
                                ", to be put in place when Drevano starts next with the well "
                                "closed there.");
}

bool RecordFile(const std::string& name)
{
    return name.size() > 4 && sys::EqualsNoCase(name.substr(name.size() - 4), ".dvw");
}

} // namespace

sys::Result DescribeBackupSet(const std::string& staging, const std::string& well)
{
    std::string text = std::string(kDescriptionHeading) + "\n";
    for (const std::string& name : sys::ListMatchingNames(staging + "*")) {
        const std::string path = staging + name;
        if (!sys::IsPlainFile(path))
            continue;
        const std::optional<std::string> digest = sys::FileDigest(path);
        if (!digest)
            return sys::Result::Failure("cannot read " + path);
        text += name + "\t" + std::to_string(sys::FileSize(path).value_or(0)) + "\t" + *digest + "\n";
    }
    return sys::ReplaceFile(staging + well + kBackupSetExtension, text);
}

sys::Result PlaceBackupSet(const std::string& staging, const std::string& folder,
                           const std::string& well, const std::string& wellPath)
{
    const std::string description = well + kBackupSetExtension;
    if (ReadDescription(staging + description).empty())
        return sys::Result::Failure("cannot read " + staging + description);
    // The well's set is the copy's that writes the well, which may be placing one itself; the
    // lock is held until this set is in place.
    sys::WellLock lock;
    if (sys::Result taken = TakeWellToWrite(lock, wellPath); !taken)
        return taken;
    for (const auto& [file, text] : {std::pair{kWellOfSet, wellPath},
                                     std::pair{kCopyOfSet, sys::ThisCopyMark()}})
        if (sys::Result named = sys::ReplaceFile(staging + file, text); !named)
            return named;
    // A set an earlier backup left being placed goes in first.
    if (sys::Result finished = FinishPlacingBackupSets(folder, well); !finished)
        return finished;
    std::string stagingFolder = staging;
    std::string placingFolder = SetPlacing(folder, well).Folder();
    for (std::string* path : {&stagingFolder, &placingFolder})
        path->pop_back();
    // The one step after which the new set is finished, whatever stops the work.
    if (sys::Result taken = sys::MoveFile(stagingFolder, placingFolder, false); !taken)
        return taken;
    return SetPlacing(folder, well).Finish();
}

sys::Result FinishPlacingBackupSets(const std::string& folder, std::string_view well)
{
    sys::Result result;
    for (const sys::FoundFile& found : sys::FindFiles(folder + ".*" + std::string(kPlacingSuffix))) {
        const std::string_view name = found.name;
        const std::string_view named = name.substr(1, name.size() - 1 - kPlacingSuffix.size());
        if (!found.isFolder || (!well.empty() && !sys::EqualsNoCase(named, well)))
            continue;
        SetPlacing placing(folder, named);
        if (placing.AnotherRunningCopysWork())
            continue;
        sys::WellLock lock;
        sys::Result finished = TakeWellOfSet(placing, lock);
        if (finished)
            finished = placing.Finish();
        if (!finished && result)
            result = finished;
    }
    return result;
}

sys::Result DescribedSetFiles(const std::string& copy, std::vector<std::string>& files)
{
    files.clear();
    const std::string folder = sys::FolderOf(copy);
    const std::string name = sys::NameOf(copy);
    const std::string description =
        folder + name.substr(0, name.rfind('.')) + kBackupSetExtension;
    if (!sys::IsPlainFile(copy))
        return sys::Result::Failure(copy + " is not a plain file");
    if (!sys::Exists(description)) {
        files.push_back(copy);
        return sys::Result::Success();
    }
    std::vector<Described> described = ReadDescription(description);
    std::stable_partition(described.begin(), described.end(),
                          [](const Described& file) { return RecordFile(file.name); });
    if (described.empty() || !sys::EqualsNoCase(described.front().name, name))
        return sys::Result::Failure(description + " does not describe " + name);
    for (const Described& file : described) {
        const std::string path = folder + file.name;
        if (!sys::IsPlainFile(path))
            return sys::Result::Failure(path + " is missing or not a plain file");
        if (sys::FileSize(path) != file.bytes || sys::FileDigest(path) != file.digest)
            return sys::Result::Failure(path + " is not the file backed up with " + name);
        files.push_back(path);
    }
    return sys::Result::Success();
}

} // namespace transfer
