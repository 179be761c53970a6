// The drilled feet kept beside the well while they wait for its record files: the file's bytes
// built and checked byte by byte, and the store's keeping and reading of it.
#include "wellfile/records/WaitingFeetFile.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/Crc32.h"
#include "wellfile/records/RecordFile.h"

namespace {

// The file is this mark, a 32-bit count, the feet, and a 32-bit check over all that precedes it.
constexpr std::array<char, 8> kMark = {'D', 'V', 'F', 'E', 'E', 'T', '0', '1'};
constexpr std::size_t kHeadBytes = kMark.size() + 4;
constexpr std::size_t kCheckBytes = 4;
constexpr uint8_t kHoldsDepthRecord = 1;
constexpr uint8_t kHoldsExtendedRecord = 2;
// A flag byte and a 32-bit depth; the records the flags name follow, the depth record first.
constexpr std::size_t kFootHeadBytes = 1 + 4;

void Put32(std::string& bytes, uint32_t value)
{
    // Lowest byte first whatever the machine: 0x01020304 is stored as 04 03 02 01. Take32 reverses
    // this.
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

template <class R>
void PutRecord(std::string& bytes, const R& record)
{
    // The record goes out as it lies in memory and its size is not stored, so a change to the
    // layout of R changes the file format.
    bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

uint32_t CheckOf(std::string_view bytes)
{
    return Crc32(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

// Reads the bytes front to back; every read is checked against what is left.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Take(void* out, std::size_t size)
    {
        // at_ never passes the end, so this subtraction cannot wrap, while at_ + size could for a
        // huge size.
        if (size > bytes_.size() - at_)
            return false;
        std::memcpy(out, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    bool Take32(uint32_t& value)
    {
        uint8_t b[4];
        if (!Take(b, sizeof b))
            return false;
        value = uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

bool DepthOfAWell(int64_t depth)
{
    return depth >= 0 && depth <= WellStore::kDeepestRecordDepth;
}

// A record of a foot, which lies at the foot's depth.
template <class R>
bool TakeRecord(Reader& reader, int32_t depth, std::optional<R>& taken, const char* what,
                std::string& fault)
{
    R record{};
    if (!reader.Take(&record, sizeof record)) {
        fault = std::string("it ends inside ") + what;
        return false;
    }
    // Negated equality also refuses a NaN, which equals nothing.
    if (!(static_cast<double>(record.depth) == depth)) {
        fault = std::string(what) + " lies at another depth than its foot's";
        return false;
    }
    taken = record;
    return true;
}

// One foot; false, with the fault, for one this program would not have written.
bool TakeFoot(Reader& reader, DrilledFootRecords& foot, std::string& fault)
{
    uint8_t holds = 0;
    uint32_t depth = 0;
    if (!reader.Take(&holds, 1) || !reader.Take32(depth)) {
        fault = "it ends inside a foot";
        return false;
    }
    // A stored value above INT32_MAX turns negative here, as 0xFFFFFFFF becomes -1, and the depth
    // check below refuses it.
    foot.depth = static_cast<int32_t>(depth);
    // Only 1, 2 and 3 pass: a foot without records or with an unknown bit, such as 4, is refused.
    if (holds == 0 || (holds & ~(kHoldsDepthRecord | kHoldsExtendedRecord)) != 0) {
        fault = "a foot holds what no foot holds";
        return false;
    }
    if (!DepthOfAWell(foot.depth)) {
        fault = "a foot lies at a depth no well reaches";
        return false;
    }
    // The order must match WaitingFeetBytes. A record whose bit is clear takes no bytes and leaves
    // its optional empty.
    return ((holds & kHoldsDepthRecord) == 0 ||
            TakeRecord(reader, foot.depth, foot.depthRecord, "a depth record", fault)) &&
           ((holds & kHoldsExtendedRecord) == 0 ||
            TakeRecord(reader, foot.depth, foot.extendedRecord, "an extended record", fault));
}

} // namespace

// The size when the greatest number of feet each hold both records. It bounds what is read into
// memory and what is parsed.
std::size_t LargestWaitingFeetFile()
{
    return kHeadBytes + kMostWaitingFeet * (kFootHeadBytes + sizeof(RECORD) + sizeof(extRecord)) +
           kCheckBytes;
}

std::string WaitingFeetBytes(std::span<const DrilledFootRecords> feet)
{
    std::string bytes(kMark.begin(), kMark.end());
    Put32(bytes, static_cast<uint32_t>(feet.size()));
    for (const DrilledFootRecords& foot : feet) {
        const uint8_t holds = static_cast<uint8_t>((foot.depthRecord ? kHoldsDepthRecord : 0) |
                                                   (foot.extendedRecord ? kHoldsExtendedRecord : 0));
        bytes.push_back(static_cast<char>(holds));
        Put32(bytes, static_cast<uint32_t>(foot.depth));
        if (foot.depthRecord)
            PutRecord(bytes, *foot.depthRecord);
        if (foot.extendedRecord)
            PutRecord(bytes, *foot.extendedRecord);
    }
    // The check is computed before its own four bytes are appended, so it covers the mark, the
    // count and the feet.
    Put32(bytes, CheckOf(bytes));
    return bytes;
}

std::optional<std::vector<DrilledFootRecords>> ParseWaitingFeet(std::string_view bytes,
                                                                std::string& fault)
{
    // The size is tested first, so comparing the mark cannot run past a short file. The smallest
    // file accepted is 16 bytes: mark 8, count 4, check 4.
    if (bytes.size() < kHeadBytes + kCheckBytes || bytes.size() > LargestWaitingFeetFile() ||
        !std::equal(kMark.begin(), kMark.end(), bytes.begin())) {
        fault = "it is no file of waiting feet";
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - kCheckBytes);
    uint32_t check = 0;
    Reader tail(bytes.substr(body.size()));
    // The check is compared before the count or any foot is interpreted.
    if (!tail.Take32(check) || check != CheckOf(body)) {
        fault = "its bytes fail their check";
        return std::nullopt;
    }
    Reader reader(body.substr(kMark.size()));
    uint32_t count = 0;
    // The count is bounded before it sizes the vector, so a wild number cannot demand a huge
    // allocation.
    if (!reader.Take32(count) || count > kMostWaitingFeet) {
        fault = "it names more feet than a well has";
        return std::nullopt;
    }
    std::vector<DrilledFootRecords> feet(count);
    for (DrilledFootRecords& foot : feet)
        if (!TakeFoot(reader, foot, fault))
            return std::nullopt;
    // A count lower than the feet stored would otherwise drop the rest unnoticed.
    if (!reader.AtEnd()) {
        fault = "it holds more than its feet";
        return std::nullopt;
    }
    return feet;
}

std::string WellStore::WaitingFeetPath() const
{
    return sys::JoinPath(wellFolder, wellBaseName + ".feet");
}

sys::Result WellStore::KeepWaitingFeet(std::span<const DrilledFootRecords> feet)
{
    const std::string path = WaitingFeetPath();
    // No feet waiting is expressed by having no file, so an existing one is deleted and a missing
    // one is already success.
    if (feet.empty()) {
        if (!sys::StampOf(path))
            return sys::Result::Success();
        return sys::DeleteFile(path);
    }
    // ParseWaitingFeet would refuse such a file on reading it back; returning here leaves the file
    // kept earlier untouched.
    if (feet.size() > kMostWaitingFeet)
        return sys::Result::Failure("cannot keep " + path + ": more feet wait than a well has");
    return sys::ReplaceFile(path, WaitingFeetBytes(feet));
}

WellStore::KeptFeet WellStore::ReadKeptFeet() const
{
    KeptFeet kept;
    const std::string path = WaitingFeetPath();
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file) {
        const sys::Result failure = file.ReadFailure();
        // A failed open with no file there means that nothing waits, so no fault is given. If the
        // file exists, its feet are reported as Unreadable rather than absent.
        if (!sys::StampOf(path))
            return kept;
        kept.found = KeptFeet::Found::Unreadable;
        kept.fault = failure.error;
        return kept;
    }
    const int64_t size = file.SizeInBytes();
    // Judged by size before the buffer is allocated.
    if (size < 0 || static_cast<uint64_t>(size) > LargestWaitingFeetFile()) {
        kept.found = KeptFeet::Found::Damaged;
        kept.fault = "it is larger than any file of waiting feet";
        return kept;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A short read counts as Unreadable, not Damaged. An empty file passes here, 0 bytes of 0, and
    // ParseWaitingFeet then finds it too short.
    if (file.Read(std::span<char>(bytes.data(), bytes.size()), 0) != size) {
        kept.found = KeptFeet::Found::Unreadable;
        kept.fault = file.ReadFailure().error;
        return kept;
    }
    // The parser writes the fault only when it refuses the bytes, so kept.fault stays as it was
    // when the feet are good.
    std::optional<std::vector<DrilledFootRecords>> feet = ParseWaitingFeet(bytes, kept.fault);
    kept.found = feet ? KeptFeet::Found::Feet : KeptFeet::Found::Damaged;
    if (feet)
        kept.feet = std::move(*feet);
    return kept;
}
