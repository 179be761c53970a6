// The window's implementation of the services the parts are handed.
#include "app/services/WindowServices.h"

#include "app/LogWindow.h"
#include "app/acquisition/DrillingMessage.h"

// The window itself is handed back as the store, so whatever a caller changes through this
// reference changes the open well's own data; nothing is copied.
WellStore& WindowServices::Store()
{
    return window_;
}

const WellStore& WindowServices::Store() const
{
    return window_;
}

int WindowServices::CopyWellFileToFolder(std::string_view extension, std::string_view folder)
{
    return window_.transfer.CopyWellFileToFolder(extension, folder);
}

std::string WindowServices::WitsFolder() const
{
    return window_.witsFolder;
}

// The text is copied into the window, so the caller's buffer may go once this returns. The folder
// is stored as given: nothing here adds a closing slash or looks whether it exists.
void WindowServices::SetWitsFolder(std::string_view folder)
{
    window_.witsFolder = folder;
}

int32_t WindowServices::WellTimeZone() const
{
    return window_.sharedWellTimeZone;
}

void WindowServices::SetWellTimeZone(int32_t hours)
{
    window_.sharedWellTimeZone = hours;
}

uint16_t WindowServices::InstalledSiteProfile() const
{
    return window_.InstalledSiteProfile();
}

bool WindowServices::IsOfficeInstallation() const
{
    return window_.IsOfficeInstallation();
}

bool WindowServices::RunsDrillingMode() const
{
    return window_.RunsDrillingMode();
}

bool WindowServices::SharesLiveWell() const
{
    return window_.SharesLiveWell();
}

bool WindowServices::CopiesLiveUpdates() const
{
    return window_.CopiesLiveUpdates();
}

bool WindowServices::ViewsSharedLiveWell() const
{
    return window_.ViewsSharedLiveWell();
}

bool WindowServices::LogsInSharedFolder() const
{
    return window_.sharedFolderMode;
}

bool WindowServices::DeveloperLimits() const
{
    return window_.DeveloperLimits();
}

bool WindowServices::HasMassSpectrometer() const
{
    return window_.features.massSpectrometer;
}

bool WindowServices::HasXrf() const { return window_.features.xrf; }

int WindowServices::GasSystemInUse() const
{
    return window_.GasSystemInUse();
}

std::string WindowServices::UserName() const
{
    return window_.userName;
}

std::string WindowServices::CompanyName() const
{
    return window_.installationCompanyName;
}

std::string WindowServices::InstallationFolder() const
{
    return window_.installationFolder;
}

std::string WindowServices::DocumentsFolder() const
{
    return window_.documentsFolder;
}

std::string WindowServices::ShareSendFolder() const
{
    return window_.shareSendFolder;
}

void WindowServices::Journal(std::string_view line)
{
    window_.AppendJournal(line, 0);
}

void WindowServices::JournalCommand(const char* format, const std::string& third)
{
    window_.JournalCommand(format, third);
}

void WindowServices::ShowMessage(const std::string& text)
{
    ShowDrillingMessage(window_, text);
}

void WindowServices::Redraw(bool erase)
{
    window_.InvalidateWindow(erase);
}

// Reads the computer's local clock afresh on each call; the hours kept by SetWellTimeZone are not
// applied.
sys::SystemTime WindowServices::Now() const
{
    return sys::LocalTime();
}

std::string WindowServices::DateTag(bool yesterday) const
{
    // The transfer's tag, which also keeps the window's local time of day fresh for its readers.
    std::string tag;
    (void)window_.transfer.MakeDateTag(tag, yesterday);
    // The result of the call is dropped, so a tag it left untouched reaches the caller as an empty
    // string.
    return tag;
}

bool WindowServices::EditorHoldsWindow(bool countMemoDialog) const
{
    return window_.EditorHoldsWindow(countMemoDialog);
}

bool WindowServices::DescriptionEditorOpen() const { return window_.descriptionEditorOpen; }

// Wider than DialogHoldsWell: the busyEditing flag is enough to make it true, but so is an editor,
// a held-back picture hand-off or a drag in progress.
bool WindowServices::WindowBusy() const
{
    const LogWindow& w = window_;
    return w.EditorHoldsWindow(true) || w.PictureHandOffHeldBack() || w.dragGasMode ||
           w.noteDragActive || w.memoDragActive || w.busyEditing;
}

// Reports the one flag that SetBusyEditing writes. During a note drag with the flag down this is
// false while WindowBusy is true.
bool WindowServices::DialogHoldsWell() const
{
    return window_.busyEditing;
}

// A plain flag, not a count: setting it twice changes nothing, and one false clears it even if two
// callers had set it.
void WindowServices::SetBusyEditing(bool busy)
{
    window_.busyEditing = busy;
}

// A view, not a copy: edits through the span land in the window's own records. It must not be kept
// beyond anything that resizes or replaces editRecords.
std::span<RECORD> WindowServices::EntryWindowRecords() { return window_.editRecords; }

bool WindowServices::GasEntryOpen() const { return window_.gasEditOpen; }

bool WindowServices::InPlaceEditorOpen() const { return window_.inPlaceEditorOpen; }
bool WindowServices::DepthEditsRefused() const
{
    return window_.DepthEditsRefused();
}
