#pragma once

// Every command id of the main window: the menus, the accelerators, the editors' buttons and the
// quick-view bar send them, the message table maps them to handlers and the menu rebuild adds,
// removes and checks items by them. A new command gets its id here and nowhere else.

// Program, view and help.
inline constexpr int kCmExit = 51692;
inline constexpr int kCmToggleZoom = 9;
inline constexpr int kCmLagCalculator = 51900;
inline constexpr int kCmLiveUsers = 51946;
inline constexpr int kCmGasChart = 51917;
inline constexpr int kCmLithLegend = 51950;
inline constexpr int kCmOutline = 51725;
inline constexpr int kCmHotwire = 51886;
inline constexpr int kCmAlarms = 51686;
inline constexpr int kCmTestGasValues = 51775;
inline constexpr int kCmRemoteMonitor = 51710;
inline constexpr int kCmOffsetRop = 61687;
inline constexpr int kCmGasAsPercent = 51694;
inline constexpr int kCmElogDataAsText = 51706;
inline constexpr int kCmDataAsText = 51680;
inline constexpr int kCmEditTops = 51798;
inline constexpr int kCmAbout = 52698;
inline constexpr int kCmNewFeatures = 51935;
inline constexpr int kCmManual = 51922;
// Alt+D of the accelerator table sends it; no handler takes it.
inline constexpr int kCmAltD = 116;

// Well files: open, save as, rename, new well, plug-back, depths and records.
inline constexpr int kCmFileOpen = 51689;
inline constexpr int kCmFileSaveAs = 51682;
inline constexpr int kCmChangeFileName = 52700;
inline constexpr int kCmFileNew = 51696;
inline constexpr int kCmPlugBack = 51932;
inline constexpr int kCmAdjustFileDepth = 51702;
inline constexpr int kCmCorrectFileDepth = 51697;
inline constexpr int kCmImportMudlogData = 19872;
inline constexpr int kCmImportRopText = 19873;
inline constexpr int kCmCheckFileDepths = 51722;
inline constexpr int kCmInsertDeleteRecords = 51723;
// The recent wells, in list order.
inline constexpr int kFirstRecentId = 51927;
inline constexpr int kRecentCount = 5;

// Colours of the log.
inline constexpr int kCmLogColours = 51906;

// Data entry and editing; an editor's OK and Cancel buttons send the first two.
inline constexpr int kCmSaveEditor = 1;
inline constexpr int kCmCancelEditor = 2;
inline constexpr int kCmEnterRates = 51705;
inline constexpr int kCmEnterLithology = 52697;
inline constexpr int kCmEditDescriptions = 51704;
inline constexpr int kCmEnterGas = 52696;
inline constexpr int kCmEnterShows = 51700;
inline constexpr int kCmEnterTemperatures = 51925;
inline constexpr int kCmEnterShaleDensity = 51926;
inline constexpr int kCmAddNote = 51703;
inline constexpr int kCmEnterFlare = 51923;
inline constexpr int kCmBitRecord = 52800;

// WITS links and the gas monitor.
inline constexpr int kCmWitsMonitor = 51777;
inline constexpr int kCmWitsConnection = 51945;
inline constexpr int kCmCustomWits = 51939;
inline constexpr int kCmCustomWitsSetup = 51940;
inline constexpr int kCmGasMonitor = 51779;
inline constexpr int kCmGasMonitorSetup = 51800;

// Drilling monitor.
inline constexpr int kCmDrilling = 51681;
inline constexpr int kCmSetLagTime = 51698;
inline constexpr int kCmBackupButton = 111;

// Real-time charts.
inline constexpr int kCmWitsChart = 51921;

// Reports.
inline constexpr int kCmEndOfWellReport = 52801;
inline constexpr int kCmDowntimeReport = 52802;
inline constexpr int kCmExportVarianData = 51799;
inline constexpr int kCmSaveReportsAsText = 51691;
inline constexpr int kCmDstReport = 51688;
inline constexpr int kCmMorningReport = 51687;
inline constexpr int kCmShortReport = 51937;
inline constexpr int kCmShowReport = 51693;

// Printing and image export.
inline constexpr int kCmSaveAsImage = 18933;
inline constexpr int kCmPageSetup = 51695;
inline constexpr int kCmPrint = 51690;

// LAS and data import and export.
inline constexpr int kCmCreateLasFile = 51684;
inline constexpr int kCmImportElogData = 51709;
inline constexpr int kCmChooseOffsetWell = 51806;
inline constexpr int kCmChooseCurveFile = 51807;

// Horizontal and TVD views.
inline constexpr int kCmViewTvdLog = 51936;
inline constexpr int kCmTvdFileData = 51708;
inline constexpr int kCmSurveyInputs = 51918;
inline constexpr int kCmHorizontalOptions = 51924;
inline constexpr int kCmViewHorizontal = 51916;
inline constexpr int kCmImportHorizontalTarget = 51920;

// Settings, schemes, formation tops and the well header.
inline constexpr int kCmLinesAndScales = 51683;
inline constexpr int kCmHeader = 51685;
inline constexpr int kCmEditSchemes = 51715;
// The scheme items, one id per scheme; only the first two have commands.
inline constexpr int kFirstSchemeId = 51716;
inline constexpr int kLastSchemeId = 51721;
inline constexpr int kCmSchemeMudlog = kFirstSchemeId;
inline constexpr int kCmSchemeCustom = kFirstSchemeId + 1;
// The formation-top jump items, by top index.
inline constexpr int kFirstTopId = 18873;
inline constexpr int kMaxTopItems = 50;

// Backup, archive, file transfer and live wells.
inline constexpr int kCmRemoteUpdate = 51901;
inline constexpr int kCmRemoteMonitorSetup = 51701;
inline constexpr int kCmSendFile = 51707;
inline constexpr int kCmArchiveAll = 51933;
inline constexpr int kCmRestore = 51934;
inline constexpr int kCmLiveUpdateSetup = 51944;
