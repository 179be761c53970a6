// The print dialog behind its host: the scripted host answers in order and gives the host back.
#include <gtest/gtest.h>

#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "support/hosts/print/ScriptedPageSetup.h"
#include "support/hosts/print/ScriptedPrintDialog.h"

namespace {

// Answers OK each time and counts its runs, which shows whether a call got past the scripted host.
class CountingHost final : public print::PrintDialogHost {
public:
    bool Run(print::Printer&) override
    {
        ++runs;
        return true;
    }
    int runs = 0;
};

TEST(PrintDialog, TheInstalledHostAnswersAndAScriptedOneGivesItBack)
{
    CountingHost outer;
    // The former host is kept and put back at the end, since outer is a local that must not stay
    // installed after the test.
    print::PrintDialogHost* const before = print::SetPrintDialogHost(&outer);
    print::Printer printer;
    {
        // Takes over from outer for this block only. The three calls inside never reach outer, so
        // the one after the block brings its count to 1.
        print::ScriptedPrintDialog scripted;
        scripted.Answer(true);
        scripted.Answer(false);
        EXPECT_TRUE(print::RunPrintDialog(printer));
        EXPECT_FALSE(print::RunPrintDialog(printer));
        EXPECT_FALSE(print::RunPrintDialog(printer)) << "nothing left to answer is Cancel";
        EXPECT_EQ(scripted.Shown(), 3);
    }
    EXPECT_TRUE(print::RunPrintDialog(printer));
    EXPECT_EQ(outer.runs, 1);
    print::SetPrintDialogHost(before);
}

TEST(PageSetupDialog, TheScriptedHostAppliesAnOkChoiceAndCancelChangesNothing)
{
    print::Printer printer;
    print::ScriptedPageSetup scripted;
    int applied = 0;
    // The action runs only when its OK answer is used, so three dialogs leave applied at 1.
    scripted.AnswerOk([&](print::Printer&) { ++applied; });
    scripted.AnswerCancel();
    EXPECT_TRUE(print::RunPageSetupDialog(printer));
    EXPECT_FALSE(print::RunPageSetupDialog(printer));
    EXPECT_FALSE(print::RunPageSetupDialog(printer)) << "nothing left to answer is Cancel";
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(scripted.Shown(), 3);
}

} // namespace
