#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Whole records of a well file taken one at a time through the C library's buffered streams,
// so the TVD build keeps a single record in memory however deep the well is.
class RecordStream {
public:
    enum class Mode { Read, Create, Append };

    // Names match without regard to case; Create empties or creates, Append adds at the end.
    RecordStream(const std::string& path, Mode mode);
    ~RecordStream();
    RecordStream(const RecordStream&) = delete;
    RecordStream& operator=(const RecordStream&) = delete;

    explicit operator bool() const { return file_ != nullptr; }

    // Places the next read at record index of size recordSize; false past the end.
    bool Seek(int64_t index, std::size_t recordSize);
    // Reads the next whole record; a record past the end reads as all zero (depth 0 ends every
    // walk) and answers false.
    template <class R>
    bool Next(R& record)
    {
        if (ReadRaw(&record, sizeof(R)))
            return true;
        record = R{};
        return false;
    }
    template <class R>
    void Put(const R& record)
    {
        WriteRaw(&record, sizeof(R));
    }
    // False when any write failed or the stream could not be flushed.
    bool Close();

private:
    bool ReadRaw(void* record, std::size_t size);
    void WriteRaw(const void* record, std::size_t size);

    std::FILE* file_ = nullptr;
    bool failed_ = false;
};
