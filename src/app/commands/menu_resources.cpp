// The tables of the main window's three menus, item by item as the menu bar shows them.
#include "app/commands/MenuResources.h"

#include "app/commands/CommandIds.h"

namespace {

using ui::MenuEnd;
using ui::MenuGrayed;
using ui::MenuItem;
using ui::MenuPopup;
using ui::MenuSeparator;

// Rows are in display order. MenuPopup opens a level and MenuEnd closes it, so the two must pair
// up: Options ends with two MenuEnd rows, the first for the nested Other Options and the second
// for itself. Popup titles matter to the code as well, because PopupByRole compares them with the
// ampersand removed: "&File" is found as "File". Retitling File, Tops or Schemes here without
// changing the callers in the menu rebuild would silently leave the recent wells, the tops or the
// scheme off the menu.
constexpr ui::MenuEntry kStandardMenu[] = {
    MenuPopup("&File"),
    MenuItem(kCmFileNew, "&New..."), MenuItem(kCmFileOpen, "&Open..."), MenuSeparator(),
    MenuItem(kCmArchiveAll, "&Archive"), MenuItem(kCmFileSaveAs, "&Save as..."), MenuSeparator(),
    MenuItem(kCmSaveAsImage, "&Save As Image"), MenuSeparator(),
    MenuItem(kCmSendFile, "Send &File..."), MenuSeparator(),
    MenuItem(kCmPageSetup, "Page Setup..."), MenuItem(kCmPrint, "&Print..."), MenuSeparator(),
    MenuItem(kCmExit, "E&xit"), MenuSeparator(),
    MenuEnd(),
    MenuPopup("&View"),
    MenuItem(kCmWitsChart, "&Wits Chart"), MenuItem(kCmMorningReport, "&Morning Report..."),
    MenuItem(kCmHeader, "&Header..."), MenuItem(kCmShowReport, "&Show Report..."), MenuItem(kCmDstReport, "&Dst..."),
    MenuSeparator(),
    MenuItem(kCmLithLegend, "&Lith Legend"), MenuItem(kCmDataAsText, "Data As &Text"),
    MenuEnd(),
    MenuPopup("&Options"),
    MenuItem(kCmAddNote, "Add &Note..."), MenuItem(kCmOffsetRop, "Offset &ROP"), MenuSeparator(),
    MenuItem(kCmGasAsPercent, "&Gas As Percent of Total"), MenuItem(kCmSaveReportsAsText, "&Save Reports As Text"),
    MenuItem(kCmCreateLasFile, "Create  &Las File..."), MenuSeparator(),
    MenuPopup("&Other Options..."),
    MenuItem(kCmCorrectFileDepth, "A&ppend File depth..."), MenuItem(kCmAdjustFileDepth, "&Adjust File Depth..."),
    MenuEnd(),
    MenuEnd(),
    MenuPopup("&Setup"),
    MenuItem(kCmLinesAndScales, "&Lines and Scales..."), MenuItem(kCmLogColours, "Log &Colors..."),
    MenuEnd(),
    MenuPopup("&Tops"),
    MenuItem(kCmEditTops, "&Edit"),
    MenuEnd(),
    MenuPopup("&Schemes"),
    MenuItem(kCmEditSchemes, "&Edit ...", MenuGrayed), MenuSeparator(),
    MenuEnd(),
    MenuPopup("&Import"),
    MenuItem(kCmImportElogData, "Import  Gamma Or &Elog data.."), MenuSeparator(),
    MenuPopup("&Select"),
    MenuItem(kCmChooseCurveFile, "ELOG"), MenuItem(kCmChooseOffsetWell, "&ROP..."),
    MenuEnd(),
    MenuSeparator(), MenuItem(kCmImportHorizontalTarget, "Import Horizontal Target Data.."),
    MenuEnd(),
    MenuPopup("&Help"),
    MenuItem(kCmAbout, "&About"), MenuItem(kCmManual, "&Drevano Manual"),
    MenuItem(kCmNewFeatures, "&New Features"),
    MenuEnd(),
};

// The office table has no Import and no Enter/Edit Data popup, and lookups by title then yield
// null instead of a neighbour. File and Schemes still end with a separator, since the recent wells
// and the scheme item are appended behind it, so new fixed rows belong above that last separator.
// Add Note stands here as in the other tables, but RebuildMenu takes it out unless the site
// profile is 17.
constexpr ui::MenuEntry kOfficeMenu[] = {
    MenuPopup("&File"),
    MenuItem(kCmFileOpen, "&Open..."), MenuSeparator(), MenuItem(kCmFileSaveAs, "Save &As..."),
    MenuSeparator(), MenuItem(kCmSaveAsImage, "&Save As Image"), MenuSeparator(),
    MenuItem(kCmSendFile, "Send &File..."), MenuSeparator(),
    MenuItem(kCmPageSetup, "Page &Setup..."), MenuItem(kCmPrint, "&Print..."), MenuSeparator(),
    MenuItem(kCmExit, "E&xit"), MenuSeparator(),
    MenuEnd(),
    MenuPopup("&View"),
    MenuItem(kCmMorningReport, "&Morning Report..."), MenuItem(kCmHeader, "&Header..."),
    MenuItem(kCmShowReport, "&Show Report..."), MenuItem(kCmDstReport, "&Dst..."), MenuSeparator(),
    MenuItem(kCmDataAsText, "Data As &Text"),
    MenuEnd(),
    MenuPopup("&Options"),
    MenuItem(kCmGasAsPercent, "&Gas As Percent of Total"), MenuItem(kCmSaveReportsAsText, "&Save Reports As Text"),
    MenuItem(kCmCreateLasFile, "Create  &Las File..."),
    MenuPopup("&Other Options..."),
    MenuItem(kCmCorrectFileDepth, "A&ppend File depth..."), MenuItem(kCmAdjustFileDepth, "&Adjust File Depth..."),
    MenuEnd(),
    MenuItem(kCmAddNote, "Add &Note..."),
    MenuEnd(),
    MenuPopup("&Setup"),
    MenuItem(kCmLinesAndScales, "&Lines and Scales..."), MenuItem(kCmLogColours, "Log &Colors..."),
    MenuEnd(),
    MenuPopup("&Tops"),
    MenuItem(kCmEditTops, "&Edit"),
    MenuEnd(),
    MenuPopup("&Schemes"),
    MenuItem(kCmEditSchemes, "&Edit ...", MenuGrayed), MenuSeparator(),
    MenuEnd(),
    MenuPopup("&Help"),
    MenuItem(kCmAbout, "&About"), MenuItem(kCmManual, "&Drevano Manual.."),
    MenuItem(kCmNewFeatures, "&New Features"),
    MenuEnd(),
};

// The widest of the three tables, which RebuildMenu then cuts down by profile and switches. With
// site profile 4 it removes Descriptions, Hotwire and Shows but leaves Temperature; with 20 Shows
// stays and Temperature goes. The id alone decides what an item does, and its text may differ
// between tables: kCmFileSaveAs reads "Backup..." here and "Save as..." in the standard menu, yet
// runs the same handler. TVD File Data and New Features are listed, but each full rebuild removes
// them. Edit Schemes starts grayed and is enabled by RebuildSchemeItems.
constexpr ui::MenuEntry kDrillingMenu[] = {
    MenuPopup("&File"),
    MenuItem(kCmFileNew, "&New..."), MenuItem(kCmPlugBack, "Plug Back For &Horizontal or Sidetrack"),
    MenuItem(kCmChangeFileName, "Change File Name"), MenuItem(kCmFileOpen, "&Open..."), MenuSeparator(),
    MenuItem(kCmFileSaveAs, "&Backup..."), MenuItem(kCmRestore, "&Restore..."), MenuSeparator(),
    MenuItem(kCmSaveAsImage, "&Save As Image"), MenuSeparator(),
    MenuItem(kCmArchiveAll, "&Archive All"), MenuSeparator(),
    MenuItem(kCmSendFile, "Send &File..."), MenuSeparator(),
    MenuItem(kCmPrint, "&Print..."), MenuSeparator(),
    MenuItem(kCmExit, "E&xit"), MenuSeparator(),
    MenuEnd(),
    MenuPopup("&View"),
    MenuItem(kCmMorningReport, "&Morning Report..."), MenuItem(kCmShortReport, "&Short Report"),
    MenuItem(kCmHeader, "&Header..."), MenuItem(kCmShowReport, "&Show Report..."), MenuItem(kCmDstReport, "&Dst..."),
    MenuItem(kCmBitRecord, "&Bit Record"), MenuSeparator(),
    MenuItem(kCmEndOfWellReport, "&End Of Well Report"), MenuItem(kCmDataAsText, "Data As &Text"),
    MenuEnd(),
    MenuPopup("&Options"),
    MenuItem(kCmCorrectFileDepth, "&Correct File Depth..."), MenuItem(kCmOffsetRop, "Offset &ROP"), MenuSeparator(),
    MenuItem(kCmGasAsPercent, "&Gas As Percent of Total"), MenuItem(kCmSaveReportsAsText, "&Save Reports As Text"),
    MenuItem(kCmCreateLasFile, "Create  &Las File..."), MenuSeparator(),
    MenuPopup("&Other Options"),
    MenuItem(kCmCheckFileDepths, "&Check File Depths.."), MenuItem(kCmAdjustFileDepth, "&Adjust File Depth..."),
    MenuItem(kCmInsertDeleteRecords, "&Insert Delete Records..."), MenuSeparator(), MenuItem(kCmHotwire, "&Hotwire"),
    MenuEnd(),
    MenuEnd(),
    MenuPopup("&Enter/Edit Data"),
    MenuItem(kCmAddNote, "Add &Note..."), MenuItem(kCmEnterLithology, "&Lithology..."),
    MenuItem(kCmEnterGas, "&Gas | Mud Wt | Custom Items"), MenuItem(kCmEditDescriptions, "&Descriptions..."),
    MenuItem(kCmEnterRates, "&ROP..."), MenuItem(kCmEnterTemperatures, "&Temperature..."), MenuSeparator(),
    MenuItem(kCmEnterShows, "&Shows..."), MenuItem(kCmOutline, "&Out Line..."), MenuSeparator(),
    MenuItem(kCmTvdFileData, "TVD File Data"), MenuItem(kCmSurveyInputs, "Survey - Horizontal / TVD  Inputs..."),
    MenuItem(kCmEnterFlare, "&Flare Data..."),
    MenuEnd(),
    MenuPopup("Setu&p"),
    MenuItem(kCmLinesAndScales, "&Lines and Scales..."), MenuItem(kCmLogColours, "Log and Lithology &Colors "),
    MenuItem(kCmGasMonitorSetup, "Gas &Monitor and Wits Setup..."), MenuItem(kCmAlarms, "&Alarms..."),
    MenuItem(kCmLagCalculator, "Lag &Calculator"), MenuItem(kCmTestGasValues, "&Test Gas Values... "),
    MenuEnd(),
    MenuPopup("&Tops"),
    MenuItem(kCmEditTops, "&Edit..."), MenuSeparator(),
    MenuEnd(),
    MenuPopup("&Schemes"),
    MenuItem(kCmEditSchemes, "&Edit Schemes...", MenuGrayed), MenuSeparator(),
    MenuEnd(),
    MenuPopup("&Import"),
    MenuItem(kCmImportElogData, "Import Gamma Or &Elog Data.."), MenuSeparator(),
    MenuPopup("&Select"),
    MenuItem(kCmChooseCurveFile, "ELOG"), MenuItem(kCmChooseOffsetWell, "&ROP..."),
    MenuEnd(),
    MenuSeparator(), MenuItem(kCmImportMudlogData, "&Import Mudlog Data"),
    MenuItem(kCmImportHorizontalTarget, "Import &Horizontal Target Data.."),
    MenuEnd(),
    MenuPopup("&Help"),
    MenuItem(kCmAbout, "&About"), MenuItem(kCmManual, "&Drevano Manual"),
    MenuItem(kCmNewFeatures, "&New Features"),
    MenuEnd(),
};

} // namespace

// Returns a view, not a copy. The tables are constants that last as long as the program, so the
// span stays valid after the call, and it carries the length because the three tables differ in
// size. The rows come back unadapted: the well, the mode and the profile are applied later by
// RebuildMenu.
std::span<const ui::MenuEntry> MainMenuResource(int resource)
{
    // A further menu needs a test here as well as its table; without the test its id would fall
    // through to the standard rows.
    if (resource == kOfficeMenuId)
        return kOfficeMenu;
    // Chosen by the resource id passed in, not by drillingMode, so the caller has to load the
    // matching resource when the mode changes.
    if (resource == kDrillingMenuId)
        return kDrillingMenu;
    // Any id other than the office and drilling ones lands here, so an unknown resource gives a
    // usable menu instead of an empty span.
    return kStandardMenu;
}
