// The services as a part relies on them, asked of both sides: the window's implementation and the
// fakes the parts are tested with. Each case runs the same steps against both and reads the
// outcome where each side keeps it (files and windows for the window, records for the fakes).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/LogWindow.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "services/LiveShareCopy.h"
#include "support/files/TempWellFolder.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/services/FakeEditState.h"
#include "support/services/FakeInstallation.h"
#include "support/services/FakeLocalClock.h"
#include "support/services/FakeNotices.h"
#include "support/services/FakeRedraws.h"
#include "support/services/FakeWellSession.h"
#include "support/window/WidgetSurface.h"
#include "wellfile/WellStore.h"

namespace {

constexpr sys::SystemTime kMorning{2024, 11, 2, 5, 9, 30, 0, 0};

// Who runs the installation and where its folders are.
struct Identity {
    std::string user;
    std::string company;
    std::string installationFolder;
    std::string documentsFolder;
};

// The window object alone, its well "test" open in a temporary data folder that is also the
// well's folder, shown in a frame that records its repaints; the live-update share is a folder
// of its own.
class WindowSide {
public:
    WindowSide() : window_(ui::MessageQueue::Delivery::Manual)
    {
        window_.dataFolder = folder.Path();
        (void)window_.BeginWellFileName(folder.File("test.dvw"));
        window_.wellFileOpen = true;
        window_.shareSendFolder = share.Path();
        window_.surface = &frame_;
    }
    ~WindowSide() { window_.surface = nullptr; }
    WindowSide(const WindowSide&) = delete;
    WindowSide& operator=(const WindowSide&) = delete;

    WellSession& Well() { return window_.windowServices; }
    Installation& Installed() { return window_.windowServices; }
    Notices& Told() { return window_.windowServices; }
    RedrawRequests& Redraws() { return window_.windowServices; }
    LocalClock& Clock() { return window_.windowServices; }
    EditState& Edits() { return window_.windowServices; }

    void SetRunMode(bool drilling, bool sharesLive, bool copiesUpdates)
    {
        window_.drillingMode = drilling;
        window_.liveWellSharing = sharesLive;
        window_.liveUpdateOn = copiesUpdates;
    }
    void SetSharedModes(bool viewsSharedLive, bool logsInSharedFolder, bool massSpectrometer)
    {
        window_.sharedLiveWellView = viewsSharedLive;
        window_.sharedFolderMode = logsInSharedFolder;
        window_.features.massSpectrometer = massSpectrometer;
    }
    void SetXrf(bool on) { window_.features.xrf = on; }
    void SetInstallationKind(uint16_t siteProfile, bool office)
    {
        window_.siteProfile = siteProfile;
        window_.officeInstallation = office;
    }
    void SetGasSystem(int system) { window_.gasSystem = system; }
    void SetDeveloperSwitch(bool on) { window_.developerSwitch = on; }
    void SetIdentity(const Identity& identity)
    {
        window_.userName = identity.user;
        window_.installationCompanyName = identity.company;
        window_.installationFolder = identity.installationFolder;
        window_.documentsFolder = identity.documentsFolder;
    }
    void SetWellTimeZone(int32_t hours) { window_.sharedWellTimeZone = hours; }
    void SetTime(const sys::SystemTime& time) { clock_.Set(time); }
    void OpenEditor() { window_.inPlaceEditorOpen = true; }
    void OpenDescriptionEditor() { window_.descriptionEditorOpen = true; }
    void OpenMemoDialog() { window_.rightMemoEditOpen = true; }
    void DragOnLog() { window_.noteDragActive = true; }

    // The well's file of the extension reached the live-update share.
    bool SharedFile(std::string_view extension) const
    {
        return share.Exists("test" + std::string(extension));
    }
    // The journal's last line, without its ending.
    std::string LastJournalLine() const
    {
        std::string journal = folder.ReadBytes("dvdata.txt");
        if (journal.ends_with("\n\r"))
            journal.resize(journal.size() - 2);
        const std::size_t start = journal.rfind("\n\r");
        return start == std::string::npos ? journal : journal.substr(start + 2);
    }
    std::string LastMessage() const { return window_.acquisition.messageText; }
    std::optional<bool> LastRedrawErase() const
    {
        return frame_.invalidations > 0 ? std::optional<bool>(frame_.lastErase) : std::nullopt;
    }

    TempWellFolder folder;
    TempWellFolder share;

private:
    ui::ScriptedMessageHost boxes_;
    WidgetSurface frame_;
    sys::FakeClock clock_{kMorning};
    LogWindow window_;
};

// The fakes, each the service a part under test is handed.
class FakeSide {
public:
    FakeSide()
    {
        well_.store.dataFolder = folder.Path();
        (void)well_.store.BeginWellFileName(folder.File("test.dvw"));
        installation_.shareSendFolder = share.Path();
    }

    WellSession& Well() { return well_; }
    Installation& Installed() { return installation_; }
    Notices& Told() { return notices_; }
    RedrawRequests& Redraws() { return redraws_; }
    LocalClock& Clock() { return clock_; }
    EditState& Edits() { return edits_; }

    void SetRunMode(bool drilling, bool sharesLive, bool copiesUpdates)
    {
        installation_.drilling = drilling;
        installation_.sharesLiveWell = sharesLive;
        installation_.copiesLiveUpdates = copiesUpdates;
    }
    void SetSharedModes(bool viewsSharedLive, bool logsInSharedFolder, bool massSpectrometer)
    {
        installation_.viewsSharedLiveWell = viewsSharedLive;
        installation_.logsInSharedFolder = logsInSharedFolder;
        installation_.massSpectrometer = massSpectrometer;
    }
    void SetXrf(bool on) { installation_.xrf = on; }
    void SetInstallationKind(uint16_t siteProfile, bool office)
    {
        installation_.siteProfile = siteProfile;
        installation_.office = office;
    }
    void SetGasSystem(int system) { installation_.gasSystem = system; }
    void SetDeveloperSwitch(bool on) { installation_.developerSwitch = on; }
    void SetIdentity(const Identity& identity)
    {
        installation_.userName = identity.user;
        installation_.companyName = identity.company;
        installation_.installationFolder = identity.installationFolder;
        installation_.documentsFolder = identity.documentsFolder;
    }
    void SetWellTimeZone(int32_t hours) { well_.wellTimeZone = hours; }
    void SetTime(const sys::SystemTime& time) { clock_.now = time; }
    void OpenEditor() { edits_.editorOpen = true; }
    void OpenDescriptionEditor() { edits_.descriptionEditorOpen = true; }
    void OpenMemoDialog() { edits_.memoDialogOpen = true; }
    void DragOnLog() { edits_.dragging = true; }

    bool SharedFile(std::string_view extension) const
    {
        for (const auto& [copied, folder] : well_.copies)
            if (copied == extension && folder.empty())
                return true;
        return false;
    }
    std::string LastJournalLine() const
    {
        return notices_.journal.empty() ? std::string() : notices_.journal.back();
    }
    std::string LastMessage() const
    {
        return notices_.messages.empty() ? std::string() : notices_.messages.back();
    }
    std::optional<bool> LastRedrawErase() const
    {
        return redraws_.requests.empty() ? std::nullopt
                                         : std::optional<bool>(redraws_.requests.back());
    }

    TempWellFolder folder;
    TempWellFolder share;

private:
    FakeWellSession well_;
    FakeInstallation installation_;
    FakeNotices notices_;
    FakeRedraws redraws_;
    FakeLocalClock clock_{kMorning};
    FakeEditState edits_;
};

template <class Side>
class ServiceContract : public ::testing::Test {
protected:
    Side side;
};

using Sides = ::testing::Types<WindowSide, FakeSide>;
TYPED_TEST_SUITE(ServiceContract, Sides);

TYPED_TEST(ServiceContract, TheSessionsStoreIsTheOpenWell)
{
    // A part that only reads is handed the open well's store const.
    const OpenWellStore& well = this->side.Well();
    const WellStore& store = well.Store();
    EXPECT_EQ(store.dvwPath, this->side.folder.File("test.dvw"));
    EXPECT_EQ(store.wellBaseName, "test");
    EXPECT_EQ(store.dataFolder, this->side.folder.Path());
    EXPECT_EQ(&this->side.Well().Store(), &store) << "one store, read or written";
}

// A changed file goes to the live-update share only while the rig drills with the well shared
// live and live updates on: every other combination copies nothing.
TYPED_TEST(ServiceContract, AChangedFileFollowsTheWellOnlyWhileDrillingSharedLive)
{
    this->side.folder.WriteBytes("test.mem", "memos");
    const RunMode& mode = this->side.Installed();
    const LiveSharing& sharing = this->side.Installed();
    for (int bits = 0; bits < 8; ++bits) {
        const bool drilling = bits & 1;
        const bool sharesLive = bits & 2;
        const bool copiesUpdates = bits & 4;
        SCOPED_TRACE(bits);
        this->side.SetRunMode(drilling, sharesLive, copiesUpdates);
        EXPECT_EQ(mode.RunsDrillingMode(), drilling);
        EXPECT_EQ(sharing.SharesLiveWell(), sharesLive);
        EXPECT_EQ(sharing.CopiesLiveUpdates(), copiesUpdates);
        CopyChangedFileToLiveShare(this->side.Well(), mode, sharing, ".mem");
        EXPECT_EQ(this->side.SharedFile(".mem"), bits == 7);
    }
}

// The site profile every part asks stands apart from the kind of installation only transfer
// asks.
TYPED_TEST(ServiceContract, TheSiteProfileAndTheOfficeInstallationAreAnsweredApart)
{
    const RunMode& mode = this->side.Installed();
    const Installation& installed = this->side.Installed();
    for (const uint16_t profile : {uint16_t{0}, uint16_t{23}, uint16_t{131}, uint16_t{65535}}) {
        for (const bool office : {false, true}) {
            SCOPED_TRACE(testing::Message() << profile << (office ? " office" : " rig"));
            this->side.SetInstallationKind(profile, office);
            EXPECT_EQ(mode.InstalledSiteProfile(), profile);
            EXPECT_EQ(installed.IsOfficeInstallation(), office);
        }
    }
}

// The WITS folder a part names is the one every part then finds; the well's time zone is read as
// its header gave it, -1 while unknown.
TYPED_TEST(ServiceContract, TheWellKeepsItsWitsFolderAndTimeZone)
{
    WellWitsFolder& wits = this->side.Well();
    for (const std::string folder : {this->side.folder.File("wits/"),
                                     this->side.folder.File("REMOTE2/wits/"), std::string()}) {
        wits.SetWitsFolder(folder);
        EXPECT_EQ(wits.WitsFolder(), folder);
    }
    WellClockZone& clock = this->side.Well();
    for (const int32_t hours : {-1, 0, 3, 11}) {
        this->side.SetWellTimeZone(hours);
        EXPECT_EQ(clock.WellTimeZone(), hours);
    }
    // A part that sets the zone (drilling's own clock) is read back by every part.
    for (const int32_t hours : {2, 0, -1}) {
        clock.SetWellTimeZone(hours);
        EXPECT_EQ(this->side.Well().WellTimeZone(), hours);
    }
}

TYPED_TEST(ServiceContract, TheSharedFolderModesAndTheMassSpectrometerAreAnsweredApart)
{
    const SharedFolderModes& folders = this->side.Installed();
    const InstalledInstruments& instruments = this->side.Installed();
    for (int bits = 0; bits < 8; ++bits) {
        const bool viewsSharedLive = bits & 1;
        const bool logsInSharedFolder = bits & 2;
        const bool massSpectrometer = bits & 4;
        SCOPED_TRACE(bits);
        this->side.SetSharedModes(viewsSharedLive, logsInSharedFolder, massSpectrometer);
        EXPECT_EQ(folders.ViewsSharedLiveWell(), viewsSharedLive);
        EXPECT_EQ(folders.LogsInSharedFolder(), logsInSharedFolder);
        EXPECT_EQ(instruments.HasMassSpectrometer(), massSpectrometer);
    }
}

// The XRF option stands apart from the mass spectrometer, though both keep a per-foot file.
TYPED_TEST(ServiceContract, TheXrfOptionIsAnsweredAsSet)
{
    const InstalledInstruments& instruments = this->side.Installed();
    for (const bool on : {true, false}) {
        this->side.SetSharedModes(false, false, !on);
        this->side.SetXrf(on);
        EXPECT_EQ(instruments.HasXrf(), on);
    }
}

// Every gas system the well settings can name, and none.
TYPED_TEST(ServiceContract, TheGasSystemInUseIsAnsweredAsSet)
{
    for (const int system : {-1, 0, 1, 7, 14, 15}) {
        SCOPED_TRACE(system);
        this->side.SetGasSystem(system);
        EXPECT_EQ(this->side.Installed().GasSystemInUse(), system);
    }
}

TYPED_TEST(ServiceContract, TheDeveloperSwitchIsAnsweredAsSet)
{
    for (const bool on : {true, false}) {
        this->side.SetDeveloperSwitch(on);
        EXPECT_EQ(this->side.Installed().DeveloperLimits(), on);
    }
}

// The user and the folders as the installation keeps them, a name typed with accents too; the
// share's send folder is the live-update share.
TYPED_TEST(ServiceContract, TheInstallationNamesItsUserCompanyAndFolders)
{
    const Identity identities[] = {
        {"geologist", "Mud Loggers Ltd", "/opt/drevano/", "/home/geologist/Documents/Drevano/"},
        {"Zo\xc3\xab", "Di\xc3\xa1logo S.A.", "/srv/inst\xc3\xa1la/",
         "/home/zoe/Dokumente/Drevano/"},
        {"", "", "", ""},
    };
    for (const Identity& identity : identities) {
        this->side.SetIdentity(identity);
        const Installation& installed = this->side.Installed();
        const LoggingCompany& company = installed;
        EXPECT_EQ(installed.UserName(), identity.user);
        EXPECT_EQ(company.CompanyName(), identity.company);
        EXPECT_EQ(installed.InstallationFolder(), identity.installationFolder);
        EXPECT_EQ(installed.DocumentsFolder(), identity.documentsFolder);
    }
    EXPECT_EQ(this->side.Installed().ShareSendFolder(), this->side.share.Path());
}

TYPED_TEST(ServiceContract, AJournalLineAndAMessageReachTheUserAsWorded)
{
    this->side.Told().Journal("Gas monitor started");
    EXPECT_TRUE(this->side.LastJournalLine().starts_with("Gas monitor started"))
        << this->side.LastJournalLine();

    this->side.Told().ShowMessage("First message");
    this->side.Told().ShowMessage("Connection to COM 3 failed");
    // The window's message window shows its text in capitals.
    EXPECT_EQ(sys::UpperAscii(this->side.LastMessage()), "CONNECTION TO COM 3 FAILED");
}

TYPED_TEST(ServiceContract, ARedrawKeepsItsEraseFlag)
{
    EXPECT_EQ(this->side.LastRedrawErase(), std::nullopt);
    this->side.Redraws().Redraw(true);
    EXPECT_EQ(this->side.LastRedrawErase(), true);
    this->side.Redraws().Redraw(false);
    EXPECT_EQ(this->side.LastRedrawErase(), false);
}

struct TagCase {
    sys::SystemTime now;
    bool yesterday;
    const char* tag;
};

// The last day of a month, of February in a leap year and of a year, and the first of the next.
TYPED_TEST(ServiceContract, TheDateTagNamesTheDayAsTheClockShowsIt)
{
    const TagCase cases[] = {
        {{2024, 11, 2, 5, 9, 30, 0, 0}, false, "@11-05-24"},
        {{2024, 3, 5, 1, 0, 0, 0, 0}, true, "@2-29-24"},
        {{2023, 3, 3, 1, 0, 0, 0, 0}, true, "@2-28-23"},
        {{2024, 12, 2, 31, 23, 59, 59, 999}, false, "@12-31-24"},
        {{2025, 1, 3, 1, 0, 0, 0, 0}, false, "@1-01-25"},
        {{2025, 1, 3, 1, 0, 0, 0, 0}, true, "@12-31-24"},
    };
    for (const TagCase& c : cases) {
        this->side.SetTime(c.now);
        EXPECT_EQ(this->side.Clock().DateTag(c.yesterday), c.tag) << c.tag;
        const sys::SystemTime now = this->side.Clock().Now();
        EXPECT_EQ(now.day, c.now.day);
        EXPECT_EQ(now.hour, c.now.hour);
        EXPECT_EQ(now.second, c.now.second);
    }
}

TYPED_TEST(ServiceContract, WhatHoldsTheWindow)
{
    EditState& edits = this->side.Edits();
    EXPECT_FALSE(edits.EditorHoldsWindow(true));
    EXPECT_FALSE(edits.WindowBusy());

    // A dialog that edits the well holds the window, though no editor is open.
    edits.SetBusyEditing(true);
    EXPECT_TRUE(edits.WindowBusy());
    EXPECT_TRUE(edits.DialogHoldsWell());
    EXPECT_FALSE(edits.EditorHoldsWindow(true));
    edits.SetBusyEditing(false);
    EXPECT_FALSE(edits.WindowBusy());
    EXPECT_FALSE(edits.DialogHoldsWell());

    // A drag holds the window but not the well.
    this->side.DragOnLog();
    EXPECT_TRUE(edits.WindowBusy());
    EXPECT_FALSE(edits.DialogHoldsWell());
    EXPECT_FALSE(edits.EditorHoldsWindow(true));
}

TYPED_TEST(ServiceContract, TheMemoDialogCountsAsAnEditorOnlyWhenAsked)
{
    EditState& edits = this->side.Edits();
    this->side.OpenMemoDialog();
    EXPECT_FALSE(edits.EditorHoldsWindow(false));
    EXPECT_TRUE(edits.EditorHoldsWindow(true));
    EXPECT_TRUE(edits.WindowBusy());

    this->side.OpenEditor();
    EXPECT_TRUE(edits.EditorHoldsWindow(false));
}

// The description editor is one of the editors, and is told apart from the others.
TYPED_TEST(ServiceContract, TheDescriptionEditorIsToldApart)
{
    EditState& edits = this->side.Edits();
    this->side.OpenEditor();
    EXPECT_FALSE(edits.DescriptionEditorOpen());
    this->side.OpenDescriptionEditor();
    EXPECT_TRUE(edits.DescriptionEditorOpen());
    EXPECT_TRUE(edits.EditorHoldsWindow(false));
}

} // namespace
