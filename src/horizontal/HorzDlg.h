#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "horizontal/HorizontalStateFile.h"
#include "horizontal/layers/HorizontalCurves.h"
#include "horizontal/render/HorizontalGeometry.h"
#include "horizontal/render/LithologyRowWalk.h"
#include "horizontal/render/LoneStrokes.h"
#include "horizontal/render/ViewColumns.h"
#include "horizontal/tops/HorizontalOffsetData.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BitmapColumns.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/image/PictureCache.h"
#include "platform/ui/WidgetPointer.h"
#include "platform/ui/dialogs/Dialog.h"
#include "wellfile/companions/HORZSTATE.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/records/RECORD.h"

namespace gfx {
class Canvas;
}
namespace ui {
class ScrollBar;
}
class HorzNoteEdit;
class HorzSetupDlg;
class LogWindow;
namespace paint {
class LogGeometry;
}
class QLabel;
struct PRINTOPTIONS;
struct WELLHEADER;

// The horizontal view (dialog 48): a modeless window showing a lateral well as a cross-section,
// measured depth to the right and TVD down. The main window keeps the only pointer to it. The
// view keeps working copies of the settings of the well's ".hor" file from its opening to its
// close, when it stores its pattern stamps, sections, offset and draw-from depth back.
// The window operations are virtual: the main window reaches the view only through its slot.
class HorzDlg : public ui::Dialog {
public:
    static constexpr int kResourceId = 48;
    // The bottom row's buttons; CLOSE is made and stays hidden.
    static constexpr int kSetup = 1012;
    static constexpr int kViewHeader = 101;
    static constexpr int kZoomIn = 1013;
    static constexpr int kZoomOut = 1014;
    static constexpr int kClose = 102;
    static constexpr int kMemoSlots = 1000;
    static constexpr int32_t kTextUnit = 10;
    static constexpr int32_t kBottomBand = 2 * kTextUnit; // the buttons and the scroll bar
    static constexpr int32_t kNarrowMargin = 50;
    static constexpr int32_t kHeaderWidth = 500;          // the left margin while the header shows
    static constexpr int32_t kScrollRange = 1560;
    static constexpr int32_t kViewGammaScale = 4; // the "Gamma Scale" of a default file

    // scaleArgument is the main window's horizontal-view scale mode: 3 opens at 1 pixel a foot,
    // 4 at 2, any other above 1 at 5; 0 or 1 keeps the scaling saved in the ".hor".
    HorzDlg(LogWindow& owner, const paint::LogGeometry& geometry, int resourceId,
            int scaleArgument);
    ~HorzDlg() override;

    using ui::Dialog::IsVisible;
    using ui::Dialog::SetFocus;

    // ---- Window operations the rest of the program calls through the main window's slot.
    virtual bool IsVisible() const;
    // Gives the keyboard focus back to the view.
    virtual void SetFocus();
    // Flips the survey-label switch and rebuilds the view; what the rebuild answers (0 when
    // there is no horizontal data to show).
    virtual int ToggleSurveyLabels();
    // The survey-label switch: station labels are drawn along the well path.
    virtual bool SurveyLabelsShown() const;
    // The view's "Draw Lith In Order Entered" switch: lithology piles keep the entered order.
    bool DrawLithInOrderEntered() const;
    // The view's horizontal scale in pixels per foot of MD (1, 2 or 5); lithology piles are drawn
    // twice as wide at exactly 2.
    float HorizontalScale() const;

    // ---- The state file (base name + ".hor").
    // Zeroes record and reads the file into it, moving the legacy sections into the table. 1 when
    // a file of the right size was read; 0 when it is missing, cannot be read, or is of another
    // size (moved aside to "<well>.ho_" in the well folder, or a numbered ".ho_N").
    int ReadState(HORZSTATE& record);
    // Replaces the file whole with record and makes the live-update copies; 1 when written, 0
    // when the write failed (reported).
    int WriteState(const HORZSTATE& record);
    // Reads the file afresh, replaces its section table by the view's valid sections, in order,
    // and writes it; the section count stays as the file has it. What WriteState answers, 0 when
    // the file could not be read.
    int StoreSections();

    // ---- Opening, settings and closing.
    // Takes the settings of the ".hor" into the working copies, writing a default file first
    // when there is none (or it was of the wrong size); 1.
    int LoadSettings();
    // Stores the pattern stamps, sections, horizontal offset and draw-from depth into the
    // ".hor", then lets go of the images, memos and data windows. Once released, a second call
    // does nothing at all.
    void SaveStateAndRelease();
    bool Released() const { return released_; }

    // ---- Building and showing the view image.
    // Rebuilds the whole view; firstBuild on opening. 1 when built, 0 when the well has no
    // horizontal data to show.
    int Recompute(bool firstBuild);
    // Copies the view onto the window from view-image x = horizontal offset to window x (the
    // working image drawn for that part first when it holds another), shows it and focuses the
    // view; 1, or 0 after a failed copy.
    int BlitView(int32_t windowX);
    // The copy alone, onto the window surface: what a paint does when the surface is stale.
    bool BlitToSurface(int32_t windowX);
    // Lays the view out from the loaded records, draws its margin strip and the window's part of
    // it, shows it and saves the image file "Save as Image File" orders; 1, or 0 when an image or
    // the bitmap file failed.
    int Render(int32_t firstStationRow, int32_t rows, int32_t stations);
    // Appends count pad records after index first: 2 ft apart, the scale codes of the record
    // before, rates of 0.1 min/ft. 1.
    int PadRecords(std::span<RECORD> records, int32_t first, int32_t count);
    // The TVD of the first station deeper than the deepest survey TVD less 500 ft, walking the
    // records before endDepth; 0 when none is.
    int32_t AutoDrawFromDepth(std::span<const RECORD> records, int32_t endDepth) const;
    // The vertical section at a measured depth, between the stations around it.
    float VsAtMd(float md) const;
    // Puts the clean copy back over the working image and draws the memos again.
    void RestoreCleanImage();
    // The same, then shows the image with the memo editor hidden.
    void RefreshMemos();
    // What the window shows, composed as its paint draws it.
    gfx::Bitmap ShownWindow() const;
    // The image file "Save as Image File" names for an order (1 BMP, 2 JPG, 3 TIF, 4 PNG), in
    // the well's folder of "Bitmaps".
    std::string ViewImageFilePath(int32_t kind) const;
    // Draws the whole view and saves it as that order asks, then clears the order; 0 when a
    // bitmap file could not be written.
    int SaveViewImageFile();

    // ---- Grids, tracks and the section plot.
    void LayoutTracks();
    int32_t SetupSections();
    int32_t SelectTops();
    // The path's row table, stations and strokes from the rows, drawing nothing: once a render.
    void KeepPathRows(std::span<const RECORD> rows);
    // The grids, labels and path strokes of the range being drawn; the stations on the view.
    int32_t DrawScalesAndWellPath(std::span<const RECORD> rows);
    void DrawGasGrid(std::span<const RECORD> rows);
    void DrawGasLogGrid(std::span<const RECORD> rows);
    void DrawRateGrid(std::span<const RECORD> rows);
    void DrawRateLogGrid(std::span<const RECORD> rows);
    void DrawScaleLabels(const RECORD& record, const RECORD& previous, int32_t x);
    void DrawSectionGrid();
    void DrawTvdLabels(int32_t x, int32_t section);
    // The vertical-section labels along the plot's top: placed once a render, drawn a range at
    // a time.
    void KeepVsLabels(std::span<const RECORD> rows);
    void DrawVsLabels();
    void DrawLithologyStrip(std::span<const RECORD> rows);
    void TraceWellPath();
    // The scale as the main window's scale modes name it: 3 for 1 pixel a foot, 4 for 2, 2 for 5.
    int ScaleMode() const;
    // Draws every layer of the view, the memos last, from view-image x left on, width columns,
    // into target (sized to them, white first): the window's part into the working image, a
    // printed band or the image file into bitmaps of their own. False after telling the user
    // that the image could not be had.
    bool DrawViewRange(gfx::Bitmap& target, int32_t left, int32_t width);
    // The same without the memos.
    bool DrawLayersRange(gfx::Bitmap& target, int32_t left, int32_t width);
    // The layers over target's pixels as they stand, target's first column at view-image x left.
    void DrawLayersOver(gfx::Bitmap& target, int32_t left);
    // The same for a range with spare columns either side (within the view): the view-image x of
    // target's first column, or -1 when it could not be drawn.
    int32_t DrawViewRangeAround(gfx::Bitmap& target, int32_t left, int32_t width);
    // The layers of a render in their fixed order, on the range being drawn.
    void DrawViewLayers();
    // The working image holds the window's part of the view, from the horizontal offset on as
    // wide as the window, moved there or drawn afresh when it does not; false when it could not
    // be drawn.
    bool DrawWindowRange();
    // Something was drawn over the working image that its layers do not hold: the next scroll
    // draws the window's part afresh instead of moving it.
    void ForgetWindowColumns();
    // The rows whose depth lines and labels may reach the range being drawn: all of them unless
    // the render found them in depth order.
    std::span<const RECORD> RowsNearRange(std::span<const RECORD> rows) const;
    // False when nothing drawn between view-image x left and right (and a row's reach beyond)
    // can show in the range being drawn: the row layers skip such rows of a long lateral.
    bool RangeReaches(int32_t left, int32_t right) const;
    // The view-image columns [first, end) of the range being drawn.
    std::pair<int32_t, int32_t> DrawnColumns() const;
    // The lithology painter's row state as it stands, to be put back later.
    std::function<void()> KeepLithologyRows();
    // The pixel of the view at view-image (x, y) as the working image holds it; black outside
    // the range the image holds.
    gfx::Color ViewPixel(int32_t x, int32_t y) const;
    // target white (left as it comes when `white` is false, for a target copied over whole), of
    // width by the view's height; false after telling the user that it could not be had. The
    // clean copy of the working image is taken later, when a memo is first drawn over it.
    bool AllocateRangeImage(gfx::Bitmap& target, int32_t width, bool white = true);
    // The clean copy made from the working image as the render left it; false after telling the
    // user that it could not be had.
    bool TakeCleanCopy();
    // Makes the view's first count sections the working table and stores them in the file.
    void TakeViewSections(int32_t count);
    // The vertical scale of a section, to one decimal; a window of no height is widened first.
    float SectionScaleFor(HORZSECTION& section) const;
    // The memory canvas the layers draw with in view-image pixels: on the range being drawn, else
    // on the working image, shifted to the part of the view it holds; closed before the image is
    // copied, saved or replaced. Opened over a finished render, it first takes the clean copy
    // the render still owes.
    gfx::Canvas& ImageDc();
    void CloseImageDc();
    // Depth labels every 50 ft at the 5-inch scale, else every 100; written at this y on top.
    int32_t DepthLabelStep() const;
    int32_t TopLabelY() const;
    // Whether a depth line at view-image x is drawn: only right of the left margin, whose strip
    // the window shows fixed while the view pages, and where the range being drawn can show it.
    bool InScrolledRange(int32_t x) const;
    // Writes a label at (x, y) in the text alignment selected, moved right as far as it would
    // reach into the left margin's strip; answers the cell it takes.
    gfx::Rect WriteScrolledLabel(gfx::Canvas& dc, int32_t x, int32_t y, std::string_view text);
    // The frame lines of the rate and gamma track, and the vertical depth lines through the
    // image with their labels.
    void DrawRateFrame(gfx::Canvas& dc);
    void DrawDepthLines(gfx::Canvas& dc, std::span<const RECORD> rows, bool logGrid);
    // Where a TVD of a section and an MD lie on the view image.
    int32_t SectionY(int32_t section, float tvd) const;
    int32_t MdX(float md) const;

    // ---- Handlers of the window.
    void EvSize();
    void EvPaint();
    void EvMove();
    void EvHScroll(uint32_t scrollCode, int position);
    void CmSetup();
    void CmViewHeader();
    void CmZoomIn();
    void CmZoomOut();
    // Reads the memo file (base name + ".hxt") into memos; the count read.
    int ReadMemos();

    // ---- Layers of the later painters, drawn by Render in this order.
    void LoadPictureList();
    void MakePatternBitmaps();
    void DrawPictureStrip();
    // Builds every curve's points for the render; twice the records taken, less one.
    int32_t BuildCurves();
    // Where the curves go on the image, from the track layout.
    horizontal_curves::Frame CurveFrame() const;
    // The y of a rate in feet per hour on the rate track, by the main window's rate switches.
    int32_t RateToY(float feetPerHour, int32_t code, int32_t blockHeight, int32_t rateTop) const;
    // Lets go of the render's curves: the next range drawn builds them again.
    void FreeCurveArrays();
    // A curve's line through the first count points of a list (all of them by default) with the
    // pen selected on dc, walked only where it can reach the range being drawn.
    void DrawCurveLine(gfx::Canvas& dc, const horizontal_curves::PointList& list,
                       int32_t count = std::numeric_limits<int32_t>::max()) const;
    // The x up to which a curve drawn on the range with pen needs its points: the whole curve
    // (the largest x) for pens whose joints and dashes run on along it.
    int32_t CurveReachX(const gfx::Pen& pen) const;
    void DrawGasCurves();
    void DrawSlideMarks();
    void DrawRateCurve();
    void DrawGammaCurve();
    void DrawSonicCurve();
    void DrawWrtGammaCurve();
    void DrawPorosityTrack();
    void DrawFluorescenceTrack();
    void DrawCutTrack();
    void DrawHdcaTrack();
    // The records the show, HD/CA and slide tracks draw: those the curves took, from the first
    // station; and the record before the first, null when there is none.
    std::span<const RECORD> ShowTrackRecords() const;
    const RECORD* ShowTrackRecordBefore() const;
    // The records [from, to) of count show-track records whose marks may reach the range drawn.
    std::pair<std::size_t, std::size_t> ShowRecordsNearRange(std::size_t count) const;
    void DrawLithologyOnPath();
    // Loads the target points of the file; false after telling the user why it could not.
    bool ReadTargets(const std::string& path, int32_t& count);
    // The target line through the first rows points (rows as BuildCurves answered); 1.
    int DrawTargetLine(int32_t rows);
    // The chosen tops along their dip, met on the ladder of rows records that starts at the
    // first station row; 1.
    int DrawTopLines(int32_t firstStationRow, int32_t rows);
    // The tops' lithology blocks along their traced lines; 0 after "No Tops", else 1.
    int DrawTopsLithology();
    void DrawPatternStamps();
    // The boxes of the description lines that begin with "~", kept clear of the well path.
    void DrawDescriptionBoxes();
    void DrawSurveyLabels();
    void DrawHeader();
    // The well header's fields and the lithology legend below them, in the header's strip; step
    // is the line step of the fields.
    void DrawHeaderBlock(const WELLHEADER& header, const gfx::Font& normal, const gfx::Font& small,
                         int32_t step);
    void DrawPictureMarkers();
    // ---- The header block, the lithology legend and its pattern stamps, survey labels and
    // pictures. DrawHeader is the header and legend block of layer 18, MakePatternBitmaps the
    // 23 pattern bitmaps of layer 2.
    // The label at (x, y) and the value 10 pixels right of it, underlined when asked.
    void DrawHeaderField(std::string_view label, std::string_view value, const gfx::Font& font,
                         int32_t x, int32_t y, bool underline);
    // The 22 legend boxes with their labels and figures, the first row's tops at y; each box's
    // rectangle is kept in legendRects.
    void DrawLithologyLegend(int32_t y);
    void DrawGasLegend();
    void DrawCurveLegend();
    // Figure `figure` of the legend at (x, y) in the size unit s, with the pen the caller chose.
    void DrawLegendSymbol(gfx::Canvas& dc, int figure, int32_t x, int32_t y, int32_t s);
    // The stamps as layer 15 draws them; with blitAfter the view is then shown at the left
    // margin, as after a stamp is placed.
    void DrawPatternStamps(bool blitAfter);
    // The loaded records from the first station, as many as the view has rows.
    std::span<const RECORD> LoadedViewRecords() const;
    void SortPictures();
    void SelectVisiblePictures();
    // The thumbnail of picture `index` of the view's list in the picture band at x.
    void DrawPictureThumbnail(int32_t index, int32_t x);
    // The legend box of pattern k (1 to 22) at legendRects[k - 1], in window pixels of the
    // header strip: the palette stamps are picked from.
    std::array<gfx::Rect, 22> legendRects{};
    // The cuttings pictures of the picture folder as the view lists them: all of them, sorted by
    // depth; those inside the view, with the rectangle of each one's "P" marker in image pixels.
    struct ViewPicture {
        int32_t depth = 0;
        std::string fileName;
    };
    std::vector<ViewPicture> viewPictures;
    std::vector<ViewPicture> visiblePictures;
    std::vector<gfx::Rect> pictureMarkers;
    // The thumbnails decoded at their drawn size, room for every listed picture: a rebuild of
    // the view reads no picture again.
    image::PictureCache thumbnailCache;
    // Loads a TVD gamma curve file from record firstIndex on into the target curve (target
    // set) or the anchor curve; false when it gave no curve.
    bool LoadCurveFile(const std::string& path, int32_t firstIndex, bool target);
    // One offset gamma curve hanging from image x x0: the anchor curve, or with target set the
    // target curve (dated curve datedSlot when above 0), shifted by the dip over interval feet.
    void DrawOffsetGammaCurve(int32_t x0, int32_t interval, bool target, int32_t datedSlot);
    void LoadDatedTargetCurves();
    void DrawTargetCurveSeries();
    // Draws the memos into the working image, up to memo lastIndex when it is above 0, and shows
    // the image with blit; 1 when memos were drawn.
    int DrawMemos(int32_t lastIndex = 0, bool blit = false);
    // The custom tracks of the main window in the band above the gas track.
    void DrawCustomTracks();
    // The well has a picture list, an anchor curve, a target curve, target points.
    bool PicturesListed() const;
    bool AnchorCurveLoaded() const;
    bool TargetCurveLoaded() const;
    bool TargetPointsLoaded() const;

    // ---- Printing the view.
    // The depth the view starts at, and its own choice of the full printed header.
    int32_t StartDepth() const;
    bool FullHeaderChoice() const;
    // Prints the next band of the view on the printer's page and answers the bands still to
    // come (0 after the last).
    int PrintViewBand(gfx::Canvas& dc, PRINTOPTIONS& options, double widthUnit, int page);

    // The buttons' gas, rate and gamma full scales, the rate and CO2 factors of the tracks.
    static constexpr std::array<int32_t, 11> kGasScales = {100,  250,  500,  1000,  1500, 2000,
                                                           2500, 5000, 10000, 10000, 10000};
    static constexpr std::array<int32_t, 9> kVerticalGasScales = {175,  350,   700,   1750, 3500,
                                                                  7000, 10500, 14000, 14000};
    static constexpr std::array<int32_t, 7> kRateScales = {150, 300, 450, 600, 50, 800, 1600};
    static constexpr std::array<int32_t, 9> kGammaScales = {25,  50,  100, 150, 200,
                                                            300, 500, 800, 1500};
    static constexpr std::array<float, 6> kRateFactors = {2.5f, 5, 10, 15, 20, 50};
    static constexpr std::array<float, 5> kCo2Factors = {3.5f, 7, 17.5f, 35, 70};

    LogWindow& owner;
    // The screen page the view takes its row height, units and switches from.
    const paint::LogGeometry& geometry;
    const int scaleArgument;
    // Open child dialogs: each pointer is set exactly while its dialog runs.
    HorzSetupDlg* setupDialog = nullptr;
    ui::Dialog* memoDialog = nullptr;

    // The working copy of the ".hor" settings, with the sections, the draw-from depth and the
    // pattern stamps (packed, stampCount in use) as the view keeps them; the bounds of the
    // opening applied.
    HORZSTATE settings{};
    // The three chosen files, empty when none is chosen.
    std::string anchorGammaPath;
    std::string targetGammaPath;
    std::string targetFilePath;
    // The two offset KBs less the well's own KB; both 0 without KBs.
    int32_t anchorOffset = 0;
    int32_t targetOffset = 0;
    std::array<int32_t, 11> gasScales = kGasScales;
    int32_t co2ScaleIndex = 1;            // 1 to 5, the main window's

    // View geometry.
    int32_t scale = 5;                    // pixels per foot of measured depth: 1, 2 or 5
    int32_t horizontalOffset = 0;         // view-image x shown at the left margin
    int32_t leftMargin = kNarrowMargin;
    int32_t headerWidth = kHeaderWidth;
    int32_t firstMd = 0;
    int32_t lastMd = 0;
    int32_t tvdTop = 0;
    int32_t tvdBottom = 0;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    int32_t steepStations = 0;            // stations steeper than 85 degrees on the view
    int32_t stationsOver10 = 0;           // stations above 10 degrees
    int32_t stationCount = 0;             // stations on the view
    float greatestInclination = 0;
    bool missingVerticalSection = false;  // a station on the view lacks its vertical section
    bool missingVerticalSectionTold = false; // the logger heard of it once in this view
    int16_t rateScaleCode = 0;            // the greatest feet-per-hour code of the stations
    int32_t drawFromDepth = 0;            // the TVD the last build drew from
    int32_t firstRow = 0;                 // depthRecords index of the first station
    int32_t rowCount = 0;                 // rows from the first station to the view end
    int32_t loadedRows = 0;               // records loaded plus the pads
    int32_t buildTvdBottom = 0;           // the deepest station TVD of the last build, before
                                          // the plot's bottom is drawn below it
    gfx::Rect scaleStrip;                 // the bottom scale strip
    HorizontalTrackLayout layout;
    // The sections the last render drew with, their scales and end x worked out; the file's
    // table (settings.sections) takes them when they are the sections the user set up.
    std::array<HORZSECTION, HORZSTATE::kSections> viewSections{};
    int32_t viewSectionCount = 1;
    HorizontalPath path;
    HorizontalTops tops;
    // The strokes of the well path and of the top lines as the last render drew them: their
    // traces follow these, not the image.
    LoneStrokes pathStrokes;
    LoneStrokes topStrokes;
    gfx::Rect client;                     // the client rectangle at the last size
    gfx::Rect windowPlace;                // the window rectangle at the last move
    bool multipleSections = false;        // the sections may each take a scale of their own

    // The image pair: the working image holds the part of the view the window shows (view-image
    // x imageLeft on) with room beside it, the clean copy the same without memos; both null until
    // the first render. Only their held columns (heldColumns_) hold the view's pixels. The view
    // itself is imageWidth wide; its left margin strip is kept in marginImage. The clean copy is
    // taken only when something is first drawn over a render (a memo): until then the working
    // image is itself clean and a view without memos holds one image, not two.
    gfx::Bitmap workingImage;
    gfx::Bitmap cleanImage;
    gfx::Bitmap marginImage;
    int32_t imageLeft = 0;
    // The buffers the working image and its clean copy slide along: each is the bitmap at offset
    // imageLeft of its buffer, which reaches as far as the view does, so that a scroll that
    // moves the image along the view moves no column it holds.
    gfx::SlidingColumns workingColumns;
    gfx::SlidingColumns cleanColumns;
    bool cleanCopyOwed = false;
    // The window surface is as big as the window (surfaceWidth_ by surfaceHeight_), white when
    // made, and made only when something is drawn on the window. Between blits the paint shows
    // the working image's columns from shownOffset_ on at window x shownX_, white past the image,
    // and left of them the margin strip (shownStrip_) or what the surface holds there; the surface
    // holds all the window shows only while something is drawn on it (surfaceComposed_ false).
    gfx::Bitmap windowSurface;
    int32_t surfaceWidth_ = 0;
    int32_t surfaceHeight_ = 0;
    bool surfaceComposed_ = false;
    int32_t shownX_ = 0;
    int32_t shownOffset_ = 0;
    bool shownStrip_ = false;
    // The kept columns a scroll's strip is drawn over as its spare columns, set aside while the
    // strip is drawn straight into the working image.
    gfx::Bitmap stripImage;
    std::array<gfx::Bitmap, 23> patternBitmaps; // patterns 1 to 22 for the stamps and the legend
    bool patternBitmapsOwed_ = true;      // this render's stamps are made when first drawn
    std::vector<RECORD> depthRecords;     // from the file start, rebuilt by each render
    // The curves of the last render, and what BuildCurves answered for them.
    horizontal_curves::Points curvePoints;
    // The labels the render wrote in the rate and gamma track: its curves pass under them.
    std::vector<gfx::Rect> rateTrackLabels;
    int32_t curveRecordSpan = 0;

    // Fonts of the layers: two normal and a bold one, and the template the layer painters take.
    gfx::Font normalFont;
    gfx::Font secondFont;
    gfx::Font boldFont;
    gfx::Font fontTemplate;
    static constexpr std::array<int32_t, 4> kMemoFontHeights = {-10, -12, -14, -16};
    // The font a memo is drawn in: the template at the memo's size and weight.
    gfx::Font MemoFont(const HTEXTEX& memo) const;

    // Memos of the ".hxt".
    std::string memoPath;
    std::vector<HTEXTEX> memos;
    int32_t memoCount = 0;
    int32_t editedMemo = -1;

    // ---- The mouse, the wheel, the keys, and editing the memos and pattern stamps.
    // Window x to MD; window y, in the section under window x, to TVD; window x to the index of
    // the row of path.rows under it (the rows are 2 ft apart), -1 left of the plot.
    int32_t MdAtX(int32_t x) const;
    int32_t TvdAtY(int32_t y, int32_t x) const;
    int32_t RowAtX(int32_t x) const;
    // The view-image x shown at window x.
    int32_t ImageX(int32_t x) const;
    // Brings the horizontal offset into its scroll range: the left margin to the image width less
    // the client's right edge.
    void KeepOffsetOnImage();
    // The scroll bar's position for the horizontal offset, and the offset for a position.
    int ThumbOfOffset() const;
    int32_t OffsetOfThumb(int thumb) const;
    void EvLButtonDown(uint32_t modKeys, const gfx::Point& point);
    void EvMouseMove(uint32_t modKeys, const gfx::Point& point);
    void EvLButtonUp(uint32_t modKeys, const gfx::Point& point);
    void EvLButtonDblClk(uint32_t modKeys, const gfx::Point& point);
    void EvRButtonDown(uint32_t modKeys, const gfx::Point& point);
    // The wheel's angle delta: turned towards the user (below 0) one page right, away one page
    // left, whatever its size.
    void EvMouseWheel(int delta);
    void ScrollView(uint32_t scrollCode, int thumbPosition);
    void EvKeyDown(uint32_t virtualKey);
    // Puts memo i at the depth under image x (kept within the view) with its top at y.
    void DropMemo(int32_t memo, int32_t x, int32_t y);
    // The rubber band of a memo being resized, drawn in XOR on dc from the anchor to (x, y).
    void TrackMemoRect(gfx::Canvas& dc, int32_t x, int32_t y);
    // The in-place editor over place (window pixels) with text, editing memo (-1: a new one).
    void OpenMemoEditor(const gfx::Rect& place, std::string_view text, int32_t memo);
    // Closes an open in-place editor without storing: the memo keeps the text it had.
    void CloseMemoEditor();
    // Before the editor goes by a click away or a rebuild: text typed into it is stored or
    // dropped on the user's answer, never lost without a word.
    void SettleMemoEditor();
    // The user is being asked whether to keep what was typed: the view does not scroll meanwhile.
    bool SettlingMemoEditor() const { return settlingEditor_; }
    HorzNoteEdit* MemoEditor() const { return noteEditor_.get(); }
    // The station read-out box for row r of path.rows; nothing for a row that does not exist.
    void ShowStationInfo(int32_t row);
    std::string StationInfoText() const;
    bool StationInfoShown() const;
    // Opens the visible picture through the configured opener; true when it started.
    bool OpenPicture(int32_t picture);
    void EditPicture(int32_t picture);
    // Stores what was typed in the in-place editor at image point (x, y): a new or edited memo,
    // or deletes the edited memo when the text is empty. True when the memo file was written and
    // the editor closed; false leaves the memos as they were and the editor open.
    bool StoreTypedMemo(std::string text, int32_t x, int32_t y);
    // Writes the first count memos to the memo file (the view's journal and live copy); 0 when
    // nothing was written.
    int WriteMemos(std::span<HTEXTEX> memoList, int32_t count);
    // Sorts the first count memos by depth and numbers them 1 to count; 0 below 2 memos.
    static int SortMemos(std::span<HTEXTEX> memoList, int32_t count);
    // Makes slot (created when missing) the look of memo, without its text and default marks.
    static void TakeMemoTemplate(std::unique_ptr<HTEXTEX>& slot, const HTEXTEX& memo);
    // Moves a description box down in 10-pixel steps while the well path runs through it.
    void PushBoxBelowPath(gfx::Rect& box) const;
    // Memos and stamps are edited in drilling mode or office-edit mode only.
    bool InEditMode() const;

    // Filled by the memo layer: the resize corner of each memo drawn (image pixels), and the
    // first memo drawn.
    std::vector<gfx::Rect> memoCorners;
    int32_t firstDrawnMemo = 0;

    // The drag under way and the in-place editor (window pixels unless said).
    int32_t chosenPattern = 0;            // 1 to 22 while stamps are being placed
    gfx::Point anchor;
    int32_t anchorMd = 0;
    int32_t anchorTvd = 0;
    bool dipLine = false;
    bool memoDrag = false;
    int32_t draggedMemo = -1;
    int32_t grabOffset = 0;
    int32_t pickupDepth = 0;              // the dragged memo's depth at pick-up
    bool resizeMode = false;
    bool firstResizeMove = false;
    gfx::Rect rubberRect;
    gfx::Rect editRect;
    std::string editorText;               // the edited memo's text, put back when not stored
    bool newMemo = false;
    std::string dipReadout;               // the dip line's read-out as last drawn

    // The target gamma's dip, accumulated over the sections a curve series crosses.
    float gammaDipShift = 0;
    int32_t lastCrossedSection = 0;
    void ClearDipAccumulators();

    // ---- Formation tops, targets and offset gamma curves (tops/).
    // The section whose end lies right of v less the left margin, v being a scrolled window x;
    // 0 when none does.
    int32_t SectionAtX(int32_t v) const;
    // The same lookup, -1 when no section holds the x. Layers take it by the x they have: the
    // section holding image x, or (as the targets, the series and the tops' first block look
    // their sections up) the one holding image x less the left margin.
    int32_t SectionIndexAtX(int32_t v) const;
    int32_t SectionOfImageX(int32_t x) const;
    int32_t SectionOfImageXLessMargin(int32_t x) const;
    // Where the line of top T runs in section j.
    int32_t TopStartX(const TOPSEX& top, int32_t j) const;
    int32_t SectionEndX(int32_t j) const;
    int32_t TopY(const TOPSEX& top, int32_t j) const;
    // The y at the end of a line width pixels wide from startY, sloped by the section's dip;
    // grows the tops dip shift by the drop.
    float TopDipEndY(const TOPSEX& top, int32_t j, int32_t width, int32_t startY);
    // Follows chosen top i's drawn line from column a to b by its colour; 0 when b < a.
    int TraceTopLine(int32_t i, int32_t startY, int32_t a, int32_t b);
    void DrawTopLithSymbol(int32_t lithology, int32_t x, int32_t y);
    // The label of a top line: the name, with TVD and sub-sea depth when the top asks for them.
    std::string TopLabel(const TOPSEX& top) const;
    // Where a target TVD lies in a section.
    int32_t TargetImageY(int32_t section, int32_t tvd) const;
    void DrawTargetBand(std::span<const horizontal_tops::TargetPoint> points, int32_t width,
                        int32_t count, int32_t threshold);
    bool LoadDatedCurve(const std::string& path, int32_t firstIndex, int32_t slot);
    float CurveDipShift(int32_t j, float run) const;
    int32_t PickDatedCurve(int32_t x) const;
    // Fills, between the curve points and their threshold points, where the curve reads below
    // "Highlite Target Gamma Below".
    void DrawGammaHighlights(std::span<const gfx::Point> curve,
                             std::span<const gfx::Point> threshold, int32_t count, int32_t x0);
    // The targets, curves and top traces of a build are replaced by the next one's.
    void ForgetOverlayData();
    horizontal_tops::OffsetData offsetData;
    std::array<horizontal_tops::TopTrace, HorizontalTops::kMostTops> topTraces{};
    float topsDipShift = 0;

    // Switches of the window.
    bool headerShown = false;
    bool surveyLabelsOn = false;
    bool suppressBlit = true;             // until the first render has drawn the image
    bool leftStripPending = false;        // the next blit copies the left margin strip too
    // The window was sized or the image rebuilt: the next paint copies the image afresh. Other
    // paints show the surface as the blits and the drags left it.
    bool surfaceStale = true;

protected:
    void SetupWindow() override;
    // The close box: refused while a child dialog is open, else the state is stored.
    bool CanClose() override;
    // After the close box: the main window lets go of the view.
    void Finished() override;
    // Escape does not close the view.
    void Escape() override {}
    bool WindowEvent(QEvent& event) override;

public:
    // While the memo dialog is open it holds the view: it is beeped at and focused; true then.
    bool MemoDialogHoldsView();

private:
    // The same for the setup dialog or the memo dialog.
    bool ChildDialogHoldsView();
    // Reads the state file as ReadState does, telling why a file was not read.
    horizontal_state::ReadOutcome ReadViewState(HORZSTATE& record);
    // The state file to change and write back: as read, or the view's defaults where there was
    // none; false when a file stands that must not be written over.
    bool ReadStateForUpdate(HORZSTATE& record);
    // Writes the stamps, sections, offset and draw-from depth into the state file.
    void StoreCloseState();
    void ReleaseDrawingState();
    void PlaceBottomRow();
    // Takes the bounds of the opening into the working copies of the settings.
    void BoundWorkingSettings();

    // Takes a mouse or key event of the window to its handler; true when one took it.
    bool InputEvent(QEvent& event);
    void EndMemoResize();
    void EndDipLine();
    // The drag drawing: a dashed pen in XOR (with a hollow brush for the rubber band) on the
    // window surface, opened for each drawing, as the paint copies onto the same surface.
    void CreateDragDc(bool hollowBrush);
    void DeleteDragDc();
    void DrawOnWindow(const std::function<void(gfx::Canvas&)>& draw);
    // Draws what the window shows with painter, the surface's own part with withSurface (a
    // painter on the surface itself leaves it out).
    void PaintShown(gfx::Canvas& dc, bool withSurface) const;
    // The surface, made when missing, takes what the window shows, so that it can be drawn on.
    void HoldShownOnSurface();
    // The surface's own pixels of part, white where it was never made.
    void PaintSurfacePart(gfx::Canvas& dc, const gfx::Rect& part) const;
    // Ctrl-click left of the plot: the draw-from depth moves; true when it did.
    bool MoveDrawFrom(const gfx::Point& point);
    void PlaceStamp(bool keepPattern, const gfx::Point& point);
    bool RemoveStampAt(const gfx::Point& point);
    // The memo frame as the double and right clicks test it: in the text track for a
    // description while "Draw Text in Own Track" is on.
    gfx::Rect MemoClickFrame(const HTEXTEX& memo) const;
    void JournalMemo(const char* format, int32_t memoDepth);

    std::unique_ptr<HorzNoteEdit> noteEditor_;
    bool settlingEditor_ = false;         // "Keep the memo you typed?" is being asked
    bool dragDc_ = false;
    bool dragHollowBrush_ = false;
    ui::WidgetPointer<QLabel> stationInfo_;

    std::unique_ptr<ui::ScrollBar> scrollBar_;
    std::unique_ptr<gfx::Canvas> imageDc_;
    // While a range is drawn into a bitmap other than the working image: that bitmap and the
    // view-image x of its first column.
    gfx::Bitmap* drawTarget_ = nullptr;
    int32_t drawLeft_ = 0;
    bool windowRangeDrawn_ = false;       // the working image holds this render's layers
    // The working image's columns that hold the view's own pixels, to be kept by a scroll.
    ViewColumns heldColumns_{0, 0};
    // Draws the window's columns into the working image, with room beside them.
    bool DrawWindowAfresh(const ViewColumns& window);
    // Draws the window's columns the working image does not hold, moving the image along when
    // the window has left it; false when the window is better drawn afresh.
    bool MoveWindowRange(const ViewColumns& window);
    // Draws the margin strip, or takes it from the window's part when that starts at the view's
    // first column; false when it could not be drawn.
    bool DrawMarginStrip();
    // Draws the layers of the exposed columns into layers, which holds the view from imageLeft
    // and the columns held beside them.
    bool DrawExposedColumns(gfx::Bitmap& layers, const ViewColumns& exposed,
                            const ViewColumns& held);
    // Puts the clean copy's columns of run into the working image and the memos over them.
    bool DrawMemosOver(const ViewColumns& run, const ViewColumns& held);
    // Lets draw draw over run of image (the view from imageLeft) through a bitmap of those
    // columns and their spare ones, the held among which keep their pixels.
    bool DrawOverColumns(gfx::Bitmap& image, const ViewColumns& run, const ViewColumns& held,
                         const std::function<bool(gfx::Bitmap&, const ViewColumns&)>& draw);
    bool pathTraced_ = false;             // path, its strokes and its trace are this render's
    // What the path walk met at each row it walked: the ranges draw the rows near them from it.
    struct PathRowMark {
        int32_t section = 0;
        uint32_t firstStroke = 0;         // the row's strokes in pathStrokes: [first, end)
        uint32_t endStroke = 0;
        bool scaleLabels = false;
        bool depthLabels = false;
        bool station = false;
        bool bitLabel = false;            // "P T B" written by the last station, bitLabelAt
        gfx::Point bitLabelAt;
    };
    std::vector<PathRowMark> pathRowMarks_;
    bool rowsInDepthOrder_ = false;       // the render's rows never go shallower
    std::vector<std::pair<int32_t, int32_t>> vsLabels_; // each label's x and vertical section
    // The last rows of the walk that write depth labels, scale labels and "P T B"; the row count
    // where there is none.
    std::size_t lastDepthLabelRow_ = 0;
    std::size_t lastScaleLabelRow_ = 0;
    std::size_t lastBitLabelRow_ = 0;
    // After a walk over the rows [from, end), the canvas as the whole walk leaves it.
    void SelectAsAfterPathWalk(gfx::Canvas& dc, std::size_t from, std::size_t end);
    // The rows [from, to) of pathRowMarks_ a walk over the range being drawn takes.
    std::pair<std::size_t, std::size_t> PathRowsReaching() const;
    bool curvesBuilt_ = false;            // curvePoints are this render's
    // The gas curves of curvePoints, built as far right as the ranges drawn so far need.
    horizontal_curves::GasBuild gasBuild_;
    // And its rate and WRT gamma curves.
    horizontal_curves::RateBuild rateBuild_;
    horizontal_curves::WrtBuild wrtBuild_;
    // Puts the lithology painter's row state back as the render found it.
    std::function<void()> restoreLithologyRows_;
    LithologyRowWalk pathLithologyWalk_;
    LithologyRowWalk stripLithologyWalk_;
    // The print run of the view: its pages still to come and the next band's image x.
    int32_t printPagesLeft_ = 0;
    int32_t printStartX_ = 0;
    bool printedStrip_ = false;
    bool released_ = false;
    bool stateFileKept_ = false;          // the last read left a wrong-sized file in place
};
