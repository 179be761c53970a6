// The records of a drilled foot, each written at the place its depth names in the main record
// file or a per-foot file of the open well; a foot's two records go into the main and the
// extended file all or none.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "wellfile/WellStore.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"

namespace {

using Outcome = FootRecordWrite::Outcome;

void SetDepth(RECORD& record, int32_t depth) { record.depth = depth; }
void SetDepth(extRecord& record, int32_t depth) { record.depth = static_cast<float>(depth); }
void SetDepth(FITRECORD& record, int32_t depth) { record.depth = static_cast<float>(depth); }

// A record file opened for one foot, which can put back what it held: the record a write covers
// is read first, and an undo writes it back and cuts the file to its whole records of before, so
// that neither a record the write added nor a torn piece of one stays.
template <class R>
class UndoableRecordFile {
public:
    explicit UndoableRecordFile(const std::string& path)
        : path_(path), file_(RecordFile::Open(path, RecordFile::Mode::Update)),
          recordsBefore_(file_ ? file_.WholeRecords<R>() : 0)
    {
    }

    FootRecordWrite Refusal(Outcome outcome) const
    {
        return {.outcome = outcome, .path = path_, .failure = file_.WriteFailure()};
    }
    bool Opened() const { return static_cast<bool>(file_); }
    const RecordFile& File() const { return file_; }
    int64_t Records() const { return recordsBefore_; }

    // Writes the record at its index; a gap before it is filled with blank records carrying
    // their depths (firstDepth + step x index), so every record stays at the place its depth
    // names.
    FootRecordWrite WriteAtIndex(int64_t index, const R& record, int32_t firstDepth, int32_t step)
    {
        if (index < 0)
            return Refusal(Outcome::Refused);
        if (index < recordsBefore_ && !overwritten_) {
            R old{};
            if (file_.Read(std::span<R>(&old, 1), index) != 1)
                return Refusal(Outcome::Refused);
            overwritten_ = Overwritten{index, old};
        }
        written_ = true;
        if (index > recordsBefore_) {
            std::vector<R> blanks(static_cast<std::size_t>(index - recordsBefore_));
            for (std::size_t i = 0; i < blanks.size(); ++i)
                SetDepth(blanks[i], firstDepth + step * static_cast<int32_t>(recordsBefore_ + i));
            if (file_.Write(std::span<const R>(blanks), recordsBefore_) !=
                static_cast<int32_t>(blanks.size()))
                return Refusal(Outcome::Refused);
        }
        if (file_.Write(std::span<const R>(&record, 1), index) != 1)
            return Refusal(Outcome::Refused);
        return {};
    }

    // The file as it was before this foot, whole records only; what could not be put back.
    sys::Result Undo() const
    {
        if (!written_)
            return sys::Result::Success();
        if (overwritten_ &&
            file_.Write(std::span<const R>(&overwritten_->record, 1), overwritten_->index) != 1)
            return file_.WriteFailure();
        const int64_t wholeBytes = recordsBefore_ * static_cast<int64_t>(sizeof(R));
        if (file_.SizeInBytes() == wholeBytes)
            return sys::Result::Success();
        return file_.CutTo(wholeBytes);
    }

private:
    struct Overwritten {
        int64_t index;
        R record;
    };
    std::string path_;
    RecordFile file_;
    int64_t recordsBefore_ = 0;
    std::optional<Overwritten> overwritten_;
    bool written_ = false;
};

// The depth of a per-foot file's first record: the file's own start, or the well's when the
// file holds none (or a damaged one).
template <class R>
int32_t PerFootStart(const RecordFile& file, int64_t records, int32_t wellStart)
{
    if (records == 0)
        return wellStart;
    R first{};
    (void)file.Read(std::span<R>(&first, 1), 0);
    return StoredWholeOr(first.depth, wellStart);
}

// A foot above the per-foot file's first has no place in it and counts as written.
template <class R>
FootRecordWrite WritePerFootRecord(UndoableRecordFile<R>& file, const R& record, int32_t depth,
                                   int32_t wellStart)
{
    const int32_t first = PerFootStart<R>(file.File(), file.Records(), wellStart);
    if (depth < first)
        return {};
    return file.WriteAtIndex(depth - first, record, first, 1);
}

// A refused foot whose records could not all be put back says so beside the refusal.
FootRecordWrite WithUndoFailure(FootRecordWrite refused, const sys::Result& undone)
{
    if (!undone)
        refused.failure.error += " (and what was written of the foot could not be taken back: " +
                                 undone.error + ")";
    return refused;
}

} // namespace

FootRecordWrite WellStore::WriteDrilledFoot(const DrilledFootRecords& foot)
{
    // Both files are opened before either is written, so a file that refuses the foot at its
    // opening leaves the other as it was; an odd foot, whose only record is the extended one,
    // waits as well while the main file refuses, so the extended file never runs ahead of it.
    UndoableRecordFile<RECORD> main(dvwPath);
    if (!main.Opened())
        return main.Refusal(Outcome::NotOpened);
    std::optional<UndoableRecordFile<extRecord>> extended;
    if (foot.extendedRecord) {
        extended.emplace(dvxPath);
        if (!extended->Opened())
            return extended->Refusal(Outcome::NotOpened);
    }
    if (foot.depthRecord) {
        const int64_t index = (int64_t{foot.depthRecord->depth} - startDepth) / 2;
        const FootRecordWrite written =
            main.WriteAtIndex(index, *foot.depthRecord, startDepth, depthStep);
        if (!written)
            return WithUndoFailure(written, main.Undo());
    }
    if (extended) {
        const FootRecordWrite written =
            WritePerFootRecord(*extended, *foot.extendedRecord, foot.depth, startDepth);
        if (!written) {
            const sys::Result extendedUndone = extended->Undo();
            const sys::Result mainUndone = main.Undo();
            return WithUndoFailure(written, !extendedUndone ? extendedUndone : mainUndone);
        }
    }
    return {};
}

FootRecordWrite WellStore::DrilledFootFilesTakeWrites()
{
    for (const std::string* path : {&dvwPath, &dvxPath}) {
        const UndoableRecordFile<std::byte> file(*path);
        if (!file.Opened())
            return file.Refusal(Outcome::NotOpened);
    }
    return {};
}

FootRecordWrite WellStore::WriteDrilledFoot(const FITRECORD& record, int32_t depth)
{
    UndoableRecordFile<FITRECORD> file(fitPath);
    if (!file.Opened())
        return file.Refusal(Outcome::NotOpened);
    const FootRecordWrite written = WritePerFootRecord(file, record, depth, startDepth);
    return written ? written : WithUndoFailure(written, file.Undo());
}
