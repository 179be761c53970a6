// The print buttons of the header dialogs: the header written, then the header page alone
// printed by the real print run, on a PDF printer.
#include <gtest/gtest.h>

#include <string>

#include "common/CommandIds.h"
#include "platform/print/Printer.h"
#include "settings/HeaderFields.h"
#include "support/readback/PdfTools.h"
#include "support/hosts/print/ScriptedAbortDialog.h"
#include "HeaderFixture.h"

namespace {

using namespace header_control;

class HeaderPrint : public HeaderFixture {
protected:
    HeaderPrint()
    {
        (void)sys::CreateFolders(DataFile("sendfile"));
        print::RedirectPrintersToPdf(print::PdfTarget{Pdf(), 300});
    }
    ~HeaderPrint() override { print::RedirectPrintersToPdf(std::nullopt); }

    std::string Pdf() const { return temp_.File("printer.pdf"); }

    // Presses the print button and closes the dialog, noting what the window's print switches
    // were at each step.
    void PrintFromDialog(uint16_t profile)
    {
        LogWindow& w = Open(profile);
        w.narrowFormat = false;
        dialogs.Script([&w, this](ui::Dialog& d) {
            d.SetText(kCompany, "Typed Before Print");
            d.Press(kPrint);
            headerOnlyAfterPrint = w.headerOnlyPrint;
            d.Press(ui::IDCANCEL);
        });
        w.EvCommand(kCmHeader);
    }

    bool headerOnlyAfterPrint = true;
    print::ScriptedAbortDialog abortDialog;
};

// Without the header-only switch the print command would open its setup dialog first and print
// the log's pages: one job of one page, and no dialog but the header's, show the switch was up
// while it ran.
TEST_F(HeaderPrint, PrintWritesTheHeaderAsLastSavedAndPrintsItsPageAloneNarrow)
{
    StoreHeader(SampleHeader());
    PrintFromDialog(1);
    EXPECT_EQ(dialogs.Captions(), std::vector<std::string>{"DREVANO HEADER INFORMATION"});
    EXPECT_EQ(abortDialog.Jobs(), std::vector<std::string>{"DREVANO"});
    EXPECT_EQ(PdfPageCount(Pdf()), 1);
    EXPECT_FALSE(headerOnlyAfterPrint);
    EXPECT_FALSE(window->headerOnlyPrint);
    EXPECT_TRUE(window->narrowFormat);
    EXPECT_EQ(StoredText(0), "Acme Drilling") << "typed text reaches the header through SAVE";
}

// The Spanish dialog has no save of its own: its print writes and prints what the boxes hold.
TEST_F(HeaderPrint, TheSpanishPrintWritesWhatTheBoxesHoldAndPrintsTheHeaderPage)
{
    StoreHeader(SampleHeader());
    PrintFromDialog(153);
    EXPECT_EQ(abortDialog.Jobs(), std::vector<std::string>{"DREVANO"});
    EXPECT_EQ(PdfPageCount(Pdf()), 1);
    EXPECT_FALSE(window->headerOnlyPrint);
    EXPECT_TRUE(window->narrowFormat);
    EXPECT_EQ(StoredText(890), "w.dvw") << "the header was written before the print";
    EXPECT_EQ(StoredText(0), "Typed Before Print");
    const std::string printed = PdfPageText(Pdf(), 1);
    EXPECT_NE(printed.find("Typed Before Print"), std::string::npos) << printed;
}

} // namespace
