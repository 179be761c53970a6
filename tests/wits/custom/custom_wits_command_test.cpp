// "Custom Wits" (51939): the switch kept in the well settings, the menu tick and the drilling
// status toolbar, over a real serial line.
#include <gtest/gtest.h>

#include <QWidget>

#include "CustomWitsFixture.h"
#include "common/CommandIds.h"
#include "common/TimerIds.h"
#include "drilling/status/TOOLBAR.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/custom/CUSTWITS.h"

namespace {

// Saves the well settings once at the start, so that the command has a settings file to update,
// and places the main window, from which the toolbar position is derived.
class CustomWitsCommand : public CustomWitsFixture {
protected:
    CustomWitsCommand()
    {
        WELLSETTINGS settings;
        (void)store.LoadWellSettings(settings);
        EXPECT_EQ(store.SaveWellSettings(settings), 1);
        rig.peers.mainWindowPlace = {100, 40, 1124, 808};
    }
    ~CustomWitsCommand() override
    {
        // The command is a toggle, so it is called only while the link runs; otherwise it would
        // start one.
        if (acq.customWits)
            acq.CmCustomWits();
    }

    // Reads the switch back through the store's settings, so the tests check what was saved and
    // not a value held by the link.
    int32_t SavedCustomWitsOn()
    {
        WELLSETTINGS settings;
        (void)store.LoadWellSettings(settings);
        return settings.customWitsOn;
    }
};

TEST_F(CustomWitsCommand, ATvdWellRefuses)
{
    // derivedWell is what makes the store a TVD well for the command, which must refuse before it
    // creates a link.
    store.derivedWell = true;
    acq.CmCustomWits();
    EXPECT_EQ(acq.customWits, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Can Not enable wits in a TVD file");
}

TEST_F(CustomWitsCommand, OnSavesTheSwitchAndRemovesTheToolbarOffBringsTheToolbarBack)
{
    acq.driller->toolbar = std::make_unique<TOOLBAR>(acq);
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    EXPECT_EQ(SavedCustomWitsOn(), 1);
    EXPECT_TRUE(rig.peers.checkedItems[kCmCustomWits]);
    EXPECT_EQ(acq.driller->toolbar, nullptr);
    // The start notice is delivered before the command is given again, so the switch-off acts on a
    // link that has finished starting.
    ASSERT_TRUE(DeliverNotice());

    acq.CmCustomWits();
    EXPECT_EQ(acq.customWits, nullptr);
    EXPECT_EQ(SavedCustomWitsOn(), 0);
    EXPECT_FALSE(rig.peers.checkedItems[kCmCustomWits]);
    EXPECT_FALSE(TimerRunning(kCustomWitsTimer));
    ASSERT_NE(acq.driller->toolbar, nullptr);
    const QRect place = acq.driller->toolbar->Window()->geometry();
    // The new toolbar stands 300 to the right of and 130 below the main window's corner at 100,
    // 40.
    EXPECT_EQ(place.left(), 100 + 300);
    EXPECT_EQ(place.top(), 40 + 130);
}

TEST_F(CustomWitsCommand, OffLeavesTheToolbarToARunningWitsLink)
{
    acq.CmCustomWits();
    ASSERT_TRUE(DeliverNotice());
    // With a WITS link present the switch-off must not create a toolbar, although the custom link
    // itself is gone.
    acq.witsLink = std::make_unique<Wits>(acq);
    acq.CmCustomWits();
    EXPECT_EQ(acq.driller->toolbar, nullptr);
}

TEST_F(CustomWitsCommand, AFailedStartSaysSoAndClearsTheSwitch)
{
    WELLSETTINGS settings;
    (void)store.LoadWellSettings(settings);
    // The switch is saved as on beforehand, so the 0 found afterwards can only come from the
    // failed start clearing it.
    settings.customWitsOn = 1;
    ASSERT_EQ(store.SaveWellSettings(settings), 1);
    // The fixture's port list names just COM2 and COM3, so port 8 has no device and the start
    // fails.
    EditSettings([](CUSTWITSCFG& s) { s.comPort = 8; });

    acq.CmCustomWits();

    EXPECT_EQ(acq.customWits, nullptr);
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
        // As a server on port 0 the system picks a free port, so the test can't collide with a
        // port in use.
        s.witsTcpPort = 0;
    });
    acq.CmCustomWits();
    ASSERT_NE(acq.customWits, nullptr);
    ASSERT_NE(acq.tgaWits, nullptr);
    EXPECT_TRUE(TimerRunning(kTgaWitsTimer));
    ASSERT_TRUE(DeliverNotice());

    // A single command stops both links; the analyser link must not outlive the one that started
    // it.
    acq.CmCustomWits();
    EXPECT_EQ(acq.tgaWits, nullptr);
    EXPECT_EQ(acq.customWits, nullptr);
}

} // namespace
