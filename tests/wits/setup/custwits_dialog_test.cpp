// The two setup commands of the custom WITS connection settings, run through the real dialog
// by a scripted host, checked on what the dialog shows and on the file written.
#include <QComboBox>

#include <algorithm>
#include <string>

#include "gasmon/GASMONCFG.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/PackedValue.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/setup/CUSTWITSCFG.h"
#include "wits/setup/CustWitsControls.h"

namespace {

using namespace CustWitsId;

// As the user chooses an entry of a drop-down list.
void Choose(ui::Dialog& dialog, int id, int index)
{
    auto* combo = qobject_cast<QComboBox*>(dialog.Control(id));
    // ASSERT_NE leaves only this function when it fails; the calling script runs on.
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand for the dialog to react.
    emit combo->activated(index);
}

class CustWitsSetup : public AcquisitionFoldersFixture {
protected:
    CUSTWITSCFG SavedRecord() const
    {
        const std::string bytes = temp.ReadBytes("data/custwits.cfg");
        CUSTWITSCFG record;
        // An ASSERT cannot be used in a function that returns a value, so a wrong size is only
        // recorded here, and the min below keeps the copy within both the file's bytes and the
        // record.
        EXPECT_EQ(bytes.size(), sizeof record);
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }

    void WriteRecord(const CUSTWITSCFG& record) const
    {
        temp.WriteBytes("data/custwits.cfg", BytesOf(record));
    }

    // Types into box `id` of the dialog the command opens and presses Save and Close: the
    // dialog stays open with the focus in the box and the one message.
    void ExpectRefused(int id, const char* typed, const char* message, void (WitsLinks::*command)())
    {
        // Callers run this in a loop, so old messages are dropped to let the count of one below
        // stand for this run alone.
        boxes.Clear();
        int focused = -1;
        host.Script([&](ui::Dialog& d) {
            d.SetText(id, typed);
            d.Press(ui::IDOK);
            focused = d.FocusedId();
        });
        // The second step is used only if the dialog is still open after Save and Close. Had the
        // first press closed it, this step would be left over and StepsLeft would be 1.
        host.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });

        (acq.*command)();

        EXPECT_EQ(host.StepsLeft(), 0u) << "the dialog stayed open";
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, message);
        EXPECT_EQ(focused, id);
    }

    ui::ScriptedDialogHost host;
};

TEST_F(CustWitsSetup, WithNoFileTheCustomFormShowsTheDefaultsAndCancelWritesNothing)
{
    // The script is queued before the command is called, because the command runs the dialog and
    // returns only when it has ended.
    host.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Drevano Custom Wits Connection");
        EXPECT_EQ(d.GetText(ComPort), "1");
        EXPECT_EQ(d.GetText(TimeOut), "1500");
        EXPECT_EQ(d.GetText(SendInterval), "2.0");
        EXPECT_EQ(d.GetString(BaudRate, d.GetSelIndex(BaudRate)), "9600");
        EXPECT_EQ(d.GetString(ConnectionMode, d.GetSelIndex(ConnectionMode)),
                  "Standard Wits Pason");
        EXPECT_TRUE(d.IsChecked(TrackDepth));
        EXPECT_TRUE(d.IsChecked(SendTotalGas));
        EXPECT_FALSE(d.IsVisible(HwAttenuator));
        d.Press(ui::IDCANCEL);
    });

    acq.CmCustomWitsSetup();

    // The checks inside the script count only if it ran. A dialog that never opened would leave
    // the step waiting and fail here.
    EXPECT_EQ(host.StepsLeft(), 0u);
    EXPECT_FALSE(temp.Exists("data/custwits.cfg"));
}

TEST_F(CustWitsSetup, SerialBoxesThatHoldNoNumberInRangeAreRefusedAndNothingIsWritten)
{
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    // The three cases differ in kind: "abc" is no number at all, while "-2" is a number below the
    // allowed 0.
    const Case cases[] = {
        {ComPort, "abc", "Com port must be a whole number from 1 to 99"},
        {TimeOut, "abc", "Time Out must be a number from 0 to 60000"},
        {SendInterval, "-2", "Read /Send Interval (sec) must be a number from 0 to 3600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ExpectRefused(c.id, c.typed, c.message, &WitsLinks::CmCustomWitsSetup);
        EXPECT_FALSE(temp.Exists("data/custwits.cfg"));
    }
}

TEST_F(CustWitsSetup, ConnectionModesActAtOnceAndSaveAndCloseWritesTheRecord)
{
    host.Script([](ui::Dialog& d) {
        // Mode 3 goes first because it locks the baud list and unticks total gas, which lets the
        // next choice show that mode 2 undoes both.
        Choose(d, ConnectionMode, 3); // "OLDER IBall Bloodhound "
        EXPECT_EQ(d.GetString(BaudRate, d.GetSelIndex(BaudRate)), "115200");
        EXPECT_FALSE(d.IsEnabled(BaudRate));
        EXPECT_FALSE(d.IsChecked(SendTotalGas));

        Choose(d, ConnectionMode, 2); // "Wits Gas"
        EXPECT_FALSE(d.IsChecked(TrackDepth));
        EXPECT_TRUE(d.IsEnabled(BaudRate));
        EXPECT_TRUE(d.IsVisible(DepthAndSpmOnly));

        // The baud is chosen after the mode, since choosing a mode sets the baud itself and would
        // overwrite an earlier choice.
        Choose(d, BaudRate, 4);
        d.SetText(ComPort, "3");
        d.Press(ui::IDOK);
    });

    acq.CmCustomWitsSetup();

    const CUSTWITSCFG saved = SavedRecord();
    EXPECT_EQ(saved.connectionMode, 2);
    EXPECT_EQ(saved.trackDepth, 0);
    // Mode 3 unticked this box and mode 2 ticked it again, so 1 is the result of the last mode and
    // not a leftover default.
    EXPECT_EQ(saved.sendTotalGas, 1);
    EXPECT_EQ(saved.baudIndex, 4);
    EXPECT_EQ(saved.comPort, 3);
    EXPECT_EQ(saved.replyTimeOut, 1500);
    EXPECT_EQ(saved.linkOption, 1);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CustWitsSetup, WithNoWellOpenSaveAndCloseClosesButWritesNothing)
{
    store.wellBaseName.clear();
    host.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });

    acq.CmCustomWitsSetup();

    // One caption means that the dialog opened once and that Save and Close ended it without a
    // Cancel step.
    EXPECT_EQ(host.Captions().size(), 1u);
    EXPECT_FALSE(temp.Exists("data/custwits.cfg"));
}

TEST_F(CustWitsSetup, SavingWhileTheCustomLinkRunsAsksForARestart)
{
    // The link object's presence is enough to count as running. The message does not hold back the
    // save: the file is there at the end.
    acq.customWits = std::make_unique<CUSTWITS>(acq);
    host.Script([](ui::Dialog& d) { d.Press(ui::IDOK); });

    acq.CmCustomWitsSetup();

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "You must restart the custom wits feed for changes to take affect");
    EXPECT_TRUE(temp.Exists("data/custwits.cfg"));
}

TEST_F(CustWitsSetup, TheTcpFormIsNarrowerAndEditsTheWitsLinksAddress)
{
    // The custom form is opened and cancelled first, only to measure its width, so the TCP form
    // can be checked as 180 narrower without a fixed size in the test.
    int customWidth = 0;
    host.Script([&](ui::Dialog& d) {
        customWidth = d.Window()->width();
        d.Press(ui::IDCANCEL);
    });
    acq.CmCustomWitsSetup();

    CUSTWITSCFG record;
    Acquisition::DefaultCustWitsCfg(record);
    record.witsOnTcp = 1;
    record.witsTcpPort = 5000;
    record.lithPort = 6000;
    record.witsIp[0] = 192;
    record.witsIp[1] = 168;
    record.witsIp[2] = 1;
    record.witsIp[3] = 20;
    WriteRecord(record);
    host.Script([&](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "WITS ON TCP");
        EXPECT_EQ(d.Window()->width(), customWidth - 180);
        EXPECT_TRUE(d.IsChecked(WitsOnTcp));
        EXPECT_TRUE(d.IsVisible(TcpPort));
        EXPECT_EQ(d.GetText(TcpPort), "5000");
        EXPECT_EQ(d.GetText(LithPort), "6000");
        EXPECT_EQ(d.GetText(Ip4), "20");
        EXPECT_FALSE(d.IsVisible(ConnectionMode));

        // Serving needs no peer address, so the press empties and disables the address boxes. The
        // saved address must still be 192 at the front and 20 at the end, which shows that the
        // blanks are not stored as zeros.
        d.Press(IsServer);
        for (const int id : IpEdits) {
            EXPECT_EQ(d.GetText(id), "") << id;
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        }
        d.SetText(TcpPort, "5010");
        d.Press(ui::IDOK);
    });

    acq.CmWitsConnection();

    const CUSTWITSCFG saved = SavedRecord();
    EXPECT_EQ(saved.isServer, 1);
    EXPECT_EQ(Value(saved.witsTcpPort), 5010);
    EXPECT_EQ(Value(saved.witsIp[0]), 192);
    EXPECT_EQ(Value(saved.witsIp[3]), 20);
}

TEST_F(CustWitsSetup, TcpBoxesThatHoldNoNumberInRangeAreRefusedAndNothingIsWritten)
{
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    // "300" is whole but above 255, and "5000.5" lies in range but is not whole, so both halves of
    // the rule are covered.
    const Case cases[] = {
        {TcpPort, "abc", "TCP Port must be a whole number from 0 to 65535"},
        {Ip2, "300", "IP ADDRESS must be a whole number from 0 to 255"},
        {TcpPort, "5000.5", "TCP Port must be a whole number from 0 to 65535"},
    };
    CUSTWITSCFG record;
    Acquisition::DefaultCustWitsCfg(record);
    record.witsOnTcp = 1;
    record.witsTcpPort = 5000;
    record.lithPort = 6000;
    WriteRecord(record);
    // A valid file exists beforehand here, so a refusal is proved by unchanged bytes and not by a
    // missing file.
    const std::string before = temp.ReadBytes("data/custwits.cfg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ExpectRefused(c.id, c.typed, c.message, &WitsLinks::CmWitsConnection);
        EXPECT_EQ(temp.ReadBytes("data/custwits.cfg"), before);
    }
}

TEST_F(CustWitsSetup, TheTcpSetupRefusesATvdWell)
{
    store.derivedWell = true;

    // No script is queued, because the refusal must come before any dialog opens.
    acq.CmWitsConnection();

    EXPECT_TRUE(host.Captions().empty());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Can Not enable wits in a TVD file");
}

TEST_F(CustWitsSetup, CancelSendStopsTheLithologyOutQueueAndKeepsItsDepth)
{
    // Cancelling saves the depth into the gas monitor settings, so that file is put in place first
    // to be read back at the end.
    acq.WriteGasMonCfg(RepairedGasMonCfg());
    acq.witsSwitches.extendedWitsOutput = true;
    auto link = std::make_unique<CUSTWITS>(acq);
    link->sendLithOut = true;
    for (const int32_t depth : {5000, 5002, 5004})
        link->sendQueue.Add("&&\r\n!!\r\n", depth);
    // The entry for 5000 counts as sent and 5002 is next. Cancelling must therefore keep 5002, not
    // 5004, the last depth in the queue.
    link->sendQueue.next = 1;
    link->lastDepthSent = 5000;
    // The link is filled in before the move, as the local pointer is null afterwards.
    acq.customWits = std::move(link);
    host.Script([](ui::Dialog& d) {
        EXPECT_EQ(d.GetText(SendNow), "Cancel Send");
        d.Press(SendNow);
    });

    acq.CmCustomWitsSetup();

    const CUSTWITS& stopped = *acq.customWits;
    EXPECT_EQ(stopped.lastDepthSent, 5002);
    EXPECT_FALSE(stopped.sendQueue.ready);
    EXPECT_EQ(stopped.sendQueue.count, 0);
    EXPECT_EQ(stopped.sendQueue.depths[1], 0);
    GASMONCFG settings;
    ASSERT_EQ(acq.ReadGasMonCfg(settings), 1);
    EXPECT_EQ(settings.custWitsLastDepth, 5002);
    // Cancel Send takes effect at once and writes only the depth, so the connection settings file
    // never appears.
    EXPECT_FALSE(temp.Exists("data/custwits.cfg"));
}

TEST_F(CustWitsSetup, CancelSendEndsAPendingLithologyResend)
{
    acq.WriteGasMonCfg(RepairedGasMonCfg());
    acq.customWits = std::make_unique<CUSTWITS>(acq);
    acq.customWits->extendedWitsOut = true;
    acq.customWits->lastDepthSent = 7100;
    // Only the count is set and no entry is added, so the 7102 expected below cannot come from a
    // queued depth: it is the last depth sent, 7100, plus 2.
    acq.customWits->sendQueue.count = 9;
    acq.lithologyResendPending = true;

    acq.SendOrCancelLithologyOut();

    EXPECT_FALSE(acq.lithologyResendPending);
    EXPECT_EQ(acq.customWits->sendQueue.count, 0);
    GASMONCFG settings;
    ASSERT_EQ(acq.ReadGasMonCfg(settings), 1);
    EXPECT_EQ(settings.custWitsLastDepth, 7102);
}

} // namespace
