// The mass-spectrometer file (.fit): its creation, windows of it read and written, and what
// happens to a file that holds a partial record.
#include "app/LogWindow.h"
#include "curves/perfoot/PerFootFiles.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr const char* kUnreadableFitJournal = "Unable to read FIT file  %d  %s  ";

// A .fit that ends in part of a record: a copy named after the well and the time of day keeps
// it as it was (never over an earlier copy), and only then is the file cut to its whole
// records. Nothing is lost: without the copy nothing is cut.
void KeepCorruptFitFile(LogWindow& w, const std::string& path)
{
    const sys::SystemTime now = sys::LocalTime();
    const std::string copy = sys::JoinPath(
        w.wellFolder,
        w.wellBaseName + FormatText("@%02d-%02d-%02d.fit", now.hour, now.minute, now.second));
    if (!sys::CopyFile(path, copy, false))
        return;
    const std::optional<uint64_t> size = sys::FileSize(path);
    const sys::Result cut =
        KeepLeadingRecords<FITRECORD>(path, size ? *size / sizeof(FITRECORD) : 0);
    if (!cut)
        w.ReportWriteFailure(path, cut);
}

} // namespace

int CurveHost::CreateFitFile(int32_t from, int32_t to)
{
    LogWindow& w = win();
    if (!w.features.massSpectrometer)
        return 0;
    from = std::min(from, w.startDepth);
    const std::optional<sys::Result> written =
        WriteNewPerFootFile<FITRECORD>(w.fitPath, from, to, "extRecord alloc failed");
    if (!written)
        return 0;
    if (!*written) {
        w.ReportWriteFailure(w.fitPath, *written);
        return 0;
    }
    w.fitStartDepth = from;
    w.fitEndDepth = to;
    return 1;
}

int CurveHost::ReadFitRecords(std::span<FITRECORD> records, const std::string& path,
                              int32_t firstIndex, int32_t count)
{
    LogWindow& w = win();
    PerFootRead read;
    {
        const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
        if (!file) {
            w.JournalCommand(kUnreadableFitJournal);
            return 0;
        }
        read = ReadPerFootWindow(file, records, firstIndex, count,
                                 FeetBetween(w.fitStartDepth, w.fitEndDepth));
    }
    if (!read.partialRecord)
        return read.records;
    // None of a corrupt file's records is handed on.
    std::fill_n(records.begin(), read.records + 1, FITRECORD{});
    KeepCorruptFitFile(w, path);
    ui::MessageBox("FIT file is corrupted", path);
    w.JournalCommand(kUnreadableFitJournal);
    return 0;
}

int CurveHost::WriteFitRecords(std::span<const FITRECORD> records, const std::string& path,
                               int32_t firstIndex, int32_t count)
{
    LogWindow& w = win();
    // Only a missing file is created: an existing one that cannot be opened keeps its records.
    if (!w.FileExists(path))
        (void)CreateFitFile(w.startDepth, w.currentDepth);
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Update);
    if (!file) {
        // One that cannot be read was told once, with its reason.
        if (!w.TellRefusedAsUnreadable(path))
            ui::MessageBox("File Open Failed", "ERROR");
        return 0;
    }
    return WritePerFootWindow(w, file, path, records, firstIndex, count,
                              FeetBetween(w.extStartDepth, w.fitEndDepth) - 1);
}
