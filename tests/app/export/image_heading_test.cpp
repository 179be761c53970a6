// The log image's heading and rate track as Save As Image writes them, read back from the file:
// the curve and lithology legends beside each other and inside the image at both resolutions,
// and the rate track drawn as the window draws it.
#include <QColor>
#include <QImage>

#include <string>
#include <vector>

#include "export/ImageDlg.h"
#include "export/LogImageNames.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/window/ComboChoice.h"
#include "support/window/WellOpeningFixture.h"

namespace {

// A colour no other part of the heading uses, for the curve legend's entries.
constexpr gfx::Color kKeyColour = gfx::Rgb(171, 1, 205);

// A window on a 1024 x 768 screen with a well of rates and gas from 1000 to 3000 ft.
class ImageHeading : public WellOpeningFixture {
protected:
    ImageHeading()
    {
        std::vector<RECORD> records;
        for (int32_t depth = 1000; depth <= 3000; depth += 2) {
            RECORD r{};
            r.depth = depth;
            // The first record holds the record size where later ones hold their rates.
            if (depth > 1000) {
                r.drillRateTwoFoot = 1.0f + static_cast<float>(depth % 40) / 10.0f;
                r.drillRateShallowFoot = r.drillRateTwoFoot;
                r.drillRateDeepFoot = r.drillRateTwoFoot;
            }
            r.rateScaleCode = 1;
            r.totalGas = static_cast<float>(20 + depth % 30);
            records.push_back(r);
        }
        temp_.WriteRecords<RECORD>("wells/well.dvw", records);
        window_ = OpenWindow();
        window_->screenWidth = 1024;
        window_->screenHeight = 768;
        window_->OpenWell(WellPath("well.dvw"));
    }

    LogWindow& w() { return *window_; }

    // Save As Image as the user runs it: PNG, at 300 dpi or not, from 1000 to 1400 ft, no copy.
    QImage SaveAsImage(bool dpi300)
    {
        dialogs_.Script([dpi300](ui::Dialog& d) {
            ChooseComboEntry(d, ImageDlg::kTypeList, kLogImagePng);
            if (dpi300)
                d.Check(ImageDlg::kScale300Dpi);
            d.Press(ui::IDOK);
        });
        dialogs_.Script([](ui::Dialog& d) {
            d.SetText(101, "1000");
            d.SetText(102, "1400");
            d.Press(ui::IDOK);
        });
        boxes_.Answer(ui::IDCANCEL);
        w().logImageExport.CmSaveAsImage();
        return QImage(QString::fromStdString(w().logImageExport.logImagePath));
    }

    // The first `count` gas curves keyed in one colour, drawn solid.
    void KeyCurvesInOneColour(int count = LogPainter::kGasCurveCount)
    {
        for (int k = colour_item::kTotalGas; k < colour_item::kTotalGas + count; ++k) {
            w().colourTable[static_cast<std::size_t>(k)].colour = kKeyColour;
            w().colourTable[static_cast<std::size_t>(k)].style = 0;
            w().colourPens[static_cast<std::size_t>(k)] = {gfx::PenStyle::Solid, 1, kKeyColour};
        }
    }

    std::unique_ptr<LogWindow> window_;
    ui::ScriptedDialogHost dialogs_;
};

QRgb KeyRgb() { return qRgb(171, 1, 205); }

int CountColour(const QImage& image, QRgb colour, int bottom)
{
    int count = 0;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// The first x of a row of the top part holding the colour; -1 when none does.
int FirstColumnOf(const QImage& image, QRgb colour, int bottom)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < bottom; ++y)
            if (image.pixel(x, y) == colour)
                return x;
    return -1;
}

// The height of the first letter in the colour: the rows of the top part where the colour shows
// in the three columns from its first one.
int FirstLetterHeight(const QImage& image, QRgb colour, int bottom)
{
    const int left = FirstColumnOf(image, colour, bottom);
    int rows = 0;
    for (int y = 0; y < bottom; ++y)
        for (int x = left; x >= 0 && x < left + 3; ++x)
            if (image.pixel(x, y) == colour) {
                ++rows;
                break;
            }
    return rows;
}

struct Resolution {
    const char* name;
    bool dpi300;
    int32_t U;                            // the image's column unit
    int32_t R;                            // and its row height
};
constexpr Resolution kResolutions[] = {{"screen rows", false, 10, 10}, {"300 dpi", true, 22, 30}};

TEST_F(ImageHeading, TheCurveLegendIsNotCoveredByTheLithologyLegend)
{
    KeyCurvesInOneColour();
    for (const Resolution& r : kResolutions) {
        SCOPED_TRACE(r.name);
        w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchLithology, 0));
        const QImage alone = SaveAsImage(r.dpi300);
        w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchLithology, 1));
        const QImage beside = SaveAsImage(r.dpi300);
        ASSERT_FALSE(alone.isNull());
        const int heading = 16 * r.R;
        const int keyed = CountColour(alone, KeyRgb(), heading);
        EXPECT_GT(keyed, 0);
        // Every pixel of the key that shows alone shows beside the lithology legend too.
        EXPECT_EQ(CountColour(beside, KeyRgb(), heading), keyed);
    }
}

TEST_F(ImageHeading, WhileDrillingTheImageKeysTheCurvesInItsHeadingAsAtOtherTimes)
{
    // The window's heading gives way to the status panel while drilling; the image's does not.
    KeyCurvesInOneColour();
    const int heading = 16 * w().rowHeight;
    const QImage idle = SaveAsImage(false);
    w().drillingMode = true;
    const QImage drilling = SaveAsImage(false);
    w().drillingMode = false;
    ASSERT_FALSE(drilling.isNull());
    EXPECT_GT(CountColour(idle, KeyRgb(), heading), 0);
    EXPECT_EQ(CountColour(drilling, KeyRgb(), heading), CountColour(idle, KeyRgb(), heading));
}

TEST_F(ImageHeading, TheLegendsEndInsideTheImage)
{
    for (const Resolution& r : kResolutions) {
        SCOPED_TRACE(r.name);
        const QImage image = SaveAsImage(r.dpi300);
        ASSERT_FALSE(image.isNull());
        // Inside the heading box's right edge, level with the legends, only its grey shows.
        const QRgb grey = qRgb(220, 220, 220);
        int inked = 0;
        for (int y = 2 * r.R; y < 16 * r.R; ++y)
            for (int x = image.width() - r.U / 2; x < image.width() - 2; ++x)
                inked += image.pixel(x, y) != grey ? 1 : 0;
        EXPECT_EQ(inked, 0);
    }
}

TEST_F(ImageHeading, At300DpiTheLegendLabelsGrowWithTheRowsAndKeepToTheirSwatches)
{
    KeyCurvesInOneColour(1);
    const QImage screenRows = SaveAsImage(false);
    const QImage dpi300 = SaveAsImage(true);
    ASSERT_FALSE(dpi300.isNull());
    // The key's label is drawn as tall as the rows make it, not at the screen's size.
    EXPECT_GE(FirstLetterHeight(dpi300, KeyRgb(), 16 * 30),
              2 * FirstLetterHeight(screenRows, KeyRgb(), 160));

    // The first rock row: the sand swatch is yellow; each later swatch stands 5 units right
    // of the one before, and its label starts at its left edge. No label reaches the next one.
    const int32_t U = 22;
    const int sandLeft = FirstColumnOf(dpi300, qRgb(255, 255, 0), 5 * 30);
    ASSERT_GT(sandLeft, 0);
    const int swatchTop = static_cast<int>(3.5 * 30);
    const auto textInk = [&](int x) {
        for (int y = swatchTop - 30; y < swatchTop - 2; ++y)
            if (qGray(dpi300.pixel(x, y)) < 100)
                return true;
        return false;
    };
    for (int k = 1; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(textInk(sandLeft + 5 * k * U - 2));
    }
}

TEST_F(ImageHeading, TheFiveInchImageDrawsTheRateTrackAsTheWindowDoes)
{
    w().TakeOptions(w().Options().WithSwitch(LogPainter::kSwitchWob, 1));
    // A WOB scale of its own colour, so that what lies over what shows.
    w().colourTable[colour_item::kWob].colour = kKeyColour;
    w().colourPens[colour_item::kWob] = {gfx::PenStyle::Solid, 2, kKeyColour};
    const QImage image = SaveAsImage(false);
    ASSERT_FALSE(image.isNull());

    w().windowTopDepth = 1000;
    w().clientSize = {w().logWidth, 768};
    gfx::Bitmap screen{w().logWidth, 768, gfx::kWhite};
    {
        gfx::Canvas dc(screen);
        w().Paint(dc, true, gfx::Rect{0, 0, w().logWidth, 768});
    }
    const QImage& window = screen.Image();
    // The rows of 1004 to 1074 ft, from the rate track to the depth column (the WOB curve at
    // the track's left edge aside): scale labels at 1010 ft, the WOB scale at 1040 ft and the
    // rate curve through them. The image's rows start a row above the window's: at From.
    const int32_t h = w().rowHeight;
    const int32_t imageTop = w().logTopY + 25 * h;
    int differing = 0;
    for (int row = 3; row < 38; ++row)
        for (int dy = 0; dy < h; ++dy)
            for (int x = w().rateTrackX + 3; x < w().depthTrackX; ++x)
                differing += image.pixel(x, imageTop + (row + 1) * h + dy) !=
                                     window.pixel(x, w().logTopY + row * h + dy)
                                 ? 1
                                 : 0;
    EXPECT_EQ(differing, 0);
}

} // namespace
