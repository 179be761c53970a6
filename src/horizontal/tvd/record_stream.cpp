#include "horizontal/tvd/RecordStream.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/WellLock.h"

namespace {

constexpr std::size_t kStreamBufferBytes = 64 * 1024;

} // namespace

RecordStream::RecordStream(const std::string& path, Mode mode)
{
    const char* how = mode == Mode::Read ? "rb" : mode == Mode::Create ? "wb" : "ab";
    // Written only where every other write of a well's files may be.
    if (mode != Mode::Read && !sys::RefuseWriteToHeldWell(path))
        return;
    file_ = std::fopen(sys::ActualPath(path).c_str(), how);
    // Large blocks: a deep well streams tens of megabytes a record at a time.
    if (file_)
        std::setvbuf(file_, nullptr, _IOFBF, kStreamBufferBytes);
}

RecordStream::~RecordStream()
{
    Close();
}

bool RecordStream::Seek(int64_t index, std::size_t recordSize)
{
    if (!file_ || index < 0)
        return false;
    return fseeko(file_, static_cast<off_t>(index) * static_cast<off_t>(recordSize), SEEK_SET) == 0;
}

bool RecordStream::ReadRaw(void* record, std::size_t size)
{
    return file_ && std::fread(record, size, 1, file_) == 1;
}

void RecordStream::WriteRaw(const void* record, std::size_t size)
{
    if (!file_ || std::fwrite(record, size, 1, file_) != 1)
        failed_ = true;
}

bool RecordStream::Close()
{
    if (file_) {
        if (std::fclose(file_) != 0)
            failed_ = true;
        file_ = nullptr;
    }
    return !failed_;
}
