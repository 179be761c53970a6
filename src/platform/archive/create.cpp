// Zip archives written in the process: libzip builds the archive into the program's own atomic
// writer, so a kill mid-way leaves a temporary of the one pattern the start-up sweep knows, and
// an archive appears whole or not at all.
#include "platform/archive/Extract.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"

namespace archive {
namespace {

// The archive's side of libzip: a source that is never read (every archive is new) and writes
// through an AtomicWriter.
class ArchiveTarget {
public:
    explicit ArchiveTarget(std::string path) : path_(std::move(path)) { zip_error_init(&error_); }
    ~ArchiveTarget() { zip_error_fini(&error_); }
    ArchiveTarget(const ArchiveTarget&) = delete;
    ArchiveTarget& operator=(const ArchiveTarget&) = delete;

    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length,
                                zip_source_cmd_t command)
    {
        return static_cast<ArchiveTarget*>(self)->Handle(data, length, command);
    }

    // Why the last write failed, as the writer saw it.
    const std::string& Failure() const { return failure_; }

private:
    zip_int64_t Fail(int zipError, int systemError = 0)
    {
        zip_error_set(&error_, zipError, systemError);
        return -1;
    }

    zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
                ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE,
                ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE, -1);
        case ZIP_SOURCE_STAT:
            // Every archive is written afresh: libzip takes this for "no archive yet".
            return Fail(ZIP_ER_READ, ENOENT);
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_FREE:
            delete this;
            return 0;
        case ZIP_SOURCE_BEGIN_WRITE:
            writer_ = std::make_unique<sys::AtomicWriter>(path_);
            size_ = 0;
            return 0;
        case ZIP_SOURCE_WRITE:
            if (!writer_ || !writer_->Write(data, static_cast<std::size_t>(length)))
                return Fail(ZIP_ER_WRITE, EIO);
            size_ = std::max(size_, writer_->Offset());
            return static_cast<zip_int64_t>(length);
        case ZIP_SOURCE_SEEK_WRITE: {
            const zip_int64_t offset =
                zip_source_seek_compute_offset(writer_ ? writer_->Offset() : 0, size_, data,
                                               length, &error_);
            if (offset < 0 || !writer_ || !writer_->SeekTo(static_cast<std::uint64_t>(offset)))
                return Fail(ZIP_ER_SEEK, EIO);
            return 0;
        }
        case ZIP_SOURCE_TELL_WRITE:
            return writer_ ? static_cast<zip_int64_t>(writer_->Offset()) : Fail(ZIP_ER_INTERNAL);
        case ZIP_SOURCE_COMMIT_WRITE: {
            if (!writer_)
                return Fail(ZIP_ER_INTERNAL);
            const sys::Result committed = writer_->Commit();
            writer_.reset();
            if (!committed) {
                failure_ = committed.error;
                return Fail(ZIP_ER_WRITE, EIO);
            }
            return 0;
        }
        case ZIP_SOURCE_ROLLBACK_WRITE:
            writer_.reset();
            return 0;
        case ZIP_SOURCE_REMOVE:
            (void)sys::DeleteFile(path_);
            return 0;
        default:
            // Reading: never asked of an archive written afresh.
            return Fail(ZIP_ER_OPNOTSUPP);
        }
    }

    std::string path_;
    std::unique_ptr<sys::AtomicWriter> writer_;
    zip_error_t error_;
    std::string failure_;
    std::uint64_t size_ = 0;              // bytes written so far, for seeks from the end
};

std::string InQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// An archive opened for writing into the atomic writer of `path`, whose source (freed with the
// archive) is `target`; null with the reason in `failure` when libzip refused it.
zip_t* OpenNewArchive(const std::string& path, ArchiveTarget*& target, std::string& failure)
{
    target = new ArchiveTarget(path);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_function_create(&ArchiveTarget::Callback, target, &error);
    if (!source) {
        delete target;
        failure = zip_error_strerror(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* zip = zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(source); // frees the target too
        failure = zip_error_strerror(&error);
    }
    zip_error_fini(&error);
    return zip;
}

} // namespace

sys::Result CreateArchive(std::string_view archivePath, const std::vector<std::string>& files)
{
    const std::string path(archivePath);
    std::string failure;
    ArchiveTarget* target = nullptr;
    zip_t* zip = OpenNewArchive(path, target, failure);
    if (!zip)
        return sys::Result::Failure("cannot create archive " + InQuotes(archivePath) + ": " + failure);
    for (const std::string& file : files) {
        zip_source_t* source = zip_source_file(zip, file.c_str(), 0, 0);
        const zip_int64_t index =
            source ? zip_file_add(zip, sys::NameOf(file).c_str(), source, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            zip_discard(zip);
            return sys::Result::Failure("cannot add " + InQuotes(file) + " to " + InQuotes(archivePath));
        }
        // The fastest level: well files pack well at it, and backups run while the rig drills.
        (void)zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    }
    if (zip_close(zip) != 0) {
        const std::string reason = target->Failure().empty() ? zip_strerror(zip) : target->Failure();
        zip_discard(zip);
        return sys::Result::Failure("cannot write archive " + InQuotes(archivePath) + ": " + reason);
    }
    if (sys::Result verified = VerifyArchive(archivePath, files.size()); !verified) {
        (void)sys::DeleteFile(archivePath);
        return verified;
    }
    return sys::Result::Success();
}

} // namespace archive
