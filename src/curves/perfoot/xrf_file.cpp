// The XRF file (.xrf): its creation, windows of it read and written, and keeping it as deep as
// the well.
#include "app/LogWindow.h"
#include "curves/perfoot/PerFootFiles.h"
#include "wellfile/records/StoredNumber.h"

int CurveHost::CreateXrfFile(int32_t from, int32_t to)
{
    LogWindow& w = win();
    if (!w.features.xrf)
        return 0;
    from = std::min(from, w.startDepth);
    const std::optional<sys::Result> written =
        WriteNewPerFootFile<XRFRECORD>(w.xrfPath, from, to, "XRF Record alloc failed");
    if (!written)
        return 0;
    if (!*written) {
        ui::MessageBox("Open Failed XRF", "");
        return 0;
    }
    w.xrfStartDepth = from;
    w.xrfEndDepth = to;
    return 1;
}

int CurveHost::ReadXrfRecords(std::span<XRFRECORD> records, const std::string& path,
                              int32_t firstIndex, int32_t count)
{
    LogWindow& w = win();
    if (!w.features.xrf)
        return 0;
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return 0;
    return ReadPerFootWindow(file, records, firstIndex, count,
                             FeetBetween(w.xrfStartDepth, w.xrfEndDepth))
        .records;
}

int CurveHost::WriteXrfRecords(std::span<const XRFRECORD> records, const std::string& path,
                               int32_t firstIndex, int32_t count)
{
    LogWindow& w = win();
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Update);
    if (!file) {
        // One that cannot be read was told once, with its reason.
        if (!w.TellRefusedAsUnreadable(path))
            ui::MessageBox("File Open Failed", "ERROR");
        return 0;
    }
    return WritePerFootWindow(w, file, path, records, firstIndex, count,
                              FeetBetween(w.extStartDepth, w.xrfEndDepth) - 1);
}

void CurveHost::AlignXrfFile(int32_t newEnd)
{
    LogWindow& w = win();
    if (!w.features.extendedRecordFile || !w.features.xrf)
        return;
    const RecordFile file = RecordFile::Open(w.xrfPath, RecordFile::Mode::Update);
    const int64_t held = file ? file.WholeRecords<XRFRECORD>() : 0;
    if (held == 0)
        return;
    const int32_t last = StoredWholeOr(ReadLastRecord<XRFRECORD>(file).depth, 0);
    if (newEnd == last)
        return;
    if (newEnd < last) {
        const sys::Result cut =
            KeepLeadingRecords<XRFRECORD>(w.xrfPath, int64_t{newEnd} - w.startDepth + 1);
        if (!cut) {
            w.ReportWriteFailure(w.xrfPath, cut);
            return;
        }
        // The stored end is where the file really ends now.
        w.xrfEndDepth = newEnd;
        return;
    }
    // The file never grows past one record per foot of the well, whatever its last depth says.
    const int64_t room = int64_t{newEnd} - w.startDepth + 1 - held;
    const auto added = static_cast<std::size_t>(
        std::clamp<int64_t>(std::min<int64_t>(int64_t{newEnd} - last, room), 0, INT32_MAX));
    std::vector<XRFRECORD> records(added);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = static_cast<float>(last + 1 + static_cast<int32_t>(i));
    const int32_t written = file.Write(std::span<const XRFRECORD>(records), held);
    // The stored end follows what reached the disk, also when it refused the rest.
    if (written > 0)
        w.xrfEndDepth = last + written;
    if (static_cast<std::size_t>(written) < added)
        w.ReportWriteFailure(w.xrfPath, file.WriteFailure());
}
