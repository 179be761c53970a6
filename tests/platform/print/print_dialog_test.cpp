// The print dialog behind its host: the scripted host answers in order and gives the host back.
#include <gtest/gtest.h>

#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "support/hosts/print/ScriptedPrintDialog.h"

namespace {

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
    print::PrintDialogHost* const before = print::SetPrintDialogHost(&outer);
    print::Printer printer;
    {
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

} // namespace
