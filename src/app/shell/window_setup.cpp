// Set-up of the main window: start values, screen, folders, user and the running-copies check.
#include "wellfile/datafolder/DataFolders.h"
#include "app/LogWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

#include "app/shell/CommandLine.h"
#include "app/shell/InstallationSettings.h"
#include "horizontal/HorzDlg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RegistryFile.h"
#include "platform/sys/RunningCopiesLock.h"
#include "platform/sys/User.h"
#include "wellfile/companions/DamagedFiles.h"

namespace {

constexpr std::size_t kRecordWindowSize = 500;
constexpr std::size_t kLongestUserName = 128;

// The values the WITS output builders cycle through when they make up test data.
constexpr std::array<float, 20> kWitsCycleFactors{1.0f, 1.5f, 1.6f, 1.5f, 1.4f, 1.0f, 1.2f,
                                                  1.2f, 1.6f, 2.0f, 2.0f, 2.5f, 1.8f, 1.6f,
                                                  1.8f, 1.4f, 1.0f, 0.9f, 1.0f, 0.8f};
constexpr std::array<float, 20> kWitsCycleLevels{100.0f, 90.5f, 92.6f, 80.5f,  81.4f,
                                                 100.0f, 95.0f, 92.0f, 80.0f,  60.0f,
                                                 50.0f,  20.5f, 10.8f, 5.6f,   4.8f,
                                                 10.4f,  100.0f, 150.9f, 160.0f, 170.8f};

std::string WithSeparator(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

void LogWindow::SetupWindow()
{
    SetupState();
    Initialize();
    horizontalView.reset();
}

void LogWindow::SetupState()
{
    drillingMode = false;
    firstPaintPending = true;
    renderPending = true;
    closing = false;
    siteProfile = 0;
    windowTopOffset = 60;
    transfer.secondCopyFolder = "C:\\";

    const sys::RegistryFile registry = sys::RegistryFile::User();
    // Read as it is, a damaged registry would run this installation under settings nobody
    // chose: it is kept aside before anything reads it, and told once the journal has a folder.
    std::optional<DamagedFile> damagedRegistry;
    if (const std::string fault = registry.Fault(); !fault.empty())
        damagedRegistry = KeepDamagedFileAside(
            registry.Path(), fault, "the installation's settings start again from their defaults");
    const InstallationSettings installation = ReadInstallationSettings(registry);
    officeInstallation = installation.office;
    installationNumber = installation.installationNumber;
    companyCode = installation.companyCode;
    installationCompanyName = installation.companyName;
    bannerText = installation.bannerText;
    developerSwitch = installation.developerSwitch;
    remoteMonitorSwitch = installation.remoteMonitor;
    transfer.syncMarker = installation.syncMarker;
    transfer.conflictWord = installation.conflictWord;
    transfer.liveWells = installation.liveWells;

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        screenWidth = screen->geometry().width();
        screenHeight = screen->geometry().height();
    }
    monitorCount = static_cast<int32_t>(QGuiApplication::screens().size());
    localTime = sys::LocalTime();
    windowLeft = 10;
    windowTop = 10;
    windowWidth = screenWidth - 10;
    windowHeight = screenHeight - 100;

    witsCycleFactors = kWitsCycleFactors;
    witsCycleLevels = kWitsCycleLevels;
    recordWindow.assign(kRecordWindowSize, RECORD{});

    commandLinePath = ProcessCommandLine().path;
    versionText = "Drevano Ver 25.1.20b";

    wellFolder = WithSeparator(sys::CurrentFolder());
    installationFolder = WithSeparator(sys::InstallationFolder());
    documentsFolder = sys::JoinPath(sys::FolderPath(sys::Folder::Documents), "Drevano/");
    (void)sys::CreateFolders(documentsFolder);
    // One rule for every subsystem: the installation folder when it is the program folder,
    // otherwise the documents folder's "Drevano/".
    dataFolder = sys::DataFolder();
    userName = sys::UserName().substr(0, kLongestUserName);
    chartFolder = ChartDayFolder(dataFolder);

    // Here the installer does not make the folder the program works in.
    const bool newInstallation = !sys::IsFolder(dataFolder);
    (void)sys::CreateFolders(dataFolder);
    if (damagedRegistry)
        TellDamagedFile(*damagedRegistry);
    // A new installation had no earlier run that could have crashed, nor has a user whose copy
    // never ran here (no running-copies lock made yet) on a data folder others share: the
    // start is as after a normal close, and reopens no well in drilling mode.
    if (newInstallation || !sys::Exists(sys::RunningCopiesLock::DefaultPath()))
        WriteExitMarker();
    // A well copied into a new data folder opens, and may start drilling with its devices,
    // before the start-up's own folder step: its writers find their folders in place.
    CreateWorkingFolders();

    firstCopy = runningCopies.Acquire();
    // Held before any work begins: another user's copy on this data folder leaves it alone. A
    // data folder where no file can be made holds no work of this copy either.
    (void)copyMark.Take(dataFolder);
    // Work killed mid-way (a crash, a power cut) leaves its temporaries in the data folder and
    // its working folders; what copies still running have under way there names them.
    if (firstCopy)
        (void)transfer.SweepInterruptedWork();
}
