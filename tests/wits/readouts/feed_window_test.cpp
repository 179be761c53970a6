// The WITS feed window: the percentage box colour, the update status line and the gamma fields,
// read back from the rendered window.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "WitsFixture.h"
#include "platform/gfx/QtMapping.h"
#include "support/hosts/ui/RecordingSound.h"
#include "support/readback/LabelFit.h"
#include "wits/readouts/FeedWindowRules.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/readouts/WitsDisplayDlg.h"

namespace {

using feed_window::PercentColour;

// Drives a WITS feed window with chosen readout texts and checks the result two ways: through the
// window's own accessors and through the pixels and labels of the rendered widget. The fixture
// owns one serial-feed window and one set of readout texts, and Show passes those texts to the
// window while BoxPixel samples what was drawn. The window carries state between calls, namely the
// last percentage and the run of failed updates, so the order of calls within a test matters.
// Label fitting needs a fresh window for each link kind, and the clock text is tested as a plain
// function without a window.
struct ColourCase {
    const char* previous;
    const char* percent;
    QColor colour;
};

class FeedWindow : public WitsFixture {
protected:
    FeedWindow() : window_(acq, WitsDisplayDlg::kWitsOnSerial) { window_.Create(); }

    void Show(const char* percent)
    {
        // The slot is cleared first because copy_n brings no terminator. Without this, "5" shown
        // after "72.5" would read "52.5".
        texts[7] = {};
        std::copy_n(percent, std::strlen(percent), texts[7].begin());
        window_.ShowValues(texts, true);
    }

    // The colour at the middle of the percentage box's right part, away from its text.
    QColor BoxPixel()
    {
        const QImage image = window_.Window()->grab().toImage();
        // The box's geometry is in its parent's coordinates, so it fits the image only while the
        // box is a direct child of the window and the grab has one pixel per unit.
        const QRect box = window_.Control(WitsDisplayDlg::kPercentBox)->geometry();
        return image.pixelColor(box.right() - 2, box.center().y());
    }

    WitsReadouts texts{};
    WitsDisplayDlg window_;
};

TEST_F(FeedWindow, ThePercentageBoxTakesItsColourFromTheShareAndItsRise)
{
    // A share of 40.0 is red after 45.0 but yellow after 30.0, so the cases cover the rise as well
    // as the share.
    const ColourCase cases[] = {
        {"0", "72.5", QColor(0, 255, 0)},  {"55.0", "60.0", QColor(255, 255, 0)},
        {"45.0", "40.0", QColor(255, 0, 0)}, {"30.0", "40.0", QColor(255, 255, 0)},
    };
    for (const ColourCase& c : cases) {
        // The window outlives each case, so the first call replaces the share left by the case
        // before it.
        Show(c.previous);
        Show(c.percent);
        EXPECT_EQ(window_.BoxColour(), gfx::FromQColor(c.colour)) << c.previous << " then " << c.percent;
        EXPECT_EQ(BoxPixel(), c.colour) << c.previous << " then " << c.percent;
    }
}

// The labels of a window whose text, wrapped to the label's width, needs more lines than the
// label shows: a logger reads only their first words.
std::vector<std::string> CutLabels(const QWidget& window)
{
    std::vector<std::string> cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if the window did, so the check works on a
        // window that is not on screen.
        if (label->isVisibleTo(&window) && !label->text().isEmpty() &&
            label->heightForWidth(label->width()) > label->height())
            cut.push_back(label->text().toStdString());
    }
    return cut;
}

// Every label reads whole over its value, the byte counters' too, whichever link shows them.
TEST_F(FeedWindow, EveryLabelReadsWhole)
{
    acq.customWits = std::make_unique<CUSTWITS>(acq);
    for (const int kind : {WitsDisplayDlg::kWitsOnSerial, WitsDisplayDlg::kCustomLink}) {
        for (const bool sendsLithology : {false, true}) {
            acq.customWits->sendLithOut = sendsLithology;
            // A new window is needed for each pair, since the fixture's own is fixed to the serial
            // link and was built before the custom link existed.
            WitsDisplayDlg window(acq, kind);
            window.Create();
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", lithology " << sendsLithology);
            EXPECT_EQ(CutLabels(*window.Window()), std::vector<std::string>{});
            EXPECT_EQ(ClippedTexts(*window.Window()), std::vector<std::string>{});
        }
    }
    acq.customWits.reset();
}

TEST(FeedWindowClock, HoursShowOnATwelveHourClock)
{
    // Hours 0 and 12 both read 12, and 23 reads 11 PM. The success texts end in a space and the
    // failure text does not.
    EXPECT_EQ(feed_window::UpdateStatusText(true, 0, 5, 6), "Update At 12:05:06 AM ");
    EXPECT_EQ(feed_window::UpdateStatusText(true, 12, 0, 0), "Update At 12:00:00 PM ");
    EXPECT_EQ(feed_window::UpdateStatusText(false, 23, 59, 54), "Update Failed At 11:59:54 PM");
}

TEST_F(FeedWindow, TheThirdFailedUpdateInARowSoundsTheAlarm)
{
    ui::RecordingSound sound;
    store.localTime = {2024, 3, 2, 5, 13, 45, 27, 0};
    window_.ShowUpdateStatus(false);
    window_.ShowUpdateStatus(false);
    // The success ends the first run of two failures. Four failures have then gone by before the
    // silence check, but never three in a row.
    window_.ShowUpdateStatus(true);
    window_.ShowUpdateStatus(false);
    window_.ShowUpdateStatus(false);
    EXPECT_TRUE(sound.Played().empty());
    window_.ShowUpdateStatus(false);
    EXPECT_EQ(sound.Played(), std::vector<std::string>{"Alarm.wav"});
    EXPECT_EQ(window_.StatusText(), "Update Failed At 01:45:27 PM");
    // The status line draws over the percentage until the next box.
    EXPECT_FALSE(window_.BoxColour().has_value());

    const QImage image = window_.Window()->grab().toImage();
    const int u = rig.peers.textUnits.cx;
    EXPECT_EQ(image.pixelColor(u, window_.Window()->height() - u), QColor(255, 0, 0));
}

TEST_F(FeedWindow, TheGammaFieldsShowOnlyWithTheGammaReadout)
{
    // The value is in place before the switch is turned off, so the empty field below comes from
    // the switch and not from missing data.
    std::copy_n("88", 2, texts[13].begin());
    acq.gammaReadout = false;
    window_.ShowValues(texts, false);
    for (const int id :
         {WitsDisplayDlg::kRtgValue, WitsDisplayDlg::kRtgDepth, WitsDisplayDlg::kRtgLabel})
        EXPECT_FALSE(window_.IsVisible(id)) << id;
    EXPECT_EQ(window_.GetText(WitsDisplayDlg::kRtgValue), "");

    acq.gammaReadout = true;
    window_.ShowValues(texts, false);
    EXPECT_TRUE(window_.IsVisible(WitsDisplayDlg::kRtgValue));
    EXPECT_EQ(window_.GetText(WitsDisplayDlg::kRtgValue), "88");
    EXPECT_EQ(window_.GetText(WitsDisplayDlg::kRtgLabel), " RTG        AT");
}

} // namespace
