// las/export: what the LAS exports share while they write: the text-mode file and the busy flag.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "las/export/StandardLas.h"
#include "platform/sys/FileWrite.h"

class EditState;

namespace las_export {

// What the user sees when a LAS file cannot be written.
inline constexpr const char* kLasCreateFailed =
    "FILE NOT FOUND OR ACCESS DENIED\nIF REBOOTING YOUR COMPUTER DOES NOT RESOLOVE\nTHIS ISSUE, "
    "PLEASE CONTACT YOUR SUPERVISOR\n";
// The box's text for a failed save: the words above, then which file and why.
inline std::string LasCreateFailedText(const sys::Result& saved)
{
    return kLasCreateFailed + saved.error;
}

// Hands the text to the file a piece at a time, each line ending as a text-mode file ends it.
class LasFileSink {
public:
    static constexpr std::size_t kChunk = 1 << 20;

    // Room for a full piece and the rows that pass it before it goes.
    explicit LasFileSink(sys::AtomicWriter& file) : file_(file) { buffer_.reserve(2 * kChunk); }

    void Put(std::string_view text)
    {
        AppendWithCrLf(buffer_, text);
        if (buffer_.size() >= kChunk)
            Flush();
    }

    bool Flush()
    {
        ok_ = file_.Write(buffer_) && ok_;
        buffer_.clear();
        return ok_;
    }

private:
    sys::AtomicWriter& file_;
    std::string buffer_;
    bool ok_ = true;
};

// Raises the busy flag of the edit state for the length of an export and clears it however it ends.
class BusyExport {
public:
    explicit BusyExport(EditState& edits);
    ~BusyExport();
    BusyExport(const BusyExport&) = delete;
    BusyExport& operator=(const BusyExport&) = delete;

private:
    EditState& edits_;
};

} // namespace las_export
