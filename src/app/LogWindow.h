#pragma once

#include <array>
#include <deque>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/opening/FeatureSwitches.h"
#include "app/opening/OpenedSettings.h"
#include "app/painting/WindowWellView.h"
#include "app/services/WindowServices.h"
#include "common/WindowMessages.h"
#include "app/view/MouseDrags.h"
#include "charts/ChartHost.h"
#include "acquisition/Acquisition.h"
#include "entry/DataEntry.h"
#include "export/LogImageExport.h"
#include "horizontal/HorizontalHost.h"
#include "las/LasHost.h"
#include "curves/CurveHost.h"
#include "curvedata/LoadedCurves.h"
#include "paint/LogRenderer.h"
#include "platform/sys/RunningCopiesLock.h"
#include "platform/sys/WellLock.h"
#include "platform/ui/MessageQueue.h"
#include "print/PrintHost.h"
#include "reports/ReportHost.h"
#include "settings/SettingsHost.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "platform/ui/dialogs/DialogOwner.h"

class AutoGas;
enum class DepthShift;
struct StartupOpenings;
class WindowChartPeers;
class WindowDayFiles;
class WindowDrillingRun;
class WindowEndOfWellSources;
class WindowLasFrame;
class WindowLasImportPeers;
class WindowLasPeers;
class WindowLayers;
class WindowLogImageScreen;
class WindowOverlay;
class WindowPackageCopies;
class WindowRemoteMonitor;
class WindowReportPeers;
class WindowReportPrinter;
class WindowTransferLog;
class WindowWellReopening;
struct NEWFILEPARAMS;
class DV_MESSAGE_DLG;
class DV_LIVEDLG;
class HelpDlg;
class STATUSDLG;
class QBTNDLG;
class WindowAcquisitionPeers;
class WindowSurface;
class PopupWindow;
class QWidget;
namespace ui {
class ListBox;
class MenuBar;
class ScrollBar;
class TimerHost;
}

// The main window: it holds everything about the open well. Each subsystem keeps its state and
// member functions in its own facet; the window is the one object that joins them.
class LogWindow final : public RunningFacts,
                        public WellStoreListener,
                        public paint::ScreenSource,
                        public paint::PaintListener,
                        public WellStore,
                        public LogRenderer,
                        public CurveHost,
                        public DataEntry,
                        public PrintHost,
                        public HorizontalHost,
                        public SettingsHost {
public:
    // Device messages are delivered by the event loop in the program; tests drain them by hand.
    explicit LogWindow(ui::MessageQueue::Delivery delivery = ui::MessageQueue::Delivery::Queued);
    ~LogWindow();

    LogWindow(const LogWindow&) = delete;
    LogWindow& operator=(const LogWindow&) = delete;

    // ---- The window the object shows in, and its menu; both absent when tests run the window
    // object alone.
    WindowSurface* surface = nullptr;
    ui::MenuBar* menu = nullptr;

    // ---- What the window's parts are handed instead of the window: the open well, the
    // installation and run mode, notices to the user, redraw requests, the clock and the edit
    // state, each a narrow service this one object implements.
    WindowServices windowServices{*this};
    // Drilling mode, the WITS links and the gas monitor, their devices and worker threads, and
    // the window's answer to what they ask of its frame.
    std::unique_ptr<WindowAcquisitionPeers> acquisitionPeers;
    Acquisition acquisition;
    // Acquisition's commands and device messages, forwarded while the message table names the
    // window's handlers.
    void CmWitsMonitor() { acquisition.CmWitsMonitor(); }
    void CmWitsConnection() { acquisition.CmWitsConnection(); }
    void CmCustomWits() { acquisition.CmCustomWits(); }
    void CmCustomWitsSetup() { acquisition.CmCustomWitsSetup(); }
    void CmGasMonitor() { acquisition.CmGasMonitor(); }
    void CmGasMonitorSetup() { acquisition.CmGasMonitorSetup(); }
    // Drilling mode on or off: the window's checks, well, layout, menus and timers around
    // acquisition's start and stop of the mode.
    void CmDrilling();
    // Moves drilling to the data folder's copy of the well; false when the user cancelled.
    bool MoveWellToDataFolder();
    void CmSetLagTime() { acquisition.CmSetLagTime(); }
    void CmBackupButton() { acquisition.CmBackupButton(); }
    // The window's answers to its parts are held by pointer, so that including the window
    // includes none of them; the constructor makes each before the part it is handed to.
    // The day files transfer moves and sends, answered by the WITS link and the gas chart.
    std::unique_ptr<WindowDayFiles> transferDayFiles;
    // What transfer asks of drilling mode while it runs.
    std::unique_ptr<WindowDrillingRun> transferDrillingRun;
    // How the window opens a well again after transfer replaced its files.
    std::unique_ptr<WindowWellReopening> transferReopening;
    // The remote monitor's and live updates' switches and the package copies, as transfer asks
    // them.
    std::unique_ptr<WindowRemoteMonitor> transferRemoteMonitor;
    std::unique_ptr<WindowPackageCopies> transferPackageCopies;
    // The log, its curves and pictures, as transfer keeps them in step with the well's files,
    // and the LAS file and header stamp Send File asks for.
    std::unique_ptr<WindowTransferLog> transferLog;
    // Backups, archives, packages and file transfer, asking the services above.
    WellTransfer transfer;
    // Transfer's commands, forwarded while the message table names the window's handlers.
    void CmRemoteMonitorSetup() { transfer.CmRemoteMonitorSetup(); }
    void CmSendFile() { transfer.CmSendFile(); }
    void CmArchiveAll() { transfer.CmArchiveAll(); }
    void CmRestore() { transfer.CmRestore(); }
    void CmLiveUpdateSetup() { transfer.CmLiveUpdateSetup(); }
    // The gas chart and WITS chart windows and their day files, and the window's answers to what
    // they ask of it and of the parts it still holds.
    std::unique_ptr<WindowChartPeers> chartPeers;
    ChartHost charts;
    // The WITS Chart command: the charts' own toggle.
    void CmWitsChart() { charts.CmWitsChart(); }
    // The e-log curves loaded from the well's curve file, handed to the parts that use them.
    LoadedCurves curves;
    // LAS export and import, the offset well and curve file choices, the data as text.
    // The window's frame and gas system, as las asks them.
    std::unique_ptr<WindowLasFrame> lasFrame;
    // What the exports read of the curves, the log and drilling mode, and what the imports ask
    // of the parts still in the window; the WITS links take the XRF rows.
    std::unique_ptr<WindowLasPeers> lasPeers;
    std::unique_ptr<WindowLasImportPeers> lasImportPeers;
    LasHost las;
    // The LAS commands of the message table.
    void CmCreateLasFile() { las.CmCreateLasFile(); }
    void CmImportElogData() { las.CmImportElogData(); }
    void ChooseOffsetWell() { las.ChooseOffsetWell(); }
    void CmChooseCurveFile() { las.CmChooseCurveFile(); }
    // The morning, show, DST, short and text reports, and the short reports drawn on the log.
    // What the end-of-well report reads of the entries and the opened settings, what the report
    // dialogs ask of the window and drilling mode, and the shared printer their pages print on.
    std::unique_ptr<WindowEndOfWellSources> endOfWellSources;
    std::unique_ptr<WindowReportPeers> reportPeers;
    std::unique_ptr<WindowReportPrinter> reportPrinter;
    ReportHost reports;
    // The reports' commands of the message table.
    void OpenMorningReport() { reports.OpenMorningReport(); }
    void OpenDstReport() { reports.OpenDstReport(); }
    void CmShowReport() { reports.CmShowReport(); }
    void CmShortReport() { reports.CmShortReport(); }
    void SaveReportsAsText() { reports.SaveReportsAsText(); }
    void EndOfWellReport() { reports.EndOfWellReport(); }
    void DowntimeReport() { reports.DowntimeReport(); }

    // ---- The window's side of painting: its page is drawn by the renderer it is, from its own
    // well view, the request of the screen as it stands, its subsystems' layers and its overlay.
    // The window's paint: the page into dc, then what the window does with what it learned.
    void Paint(gfx::Canvas& dc, bool erase, const gfx::Rect& rect);
    paint::PageRequest CurrentRequest() const override;
    paint::ScreenOverlay* CurrentOverlay() override;
    std::span<paint::LogLayer* const> CurrentLayers() override;
    void TopColourChosen(std::size_t index, gfx::Color colour) override;
    void Co2ScaleCodeCorrected(int32_t code) override;
    void PrintedCustomTracksLaidOut() override;
    void NoticeRaised(const paint::PaintNotice& notice) override;
    // The screen's page as the parts that place, hit-test or redraw a row read it.
    const paint::LogGeometry& PageGeometry() const { return *this; }
    // Reads the lithology accessory bitmaps (ReadAccessoryBitmaps), making their folder in the
    // data folder when there is none; 0 when it had to be made.
    int LoadAccessoryBitmaps();
    // Sets the colour table up (SetUpColourTable), writes the colour and line-and-fill files the
    // set-up found missing or repaired (unasked: not those of a well this copy only reads), and
    // gives the e-log curves their gamma item. reset non-zero rebuilds the default items even
    // when a colour file was read. 1.
    int InitColourTable(int reset);
    // Write the well's colour file and its line-and-fill file; 0 when no well is open or the
    // write failed (reported).
    int WriteColourFile(const ColourTable& table);
    int WriteLineFillFile(const LFGFILE& record);
    // Where those two files are written.
    std::string ColourFilePath() const;
    std::string LineFillFilePath() const;
    // Lays the log out for the screen (LayOutPage) and keeps what the layout found; rowHeight 0
    // keeps the row height the block sizes give. Callers rebuild the grid bitmaps and repaint.
    void ApplyLogLayout(uint16_t profile, int32_t rowHeight);
    // The row height, unit width and log top of the screen alone (LayOutBlocks); the window keeps
    // the screen width laid out for.
    void SetBlockSizes();
    WindowWellView paintView{*this};
    std::unique_ptr<WindowOverlay> paintOverlay;
    std::unique_ptr<WindowLayers> paintLayers;
    // Save As Image: the image is drawn by the renderer the window is, for its screen's request.
    std::unique_ptr<WindowLogImageScreen> logImageScreen;
    LogImageExport logImageExport;
    void CmSaveAsImage() { logImageExport.CmSaveAsImage(); }
    // What the last page drew where: the mouse code reads it, and a drag moves its entries until
    // the next page.
    paint::PageHits pageHits;
    // What the window does after its page was drawn: the page's hit regions, drilling's current
    // record after the first page, the record lists of the text windows, the page image for
    // sideways scrolling and the work recorded for the shell (afterPaint).
    void TakePageResult(const paint::PageRequest& request, const paint::PaintResult& result);
    void RecordReleaseNotes();
    // Records where the first paint places the main window, and the transfer step after it.
    void RecordFirstPaintPlacement();
    void FillRecordTextWindow(int32_t firstIndex);
    // Tells the user what a drawing could not do, once it is done.
    void TellPaintNotices(std::span<const paint::PaintNotice> notices);
    // The page image of the screen for sideways scrolling, at idle time: none before the first
    // page nor while a log image is drawn. The window keeps the top the image started from.
    void ComposePageImage();
    // The zoom view's miniature of the whole well for the screen as it stands, its box outlined
    // on the window first; 0.
    int BuildZoomImage();
    // The miniature alone, drawn nowhere: a paint that wants it makes it; true when there is one.
    bool MakeWholeWellZoomImage();
    // Draws the miniature into its box on the window, then what `over` adds on it.
    void DrawZoomOnClient(const std::function<void(gfx::Canvas&)>& over = {});

    // What must follow a paint, done by the shell right after it (RunAfterPaint), in the order
    // of the fields: the paint only draws and the window records what its page asks for.
    // Paints that come before the shell ran add to what is recorded; the shell does each item
    // once and clears it.
    struct AfterPaint {
        std::optional<gfx::Rect> placeWindow; // the first paint's place of the main window
        bool transferTick = false;        // the first paint's transfer step, after the placement
        bool makeQuickViewBar = false;    // the page found no quick-view bar
        bool refocusHorizontalView = false; // a visible horizontal view gets the focus back
        bool arrowCursor = false;         // the accessory drop target was drawn
        bool focusWindow = false;         // the first page: the main window takes the focus
        bool showReleaseNotes = false;    // the first page: open the notes, keep a dated copy
        bool removeReleaseNotes = false;  // later pages: the notes were shown once
        bool fitScrollBar = false;        // the page bottom moved: the depth scroll bar follows
        bool retryPaint = false;          // the paint was refused while a foot or a write was due
        friend bool operator==(const AfterPaint&, const AfterPaint&) = default;
    };
    AfterPaint afterPaint;

    // ---- Handlers of the window's messages, called by the main frame.
    // The window work a paint recorded (afterPaint), done once, right after the paint: placing the
    // window, the quick-view bar, the focus, the cursor, the release notes, a paint tried again.
    void RunAfterPaint();
    bool releaseNotesPresent = false;     // the first page found the release notes
    // The data folder's release notes; the first page opens them and keeps a dated copy.
    static constexpr const char* kReleaseNotesFile = "NEW_FEATURES.TXT";
    void EvSize(uint32_t sizeType, const gfx::Size& clientSize);
    // Counts the whole log rows the client area holds above the ten rows kept free under them.
    void FitRowsToClient();
    void EvLButtonDown(uint32_t modKeys, const gfx::Point& point);
    void EvLButtonUp(uint32_t modKeys, const gfx::Point& point);
    void OnLogDoubleClick(uint32_t modKeys, const gfx::Point& point);
    void EvMouseMove(uint32_t modKeys, const gfx::Point& point);
    void OnLogRightButton(uint32_t modKeys, const gfx::Point& point);
    // Key state in the low word, the wheel delta as an unsigned 16-bit number in the high word;
    // the point in screen coordinates. 1 when handled.
    int EvMouseWheel(uint32_t keyStateAndDelta, const gfx::Point& screenPoint);
    void EvKeyDown(uint32_t virtualKey);
    void EvChar(uint32_t character);
    // A menu or accelerator command, by command id.
    void EvCommand(int commandId);
    // True when the window may close.
    bool CanClose();
    static constexpr uint32_t kSizeRestored = 0;
    static constexpr uint32_t kSizeMinimized = 1;

    // ---- Application shell: program start and close (the window's own state groups).
    // Fills the state, finds the folders, takes the running-copies lock, then Initialize.
    void SetupWindow();
    // Set-up without the opening of the first well.
    void SetupState();
    // Opens the first well, starts the housekeeping timer, creates the folders; 1.
    int Initialize();
    // Decides what the start-up opens: reads the exit marker and "startup.ini" and shows the
    // refusals of the command-line well.
    StartupOpenings PlanStartupOpenings();
    void CreateFolders();
    // The data folder's working folders (chart, gas, WITS, backup, sendfile ...), made before
    // any writer of the first well needs them.
    void CreateWorkingFolders();
    // Appends an "opened" or "closed" line to the user's login log; 1 when written.
    int WriteUserLoginLine(bool closed);
    // True when a top-level window with exactly that caption exists (the mail helper's, say).
    bool IsTopWindowOpen(std::string_view title) const;
    void SaveWindowSettings();
    void CmExit();
    // The drilling-mode steps of the close: pump threads, version stamp, relay, bypass, mode off.
    void CloseDrillingAtExit();
    // Drilled feet that still wait for the well's files are told at the exit: how many, for
    // which file and why, and where they are kept; true when the logger exits all the same,
    // false to stay.
    bool WaitingFeetLetExit();
    // Identity and folders.
    std::string installationFolder;       // every folder ends in a separator
    std::string documentsFolder;          // the user's documents folder's "Drevano/"
    std::string chartFolder;              // data folder + "chart/"
    std::string witsFolder;               // data folder + "wits/", or the shared well's folder
    std::string commandLinePath;          // the window's copy of the command-line well
    std::string userName;                 // at most 128 characters
    std::string shareSendFolder;          // the live-well share's send, backup and chart folders
    std::string shareBackupFolder;
    std::string shareChartFolder;
    uint16_t installationNumber = 0;
    std::string companyCode;
    std::string installationCompanyName;  // the logging company of this installation
    std::string bannerText;               // this installation's title line of the header dialogs
    int32_t monitorCount = 1;
    // Records of the open well.
    std::vector<RECORD> recordWindow;     // 500 depth records, allocated at set-up
    OpenedSettings openedSettings;
    std::vector<std::string> unpackedArchives; // archives this run unpacked; deleted at the close
    // Values the WITS output builders cycle through.
    std::array<float, 20> witsCycleFactors{};
    std::array<float, 20> witsCycleLevels{};
    // Windows, each owned while it exists.
    ui::DialogOwner<QBTNDLG> quickViewBar;
    ui::DialogOwner<DV_LIVEDLG> liveWellsBar; // made by the first paint in live-wells mode
    std::unique_ptr<ui::ScrollBar> horizontalScrollBar; // while the log is wider than the window
    // Flags.
    bool firstCopy = false;               // the first running copy: drilling mode is allowed
    bool reopenLast = false;              // the last run did not close normally
    bool renderPending = true;            // the idle work composes the page image
    bool closing = false;
    // Edit and drag modes that refuse commands and hold back the picture hand-off.
    bool entryDialogOpen = false;
    bool commandDialogOpen = false;
    bool rightMemoEditOpen = false;       // a memo is being edited from the right-button actions
    bool inPlaceEditorOpen = false;
    bool descriptionEditorOpen = false;
    bool memoEditBoxOpen = false;
    bool dragGasMode = false;
    bool reportDragActive = false;
    bool memoBoxDragActive = false;
    bool rubberBandActive = false;
    bool accessoryPaletteOpen = false;
    std::vector<gfx::Rect> accessoryPaletteCells; // where the open palette's cells stand
    bool accessoryDragActive = false;
    bool popupOpen = false;

    // ---- Message table, timers and idle work.
    // Runs the message's handler; false when the table has no entry for it.
    bool Dispatch(const WindowMessage& message);
    // True when the table has an entry for the message (for WM_COMMAND, wParam is the id).
    static bool Find(uint32_t msg, uintptr_t wParam);
    // True when the message was consumed: commands are refused while an editor or a drag is open.
    bool PreProcessMsg(const WindowMessage& message);
    void EvTimer(int timerId);
    // True when idle work was done.
    bool IdleAction(long idleCount);
    // The re-entrancy guard of a dispatched timer; on only during that timer's tick.
    bool& TimerGuard(int timerId);
    static constexpr std::size_t kGuardedTimerCount = 9; // timers 1 to 5, 8, 9, 11 and 12
    std::array<bool, kGuardedTimerCount> timerGuards{};
    // The ticks of the window's own timers; acquisition ticks its own (Acquisition::Tick).
    void RemoteMonitorTick();
    void HousekeepingTick();
    void PictureHandOff();
    // An editor, a memo edit, a drag or a popup is open: the picture hand-off waits.
    bool PictureHandOffHeldBack() const;
    bool IsMinimized() const { return windowMinimized; }
    std::unique_ptr<ui::TimerHost> timers;
    std::unique_ptr<ui::MessageQueue> messages; // device replies posted by worker threads
    sys::RunningCopiesLock runningCopies;
    // This copy's mark held in the data folder: the work it has under way there names it.
    sys::CopyMarkHold copyMark;
    // The open well's lock: held while this copy may write the well; when another copy holds
    // it, the well is open here read-only.
    sys::WellLock wellLock;

    // ---- Shared small windows.
    // A one-line prompt over the window: OK answers 1 with the typed text in the buffer (at most
    // bufferSize - 1 characters); Cancel answers 0 and empties the buffer.
    int InputText(std::string_view caption, std::string_view prompt, char* buffer,
                  std::size_t bufferSize);
    ui::DialogOwner<DV_MESSAGE_DLG> messageWindow; // the most recent message window
    ui::DialogOwner<STATUSDLG> statusWindow;
    HelpDlg* helpWindow = nullptr;        // deletes itself when closed and empties this slot
    // Hides and deletes the open help window, if any, and empties its slot.
    void CloseHelpWindow();

    // ---- Well opening.
    // Makes the well of `path` the open well; the sample well of the data folder when the file
    // fails validation. 1 always.
    int OpenWell(const std::string& path);
    // The one message for a refused well: missing, unreadable (with the system's reason), not a
    // well, or a repair that was not saved.
    void ReportRefusedWell(const std::string& requested);
    // Makes the data folder's sample well (made there first when missing) the current well and
    // answers its path; wellFileOpen tells whether it could be read.
    std::string FallBackToSampleWell(const std::string& requested);
    // Takes the lock of the well about to open; a well another copy holds is opened read-only,
    // and the user is told so once, with who holds it.
    void TakeWellLock(const std::string& path);
    // "<well> is open in another copy of Drevano (<who>)": the start of every refusal of a
    // read-only well.
    std::string OpenElsewhereText() const;
    // Takes the lock of the well a new well or a plug-back is about to be written over, so that
    // no other copy opens it meanwhile; false, once the user is told who has it, when another
    // copy holds it. A path with no well on it is free.
    static bool TakeWellToWriteOver(sys::WellLock& lock, const std::string& path);
    // Takes the lock of the open well, which a new well or a plug-back archives and moves away,
    // to be held until that is done; false, once the user is told who has it, when another copy
    // holds it or this one only reads it.
    bool TakeOpenWellToArchive(sys::WellLock& lock) const;
    bool openingWell = false;             // an opening is under way: paints wait for its end
    // Loads the well settings record and the companion lists into the window; 1.
    int InitLog();
    // Takes the settings record into the window with every per-field rule; changes the record
    // where a rule clears a field in the file too. Answers true when the record must be written.
    bool TakeWellSettings(WELLSETTINGS& record);
    // The curve file the record names, or the well's own ".dvc"; the own-curves flag.
    void TakeCurveFile(WELLSETTINGS& record);
    // The window's copies of the shared well state's per-kind data-folder flags.
    void TakeDataFolderFlags(const SHAREDWELLSTATE& state);
    // The first active offset-well slot naming an existing well becomes the offset well.
    void FindOffsetWell(const WELLSETTINGS& record);
    // A main record file (".dvw") or a well archive (".dv_", ".td_"); 1 when a well was opened.
    // A file of another kind is refused with the reason, as File > Open refuses it.
    int OpenFileOrArchive(const std::string& path);
    // The one box that refuses a file that is no well: its path as caption; a file that cannot
    // be read is refused naming the system's reason instead.
    static void TellNotAWellFile(const std::string& path);
    // True when the name is one OpenFileOrArchive takes: ".dvw", ".dv_" or ".td_".
    static bool OpensAsWellOrArchive(const std::string& path);
    // After a command-line opening: copies the well to the folder its office or e-mail copy
    // settings name, else to the transfer copy folder; nothing in drilling mode.
    void CopyWellToConfiguredFolder();
    // Unpacks a copy of the archive of a well in a new folder and moves its files into the data
    // folder under the rule of received packages, asking before any file there is replaced.
    // False (shown) when the archive is refused or its files could not be put in place.
    bool UnpackWellArchive(const std::string& path, const std::string& well);
    // The well's own files replace those there only when the archive's record file reaches at
    // least as deep and the user says Yes (No is the default); other files go where none is.
    // All of them go in or none: false (shown) when they could not.
    bool MoveUnpackedFiles(const std::string& from, const std::vector<std::string>& names,
                           const std::string& well, const std::string& archivePath);
    // True (told, naming the archive) when the unpacked record file ends above the one in the
    // data folder.
    bool ArchiveWellIsShallower(const std::string& unpacked, const std::string& existing,
                                const std::string& archivePath);
    // After a refused archive: the sample well when no well is open yet.
    void FallBackAfterRefusedArchive();
    // Loads the menu the installation, the kind of well and the restored drilling mode call for.
    void ChooseMenuAtOpening();
    FeatureSwitches features;
    gfx::Font memoFont;                   // the memos' font until a memo sets its own
    std::array<int, 3> versionNumbers{};  // the version text's major, minor and patch
    std::string lastUpdateText;           // the shared live well's last update, when known
    float offsetWellKb = 0;               // the offset well's kelly-bushing elevation
    bool derivedWellAsOffice = false;     // a derived TVD well is treated as an office's
    bool officeCopyOption = false;        // read by the start-up and the remote monitor
    EMAILCOPYCFG emailCopySettings{};     // of a well that came from an archive, for the start-up copy
    bool remoteMonitorSwitch = false;     // the installation starts the remote monitor at openings
    bool ownCurves = false;               // the curve file is the well's own
    bool openedWithCustomTracks = false;  // read by the quick-view bar
    bool profileChanged = false;          // the painting lays out afresh
    int32_t dvwFilesInDataFolder = 0;     // read by the Open command
    std::unique_ptr<ui::ScrollBar> verticalScrollBar; // while the main frame shows one
    // The vertical scroll bar's place for a window top within a well.
    static int ScrollPositionForTop(int32_t top, int32_t start, int32_t current);

    // ---- Main menu state.
    // Replaces the menu with resource 1 (standard), 2 (office) or 3 (drilling).
    void LoadMenuResource(int resource);
    int menuResource = 0;                 // the resource loaded last; 0 before the first
    bool lithLegendShown = true;          // the legend strip is drawn in the heading
    bool offsetRopOn = false;             // the offset well's rate is drawn beside the log
    bool openedFromEmailCopy = false;     // the well came from an e-mailed copy
    bool wellHasSurveys = false;          // the record file holds survey stations
    // Adapts the loaded menu to the well, the mode and the installation; answers 1. The argument
    // says which lists are rebuilt as well: 5 the formation tops, 6 the display schemes, -1 both.
    int RebuildMenu(int part);
    int RefreshMenu();
    void AddImportMenuItems();
    void RebuildTopItems();
    void RebuildSchemeItems();

    // ---- Window size, scrolling and keys.
    // Draws on the window outside its paint (the sideways scroll, the thumb label, the drag
    // feedback); the window shows it until it next paints itself. Nothing without a surface.
    void DrawOnClient(const std::function<void(gfx::Canvas&)>& draw);
    void InvalidateWindow(bool erase);
    void ScrollThumbLabel(int32_t depth);
    // Rebuilds the depth scroll bar after the log rectangle changed.
    void RecreateDepthScrollBar();
    void DragGasKey(uint32_t virtualKey);
    // Services of the mouse work that the scrolling and the keys call.
    void HideTooltip();
    void ApplyGasBlockShift();
    gfx::Size clientSize{};               // the client area of the last size message
    int32_t horizontalOffset = 0;         // sideways scroll of a log wider than the window, pixels
    static inline int32_t lastClientWidth = 0; // one for the whole process, as the size handler keeps it
    bool noteDragActive = false;
    bool memoDragActive = false;
    // The drag-gas function: the moved block of the gas track, the screen under it and its shift
    // in whole rows (-50..+50).
    gfx::Rect gasBlockRect;
    gfx::Bitmap gasBlockImage;
    int32_t gasBlockShift = 0;

    // ---- Log hit testing and the left button on the log.
    // The position slot of a memo, note, accessory or short-report block at x, with the pixel
    // distance from the slot group's left edge in fineOffset.
    int32_t PositionSlotFromX(int32_t x, int32_t& fineOffset) const;
    int32_t PositionSlotFromXVariant(int32_t x, int32_t& fineOffset) const;
    int32_t PositionSlotFromXArrangementA(int32_t x, int32_t& fineOffset) const;
    // The note position 14 to 20 of a point in the gas track.
    int32_t NotePositionFromGasX(int32_t x) const;
    bool IsNearOffsetCurve(int32_t x, int32_t y) const;
    bool IsNearElogCurve(int32_t x, int32_t y) const;
    // The first of count records with the largest positive total gas, its depth in depth; 0 and
    // depth untouched when none has gas.
    static int32_t MaxGasRecordIndex(std::span<const RECORD> records, int32_t& depth,
                                     int32_t count);
    // The lithology text in words ("40% sandy shale, 60% sandstone"), or briefly ("40% SH").
    std::string DescribeLithology(std::string_view text, bool brief) const;
    // The fluorescence, cut and porosity of the record in words.
    static std::string DescribeShowQuality(const RECORD& record);
    // The values of the custom track under x at depth; 0 while a track layout is being edited.
    int ShowCustomTrackValues(int32_t depth, int32_t x, int32_t y);
    // Ends the box and memo drags and the memo editing; the curve, line and slide drags stay.
    void EndMouseDrag();
    // The subsea depths of the two wells while a curve is slid, written on the window below
    // the log.
    void ShowElogComparison(const gfx::Point& point);
    void ShowOffsetComparison(int32_t y);

    // ---- The gas-ratio plot of the right button on the custom tracks.
    // Draws the chart of the four gas ratios at the depth over the log, on the window, where it
    // stands until the next paint; x on a mass-spectrometer track takes that file's ratios. 1
    // when drawn, 0 when no depth record could be read there (the empty square stays).
    int ShowGasRatioPlot(int32_t depth, int32_t x);
    // The chart's grid and scale labels in the square left..right, top..bottom.
    void DrawGasRatioGrid(gfx::Canvas& dc, int32_t left, int32_t top, int32_t right,
                          int32_t bottom);

    // ---- Mouse moves, drag feedback and drops on the log.
    // Opens the in-place memo editor over the rectangle (at least 100 pixels wide) with the text
    // selected whole, shown and with the focus unless hidden; any editor already open goes
    // first. Sets the editor-open flag.
    void OpenMemoEditor(const gfx::Rect& rect, std::string_view text = {}, bool shown = true);
    // Copies the screen's pixels from the rectangle's top-left corner into the bitmap, as large as
    // the bitmap (the caller sizes it to the item about to be dragged); 1.
    int CaptureScreenRect(const gfx::Bitmap& screen, gfx::Bitmap& bitmap, const gfx::Rect& rect);
    // Puts a captured bitmap back onto dc at the rectangle's top-left corner; 1, or 0 when the
    // copy failed (then the page is repainted).
    int RestoreScreenRect(gfx::Canvas& dc, const gfx::Bitmap& bitmap, const gfx::Rect& rect);
    // The exclusive-or feedback of the drags under way, drawn on the window, where it stands
    // until the next paint: each erases its previous drawing by drawing it again.
    void TrackMemoBand(int32_t x, int32_t y);
    void TrackGasBlockBand(int32_t x, int32_t y);
    void TrackTopLine(int32_t y);
    void TrackOffsetCurve(int32_t y);
    // The release that ends the gas block's band: the rows under the band are taken for the
    // Up and Down keys, or a block too small, too near the log's ends or made under an open
    // editor is refused (nothing written).
    void CaptureGasBlock(int32_t releaseY);
    // Flips the slide flags of the records from drags.slideStartDepth to drags.slideEndDepth,
    // at most 50 records: all cleared when the first is a slide, else all set.
    void ToggleSlideFlags();
    // Sets the top's TVD from the survey stations at or around depth (interpolated between the
    // nearest stations above and below) and answers it; 0 when none can be given.
    float SetTopTvdFromSurveys(TOPSEX& top, int32_t depth);
    // Opens picture `index` of the page list with the configured opener, as a click on its
    // marker asks; 1 when the opener started, else the failure is shown.
    int OpenPictureInPaint(int32_t index);
    bool ShellOpenPicture(int32_t index);
    // Copies the open well's file of the extension over its copy in the backup folder when that
    // copy is smaller (missing counts as 0) and the file holds at least minimumSize bytes; 1.
    int BackupFileIfGrown(std::string_view extension, int64_t minimumSize);
    // The rig activity clock's current activity as the memo journal lines name it.
    std::string RigActivityName() const;
    // Services of later subsystems that placing a memo calls.
    // The drilling monitor: the foot being drilled is rotary again after slides were marked.
    void ResetSlideTracking();
    int32_t gasBlockRows = 0;             // rows of the captured gas block
    // Shows the popup with text at place; without a window to show it in, only remembered.
    void ShowPopup(std::string text, const gfx::Rect& place);
    // What the log view shows now, drawings outside the paint included; null without a view.
    gfx::Bitmap ScreenImage();
    MouseDrags drags;
    // The installation keeps each connection's largest gas in the connection's record.
    bool connectionGasInRecord = false;
    LogPopup popup;                       // the popup's text and place while it is shown
    std::unique_ptr<PopupWindow> popupWindow; // made by the first press on the log

    // ---- Later parts of the shell and services of built facets they reach.
    void EvVScroll(uint32_t scrollCode, int position);
    void EvHScroll(uint32_t scrollCode, int position);
    void EvMove(const gfx::Point& clientOrigin);
    // Main-window commands.
    void CmTestGasValues();
    void CmDataAsText();
    void CmElogDataAsText();
    void CmJumpToTop(int commandId);
    void CmEditTops();
    void CmOpenRecent(int commandId);
    void CmRemoteMonitor();
    // The one switch of the remote monitor: its flag, its timer and its menu check together.
    // Only the first running copy switches it on.
    void SwitchRemoteMonitor(bool on);
    void CmGasAsPercent();
    void CmOffsetRop();
    void CmHotwire();
    void CmLagCalculator();
    void CmLiveUsers();
    void CmAbout();
    void CmToggleZoom();
    void CmNewFeatures();
    void CmManual();
    void CmLithLegend();
    void CmGasChart();
    void CmAlarms();
    void CmOutline();
    void CmScaleOneInch();
    void CmScaleTwoInch();
    void CmScaleFiveInch();
    // True while an editor or text window holds the well (with countMemoDialog, the memo dialog
    // too): the commands that change the view or the data beep instead.
    bool EditorHoldsWindow(bool countMemoDialog) const;
    // The same, or a mouse drag on the log is under way: the commands that a drag refuses too.
    bool EditorOrDragHoldsWindow(bool countMemoDialog) const;
    // The edit states in which the commands that move the well's depths beep: an editor holds
    // the well or something is being dragged.
    bool DepthEditsRefused() const;
    void CheckMenuItem(int id, bool checked);
    // A command's journal line: format takes the end depth, the time of day and third.
    void JournalCommand(const char* format, const std::string& third = {});
    static std::string JournalDateText();
    bool GasAsPercentPossible() const;
    void SetScaleFromBar(int mode, const char* journalFormat);
    void OpenDataTextWindow();
    // Closes the data-as-text windows, which only show the open well's records.
    void CloseDataTextWindows();
    void ShowLagTableList();
    // Lets go of what belongs to the open well before another is opened.
    void ReleaseOpenWellObjects();
    gfx::Rect CorrectedChartPlace(gfx::Rect place) const;
    // Reads all of the offset well's records into offsetWellAllRecords for its curve's drag.
    void LoadOffsetWellRecords();
    std::unique_ptr<ui::ListBox> lagTableList; // drilling mode's lag table, in place of the text
    bool topsChanged = false;             // the tops were edited since the well was opened
    // Well file commands.
    void CmFileOpen();
    // A file chosen in Open that is no well or archive: said, and true.
    bool RefusedBeforeOpening(const std::string& chosen);
    void CmFileSaveAs();
    void CmChangeFileName();
    void CmFileNew();
    void CmPlugBack();
    // Rewrites a chosen well path in place: the name cleaned of blanks and signs that mail
    // programs mangle, with ".dvw" as its only extension.
    void CleanWellFileName(std::string& path) const;
    // Closes the windows and lets go of the objects of the open well, before the Open, New and
    // Plug Back commands replace it.
    void CloseOpenWellWindows();
    // Closes the gas chart and the WITS chart, each saving its place first.
    void CloseChartWindows();
    // Asks for the name of a copy of the open well and cleans it; nothing when cancelled or
    // refused for the desktop (shown).
    std::optional<std::string> AskWellCopyName();
    // Opens the copy Save As or Change File Name made, in place of the open well.
    void SwitchToWellCopy(const std::string& path);
    // The creators behind the New Well File dialog; 1 once the new well is open in drilling mode.
    int ArchiveAndCreateWellFile(const NEWFILEPARAMS& params, const WELLSETTINGS& templ);
    // The files a new well starts with, its records, settings and the previous well's layout
    // files, put in place all together or none of them (FilePlacing.h).
    sys::Result MakeNewWellFiles(const std::string& path, const std::string& previousBasePath,
                                 const std::vector<RECORD>& records, const WELLSETTINGS& settings);
    int CreateDerivedWell(const NEWFILEPARAMS& params, const WELLSETTINGS& templ);
    // Plug-back trims: the memos and the horizontal memos shallower than depth stay. False
    // (shown) when the file could not be read or written.
    bool KeepMemosAbove(std::span<const DVMEMO> memoList, int32_t depth);
    bool TruncateHorzMemos(int32_t depth);
    void CmAdjustFileDepth();
    void CmCorrectFileDepth();
    void CmImportMudlogData();
    void CmImportRopText();
    void CmCheckFileDepths();
    void CmInsertDeleteRecords();

    // ---- Moving the well's depths: adjustment, correction, inserted and deleted records. Each
    // rewrites the record file through the store and moves drilling, the memos, the short
    // reports, the tops and the shows with it.
    // Shifts the whole log by correction feet (0: asks); 1 once the well was shifted or repaired.
    int AdjustFileDepth(int32_t correction);
    // After a shift that is not a multiple of 10 ft, hands each description back to the record
    // at the 10-ft depth it was written at. records run from the file start.
    static void ShiftDescriptions(std::span<RECORD> records, int32_t correction);
    // Moves the current depth to newDepth (0: asks): deeper appends blank records, shallower
    // cuts the file. 0 when the depth is refused, a correction already runs or the user
    // cancelled; 1 otherwise, also when an editor or a drag holds the well and it only beeps.
    // confirmed: the caller has had the move confirmed (ConfirmDepthCorrection) already.
    int CorrectFileDepth(int32_t newDepth, bool unattended, bool confirmed = false);
    // Asks the user to confirm moving the current depth to newDepth, and for a cut the loss of
    // the data below it; a refusal is journalled. True when confirmed.
    bool ConfirmDepthCorrection(int32_t newDepth);
    bool depthCorrectionRunning = false;  // a correction runs; a second one is refused
    // Inserts count blank records at depth (the step after the entered depth), or deletes count
    // records from there, moving everything below; 1 when the well changed.
    int InsertDepthRecords(int32_t depth, int32_t count);
    int DeleteDepthRecords(int32_t depth, int32_t count);
    // Looks for a depth break in the record file and repairs the file at the first one (shown);
    // status takes the progress texts. 1 when the file had no break, else 0.
    int CheckFileDepths(const std::function<void(const std::string&)>& status);
    // The companions that store depths, from fromDepth down, move by feet; shift tells what
    // moved the well's depths.
    int ShiftMemos(int32_t feet, int32_t fromDepth);
    int ShiftTopDepths(int32_t feet, int32_t fromDepth);
    int ShiftShowIntervals(int32_t feet, int32_t belowDepth);
    void ShiftDepthCompanions(int32_t feet, int32_t fromDepth, DepthShift shift);
    std::optional<int32_t> AskFileDepthCorrection(int32_t limit);
    int ShiftWholeWell(int32_t correction);
    std::optional<int32_t> AskCorrectedDepth();
    // The journal line of a correction: depth, time, date and the rig state.
    void JournalCorrection(const char* format, int32_t depth);
    void SendLiveRecordFile();
    int CutFileDepth(int32_t newDepth, int32_t correction, bool unattended);
    int AppendFileDepth(int32_t newDepth, int32_t correction, bool unattended);
    // The record file ends at the last even-spaced record at or above the current depth: a current
    // depth one foot past it (the foot not yet recorded) lives only in the well settings.
    void StoreCurrentDepth();
    void TakeUnrecordedFoot(const WELLSETTINGS& record);
    // Writes the record file as head, added and tail (the depths from depth on moved by feet),
    // then moves the per-foot files and the companions with them.
    int ReplaceShiftedRecords(std::span<const RECORD> head, std::span<const RECORD> added,
                              std::span<const RECORD> tail, int32_t depth, int32_t feet);

    // ---- The start-up's well.
    // 1 when a well to open was chosen from "startup.ini" (left in dvwPath), 0 when the file
    // names none; without the file the sample well opens.
    int LoadStartupIni();
    // Opens the data folder's sample well "DV_DEMO.dvw" under site profile 10; 0 when missing.
    int OpenSampleWell();
    static constexpr const char* kSampleWellName = "DV_DEMO.dvw";
    static constexpr uint16_t kSampleWellProfile = 10;
    // The path of the data folder's sample well, made there first when missing (a first run).
    std::string MadeSampleWell();
    // With no well open (the Open dialog cancelled at the first start, a refused archive): the
    // sample well, made when missing, rather than an empty window without a menu.
    void OpenSampleWellWhenNoneOpen();
    // The placement "startup.ini" keeps of this window.
    StartupPlacement StartupIniPlacement() const;

    // ---- What the store asks of the running program (RunningFacts).
    bool RunsDrillingMode() const override { return drillingMode; }
    uint16_t InstalledSiteProfile() const override { return siteProfile; }
    bool IsOfficeInstallation() const override { return officeInstallation; }
    bool DeveloperLimits() const override { return developerSwitch; }
    bool SharesLiveWell() const override { return liveWellSharing; }
    bool CopiesLiveUpdates() const override { return liveUpdateOn; }
    int32_t LiveUpdateStepFt() const override { return liveUpdateIntervalFt; }
    bool ViewsSharedLiveWell() const override { return sharedLiveWellView; }
    bool UsesExtendedMorningReports() const override { return extendedMorningReports; }
    bool BeforeFirstPaint() const override { return firstPaintPending; }
    bool OpensWellHeldElsewhere() const override { return openingWell && wellLock.HeldElsewhere(); }
    bool HasLoadedCurves() const override { return static_cast<bool>(curves); }
    int ScaleModeInUse() const override { return scaleMode; }
    int GasSystemInUse() const override { return gasSystem; }
    DrillingFigures CurrentDrillingFigures() const override;
    std::string OwnUserProfilePath() const override;
    std::string GasMonitorSettingsFile() const override;

    // ---- What the window does after a store operation (WellStoreListener).
    void WellFileToCopy(std::string_view extension, std::string_view folder) override;
    void WellNamed() override;
    void DerivedWellNamed() override;
    void CaptionChanged(Caption caption) override;
    void DepthRangeRead() override;
    void DepthFileRepaired(bool descriptionSpacers) override;
    void RecordsRewritten() override;
    void HeaderRead(const WELLHEADER& header) override;
    void OperatorPresetsMatched(const std::array<bool, 3>& presets) override;
    void OperatorLinesCopied() override;
    void LagTableSaved(const LAGTABLE& table) override;
    void WellRewriteStarting(std::string_view reason) override;
    void WellRewriteEnded() override;
    void WellCopied(const std::string& pictureFolder, const std::string& targetName,
                    int32_t depthLimit) override;
    void DamagedFileSetAside(const DamagedFile& file) override;
    void UnreadableFileFound(const UnreadableFile& file) override;
    void IntakeNotice(std::string text, std::string caption) override;
    // A box for the user that nothing waits for: it is shown once the step that raised it has
    // returned, so the timers and links go on while it waits for the logger.
    void TellWithoutWaiting(std::string text, std::string caption);
    void EvWaitingNotice(std::uintptr_t, std::intptr_t);
    struct WaitingNotice {
        std::string text;
        std::string caption;
    };
    std::deque<WaitingNotice> waitingNotices;

    // ---- Shell state: the window's caption, view and installation.
    std::string windowTitle;              // the main window's caption
    int32_t windowTopDepth = 0;           // the depth drawn at the top of the log
    int32_t windowTopOffset = 60;         // the top never lies below current depth minus this
    int scaleMode = 0;                    // 1..4; 0 before a well sets it
    // All of the offset well's depth records while its curve may be dragged (count + 10 slots,
    // zeroed past the records read), and the offset well's depth shown at the window top; its
    // span and path are the store's.
    std::vector<RECORD> offsetWellAllRecords;
    int32_t offsetWellRecordCount = 0;
    int32_t offsetWellFirstShown = 0;
    // Installation and copies of well settings taken at opening.
    bool officeInstallation = false;
    bool liveWellSharing = false;
    bool liveUpdateOn = false;            // copy changed well files to the live-update folder
    int32_t liveUpdateIntervalFt = 2;
    int gasSystem = 0;                    // index of the gas system of the well settings
    // Flags.
    bool drillingMode = false;
    bool developerSwitch = false;
    bool firstPaintPending = true;        // until the first paint of the log has finished
    bool busyEditing = false;             // an editor holds the well; commands beep
    bool fullRedrawPending = false;       // the next paint redraws the whole log

    // ---- Shell state read by the track layout
    // The layout's alternate-track arrangement: applying a display scheme then drops the
    // description, shows and memo-description tracks. Layout class 3 clears it.
    bool alternateTrackLayout = false;
    uint16_t siteProfile = 0;             // the installation's; set-up reads it (ReadSiteProfile)
    int32_t screenWidth = 0;              // read at set-up; the layout divides very wide screens
    int32_t screenHeight = 0;
    // The opened well is shown in the reduced layout of small screens and narrow site profiles.
    bool reducedLayout = false;
    bool zoomViewShown = false;           // the zoom view is on screen

    // ---- Shell state read by the well settings and data-folder files
    bool sharedLiveWellView = false;      // an office views the well from a shared folder
    bool sharedFolderMode = false;        // a rig keeps the well in a synchronised shared folder
    int32_t sharedWellTimeZone = -1;      // hours from the header's state; -1 when unknown
    std::string curvePath;
    // The main window's placement as the main frame last reported it.
    int32_t windowLeft = 10;
    int32_t windowTop = 10;
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;
    bool windowMaximized = false;
    bool windowMinimized = false;
    int32_t frameBorderWidth = 0;         // of a sizing frame, per side
    int32_t frameBorderHeight = 0;
};
