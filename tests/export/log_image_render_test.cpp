// The log image drawn, saved and reported: its size, its files as ImageMagick reads them, the
// screen it leaves behind, what its rows show, the journal and the copy step.
#include <QImage>
#include <QLabel>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "export/ImageDlg.h"
#include "export/LogImageFixture.h"
#include "export/LogImageNames.h"
#include "paint/layout/COLORITEM.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/readback/ImageIdentify.h"
#include "support/window/ComboChoice.h"

namespace {

// What the screen must look like after any image, as a tuple of the pieces a render changes.
struct ScreenState {
    // State() fills these fields by position, so a new one must be added at the same place in
    // both. The defaulted comparison takes in every field, so a test fails as soon as a render
    // leaves one changed.
    int32_t rowHeight, charWidth, logTopY, visibleRows, gasTrackX, logWidth, windowTopDepth;
    gfx::Pen gridPen;
    bool composing, monochrome, dpi300;
    int32_t rowsDrawn;
    friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

// Opens a well of 1500 records, at 2, 4 and so on to 3000 ft, before each test. OpenWell also sets
// scale mode 1, so images are five-inch ones until a test changes request.scaleMode.
class LogImageTest : public LogImageFixture {
protected:
    void SetUp() override { OpenWell(3000); }

    // The interval is part of the file name, so pass the one actually drawn, after any rounding or
    // cut. The parts are joined with no separator, so the data folder string has to bring its own
    // trailing slash.
    std::string ImagePath(int32_t from, int32_t to, int mode, int type) const
    {
        return store.dataFolder + LogImageRelativePath("well", from, to, mode, type);
    }

    // Renders straight through the five-inch or coarse renderer, declining the copy.
    int32_t Render(int32_t from, int32_t to, int type, int colour = kImageColour,
                   int compression = 0)
    {
        // The answer is queued first because the copy question comes up inside RenderLogImage. The
        // scale mode is no argument here: it comes from the request. The result is the depth of
        // the last row drawn.
        messages.Answer(ui::IDCANCEL);
        return exporter.RenderLogImage(from, to, type, colour, compression, 1);
    }

    // The image is null when the file is missing or can't be read, so tests that measure it assert
    // on that first.
    static QImage Load(const std::string& path) { return QImage(QString::fromStdString(path)); }

    // Right and bottom are exclusive, so an area can end at the image's width and height. An empty
    // area counts as white.
    static bool AllWhite(const QImage& image, int left, int top, int right, int bottom)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }

    ScreenState State() const
    {
        const LogRenderer& r = renderer;
        // The order must match the fields of ScreenState. The top depth is read from the test's
        // request and the 300 dpi flag from the exporter, the rest from the renderer, so one
        // comparison covers all three.
        return {r.rowHeight, r.charWidth, r.logTopY, r.visibleRows, r.gasTrackX, r.logWidth,
                request.topDepth, r.colourPens[colour_item::kGrid], r.Request().ForImage(),
                r.Request().monochrome, exporter.image300Dpi, r.rowsDrawn};
    }

    // Scripts are queued before the command runs, and each dialog it opens takes the next one.
    ui::ScriptedDialogHost dialogs;
};

TEST_F(LogImageTest, FiveInchImageIsTheLogWidthByRowsPlus45AndTheScreenIsUnchanged)
{
    // The resolution is not part of the file name, so the second pass writes over the first one's
    // image.
    for (const bool dpi300 : {false, true}) {
        SCOPED_TRACE(dpi300 ? "300 dpi" : "screen rows");
        // A top depth inside the interval but at neither end, so that a render leaving its own top
        // behind would show.
        request.topDepth = 1200;
        // Taken before the 300 dpi flag is set, so the comparison at the end also requires the
        // render to have cleared that flag.
        const ScreenState before = State();
        const int32_t screenWidth = renderer.logWidth;
        exporter.image300Dpi = dpi300;
        // The pass stops before the record at To: the last row is 1398's.
        EXPECT_EQ(Render(1000, 1400, kLogImagePng), 1398);
        const QImage image = Load(ImagePath(1000, 1400, 1, kLogImagePng));
        ASSERT_FALSE(image.isNull());
        const int32_t h = dpi300 ? 30 : before.rowHeight;
        // 400 ft at 2 ft a row is 200 rows, and 45 more go to what surrounds the log. At 30 pixels
        // a row that is 7350 pixels.
        EXPECT_EQ(image.height(), (200 + 45) * h);
        if (dpi300)
            EXPECT_GT(image.width(), screenWidth); // laid out with 22-pixel units
        else
            EXPECT_EQ(image.width(), screenWidth);
        EXPECT_EQ(State(), before);
    }
}

TEST_F(LogImageTest, BlackAndWhiteRestoresTheGridPenAndFlags)
{
    const ScreenState before = State();
    Render(1000, 1100, kLogImageTif, kImageBlackAndWhite, 1);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(IdentifyImage(ImagePath(1000, 1100, 1, kLogImageTif), "%[type] %C"),
              "Bilevel Group4");
}

// The dialog's explanation names the folder as the program writes it, with forward slashes.
TEST_F(LogImageTest, TheDialogNamesTheFolderTheImageIsWrittenIn)
{
    std::string explanation;
    // The script runs inside CmSaveAsImage and writes to the local string above. Cancel ends the
    // command there, so the image looked for below comes from the separate Render call.
    dialogs.Script([&](ui::Dialog& d) {
        for (const QLabel* label : d.Window()->findChildren<QLabel*>()) {
            if (label->text().contains("bitmaps"))
                explanation = label->text().toStdString();
        }
        d.Press(ui::IDCANCEL);
    });
    exporter.CmSaveAsImage();

    EXPECT_NE(explanation.find("in the folder bitmaps/<well name> of the data folder"),
              std::string::npos)
        << explanation;
    Render(1000, 1100, kLogImagePng);
    // The folder is spelt out and just the file name taken from ImagePath, so the check doesn't
    // depend on the folder LogImageRelativePath gives.
    EXPECT_TRUE(std::filesystem::exists(store.dataFolder + "bitmaps/well/" +
                                        std::filesystem::path(ImagePath(1000, 1100, 1,
                                                                        kLogImagePng))
                                            .filename()
                                            .string()));
}

struct FileCase {
    const char* name;
    int type;
    int colour;
    int compression;
    bool dpi300;
    // Matched as a substring, so a case names just the neighbouring fields it cares about:
    // "Bilevel None" spans type and compression, "None PseudoClass" compression and storage class.
    const char* expected; // "%m %[type] %C %r" after the size check
};

// LogImageTest already derives from testing::Test, so the parameter comes through
// WithParamInterface. TestWithParam would bring in a second Test base.
class LogImageFileTest : public LogImageTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(LogImageFileTest, IdentifyReadsTheDepthAndCompressionAsked)
{
    const FileCase c = GetParam();
    exporter.image300Dpi = c.dpi300;
    const int32_t h = c.dpi300 ? 30 : renderer.rowHeight;
    Render(1000, 1100, c.type, c.colour, c.compression);
    const std::string path = ImagePath(1000, 1100, 1, c.type);
    // 100 ft is 50 rows, and 45 more make 95. The width is the screen layout's, which a 300 dpi
    // image doesn't share, so the size is checked for the other cases alone.
    const std::string size = std::to_string(renderer.logWidth) + " " + std::to_string(95 * h);
    const std::string got = IdentifyImage(path, "%m %w %h %[type] %C %r");
    EXPECT_NE(got.find(c.expected), std::string::npos) << got;
    if (!c.dpi300)
        EXPECT_NE(got.find(size), std::string::npos) << got;
}

// For TIFF the compression switch decides: 0 gives none, 1 gives LZW, or Group4 in black and
// white. PNG, GIF and JPEG report their own compression with the switch at 0. PseudoClass means a
// palette image and DirectClass full colour, which the 300 dpi colour cases get.
INSTANTIATE_TEST_SUITE_P(
    Table, LogImageFileTest,
    ::testing::Values(
        FileCase{"bmpBw", kLogImageBmp, kImageBlackAndWhite, 0, false, "Bilevel None"},
        FileCase{"bmpGrey", kLogImageBmp, kImageGreyScale, 0, false, "Grayscale None"},
        FileCase{"bmpColour", kLogImageBmp, kImageColour, 0, false, "None PseudoClass"},
        FileCase{"tifColourLzw", kLogImageTif, kImageColour, 1, false, "LZW PseudoClass"},
        FileCase{"tifGreyLzw", kLogImageTif, kImageGreyScale, 1, false, "Grayscale LZW"},
        FileCase{"tifBwG4", kLogImageTif, kImageBlackAndWhite, 1, false, "Bilevel Group4"},
        FileCase{"tifColourNone", kLogImageTif, kImageColour, 0, false, "None PseudoClass"},
        FileCase{"tifColour300", kLogImageTif, kImageColour, 1, true, "LZW DirectClass"},
        FileCase{"pngColour", kLogImagePng, kImageColour, 0, false, "Zip PseudoClass"},
        FileCase{"pngColour300", kLogImagePng, kImageColour, 0, true, "Zip DirectClass"},
        FileCase{"pngGrey", kLogImagePng, kImageGreyScale, 0, false, "Grayscale Zip"},
        FileCase{"jpgGrey", kLogImageJpg, kImageGreyScale, 0, false, "Grayscale JPEG"},
        FileCase{"jpgColour", kLogImageJpg, kImageColour, 0, false, "JPEG DirectClass"},
        FileCase{"gifColour", kLogImageGif, kImageColour, 0, false, "LZW PseudoClass"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogImageTest, GridContinuesBelowTheLastRowTheWellHas)
{
    // The well ends at 3000 ft; the interval asks for 200 rows past it.
    const int32_t h = renderer.rowHeight;
    // The interval is 400 rows of 2 ft, and records run out halfway, so the last depth drawn is
    // the well's end and not To.
    EXPECT_EQ(Render(2600, 3400, kLogImagePng), 3000);
    const QImage image = Load(ImagePath(2600, 3400, 1, kLogImagePng));
    ASSERT_FALSE(image.isNull());
    // The log starts 25 rows below logTopY. The screen's own measures fit the image because it is
    // drawn at screen row height and the render puts them back.
    const int32_t y0 = renderer.logTopY + 25 * h;
    const int32_t gasLeft = renderer.gasTrackX;
    const int32_t gasRight = renderer.gasTrackRight;
    // Rows 200 .. 399 have no records, but their grid is there, and 4 rows more; below that the
    // image is blank.
    EXPECT_FALSE(AllWhite(image, gasLeft, y0 + 300 * h, gasRight, y0 + 400 * h));
    // The 2 extra pixels leave room for the closing grid line.
    EXPECT_TRUE(AllWhite(image, 0, y0 + 404 * h + 2, image.width(), image.height()));
}

TEST_F(LogImageTest, FirstRowNeverGetsAnEventMarkOrSlideLetter)
{
    // The record at From slid and the first row's did not: on a later row that draws "R".
    const auto renderWith = [this](int32_t eventDepth, int32_t slidDepth) {
        // Every record is rewritten on each call, so marks from the previous image don't carry
        // over. Records start at 2 ft, so a depth of 0 matches none and gives the plain image.
        EditRecords(0, 1500, [&](RECORD& r) {
            r.rigEvent = r.depth == eventDepth ? 1 : 0;
            r.slideFlag = r.depth == slidDepth ? 1 : 0;
        });
        Render(1000, 1100, kLogImagePng);
        return Load(ImagePath(1000, 1100, 1, kLogImagePng));
    };
    const QImage plain = renderWith(0, 0);
    // The same event and slide are tried ten feet lower in the next two checks, where they must
    // change the picture. That shows the match here is due to the row's position.
    EXPECT_EQ(renderWith(1002, 1000), plain);
    EXPECT_NE(renderWith(1012, 0), plain);
    EXPECT_NE(renderWith(0, 1010), plain);
}

TEST_F(LogImageTest, CoarseImageHasRowsOfTheScaleAndSavesTheCutInterval)
{
    struct Case {
        int mode;
        int32_t from, to;          // asked
        int32_t savedFrom, savedTo;
        int32_t rows;
    };
    // From goes up to 1010 and To down to 2500, leaving 1490 ft: 149 rows of 10 ft in mode 3, 298
    // rows of 5 ft in mode 4.
    for (const Case c : {Case{3, 1003, 2507, 1010, 2500, 149}, Case{4, 1003, 2507, 1010, 2500, 298}}) {
        SCOPED_TRACE(c.mode);
        request.scaleMode = c.mode;
        const ScreenState before = State();
        messages.Answer(ui::IDCANCEL);
        // Goes through SaveLogImage because the interval has to be rounded before it is drawn and
        // named. Loading the file under the rounded depths proves both.
        exporter.SaveLogImage(c.from, c.to, kLogImagePng, kImageColour, 0);
        const QImage image = Load(ImagePath(c.savedFrom, c.savedTo, c.mode, kLogImagePng));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.height(), (c.rows + 45) * renderer.rowHeight);
        EXPECT_EQ(State(), before);
    }
}

TEST_F(LogImageTest, SaveImageAsOkCopiesThroughTheSaveDialogAndCancelOpensNone)
{
    const std::string copy = data.File("copy.png");
    messages.Answer(ui::IDOK);
    fileDialogs.AnswerFile(copy);
    exporter.RenderLogImage(1000, 1100, kLogImagePng, kImageColour, 0, 1);
    const std::string saved = ImagePath(1000, 1100, 1, kLogImagePng);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    EXPECT_EQ(messages.Boxes()[0].caption, "SAVE IMAGE AS");
    EXPECT_EQ(messages.Boxes()[0].text,
              "FILE HAS BEEN SAVED TO\n" + saved + "\nTO SAVE TO ANOTHER LOCATION CLICK OK");
    ASSERT_EQ(fileDialogs.SaveRequests().size(), 1u);
    EXPECT_EQ(fileDialogs.SaveRequests()[0].defaultExtension, "png");
    EXPECT_EQ(fileDialogs.SaveProposals()[0], saved);
    EXPECT_EQ(Load(copy), Load(saved));

    messages.Answer(ui::IDCANCEL);
    exporter.RenderLogImage(1200, 1300, kLogImageGif, kImageColour, 0, 1);
    // The requests add up over the test, so a count still at 1 means that Cancel opened no second
    // save dialog.
    EXPECT_EQ(fileDialogs.SaveRequests().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(ImagePath(1200, 1300, 1, kLogImageGif)));
}

// The journal has a five-inch image's start and, once it was drawn, its close; the coarse
// images are not journalled.
TEST_F(LogImageTest, AFiveInchImageIsJournalledAsItStartsAndCloses)
{
    using Lines = std::vector<std::pair<std::string, std::string>>;
    Render(1000, 1100, kLogImagePng);
    // The fake keeps the format strings as they were passed, so the placeholders stay unfilled.
    EXPECT_EQ(notices.commands, (Lines{{"Start Save As Image at  %d  %s  ", ""},
                                       {"Close Save As Image at  %d  %s  ", ""}}));
    notices.commands.clear();
    request.scaleMode = 3;
    Render(1000, 2000, kLogImagePng);
    EXPECT_TRUE(notices.commands.empty());
}

TEST_F(LogImageTest, FailedSaveIsReportedWithItsCodeAndNoCopyIsOffered)
{
    // A file where the well's bitmaps folder should be: the folder cannot be made.
    std::filesystem::create_directories(store.dataFolder + "bitmaps");
    // The temporary stream closes at the end of the statement, so the file is in place before the
    // render tries to make a folder of that name.
    std::ofstream(store.dataFolder + "bitmaps/well") << "in the way";
    exporter.RenderLogImage(1000, 1100, kLogImagePng, kImageColour, 0, 1);
    ASSERT_EQ(messages.Boxes().size(), 1u);
    // Searching backwards from position 0 can match at the start alone, which makes this a prefix
    // test. The path that follows is left open.
    EXPECT_EQ(messages.Boxes()[0].text.rfind("Error code= 5, file save failed on\n", 0), 0u);
    EXPECT_TRUE(fileDialogs.SaveRequests().empty());
}

class DeepWellImageTest : public LogImageTest {
protected:
    // Replaces the 3000 ft well, which is too short to reach the GIF height limit at 30 pixels a
    // row.
    void SetUp() override { OpenWell(10000); }
};

TEST_F(DeepWellImageTest, CommandRunsTheDialogsAndATooTallIntervalIsShortenedAndTold)
{
    dialogs.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.GetSelIndex(ImageDlg::kTypeList), kLogImageTif);
        EXPECT_TRUE(d.IsChecked(ImageDlg::kCompressed));
        EXPECT_FALSE(d.IsChecked(ImageDlg::kScale300Dpi));
        ChooseComboEntry(d, ImageDlg::kTypeList, kLogImageGif);
        EXPECT_FALSE(d.IsChecked(ImageDlg::kCompressed));
        EXPECT_FALSE(d.IsEnabled(ImageDlg::kCompressed));
        // This is what makes the interval too tall: 2000 to 10000 ft is 4000 rows, and with the 45
        // others at 30 pixels each they need 121,350 pixels.
        d.Check(ImageDlg::kScale300Dpi);
        d.Press(ui::IDOK);
    });
    dialogs.Script([](ui::Dialog& d) {
        // The whole well is proposed, since a GIF isn't shortened in advance as a long five-inch
        // JPEG is.
        EXPECT_EQ(d.GetText(101), "2");
        EXPECT_EQ(d.GetText(102), "10000");
        d.SetText(101, "2000");
        d.SetText(102, "1000"); // To above From: the current depth
        d.Press(ui::IDOK);
    });
    // Answers are used in the order queued, and the notice of the cut comes before the copy
    // question.
    messages.Answer(ui::IDOK);     // told of the cut
    messages.Answer(ui::IDCANCEL); // no copy
    const ScreenState before = State();
    exporter.CmSaveAsImage();
    // 65,535 pixels at 30 a row hold 2184 rows, 2139 of them log: 4278 ft.
    EXPECT_EQ(messages.Boxes().at(0).caption, "SAVE IMAGE AS");
    // The division must drop its remainder, as a part row can't be drawn: 2184 - 45 = 2139 rows,
    // so From is 10000 - 4278 = 5722.
    const int32_t from = 10000 - 2 * (65535 / 30 - 45);
    EXPECT_EQ(messages.Boxes().at(0).text,
              "A gif image holds 4278 ft of the log at this scale: the image covers 5722 to "
              "10000.");
    // Taller than Qt or ImageMagick's default policy read back: the GIF screen header says.
    std::ifstream gif(ImagePath(from, 10000, 1, kLogImageGif), std::ios::binary);
    unsigned char header[10] = {};
    gif.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(gif);
    // A GIF stores its height in bytes 8 and 9, low byte first. For 2184 rows of 30 that is 65520,
    // or F0 FF.
    const int height = header[8] | header[9] << 8;
    EXPECT_LE(height, 65535);
    // Within one row of the limit, so the interval was cut no further than it had to be.
    EXPECT_GT(height, 65535 - 30);
    EXPECT_EQ(State(), before);
}

} // namespace
