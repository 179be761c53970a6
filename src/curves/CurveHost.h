#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/XRFRECORD.h"

class CUSTOMDATA;
class LogWindow;

// The main window's part that loads the open well's imported curves, its custom track layout
// and its per-foot mass-spectrometer and XRF files.
class CurveHost {
public:
    LogWindow& win();
    const LogWindow& win() const;

    // Replaces the curve store with the curves of the file, or frees it when the file is gone;
    // 1 when the curves were loaded or there was nothing to load, 0 when the file could not be.
    int LoadCurveFile(const std::string& path);
    // Whether the curve file at path is the well's own: its base name is the well's, in any
    // letter case, and the installation lets a well own its curves.
    bool IsOwnCurveFile(std::string_view path) const;
    CurveHost();
    ~CurveHost();
    CurveHost(const CurveHost&) = delete;
    CurveHost& operator=(const CurveHost&) = delete;

    // ---- The custom tracks of the open well.
    // The screen's custom-track state, made by a page's custom-track layer when the well has
    // extended records.
    std::unique_ptr<CUSTOMDATA> screenCustomData;
    // The printer's, made when a print layout gives the custom tracks their room; let go at the
    // end of the printout.
    std::unique_ptr<CUSTOMDATA> printCustomData;
    // Loads the layout file into the window: track count, total width, the flags below and the
    // mud-log switches of the custom scheme (without a file, the standard switches). Makes the
    // screen state when missing and, with release 1, lets it go at the end. 1.
    int LoadCustomTrackLayout(int release);
    // Clears the custom tracks' display state before their object is freed or they are hidden.
    void ClearCustomTrackState();
    // True while the screen's custom-track state exists.
    bool CustomTrackLayoutLoaded() const;
    // Heading rectangle of each custom track in log coordinates (the window's sideways scroll
    // is subtracted before a point is tested), and the number of custom tracks.
    static constexpr int kCustomTrackHeaders = 15;
    std::array<gfx::Rect, kCustomTrackHeaders> customTrackHeaders{};
    int32_t customTrackCount = 0;
    // What the layout asks of the log's tracks, which painting reads through the window's view.
    int32_t customTracksWidth = 0;        // total width of the enabled custom tracks
    bool customDepthFlag = false;         // an enabled custom track asks for the depth column
    bool descriptionsInCustomTrack = false;
    bool customStackedTrack = false;      // a track stacks its curves
    bool customGasCurve = false;          // a curve shows total gas or a chromatograph gas
    int32_t customTotalGasX = 0;          // left x of the custom track that shows total gas
    int32_t colourBandLeftX = 0;          // the colour-band curves' track
    int32_t colourBandRightX = 0;

    // ---- The mass-spectrometer (.fit) and XRF (.xrf) files: one 622-byte record per foot, record
    // i at the file's first depth + i. Readers take a buffer with room for a record of depth 0
    // after the last one read, and read at most the file's stored depth span.
    // Replaces the .fit with empty records from min(from, file start depth) to to - 1 and makes
    // them the stored FIT depths; 1 created, 0 when the switch is off or it failed (reported).
    int CreateFitFile(int32_t from, int32_t to);
    // The number of records read; 0 when the file cannot be read (journalled) or holds a partial
    // record (kept as a time-named copy, then cut to its whole records).
    int ReadFitRecords(std::span<FITRECORD> records, const std::string& path, int32_t firstIndex,
                       int32_t count);
    // Writes up to count records at firstIndex, within the stored FIT depths; a missing file is
    // created first. The number written.
    int WriteFitRecords(std::span<const FITRECORD> records, const std::string& path,
                        int32_t firstIndex, int32_t count);
    // Loads the well's mass-spectrometer records into fitBuffer, with 10,000 ft of room beyond
    // the current depth while drilling; true when loaded.
    bool LoadFitBuffer();
    std::vector<uint8_t> fitBuffer;       // 622-byte FITRECORDs of the well
    // Asks a From/To interval and fills short gaps of the mass-spectrometer file's data.
    void SmoothMassSpecData(const std::string& path);
    // Writes count records of the buffer as the tab-separated "<well>-MS.txt" of the data
    // folder; 1 when written.
    int ExportMassSpecText(const std::vector<uint8_t>& records, int32_t count);
    // As CreateFitFile for the .xrf and the stored XRF depths, under the XRF switch.
    int CreateXrfFile(int32_t from, int32_t to);
    // The number of XRF records read; 0 when the switch is off or the file cannot be read.
    int ReadXrfRecords(std::span<XRFRECORD> records, const std::string& path, int32_t firstIndex,
                       int32_t count);
    int WriteXrfRecords(std::span<const XRFRECORD> records, const std::string& path,
                        int32_t firstIndex, int32_t count);
    // Cuts or extends the .xrf so that its last record is of the depth.
    void AlignXrfFile(int32_t newEnd);

    // ---- Drilling quantities of the custom curves: those of calc/CorrectedDExponent.h, with the
    // mud weight the gas entry last confirmed.
    // The corrected drilling exponent of a foot from its rate of penetration (ft/h), 60 x the
    // rotary speed, 12,000 x the weight on bit (klb), the mud weight (lb/gal; below 6 the default
    // one) and 1,000,000 x the bit diameter (in). 0 when the speed is 0, a logarithm's argument is
    // not positive or the weight term equals the bit term.
    double CorrectedDExponent(double rop, double rpmTimes60, double wobTimes12000,
                              double mudWeightPpg, double bitTimes1e6) const;
    // The mud weight the curves start from: the last one entered, 9 lb/gal before any.
    float DefaultMudWeight() const;
    // The setup dialog's "Data" list of the custom curve catalogue, position = curve id, in the
    // texts and length the window's switches and settings choose.
    std::vector<std::string> CustomCurveListTexts() const;

    // The first survey station among the records of one compressed row (5; at mode 4, 2 or 3 by
    // the record before the row), written into text when the row lies below the survey start;
    // 1 when it lies more than 10 ft above limitDepth, else 0 (text left alone without one).
    int FormatSurveyStation(const RECORD* group, std::string& text, int32_t limitDepth);
    // A station's one-line text: depth and TVD, with inclination, azimuth and vertical section
    // when it has an inclination.
    static std::string SurveyStationLine(const RECORD& record);
    // Raised by the custom tracks when they draw over the short reports or the picture column.
    bool customTracksCoverShortReports = false;
    bool customTracksCoverPictures = false;
};
