// The one way the store replaces a whole settings, header, profile or state file, the one way it
// tells of a write that failed or of a file that cannot be read, and the way the intake's other
// notices reach the logger.
#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

bool WellStore::SaveRecordFile(const std::string& path, const void* data, std::size_t size)
{
    // A missing file has no attribute to clear; the replace below reports real failures.
    (void)sys::ClearReadOnly(path);
    const sys::Result written = sys::ReplaceFile(path, data, size);
    if (written)
        return true;
    ReportWriteFailure(path, written);
    return false;
}

void WellStore::ReportWriteFailure(const std::string& path, const sys::Result& failure)
{
    if (TellRefusedAsUnreadable(path))
        return;
    // Refused because another copy holds the well (or this one only reads it): not a fault of
    // the disk, and told as the other refusals of such a well are.
    const sys::Result refused = sys::RefuseWriteToHeldWell(path);
    const bool heldElsewhere = !refused;
    const std::string reason = heldElsewhere ? refused.error : failure.error;
    const bool intake = intakeSteps_ > 0;
    // Within the intake the same refusal comes back with every foot: once is enough.
    if (intake && !FirstTellingWhileDrilling(path, reason))
        return;
    AppendJournal((heldElsewhere ? "not saved: " : "save error ") + reason, 0);
    if (running_.OpensWellHeldElsewhere())
        return;
    // The failure names the file and the system's own reason ("No space left on device").
    std::string text = heldElsewhere ? reason : "save error\n" + reason;
    std::string caption = heldElsewhere ? "Well Open Elsewhere" : path;
    if (intake) {
        listener_.IntakeNotice(std::move(text), std::move(caption));
        return;
    }
    ui::MessageBox(text, caption,
                   ui::MB_OK | (heldElsewhere ? ui::MB_ICONWARNING : ui::MB_ICONERROR));
}

bool WellStore::TellRefusedAsUnreadable(const std::string& path)
{
    const std::optional<std::string> why = sys::WhyUnreadable(path);
    if (!why)
        return false;
    // Every save of such a file is refused the same way: the journal has it once, as the user.
    unreadable_files::Note(path, *why);
    return true;
}

void WellStore::TellUnreadableFile(const UnreadableFile& file)
{
    // Found while a well is opened, before it counts as open: the line is written all the same.
    WriteJournalLine(FormatText("Unreadable file %s: %s, left as it is", file.path.c_str(),
                                file.reason.c_str()),
                     0);
    listener_.UnreadableFileFound(file);
}

bool WellStore::FirstTellingWhileDrilling(const std::string& path, const std::string& failure)
{
    // "cannot open <path>: <reason>" and "cannot write <path>: <reason>" are one refusal.
    const std::string named = path + ": ";
    const std::size_t at = failure.find(named);
    const std::string reason = at == std::string::npos ? failure : failure.substr(at + named.size());
    return toldWriteFailures_.emplace(path, reason).second;
}

void WellStore::WriteTookAgain(const std::string& path)
{
    std::erase_if(toldWriteFailures_, [&](const auto& told) { return told.first == path; });
}

void WellStore::TellFromIntake(const std::string& text, const std::string& caption,
                               Telling telling)
{
    if (intakeSteps_ == 0) {
        ui::MessageBox(text, caption);
        return;
    }
    // A fault of the intake comes back with every text or tick: once is enough.
    if (telling == Telling::EachTime || FirstTellingWhileDrilling(caption, text))
        listener_.IntakeNotice(text, caption);
}
