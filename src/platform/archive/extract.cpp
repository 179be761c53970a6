// Zip extraction through libzip in the process, refusing every entry that could write outside
// the staging folder or that does not read back as the archive declares.
#include "platform/archive/Extract.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

namespace archive {
namespace {

// Discarding rather than closing suits archives that are only read: nothing is written back, and
// there is no result to check.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// The close result, which carries the CRC verdict, is lost here. Code that needs it releases the
// handle and calls zip_fclose itself; this closer serves the early returns.
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A negative count is libzip's error answer and is put in words, so that no message speaks of -1
// files.
std::string FormatCount(zip_int64_t count)
{
    return count < 0 ? std::string("an unreadable number of") : std::to_string(count);
}

// A name that can only land directly in the staging folder: no separators, no drive, no "..",
// no control characters, not hidden.
bool PlainFileName(std::string_view name)
{
    // The 255 counts bytes, not characters, so a name in UTF-8 with accented letters reaches it
    // sooner.
    if (name.empty() || name.size() > 255 || name.front() == '.' || name.front() == ' ')
        return false;
    // Refused anywhere in the name, not only as a whole path part: "well..dvw" fails too.
    if (name.find("..") != std::string_view::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
        // character; as unsigned it is 195 and is accepted.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':';
    });
}

bool IsLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true; // unknown attributes are not trusted
    // Only entries made on Unix are read as carrying a file mode; those of other systems count as
    // no link.
    if (system != ZIP_OPSYS_UNIX)
        return false;
    // The Unix mode sits in the upper 16 bits: 0xA1FF0000 shifted by 16 gives 0xA1FF, octal
    // 120777, which is a link.
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    return S_ISLNK(mode);
}

// Streams one entry into its file through the atomic writer: the file appears whole or not at all.
// A failure says in `failure` whether the entry or the disk failed.
sys::Result WriteEntry(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat,
                       const std::string& target, ExtractFailure& failure)
{
    // Set before anything can fail, so each early return while reading blames the entry; the write
    // paths below change it to Write.
    failure = ExtractFailure::Corrupt;
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return sys::Result::Failure("cannot open " + Quoted(stat.name) + ": " + zip_strerror(archive));
    // An early return drops the writer without a commit, so no partial file appears under the
    // target name.
    sys::AtomicWriter writer(target);
    std::array<char, 65536> block{};
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(entry.get(), block.data(), block.size());
        if (got < 0)
            return sys::Result::Failure("cannot read " + Quoted(stat.name) + ": " +
                                zip_file_strerror(entry.get()));
        if (got == 0)
            break;
        total += static_cast<std::uint64_t>(got);
        // Tested before the block is written, because the limits were checked on the declared
        // size. With 100000 declared, a block of 65536 is written; a next one of 40000 makes
        // 105536 and stops the entry before it reaches the disk.
        if (total > stat.size)
            return sys::Result::Failure(Quoted(stat.name) + " is longer than the archive says");
        if (!writer.Write(block.data(), static_cast<std::size_t>(got))) {
            failure = ExtractFailure::Write;
            return writer.Commit();
        }
    }
    if (total != stat.size)
        return sys::Result::Failure(Quoted(stat.name) + " is shorter than the archive says");
    // libzip checks the CRC once the whole entry has been read; the close reports a mismatch.
    if (zip_fclose(entry.release()) != 0)
        return sys::Result::Failure(Quoted(stat.name) + " fails its CRC check");
    // The entry has proved whole, so only the disk can fail now. The value stays Write even when
    // the commit succeeds; ExtractArchive resets it after the last file.
    failure = ExtractFailure::Write;
    return writer.Commit();
}

// Judges one entry by what the directory declares, without unpacking it; seen holds the names
// accepted before it.
sys::Result CheckEntry(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat,
                       const std::vector<std::string>& seen, const Limits& limits)
{
    // libzip marks in valid which fields it filled in, so this test comes before name, size or
    // comp_size is used.
    const std::uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC;
    if ((stat.valid & needed) != needed)
        return sys::Result::Failure("an entry without name, size or CRC");
    if (!PlainFileName(stat.name))
        return sys::Result::Failure("unexpected entry name " + Quoted(stat.name));
    if (IsLink(archive, index))
        return sys::Result::Failure(Quoted(stat.name) + " is a link");
    if (stat.size > limits.entryBytes)
        return sys::Result::Failure(Quoted(stat.name) + " is too large");
    // With the default limits, 32 MiB packed into 64 KiB gives 512 and is refused, while 128 KiB
    // gives 256 and passes. A packed size of 0 is taken as 1 to avoid dividing by zero.
    if (stat.size > limits.bombFloorBytes &&
        stat.size / std::max<std::uint64_t>(stat.comp_size, 1) > limits.bombRatio)
        return sys::Result::Failure(Quoted(stat.name) +
                                    " unpacks to far more than a well file packs from");
    // Case is ignored, since "A.dvw" and "a.dvw" would be one file on a file system that ignores
    // case.
    const bool twice = std::any_of(seen.begin(), seen.end(),
                                   [&](const std::string& name) { return sys::EqualsNoCase(name, stat.name); });
    if (twice)
        return sys::Result::Failure(Quoted(stat.name) + " appears twice");
    return sys::Result::Success();
}

// Every entry's declared name, sizes and kind, checked before the first byte is written.
sys::Result CheckDirectory(zip_t* archive, const Limits& limits, std::vector<zip_stat_t>& stats)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.entries)
        return sys::Result::Failure(FormatCount(count) + " files, more than a well holds (" +
                                    std::to_string(limits.entries) + ")");
    std::vector<std::string> names;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0)
            return sys::Result::Failure("cannot read the archive's directory: " +
                                        std::string(zip_strerror(archive)));
        if (sys::Result checked = CheckEntry(archive, index, stat, names, limits); !checked)
            return checked;
        // With the default limits the sum cannot overflow: it is at most 4 GiB before the
        // addition, and CheckEntry has held the entry to 2 GiB.
        total += stat.size;
        if (total > limits.totalBytes)
            return sys::Result::Failure("its files would take more than " +
                                        std::to_string(limits.totalBytes >> 20) +
                                        " MB, more than a well holds");
        names.emplace_back(stat.name);
        // The copied stat still points at a name owned by the archive, so stats may be used only
        // while the archive is open.
        stats.push_back(stat);
    }
    return sys::Result::Success();
}

// The consistency check refuses an archive that names a file twice without saying which; the
// archive opened without the check tells.
std::string DuplicateNameText(std::string_view archivePath)
{
    int error = 0;
    Archive zip(zip_open(std::string(archivePath).c_str(), ZIP_RDONLY, &error));
    // If the archive does not open this time, the count is 0 and the general text at the end is
    // returned.
    const zip_int64_t count = zip ? zip_get_num_entries(zip.get(), 0) : 0;
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < count; ++i) {
        // The raw flag gives the name's bytes as stored, without libzip converting their character
        // set.
        const char* name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name)
            continue;
        const bool twice = std::any_of(names.begin(), names.end(), [&](const std::string& seen) {
            return sys::EqualsNoCase(seen, name);
        });
        if (twice)
            return Quoted(name) + " appears twice";
        names.emplace_back(name);
    }
    return "a file appears twice";
}

// Takes only the files already committed; the one that failed was never committed under its name.
// Delete errors are ignored, so the caller hears why the extraction failed.
void RemoveWritten(std::string_view folder, const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        (void)sys::DeleteFile(sys::JoinPath(folder, name));
}

} // namespace

// Works in order: open with the consistency check, check the whole directory, then write the
// entries. The names are handed over only after the last file is written, so a failure leaves
// extracted.names empty.
sys::Result ExtractArchive(std::string_view archivePath, std::string_view stagingFolder,
                           Extracted& extracted, const Limits& limits)
{
    extracted.names.clear();
    extracted.failure = ExtractFailure::None;
    int error = 0;
    Archive zip(zip_open(std::string(archivePath).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip && error == ZIP_ER_EXISTS) {
        // Refused rather than Unreadable: the file is a zip, but its contents are not accepted.
        extracted.failure = ExtractFailure::Refused;
        return sys::Result::Failure("archive " + Quoted(archivePath) + " refused: " +
                                    DuplicateNameText(archivePath));
    }
    if (!zip) {
        // Only a missing file counts as Missing; other open errors, such as denied access, come
        // out as Unreadable.
        extracted.failure = error == ZIP_ER_NOENT ? ExtractFailure::Missing : ExtractFailure::Unreadable;
        zip_error_t detail;
        zip_error_init_with_code(&detail, error);
        sys::Result failure =
            sys::Result::Failure("cannot open archive " + Quoted(archivePath) + ": " +
                         zip_error_strerror(&detail));
        // Comes after the message is built, because the text from zip_error_strerror belongs to
        // detail.
        zip_error_fini(&detail);
        return failure;
    }
    std::vector<zip_stat_t> stats;
    if (sys::Result checked = CheckDirectory(zip.get(), limits, stats); !checked) {
        extracted.failure = ExtractFailure::Refused;
        return sys::Result::Failure("archive " + Quoted(archivePath) + " refused: " + checked.error);
    }
    std::vector<std::string> written;
    for (const zip_stat_t& stat : stats) {
        // WriteEntry sets extracted.failure itself, to Corrupt or Write, so the failure branch
        // leaves it alone.
        const sys::Result checked = WriteEntry(zip.get(), stat.index, stat,
                                               sys::JoinPath(stagingFolder, stat.name),
                                               extracted.failure);
        if (!checked) {
            RemoveWritten(stagingFolder, written);
            return sys::Result::Failure("archive " + Quoted(archivePath) + " refused: " + checked.error);
        }
        written.emplace_back(stat.name);
    }
    // Clears the Write that the last successful WriteEntry left behind.
    extracted.failure = ExtractFailure::None;
    extracted.names = std::move(written);
    return sys::Result::Success();
}

namespace {

// Reads every entry of an opened archive through to its CRC check, noting its name and size.
sys::Result ReadBack(zip_t* zip, std::string_view archivePath, std::size_t mostEntries,
                     std::vector<ArchiveEntry>& entries)
{
    // mostEntries is an upper bound, and fewer entries pass: CreateArchive given three files, two
    // of the same name, stores two and still verifies against 3.
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    if (count < 0 || static_cast<std::size_t>(count) > mostEntries)
        return sys::Result::Failure("archive " + Quoted(archivePath) + " holds " +
                                    FormatCount(count) + " files, not " +
                                    std::to_string(mostEntries));
    std::array<char, 65536> block{};
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        Entry entry(zip_fopen_index(zip, index, 0));
        if (!entry || zip_stat_index(zip, index, 0, &stat) != 0 ||
            (stat.valid & (ZIP_STAT_NAME | ZIP_STAT_SIZE)) != (ZIP_STAT_NAME | ZIP_STAT_SIZE))
            return sys::Result::Failure("archive " + Quoted(archivePath) + ": an entry cannot be opened");
        // The loop throws the data away; reading to the end is what makes libzip unpack the entry
        // and compute its CRC. It ends at 0 for the end of the entry or below 0 for an error.
        zip_int64_t got = 0;
        while ((got = zip_fread(entry.get(), block.data(), block.size())) > 0) {
        }
        // The CRC is compared once the whole entry has been read; the close reports a mismatch.
        if (got < 0 || zip_fclose(entry.release()) != 0)
            return sys::Result::Failure("archive " + Quoted(archivePath) + " fails its read-back");
        // The name is copied into a string, so the list outlives the archive.
        entries.push_back({stat.name, stat.size});
    }
    return sys::Result::Success();
}

// Null when the archive does not open or fails the consistency check; the error code is dropped,
// so callers learn only that it failed.
Archive OpenChecked(std::string_view archivePath)
{
    int error = 0;
    return Archive(zip_open(std::string(archivePath).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
}

} // namespace

sys::Result VerifyArchive(std::string_view archivePath, std::size_t expectedEntries)
{
    const Archive zip = OpenChecked(archivePath);
    if (!zip)
        return sys::Result::Failure("archive " + Quoted(archivePath) + " cannot be read back");
    // Filled by ReadBack but not used here: only the result counts.
    std::vector<ArchiveEntry> entries;
    return ReadBack(zip.get(), archivePath, expectedEntries, entries);
}

std::optional<std::vector<ArchiveEntry>> VerifiedEntries(std::string_view archivePath)
{
    const Archive zip = OpenChecked(archivePath);
    std::vector<ArchiveEntry> entries;
    // The null test comes first so that ReadBack gets an open archive. The default limit of 10000
    // entries applies, as no expected count is given.
    if (!zip || !ReadBack(zip.get(), archivePath, Limits{}.entries, entries))
        return std::nullopt;
    return entries;
}

} // namespace archive
