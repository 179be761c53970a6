// What the horizontal view hangs on its well path and its picture folder, drawn by a real view:
// survey labels, the lithology along the path, the picture list, "P" markers and thumbnails
// read back from real JPEG files.
#include <QColor>
#include <QImage>

#include <filesystem>
#include <vector>

#include "support/PackedValue.h"
#include "horizontal/HorizontalViewFixture.h"
#include "horizontal/LevelTrace.h"
#include "horizontal/header/SurveyLabelText.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/PixelProbe.h"
#include "platform/gfx/Windows1252.h"
#include "wellfile/records/FixedText.h"

namespace {

// Fills a real view with made-up records, draws one kind of item on a white image and checks the
// ink by place and colour. Tests that call Take share its geometry, 5 pixels a foot from x 50, and
// X and Row turn a depth into a column or a record. Take has to run before records are edited or
// anything is drawn, because it replaces both records and image. Pictures are real files, so the
// folder must be set before one is saved.
constexpr int32_t kPathFirstMd = 6000;
constexpr int32_t kPathMargin = 50;
constexpr int32_t kPathPlotTop = 100;
constexpr int32_t kPathPlotBottom = 500;
constexpr int32_t kPathBandBottom = 600;
constexpr gfx::Color kPathSurveyColour = gfx::Rgb(20, 150, 60);
constexpr gfx::Color kPathMarkerBlue = gfx::Rgb(0, 128, 255);

class HorizontalPathPictures : public HorizontalViewTest {
protected:
    void SetUp() override
    {
        view = OpenView();
        ASSERT_NE(view, nullptr);
    }

    // The view's records from the first station: one every 2 ft from 6000, on a white image.
    void Take(int rows)
    {
        view->depthRecords.assign(static_cast<std::size_t>(rows), RECORD{});
        for (int k = 0; k < rows; ++k)
            view->depthRecords[static_cast<std::size_t>(k)].depth = kPathFirstMd + 2 * k;
        view->firstRow = 0;
        view->rowCount = rows;
        view->curveRecordSpan = 2 * rows - 1;
        view->firstMd = kPathFirstMd;
        view->lastMd = kPathFirstMd + 2 * (rows - 1);
        view->leftMargin = kPathMargin;
        view->scale = 5;
        view->imageWidth = 3000;
        view->layout.sectionPlotTop = kPathPlotTop;
        view->layout.sectionPlotBottom = kPathPlotBottom;
        view->layout.pictureSize = 72;
        view->layout.pictureBandBottom = kPathBandBottom;
        view->layout.pictureBandTop = kPathBandBottom - 72;
        // The DC is closed first, so that none stays open on the bitmap being replaced.
        view->CloseImageDc();
        view->workingImage = gfx::Bitmap(3000, 700);
        view->imageLeft = 0;
    }
    RECORD& Row(int32_t depth)
    {
        // The depth must be one that Take laid out, since the index is not checked: 6040 is record
        // 20, and an odd 6041 falls to the same one.
        return view->depthRecords[static_cast<std::size_t>((depth - kPathFirstMd) / 2)];
    }
    const gfx::Bitmap& Drawn()
    {
        view->CloseImageDc();
        return view->workingImage;
    }
    static int32_t X(int32_t depth) { return kPathMargin + (depth - kPathFirstMd) * 5; }

    void SaveJpeg(const std::string& name, QColor colour)
    {
        std::filesystem::create_directories(window->pictureFolder);
        QImage photo(640, 480, QImage::Format_RGB32);
        // One flat colour survives JPEG loss and shrinking to a thumbnail, so the centre still
        // tells which picture it is.
        photo.fill(colour);
        ASSERT_TRUE(photo.save(QString::fromStdString(window->pictureFolder + name), "JPG"));
    }

    HorzDlg* view = nullptr;
};

TEST_F(HorizontalPathPictures, SurveyLabelsSayTheStationInSevenLinesWithDegreeSigns)
{
    RECORD r;
    r.depth = 8420;
    r.surveyTvd = 6012.345f;
    r.surveyAzimuth = 91.5f;
    r.surveyInclination = 89.25f;
    r.verticalSection = 2400.5f;
    r.dogLegSeverity = 1.25f;
    // The third line is the 3000 passed in less the TVD: 3000 - 6012.345 is -3012.345, shown to
    // one decimal. The lines are compared whole, trailing spaces included.
    const std::array<std::string, 7> lines = SurveyLabelLines(r, 3000.0f);
    const std::array<std::string, 7> expected = {
        "8420' MD",       "6012.35' TVD ", "( -3012.3' SS)", "AZM 91.50\xB0 ",
        "INCL 89.25\xB0 ", "VS 2400.50' ",  "DLS 1.25' "};
    EXPECT_EQ(lines, expected);
    // The lines hold Windows-1252 bytes, where 0xB0 is the degree sign; converted, it must be the
    // Unicode one.
    EXPECT_EQ(gfx::FromWindows1252(lines[3]), QString::fromUtf8("AZM 91.50\u00B0 "));
}

TEST_F(HorizontalPathPictures, AStationWithin36PixelsOfTheMarginGetsNoLabel)
{
    window->colourTable[colour_item::kSurveyData].colour = kPathSurveyColour;
    window->colourTable[colour_item::kSurveyData].rectangleAroundText = 1;
    Take(100);
    Row(6006).surveyTvd = 6000; // x 80: 30 pixels right of the margin
    Row(6040).surveyTvd = 6001; // x 250
    view->DrawSurveyLabels();
    const gfx::Bitmap& image = Drawn();
    const int32_t y0 = kPathPlotBottom - 105;
    // The box's left edge runs 10 pixels left of the label from y0 - 2 down.
    EXPECT_EQ(image.Pixel(X(6040) - 10, y0 + 40), kPathSurveyColour);
    EXPECT_EQ(image.Pixel(X(6040) + 79, y0 - 1), kPathSurveyColour);
    // A label for the station at x 80 would put ink left of 240, so the ink box's left edge is
    // enough to rule it out.
    EXPECT_EQ(gfx::test::InkBox(image).left, X(6040) - 10) << "nothing for the near station";
}

TEST_F(HorizontalPathPictures, SurveyLabelsAppearOnlyAtTheFiveInchScale)
{
    const WellBuilder lateral = SteepLateral();
    Open(lateral, "lat");
    window->colourTable[colour_item::kSurveyData].colour = kPathSurveyColour;
    // Scale mode 2 opens the view at 5 pixels a foot, 4 at 2.
    for (const int scaleMode : {2, 4}) {
        HorzDlg* shown = OpenViewAfresh(scaleMode);
        ASSERT_NE(shown, nullptr);
        // The labels must start hidden: otherwise the toggle would switch them off, and the zero
        // count at the coarser scale would prove nothing.
        ASSERT_FALSE(shown->SurveyLabelsShown());
        (void)shown->ToggleSurveyLabels();
        shown->CloseImageDc();
        const int n = gfx::test::CountPixels(WholeView(*shown), kPathSurveyColour);
        if (scaleMode == 2)
            EXPECT_GT(n, 0) << "5 inches per 100 ft";
        else
            EXPECT_EQ(n, 0) << "2 inches per 100 ft";
    }
}

TEST_F(HorizontalPathPictures, LithologyFollowsThePathUpToTheCurrentDepth)
{
    Take(40);
    view->path.trace = LevelTrace(3000, {kPathMargin, 300});
    window->currentDepth = 6010;
    for (int32_t depth = 6002; depth <= 6020; depth += 2)
        SetFixedText(Row(depth).lithology, "100d");
    // A 2 ft row is 10 pixels wide and is drawn up to its own depth, so 6002 starts at x 50 and
    // 6008 at 80. Lithology is set as far as 6020, whose row would start at 140, so the bound on
    // the right edge shows that the current depth stops the drawing.
    view->DrawLithologyOnPath();
    const gfx::Rect ink = gfx::test::InkBox(Drawn());
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_EQ(ink.left, kPathMargin) << "the second record at the margin";
    EXPECT_LE(ink.right, kPathMargin + 4 * 10 + 10) << "6002 to 6008; 6010 is being drilled";
    EXPECT_EQ(ink.top, 300 - 25) << "the rows hang 25 pixels above the path";
}

// Below the 5-inch scale a row of 10 ft is drawn at each 10-ft depth, up to the row before the
// one being drilled.
TEST_F(HorizontalPathPictures, CoarseLithologyRowsStopBeforeTheRowBeingDrilled)
{
    std::vector<int32_t> rights;
    for (const int32_t current : {6100, 6060}) {
        Take(100);
        // Set after Take, which puts the scale back to 5.
        view->scale = 1;
        view->path.trace = LevelTrace(3000, {kPathMargin, 300});
        window->currentDepth = current;
        for (int32_t depth = 6002; depth <= 6198; depth += 2)
            SetFixedText(Row(depth).lithology, "100d");
        view->DrawLithologyOnPath();
        const gfx::Rect ink = gfx::test::InkBox(Drawn());
        ASSERT_FALSE(ink.IsEmpty());
        EXPECT_EQ(ink.left, kPathMargin) << "6010 is the first row";
        EXPECT_EQ(ink.top, 300 - 25);
        rights.push_back(ink.right);
    }
    // At 6100 the last row drawn is 6080, at 6060 it is 6040. Subtracting the right edges cancels
    // whatever width the last row's ink has and leaves four rows, each 10 ft wide at 1 pixel a
    // foot.
    EXPECT_EQ(rights[0] - rights[1], 4 * 10) << "rows 6050 to 6080 only while drilling 6100";
}

TEST_F(HorizontalPathPictures, PictureNamesGiveTheirDepthsAndOnlyThoseInsideTheViewAreVisible)
{
    window->SetPictureFolder();
    Take(1500); // 6000 to 8998
    // The files are saved out of order, but the list must come back sorted by depth, with the name
    // that has no depth last and at 0. In W@8420-3-03-26 the depth ends at the first dash.
    SaveJpeg("W@8420-3-03-26.jpg", Qt::red);
    SaveJpeg("photo.jpg", Qt::red);
    SaveJpeg("W@6002.jpg", Qt::red);
    SaveJpeg("W@6004.jpg", Qt::red);
    view->LoadPictureList();
    ASSERT_TRUE(view->PicturesListed());
    std::vector<std::pair<int32_t, std::string>> listed;
    for (const HorzDlg::ViewPicture& p : view->viewPictures)
        listed.emplace_back(p.depth, p.fileName);
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {6002, "W@6002.jpg"}, {6004, "W@6004.jpg"}, {8420, "W@8420-3-03-26.jpg"},
        {0, "photo.jpg"}};
    EXPECT_EQ(listed, expected);
    // The records run from 6000 to 8998 and a picture must lie deeper than 6002 to be visible,
    // which leaves 6004 and 8420.
    ASSERT_EQ(view->visiblePictures.size(), 2u) << "first MD + 2 and the depthless one are not";
    EXPECT_EQ(Value(view->visiblePictures[0].depth), 6004);

    view->DrawPictureMarkers();
    // 6004 is at x 70, so the marker covers 70 to 90 across and 80 to 100 down, standing on the
    // plot's top edge.
    const gfx::Rect marker{X(6004), kPathPlotTop - 20, X(6004) + 20, kPathPlotTop};
    EXPECT_EQ(view->pictureMarkers[0], marker);
    EXPECT_EQ(Drawn().Pixel(marker.left + 2, marker.top + 2), kPathMarkerBlue);
    EXPECT_EQ(Drawn().Pixel(marker.left + 2, marker.bottom + 1), gfx::kWhite);
}

TEST_F(HorizontalPathPictures, AnEmptyFolderKeepsTheLastList)
{
    window->SetPictureFolder();
    Take(100);
    SaveJpeg("W@6050.jpg", Qt::red);
    view->LoadPictureList();
    std::filesystem::remove(window->pictureFolder + "W@6050.jpg");
    // This load finds no picture and must leave the entry from the first one in place, although
    // its file is gone.
    view->LoadPictureList();
    ASSERT_EQ(view->viewPictures.size(), 1u);
    EXPECT_EQ(Value(view->viewPictures[0].depth), 6050);
}

// The main window lists no picture shallower than file start + 50 ft, the view lists them all:
// each thumbnail is still its own picture.
TEST_F(HorizontalPathPictures, ThumbnailsShowTheirOwnPictureInTheBand)
{
    window->SetPictureFolder();
    Take(200); // 6000 to 6398
    SaveJpeg("well@1020.jpg", Qt::green);
    SaveJpeg("well@6100.jpg", Qt::red);
    SaveJpeg("well@6201.jpg", Qt::blue);
    // The window leaves out the picture at 1020, so its list and the view's differ in length, and
    // a place in one does not fit the other. A thumbnail fetched by the wrong list's place would
    // show another colour, which the checks on the centres would catch.
    ASSERT_EQ(window->ListPictures(), 1);
    ASSERT_EQ(window->wellPictures.size(), 2u);
    view->LoadPictureList();
    ASSERT_EQ(view->viewPictures.size(), 3u);
    view->DrawPictureStrip();
    const gfx::Bitmap& image = Drawn();
    const int32_t top = kPathBandBottom - 73;
    // A picture starts 80 pixels left of its record's x, and 36 is half its side. For 6100, at x
    // 550, the square begins at 470 and the sample is taken at (506, 563).
    const auto centre = [&](int32_t depth) {
        return QColor::fromRgb(gfx::RedOf(image.Pixel(X(depth) - 80 + 36, top + 36)),
                               gfx::GreenOf(image.Pixel(X(depth) - 80 + 36, top + 36)),
                               gfx::BlueOf(image.Pixel(X(depth) - 80 + 36, top + 36)));
    };
    EXPECT_GT(centre(6100).red(), 200);
    EXPECT_LT(centre(6100).green(), 60);
    // 6201 lies a foot from the records at 6200 and 6202: both find it.
    for (const int32_t depth : {6200, 6202}) {
        EXPECT_GT(centre(depth).blue(), 200) << depth;
        EXPECT_LT(centre(depth).green(), 60) << depth;
    }
    // The picture's 72 x 72 square: inside is the picture, left of it and above it the band.
    EXPECT_NE(image.Pixel(X(6100) - 80, top), gfx::kWhite);
    EXPECT_NE(image.Pixel(X(6100) - 80 + 71, top + 71), gfx::kWhite);
    EXPECT_EQ(image.Pixel(X(6100) - 81, top + 36), gfx::kWhite);
    EXPECT_EQ(image.Pixel(X(6100) - 40, top - 2), gfx::kWhite);

    const std::size_t loads = view->thumbnailCache.Loads();
    // 6201 is drawn at two records but decoded once, 6100 once, and 1020 lies above the view and
    // is not decoded. The cache has to outlive LoadPictureList for the count to stay at 2 below.
    EXPECT_EQ(loads, 2u);
    view->LoadPictureList();
    view->DrawPictureStrip();
    EXPECT_EQ(view->thumbnailCache.Loads(), loads) << "a rebuild decodes no picture again";
}

} // namespace
