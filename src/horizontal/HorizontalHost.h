#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include "platform/ui/dialogs/DialogOwner.h"

class HorzDlg;
class LogWindow;
struct HTEXTEX;
struct extRecord;

// What the last survey scan found among the open well's stations, besides the flags and the
// deepest survey depth that other parts of the window keep.
struct SurveySummary {
    // Some station lies more than 6 ft above its measured depth (and over 50 ft below the start).
    bool deviatedWell = false;
    int32_t firstStationDepth = 0;        // the first station whose TVD lies below the start
    int32_t firstStationTvd = 0;          // whole feet
    int32_t firstStationOffset = 0;       // its depth minus its TVD, whole feet
    float deepestSurveyTvd = 0;           // the largest station TVD above the current depth
};

// The main window's part that shows the horizontal view and the TVD log, and keeps the survey
// stations that both are drawn from.
class HorizontalHost {
public:
    HorizontalHost();
    ~HorizontalHost();

    LogWindow& win();
    const LogWindow& win() const;

    ui::DialogOwner<HorzDlg> horizontalView;
    bool horizontalSectionFound = false;  // the survey scan found a horizontal section
    // The scale mode the view opens at (3: 1 pixel a foot, 4: 2, 2: 5; 0 keeps the view's saved
    // scaling); the quick-view bar's scale buttons set it while the view is open.
    int horizontalViewScaleMode = 0;
    // The scale the view's printed bands are drawn at (3: 1 pixel a foot, 4: 2, 2: 5), kept apart
    // from the mode above, so that a print leaves the scaling and offset of the next opening alone.
    int horizontalPrintScaleMode = 2;
    SurveySummary surveys;

    // ---- Commands of the message table.
    // Builds the TVD well of the open well (after asking) and opens it in a second copy of the
    // program; outside drilling an existing TVD well opens without a rebuild.
    void CmViewTvdLog();
    // The program that opens the TVD well as a separate document; empty: this program's own file.
    std::string tvdViewerProgram;
    // The TVD well this computer builds from the open well, folder and name without extension:
    // beside the well, or for an office that only views a shared well in its data folder, which
    // the synchronised folder never carries to the rig. Empty without a well.
    std::string TvdWellBase() const;
    // The TVD well's ".dvw" that the command opens: that one, or while a viewing office has
    // built none, the one the rig built beside the well; empty when there is neither.
    std::string ExistingTvdWell() const;
    // The survey dialog: 51708 checks entries without storing them, 51918 stores them.
    void CmTvdFileData();
    void CmSurveyInputs();
    // Runs the survey dialog in mode 0 or 1 on the well's records, then rescans the stations.
    void RunSurveyDialog(int mode);
    void CmHorizontalOptions();
    // Opens the horizontal view, or closes the open one with its state stored; refused while an
    // editor holds the well.
    void CmViewHorizontal();
    // Builds and shows the view; without horizontal data it is told and nothing stays open.
    void OpenHorizontalView();
    void CmImportHorizontalTarget();

    // The template of new horizontal memos (colours, transparency, bold, font size, rectangle),
    // or null when the view keeps none.
    const HTEXTEX* DefaultHorizontalMemo() const;
    // The same for new horizontal descriptions.
    const HTEXTEX* DefaultHorizontalDescription() const;
    // The two templates, taken from the memos marked for them whenever the view reads its memo
    // file, and by SET AS DEFAULT; they stay for the program's run. Their text is not used.
    std::unique_ptr<HTEXTEX> horizontalMemoTemplate;
    std::unique_ptr<HTEXTEX> horizontalDescriptionTemplate;

    // ---- TVDs interpolated between the survey stations of the depth records.
    // From the record file, at the depth made even; 0 below the deepest survey depth or when the
    // interpolation passes the current depth; the depth itself where a station is missing.
    float TvdAtDepth(int32_t depth);
    // Whole feet, with the inclination of the station below the depth; 0 without a station pair.
    int32_t TvdAndInclAtDepth(int32_t depth, float& inclination);
    // The equivalent circulating density (lb/gal) at the extended record's depth; 1.0 where it
    // cannot be computed.
    float ComputeEcd(const extRecord& record, float mudWeight);

    // ---- The survey summary.
    // Rescans the record file for survey stations and recomputes the summary; 1.
    int ScanSurveys();
    // Forgets the summary of the well that was open: another well is being opened.
    void ClearSurveySummary();
    // Clears every station of the record file (the survey fields of records 1 onward), then the
    // summary, and rebuilds the menu; false, after a message, when the records could not be read.
    bool DeleteAllSurveyStations();
};
