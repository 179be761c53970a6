// Backup sets that are never mixed: described, written aside and moved into place.
#include "transfer/BackupSets.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

namespace transfer {
namespace {

// Writes a text description of the files in a staging folder, moves such a set into a backup
// folder, and later checks a copy against its description. DescribeBackupSet records name, size
// and digest; PlaceBackupSet needs that description already in staging; DescribedSetFiles compares
// the files on disk with it. ReadDescription serves the last two, and an empty list from it stands
// for a missing, foreign or malformed description alike.
constexpr const char* kDescriptionHeading = "Drevano backup set";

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
        // With no first tab the second search starts at npos and finds nothing, so one check
        // rejects lines with either tab missing. One bad line discards the whole list, never
        // leaving a partial set.
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first == std::string::npos ? first : first + 1);
        if (second == std::string::npos)
            return {};
        Described file{line.substr(0, first), 0, line.substr(second + 1)};
        const std::string bytes = line.substr(first + 1, second - first - 1);
        if (std::from_chars(bytes.data(), bytes.data() + bytes.size(), file.bytes).ec != std::errc{})
            return {};
        files.push_back(std::move(file));
    }
    return files;
}

bool RecordFile(const std::string& name)
{
    // The size test keeps a bare ".dvw" from counting as a record file.
    return name.size() > 4 && sys::EqualsNoCase(name.substr(name.size() - 4), ".dvw");
}

} // namespace

// The folder is joined to names by plain concatenation, so it must end in a separator. Any
// unreadable file stops the work before a description is written.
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
                           const std::string& well)
{
    const std::string description = well + kBackupSetExtension;
    // Read before the move below replaces it, since it alone tells which files the former set had.
    const std::vector<Described> previous = ReadDescription(folder + description);
    const std::vector<Described> next = ReadDescription(staging + description);
    if (next.empty())
        return sys::Result::Failure("cannot read " + staging + description);
    // The description goes first: if a later move fails, the files still in the folder are checked
    // against the new sizes and digests, so a mixed set is refused.
    if (sys::Result placed = sys::MoveFile(staging + description, folder + description, true);
        !placed)
        return placed;
    for (const Described& old : previous) {
        // Names shared by both sets are not deleted here; the moves below replace them.
        const bool kept = std::any_of(next.begin(), next.end(), [&](const Described& file) {
            return sys::EqualsNoCase(file.name, old.name);
        });
        if (!kept)
            (void)sys::DeleteFile(folder + old.name);
    }
    for (const Described& file : next)
        if (sys::Result placed = sys::MoveFile(staging + file.name, folder + file.name, true); !placed)
            return placed;
    return sys::Result::Success();
}

// On success the record file comes first in the list. After a failure the list may hold the files
// checked so far.
sys::Result DescribedSetFiles(const std::string& copy, std::vector<std::string>& files)
{
    files.clear();
    const std::string folder = sys::FolderOf(copy);
    const std::string name = sys::NameOf(copy);
    const std::string description =
        folder + name.substr(0, name.rfind('.')) + kBackupSetExtension;
    if (!sys::IsPlainFile(copy))
        return sys::Result::Failure(copy + " is not a plain file");
    // A copy without a description stands alone and is accepted unchecked.
    if (!sys::Exists(description)) {
        files.push_back(copy);
        return sys::Result::Success();
    }
    std::vector<Described> described = ReadDescription(description);
    // Brings the record file to the front whatever order the folder was listed in, as the next
    // check compares the front with the copy asked for.
    std::stable_partition(described.begin(), described.end(),
                          [](const Described& file) { return RecordFile(file.name); });
    if (described.empty() || !sys::EqualsNoCase(described.front().name, name))
        return sys::Result::Failure(description + " does not describe " + name);
    for (const Described& file : described) {
        const std::string path = folder + file.name;
        if (!sys::IsPlainFile(path))
            return sys::Result::Failure(path + " is missing or not a plain file");
        // The cheaper size test runs first; a file that cannot be read yields no value, which
        // equals no recorded one.
        if (sys::FileSize(path) != file.bytes || sys::FileDigest(path) != file.digest)
            return sys::Result::Failure(path + " is not the file backed up with " + name);
        files.push_back(path);
    }
    return sys::Result::Success();
}

} // namespace transfer
