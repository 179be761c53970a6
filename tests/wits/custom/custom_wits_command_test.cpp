// "Custom Wits" (51939): the switch kept in the well settings, the menu check and the drilling
// status toolbar, over a real serial line.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QWidget>

#include "CustomWitsFixture.h"
#include "common/CommandIds.h"
#include "common/TimerIds.h"
#include "drilling/status/TOOLBAR.h"
#include "platform/ui/TimerHost.h"
#include "platform/ui/menus/MenuBar.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"

namespace {

class CustomWitsCommand : public CustomWitsFixture {
protected:
    CustomWitsCommand()
    {
        WELLSETTINGS settings;
        (void)window.LoadWellSettings(settings);
        EXPECT_EQ(window.SaveWellSettings(settings), 1);
        window.windowLeft = 100;
        window.windowTop = 40;
        window.menu = &menuBar;
        window.LoadMenuResource(3);
        menuBar.Append(menuBar.Popup(0), kCmCustomWits, "Custom Wits");
    }
    ~CustomWitsCommand() override
    {
        if (window.acquisition.customWits)
            window.CmCustomWits();
        window.menu = nullptr;
    }

    int32_t SavedCustomWitsOn()
    {
        WELLSETTINGS settings;
        (void)window.LoadWellSettings(settings);
        return settings.customWitsOn;
    }

    QMainWindow frame;
    ui::MenuBar menuBar{*frame.menuBar(), [](int) {}};
};

TEST_F(CustomWitsCommand, ATvdWellRefuses)
{
    window.derivedWell = true;
    window.CmCustomWits();
    EXPECT_EQ(window.acquisition.customWits, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Can Not enable wits in a TVD file");
}

TEST_F(CustomWitsCommand, OnSavesTheSwitchAndRemovesTheToolbarOffBringsTheToolbarBack)
{
    window.acquisition.driller->toolbar = std::make_unique<TOOLBAR>(window.acquisition);
    window.CmCustomWits();
    ASSERT_NE(window.acquisition.customWits, nullptr);
    EXPECT_EQ(SavedCustomWitsOn(), 1);
    EXPECT_TRUE(menuBar.IsChecked(kCmCustomWits));
    EXPECT_EQ(window.acquisition.driller->toolbar, nullptr);
    ASSERT_TRUE(DeliverNotice());

    window.CmCustomWits();
    EXPECT_EQ(window.acquisition.customWits, nullptr);
    EXPECT_EQ(SavedCustomWitsOn(), 0);
    EXPECT_FALSE(menuBar.IsChecked(kCmCustomWits));
    EXPECT_FALSE(window.timers->IsRunning(kCustomWitsTimer));
    ASSERT_NE(window.acquisition.driller->toolbar, nullptr);
    const QRect place = window.acquisition.driller->toolbar->Window()->geometry();
    EXPECT_EQ(place.left(), 100 + 300);
    EXPECT_EQ(place.top(), 40 + 130);
}

TEST_F(CustomWitsCommand, OffLeavesTheToolbarToARunningWitsLink)
{
    window.CmCustomWits();
    ASSERT_TRUE(DeliverNotice());
    window.acquisition.witsLink = std::make_unique<Wits>(window);
    window.CmCustomWits();
    EXPECT_EQ(window.acquisition.driller->toolbar, nullptr);
}

TEST_F(CustomWitsCommand, AFailedStartSaysSoAndClearsTheSwitch)
{
    WELLSETTINGS settings;
    (void)window.LoadWellSettings(settings);
    settings.customWitsOn = 1;
    ASSERT_EQ(window.SaveWellSettings(settings), 1);
    EditSettings([](CUSTWITSCFG& s) { s.comPort = 8; });

    window.CmCustomWits();

    EXPECT_EQ(window.acquisition.customWits, nullptr);
    EXPECT_EQ(SavedCustomWitsOn(), 0);
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, "cust wits dlg opening fail");
}

TEST_F(CustomWitsCommand, TgaOnWitsStartsTheAnalyserLinkAndTheCommandStopsIt)
{
    EditSettings([](CUSTWITSCFG& s) {
        s.tgaOnWits = 1;
        s.tgaOnTcp = 1;
        s.isServer = 1;
        s.witsTcpPort = 0;
    });
    window.CmCustomWits();
    ASSERT_NE(window.acquisition.customWits, nullptr);
    ASSERT_NE(window.acquisition.tgaWits, nullptr);
    EXPECT_TRUE(window.timers->IsRunning(kTgaWitsTimer));
    ASSERT_TRUE(DeliverNotice());

    window.CmCustomWits();
    EXPECT_EQ(window.acquisition.tgaWits, nullptr);
    EXPECT_EQ(window.acquisition.customWits, nullptr);
}

} // namespace
