// The quick-view bar after the real-time gas chart, in the program as a logger runs it: the chart
// opened from its menu item while drilling, fed the gas monitor's samples and ticked by its timer,
// moved and sized, then closed each way it closes; after each the bar takes a click made through
// the main window, as the pointer makes it, and the keys typed next reach the log, not the bar.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

#include "app/DemoProgramFixture.h"
#include "common/CommandIds.h"
#include "app/dialogs/QBTNDLG.h"
#include "charts/gas/ChartDlg.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"

namespace {

class QuickViewBarAfterGasChart : public DemoProgramFixture {
protected:
    // The demo well, left drilling, started as the program starts it.
    LogWindow& StartDrilling()
    {
        CopyTheDemoWellIn();
        RememberTheDemoWell();
        ChangeTheDemoSettings([](WELLSETTINGS& settings) {
            settings.drillingModeOn = 1;
            settings.gasMonitorOn = 0;
        });
        LogWindow& w = Start();
        for (int i = 0; i < 50 && !w.quickViewBar; ++i)
            QApplication::processEvents();
        return w;
    }

    LogWindow& W() { return *program_.window; }
    QBTNDLG& Bar() { return *W().quickViewBar; }

    // A left click on the bar's button, sent to the main window's own window where the button
    // shows: whatever stands over the button, holds the pointer or blocks the window takes it.
    void Click(int button)
    {
        const QWidget* shown = Bar().Control(button);
        const QPoint centre = shown->mapTo(program_.frame.get(), shown->rect().center());
        QTest::mouseClick(program_.frame->windowHandle(), Qt::LeftButton, {}, centre);
        QApplication::processEvents();
    }

    // A key typed into the main window, to whatever holds its keys.
    void Type(Qt::Key key)
    {
        QTest::keyClick(program_.frame->windowHandle(), key);
        QApplication::processEvents();
    }

    // The chart from its menu item, then a minute of the gas monitor's samples and the chart's
    // timer ticks, as they arrive while it stands open.
    ChartDlg& OpenChartAndFeedIt()
    {
        Choose(kCmGasChart);
        QApplication::processEvents();
        ChartDlg* chart = W().charts.gasChart.get();
        EXPECT_NE(chart, nullptr);
        EXPECT_TRUE(chart->Window()->isVisible());
        AutoGas& gas = *W().acquisition.gasMonitor;
        for (int sample = 0; sample < 30; ++sample) {
            gas.chartHotWire = 40.0f + static_cast<float>(sample);
            gas.chartChromatograph = 20.0f;
            gas.AddChartSample();
            if (sample % 10 == 0)
                chart->EvTimer(ChartDlg::kChartTimer);
        }
        return *chart;
    }

    // The buttons the window's width leaves whole: the zoom view on and off, 1 inch and 5 inch.
    void ExpectTheBarTakesClicks()
    {
        ASSERT_TRUE(W().quickViewBar);
        EXPECT_TRUE(Bar().Window()->isVisible());
        for (int click = 0; click < 2; ++click) {
            const bool zoomShown = W().zoomViewShown;
            Click(QBTNDLG::kZoom);
            EXPECT_NE(W().zoomViewShown, zoomShown) << "the zoom button switched the zoom view";
            EXPECT_EQ(Bar().GetText(QBTNDLG::kZoom), W().zoomViewShown ? "Zoom Off" : "Zoom On");
        }
        Click(QBTNDLG::kOneInch);
        EXPECT_EQ(W().scaleMode, 3) << "1 inch";
        Click(QBTNDLG::kFiveInch);
        EXPECT_EQ(W().scaleMode, 1) << "5 inch";
    }
};

TEST_F(QuickViewBarAfterGasChart, TheBarTakesClicksAfterEveryWayTheChartCloses)
{
    struct Case {
        const char* name;
        std::function<void(ChartDlg&)> close;
    };
    const Case cases[] = {
        {"its menu item again", [&](ChartDlg&) { Choose(kCmGasChart); }},
        {"its close box", [](ChartDlg& chart) { chart.Window()->close(); }},
        {"Escape on the chart",
         [](ChartDlg& chart) {
             QTest::keyClick(chart.Window()->windowHandle(), Qt::Key_Escape);
         }},
        {"its close box, moved and sized, a redraw still to come",
         [](ChartDlg& chart) {
             chart.Window()->setGeometry(300, 300, 700, 500);
             chart.Window()->update();
             chart.Window()->close();
         }},
        {"its close box while a note is typed on it",
         [](ChartDlg& chart) {
             chart.EvLButtonDblClk({200, ChartDlg::kPlotTop + 100});
             ASSERT_NE(chart.NoteEditor(), nullptr);
             chart.Window()->close();
         }},
    };
    LogWindow& w = StartDrilling();
    ASSERT_TRUE(w.drillingMode);
    ASSERT_TRUE(w.quickViewBar);
    w.acquisition.gasMonitor = std::make_unique<AutoGas>(w.acquisition, gasinstrument::kWitsGas);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.close(OpenChartAndFeedIt());
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_FALSE(w.charts.gasChart) << "closed";
        ExpectTheBarTakesClicks();
    }
}

// A click on a scale button leaves the keys with the log: the Escape and Enter typed after the
// chart closed by Escape neither end the bar nor press its buttons.
TEST_F(QuickViewBarAfterGasChart, KeysTypedAfterTheChartNeverReachTheBar)
{
    LogWindow& w = StartDrilling();
    ASSERT_TRUE(w.quickViewBar);
    w.acquisition.gasMonitor = std::make_unique<AutoGas>(w.acquisition, gasinstrument::kWitsGas);
    Click(QBTNDLG::kOneInch);
    ASSERT_EQ(w.scaleMode, 3);
    const bool zoomShown = w.zoomViewShown;

    ChartDlg& chart = OpenChartAndFeedIt();
    QTest::keyClick(chart.Window()->windowHandle(), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(w.charts.gasChart);
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space})
        Type(key);

    EXPECT_FALSE(Bar().Window()->isAncestorOf(program_.frame->focusWidget()))
        << "the keys stay with the log";
    EXPECT_FALSE(Bar().Ended());
    EXPECT_TRUE(Bar().Window()->isVisible()) << "Escape leaves the bar where it stands";
    EXPECT_EQ(w.zoomViewShown, zoomShown) << "no key pressed a button of the bar";
    ExpectTheBarTakesClicks();
}

} // namespace
