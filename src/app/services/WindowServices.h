#pragma once

#include <string>
#include <string_view>

#include "services/EditState.h"
#include "services/Installation.h"
#include "services/LocalClock.h"
#include "services/Notices.h"
#include "services/RedrawRequests.h"
#include "services/WellSession.h"

class LogWindow;

// The window's side of the services: each answers from the window's own state or hands the call
// to the part of the window that does it, so every service has one implementation in the
// program. It implements the whole open well and the whole installation, and with them each
// narrower service they join; a part is handed the narrow services it uses, never this object.
class WindowServices final : public WellSession,
                             public Installation,
                             public Notices,
                             public RedrawRequests,
                             public LocalClock,
                             public EditState {
public:
    explicit WindowServices(LogWindow& window) : window_(window) {}
    WindowServices(const WindowServices&) = delete;
    WindowServices& operator=(const WindowServices&) = delete;

    // WellSession: OpenWellStore, WellFileCopies, WellWitsFolder, WellClockZone
    WellStore& Store() override;
    const WellStore& Store() const override;
    int CopyWellFileToFolder(std::string_view extension, std::string_view folder) override;
    std::string WitsFolder() const override;
    void SetWitsFolder(std::string_view folder) override;
    int32_t WellTimeZone() const override;
    void SetWellTimeZone(int32_t hours) override;
    // Installation: RunMode, LiveSharing, SharedFolderModes, InstalledInstruments,
    // LoggingCompany, and what only the well's transfer asks
    uint16_t InstalledSiteProfile() const override;
    bool IsOfficeInstallation() const override;
    bool RunsDrillingMode() const override;
    bool SharesLiveWell() const override;
    bool CopiesLiveUpdates() const override;
    bool ViewsSharedLiveWell() const override;
    bool LogsInSharedFolder() const override;
    bool DeveloperLimits() const override;
    bool HasMassSpectrometer() const override;
    bool HasXrf() const override;
    int GasSystemInUse() const override;
    std::string UserName() const override;
    std::string CompanyName() const override;
    std::string InstallationFolder() const override;
    std::string DocumentsFolder() const override;
    std::string ShareSendFolder() const override;
    // Notices
    void Journal(std::string_view line) override;
    void JournalCommand(const char* format, const std::string& third = {}) override;
    void ShowMessage(const std::string& text) override;
    // RedrawRequests
    void Redraw(bool erase) override;
    // LocalClock
    sys::SystemTime Now() const override;
    std::string DateTag(bool yesterday) const override;
    // EditState
    bool EditorHoldsWindow(bool countMemoDialog) const override;
    bool DescriptionEditorOpen() const override;
    bool WindowBusy() const override;
    bool DialogHoldsWell() const override;
    void SetBusyEditing(bool busy) override;
    std::span<RECORD> EntryWindowRecords() override;
    bool GasEntryOpen() const override;
    bool InPlaceEditorOpen() const override;
    bool DepthEditsRefused() const override;

private:
    LogWindow& window_;
};
