/*
 * Checks the cuttings pictures from file name to painted page. ListPictures turns the files of the
 * picture folder into a list sorted by depth, FindPictureAtDepth matches a row to an entry of that
 * list, and painting puts the picture in the lithology track with a coloured marker beside the
 * depth column. The list has to be built before anything is found or drawn, and picturesShown has
 * to be set after it, because listing switches it off. Colours are compared loosely inside
 * pictures, which are JPEG files, and exactly on markers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "paint/page/PictureFixture.h"
#include "platform/image/PictureCache.h"

namespace {

constexpr gfx::Color kPictureGreen = gfx::Rgb(0, 200, 0);
constexpr gfx::Color kOrangeMarker = gfx::Rgb(255, 128, 0);
constexpr gfx::Color kBlueMarker = gfx::Rgb(0, 128, 255);

// Reduces a list to its depths in their present order, so one comparison checks content, sorting
// and duplicates together.
std::vector<int32_t> DepthsOf(const std::vector<paint::PageHits::Picture>& list)
{
    std::vector<int32_t> depths;
    for (const paint::PageHits::Picture& entry : list)
        depths.push_back(entry.depth);
    return depths;
}

using PictureListTest = PictureTest;

// The custom tracks' layer, drawing nothing, that may carry the cuttings pictures in a track of
// its own.
class CustomTracks final : public paint::LogLayer {
public:
    explicit CustomTracks(bool drawsPictures) : drawsPictures_(drawsPictures) {}
    paint::LayerSlot Slot() const override { return paint::LayerSlot::CustomTracks; }
    void Draw(gfx::Canvas&, const paint::LayerRows&) override {}
    // Answering true tells the page that this layer carries the pictures, so the page leaves them
    // out of the lithology track.
    bool DrawsPictures() const override { return drawsPictures_; }

private:
    bool drawsPictures_;
};

// Each name probes one rule: 40 lies too near the file start, 7000 is past the current depth, the
// upper-case name must still count, and the suffix after 1200 must not spoil its depth. The other
// well's picture at 1500 stays in the full list but not among the page's hits, although its depth
// is on the page.
TEST_F(PictureListTest, ListKeepsTheWellSpanSortedAndThePageKeepsThisWell)
{
    OpenPictureWell(6000);
    for (const char* name : {"well@3000.jpg", "well-ISO@1000.jpg", "well@40.jpg", "well@7000.jpg",
                             "WELL@2000.JPG", "other@1500.jpg", "well-DES@1200-b.jpg"})
        WritePicture(InPictures(name), Qt::red, 8, 8);
    std::ofstream(InPictures("well@2500.txt")) << "not a picture";
    request.topDepth = 900;
    // Set beforehand so that the later check proves that listing turned it off.
    renderer.picturesShown = true;

    ASSERT_EQ(renderer.ListPictures(), 1);
    EXPECT_TRUE(renderer.picturesListed);
    EXPECT_FALSE(renderer.picturesShown); // a rebuilt list starts hidden
    // Kept: file start + 50 < depth <= current depth, lowest first.
    EXPECT_EQ(DepthsOf(renderer.wellPictures), (std::vector<int32_t>{1000, 1200, 1500, 2000, 3000}));
    // The page: 902 < depth < 1900, names of this well only.
    EXPECT_EQ(DepthsOf(renderer.hits.pictures), (std::vector<int32_t>{1000, 1200}));
}

TEST_F(PictureListTest, NoPictureFolderListsNothing)
{
    // Opened without creating the picture folder: SetPictureFolder only works out the path, and a
    // search with nothing listed gives -1.
    OpenWell(6000);
    renderer.SetPictureFolder();
    EXPECT_EQ(renderer.pictureFolder, data.Path() + "bitmaps/well/");
    EXPECT_EQ(renderer.ListPictures(), 0);
    EXPECT_FALSE(renderer.picturesListed);
    EXPECT_EQ(renderer.FindPictureAtDepth(1000, 0), -1);
}

TEST_F(PictureListTest, RowDepthsFindPicturesWithinOneFoot)
{
    OpenPictureWell(6000);
    for (const char* name : {"well@1000.jpg", "well@1501.jpg", "well@3000.jpg"})
        WritePicture(InPictures(name), Qt::red, 8, 8);
    ASSERT_EQ(renderer.ListPictures(), 1);
    struct Case {
        int32_t rowDepth;
        int32_t start;
        int expected;
    };
    // The expected value is an index into the sorted list, where 0 is 1000, 1 is 1501 and 2 is
    // 3000. Row 1500 and row 1502 are both one foot from 1501, so both match, while 1002 is two
    // feet from 1000 and does not. The search begins at the start index: row 999 from index 2
    // never looks at the picture at 1000.
    for (const Case& c : {Case{1000, 0, 0}, Case{1002, 0, -1}, Case{1500, 0, 1}, Case{1502, 0, 1},
                          Case{1502, 1, 1}, Case{2998, 0, -1}, Case{3000, 1, 2}, Case{999, 2, -1}})
        EXPECT_EQ(renderer.FindPictureAtDepth(c.rowDepth, c.start), c.expected)
            << c.rowDepth << " from " << c.start;
}

class PicturePageTest : public PictureTest {
protected:
    void SetUp() override
    {
        OpenPictureWell(6000);
        // The odd depth lies between two rows, so rows 5000 and 5002 both match it.
        WritePicture(InPictures("well-ISO@5001.jpg"), QColor(0, 200, 0));
    }
    // Showing comes second, since ListPictures clears picturesShown.
    void ListAndShow()
    {
        ASSERT_EQ(renderer.ListPictures(), 1);
        renderer.picturesShown = true;
    }
    // Where the 5000-ft row's picture stands: 10 lithology cells square, its bottom on the row's.
    int32_t PictureLeft() const { return renderer.lithologyTrackX + 1; }
    int32_t PictureSide() const { return 10 * renderer.lithCellWidth; }
    // The marker's top is one row above the row of the depth, counted in whole rows from the top
    // of the request. For depth 5001 on a page from 4960, 41 / 2 gives 20, less one makes 19 rows
    // below logTopY.
    int32_t MarkerY(int32_t depth) const
    {
        return renderer.logTopY + (depth - request.topDepth) / 2 * renderer.rowHeight -
               renderer.rowHeight;
    }
};

TEST_F(PicturePageTest, APictureStandsOnItsRowAndIsMarkedIso)
{
    ListAndShow();
    PaintAt(4960);
    const int32_t bottom = RowY(5000) + renderer.rowHeight;
    const int32_t middle = PictureLeft() + PictureSide() / 2;
    EXPECT_TRUE(NearColour(middle, bottom - 2, kPictureGreen));
    EXPECT_TRUE(NearColour(middle, bottom - PictureSide() + 2, kPictureGreen));
    // Drawn on its first matching row only: the next row does not carry it lower.
    EXPECT_FALSE(NearColour(middle, bottom + renderer.rowHeight / 2, kPictureGreen));

    const int32_t x = renderer.depthTrackX;
    const int32_t u = renderer.charWidth;
    const int32_t y = MarkerY(5001);
    // An ISO picture's orange mark begins three character widths left of the depth track and ends
    // before the track's edge.
    EXPECT_EQ(page.Pixel(x - 3 * u + 1, y + 14), kOrangeMarker);
    EXPECT_NE(page.Pixel(x + 1, y + 14), kOrangeMarker);
    ASSERT_EQ(renderer.hits.pictures.size(), 1u);
    EXPECT_EQ(renderer.hits.pictures[0].y, y);
}

// A plain mark is two rows high. The one at 4972 fills them from MarkerY, but 4950 is a multiple
// of fifty, so its mark starts one row lower and ends three rows below MarkerY.
TEST_F(PicturePageTest, PlainPicturesGetABlueMarkMovedDownOnFiftyFeet)
{
    WritePicture(InPictures("well@4972.jpg"), Qt::red);
    WritePicture(InPictures("well@4950.jpg"), Qt::red);
    ListAndShow();
    PaintAt(4940);
    const int32_t left = renderer.depthTrackX - 2 * renderer.charWidth + 1;
    const int32_t h = renderer.rowHeight;
    EXPECT_EQ(page.Pixel(left, MarkerY(4972) + 1), kBlueMarker);
    EXPECT_EQ(page.Pixel(left, MarkerY(4972) + 2 * h - 1), kBlueMarker);
    EXPECT_NE(page.Pixel(left, MarkerY(4950) + 1), kBlueMarker);
    EXPECT_EQ(page.Pixel(left, MarkerY(4950) + h + 1), kBlueMarker);
    EXPECT_EQ(page.Pixel(left, MarkerY(4950) + 3 * h - 1), kBlueMarker);
}

TEST_F(PicturePageTest, PicturesStayOffWhileHiddenOrCoveredByCustomTracks)
{
    ListAndShow();
    const int32_t bottom = RowY(5000) + renderer.rowHeight;
    const int32_t middle = PictureLeft() + PictureSide() / 2;
    struct Case {
        bool shown;
        bool covered;
    };
    // The first case hides the pictures by the switch alone. The second leaves them shown, so only
    // the layer's claim to draw them can keep them off.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        renderer.picturesShown = c.shown;
        CustomTracks tracks(c.covered);
        paint::LogLayer* const layers[] = {&tracks};
        PaintAt(4960, layers);
        EXPECT_FALSE(NearColour(middle, bottom - 2, kPictureGreen)) << c.shown << c.covered;
    }
}

TEST_F(PicturePageTest, RepaintsReadNoPictureAgainAndABadPictureIsReportedOnce)
{
    // The name is valid, so the file is listed, and the failure comes only when painting tries to
    // decode it.
    std::ofstream(InPictures("well@5011.jpg")) << "not a picture";
    ListAndShow();
    const paint::PaintResult first = PaintAt(4960);
    const paint::PaintResult second = PaintAt(4960);
    int bad = 0;
    for (const paint::PaintResult* result : {&first, &second})
        for (const paint::PaintNotice& notice : result->notices)
            bad += notice.text == "bad image";
    EXPECT_EQ(bad, 1);
    // Both pictures sit in the cache: the second paint found them there.
    ASSERT_NE(renderer.pictureCache, nullptr);
    // The count of 2 includes the unreadable file. Its cache entry is what keeps the second paint
    // from trying, and reporting, it again.
    EXPECT_EQ(renderer.pictureCache->Count(), 2u);
}

TEST_F(PicturePageTest, ACrossingOfTheBandLimitLeavesTheRestForTheNextBand)
{
    ListAndShow();
    renderer.logTopY = 0;
    renderer.pictureBandLimitY = 500;
    gfx::Canvas dc(page);
    page.Fill(gfx::kWhite);
    // The picture of a custom-track column, 100 pixels square at x 10, rising from row y 540.
    const int32_t rowY = 540 - renderer.rowHeight;
    // The bottom edge is at 540 and the side is 100, so the picture spans 440 to 540. The limit at
    // 500 cuts it after 60 pixels, which is the offset kept for the next band.
    renderer.DrawPicture(dc, 0, rowY, 10, 100, 0);
    EXPECT_EQ(renderer.pictureCrossing.index, 0);
    EXPECT_EQ(renderer.pictureCrossing.offset, 60);
    EXPECT_TRUE(NearColour(50, 498, kPictureGreen));
    EXPECT_FALSE(NearColour(50, 502, kPictureGreen));
    page.Fill(gfx::kWhite);
    // The last argument asks for the remainder of the crossing picture, so this call depends on
    // the state left by the one before. The remaining 40 pixels go from y 20 to 60, and the
    // crossing index returns to -1.
    renderer.DrawPicture(dc, 0, 20, 10, 100, 1);
    EXPECT_EQ(renderer.pictureCrossing.index, -1);
    EXPECT_TRUE(NearColour(50, 20 + 38, kPictureGreen));
    EXPECT_FALSE(NearColour(50, 20 + 42, kPictureGreen));
}

} // namespace
