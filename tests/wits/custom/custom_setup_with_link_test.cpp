// The custom WITS setup (dialog 67) while the link runs on a real line: "Cancel Send" of a
// pending resend and "Save and Close".
#include <gtest/gtest.h>

#include "CustomWitsFixture.h"
#include "gasmon/GASMONCFG.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/setup/CustWitsControls.h"

namespace {

// The link is started by the real command before each test. The general gas settings are written
// first, because a test reads them back, and the start notice is delivered so that the link is
// already running when the dialog opens.
class CustomSetupWithLink : public CustomWitsFixture {
protected:
    CustomSetupWithLink()
    {
        acq.WriteGasMonCfg(RepairedGasMonCfg());
        EditSettings([](CUSTWITSCFG& s) { s.extendedWitsOut = 1; });
        acq.CmCustomWits();
        EXPECT_NE(acq.customWits, nullptr);
        EXPECT_TRUE(DeliverNotice());
    }

    ui::ScriptedDialogHost host;
};

TEST_F(CustomSetupWithLink, CancelSendEndsThePendingResendAndWritesNoSettings)
{
    CUSTWITS& link = *acq.customWits;
    // The last depth sent is 6100, and cancelling is expected to keep 6102, two feet further, as
    // the resend position.
    link.lastDepthSent = 6100;
    link.sendQueue.Add("&&\r\n!!\r\n", 6100);
    acq.lithologyResendPending = true;
    host.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(CustWitsId::SendNow), "Cancel Send");
        // An interval is typed in but not saved. It must not reach the settings file, where the
        // fixture's 0 is expected to remain.
        d.SetText(CustWitsId::SendInterval, "9.0");
        d.Press(CustWitsId::SendNow);
    });

    acq.CmCustomWitsSetup();

    // All script steps must have run; otherwise the dialog never opened and the checks below would
    // prove little.
    EXPECT_EQ(host.StepsLeft(), 0u);
    EXPECT_FALSE(acq.lithologyResendPending);
    EXPECT_EQ(link.sendQueue.count, 0);
    GASMONCFG kept;
    ASSERT_EQ(acq.ReadGasMonCfg(kept), 1);
    EXPECT_EQ(kept.custWitsLastDepth, 6102);
    CUSTWITSCFG settings;
    (void)acq.ReadCustWitsCfg(settings);
    EXPECT_EQ(settings.sendInterval, 0.0f);
    EXPECT_NE(acq.customWits, nullptr);
}

TEST_F(CustomSetupWithLink, SaveAndCloseAsksForARestartAndLeavesTheLinkOff)
{
    host.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });

    acq.CmCustomWitsSetup();

    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text,
              "You must restart the custom wits feed for changes to take affect");
    // Saving stops the running link and doesn't start it again; the message leaves that to the
    // user.
    EXPECT_EQ(acq.customWits, nullptr);
}

} // namespace
