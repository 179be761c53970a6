// What the log image's rows carry, read back from the saved image: where the gas scale labels
// fall, how many records a mode-4 row takes, and what the 300-dpi coarse image leaves out.
#include <QImage>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "export/ImageDlg.h"
#include "export/LogImageNames.h"
#include "support/painting/PaintFixture.h"
#include "support/painting/CustomTrackLayouts.h"
#include "wellfile/records/extRecord.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

class LogImageRowsTest : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        window.BuildGridBitmaps();
        window.wellBaseName = "well";
    }

    // Renders straight through the five-inch or coarse renderer and reads the saved PNG back.
    QImage RenderPng(int32_t from, int32_t to)
    {
        messages.Answer(ui::IDCANCEL);
        window.logImageExport.RenderLogImage(from, to, kLogImagePng, kImageColour, 0, 1);
        return QImage(QString::fromStdString(
            window.dataFolder +
            LogImageRelativePath("well", from, to, window.scaleMode, kLogImagePng)));
    }
};

// The pixel rows of the image where [left, right) shows black text: black pixels off the columns
// and rows that are mostly black (the grid's lines). Coloured scales (the flare's) do not count.
std::vector<int> TextRows(const QImage& image, int left, int right, int top)
{
    const auto black = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return std::max({qRed(c), qGreen(c), qBlue(c)}) < 96;
    };
    std::vector<bool> lineColumn(static_cast<std::size_t>(right - left));
    for (int x = left; x < right; ++x) {
        int n = 0;
        for (int y = top; y < image.height(); ++y)
            n += black(x, y);
        lineColumn[static_cast<std::size_t>(x - left)] = n > (image.height() - top) / 2;
    }
    std::vector<int> rows;
    for (int y = top; y < image.height(); ++y) {
        int n = 0;
        for (int x = left; x < right; ++x)
            n += !lineColumn[static_cast<std::size_t>(x - left)] && black(x, y);
        if (n > 0 && n < (right - left) / 2)
            rows.push_back(y);
    }
    return rows;
}

TEST_F(LogImageRowsTest, GasScaleLabelsFallOnRowsWhoseUpperDepthEndsIn20AndNeverOnTheFirst)
{
    // The percent track's labels are the only text in the rows once the depth column is off.
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchRop, 0));
    window.gasAsPercent = true;
    const int32_t h = window.rowHeight;
    const int32_t y0 = window.logTopY + 25 * h;
    // 1020: the first row's upper depth ends in 20 and still gets none.
    for (const int32_t from : {1020, 1000, 1062}) {
        SCOPED_TRACE(from);
        const QImage image = RenderPng(from, from + 400);
        ASSERT_FALSE(image.isNull());
        // Row r covers from + 2r to from + 2r + 2; its labels sit about the row's top line.
        std::vector<int32_t> labelTops;
        for (int32_t r = 0; r < 200; ++r)
            if ((from + 2 * r) % 100 == 20 && r > 0)
                labelTops.push_back(y0 + r * h);
        const std::vector<int> text = TextRows(image, 0, image.width(), y0);
        for (const int32_t top : labelTops) {
            const bool found = std::any_of(text.begin(), text.end(), [&](int y) {
                return y >= top - 2 * h && y < top + 2 * h;
            });
            EXPECT_TRUE(found) << "no labels about row " << (top - y0) / h;
        }
        for (const int y : text) {
            const bool expected = std::any_of(labelTops.begin(), labelTops.end(), [&](int32_t top) {
                return y >= top - 2 * h && y < top + 2 * h;
            });
            EXPECT_TRUE(expected) << "text at pixel row " << y << ", row " << (y - y0) / h;
        }
    }
}

TEST_F(LogImageRowsTest, ModeFourRowsTakeThreeRecordsAfterAnOffTenDepthElseTwo)
{
    // One record's lithology is marked; the rows it changes say which row holds it.
    struct Case {
        int32_t offTen;  // a record whose depth is written one foot deeper (0: none)
        int32_t marked;  // the marked record's depth
        int32_t row;     // the image row that holds it
    };
    // From 1010 the rows run 1010-1014, 1016-1020, 1022-1024, 1026-1030, 1032-1034, ...: 3 records
    // after 1008 and 1014, 2 after 1020. With 1020 written as 1021 every row after it takes 3.
    const Case cases[] = {
        {0, 1014, 0},    {0, 1016, 1},    {0, 1020, 1},    {0, 1022, 2},    {0, 1024, 2},
        {0, 1026, 3},    {0, 1030, 3},    {0, 1032, 4},    {1020, 1022, 2}, {1020, 1026, 2},
        {1020, 1028, 3}, {1020, 1032, 3}, {1020, 1034, 4}, {1020, 1050, 6}, {1020, 1052, 7},
    };
    window.scaleMode = 4;
    window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchLithology, 1));
    const int32_t h = window.rowHeight;
    const int32_t y0 = window.logTopY + 25 * h;
    const auto renderWith = [&](int32_t offTen, int32_t marked) {
        EditRecords(0, 1500, [&](RECORD& r) {
            const int32_t depth = r.depth - r.depth % 2; // an earlier case's odd depth undone
            std::strcpy(r.lithology, depth == marked ? "100ss" : "");
            r.depth = depth == offTen ? depth + 1 : depth;
        });
        return RenderPng(1010, 1110);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "off-ten " << c.offTen << ", marked " << c.marked);
        const QImage plain = renderWith(c.offTen, 0);
        const QImage marked = renderWith(c.offTen, c.marked);
        ASSERT_FALSE(plain.isNull());
        int top = marked.height();
        int bottom = -1;
        for (int y = y0; y < marked.height(); ++y)
            for (int x = 0; x < marked.width(); ++x)
                if (marked.pixel(x, y) != plain.pixel(x, y)) {
                    top = std::min(top, y);
                    bottom = y;
                }
        ASSERT_GE(bottom, top) << "the mark is drawn nowhere";
        EXPECT_EQ((top - y0) / h, c.row);
        EXPECT_EQ((bottom - y0) / h, c.row);
    }
}

TEST_F(LogImageRowsTest, CoarseImageAt300DpiHasNoCustomTracks)
{
    // A red total-gas track, written to the well's layout file, over gas that reads 50 on every
    // record, and an extended record a foot from the file start down.
    window.scaleMode = 3;
    EditRecords(0, 1500, [](RECORD& r) { r.totalGas = 50; });
    for (int32_t depth = window.startDepth; depth <= 3000; ++depth) {
        extRecord e{};
        e.depth = static_cast<float>(depth);
        window.extRecordBuffer.push_back(e);
    }
    CUSTOMTRACKENTRY gas = CustomTrack(10, 10, {1});
    gas.color[0] = gfx::Rgb(255, 0, 0);
    ShowCustomTracks(window, CustomLayout({gas}));

    const auto pixelsTheTracksChange = [&](bool dpi300) {
        // The 300-dpi switch holds for one image only.
        window.logImageExport.image300Dpi = dpi300;
        ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.customTracksOn = false; });
        const QImage without = RenderPng(1010, 1510);
        window.logImageExport.image300Dpi = dpi300;
        ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
        const QImage with = RenderPng(1010, 1510);
        EXPECT_FALSE(with.isNull());
        EXPECT_EQ(with.size(), without.size());
        int n = 0;
        if (with.size() == without.size())
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    n += with.pixel(x, y) != without.pixel(x, y);
        return n;
    };
    EXPECT_GT(pixelsTheTracksChange(false), 0) << "the screen-row image draws the custom tracks";
    EXPECT_EQ(pixelsTheTracksChange(true), 0);
}

} // namespace
