// The printer's page loop on a PDF device: the sheet it tells the printout, the file a PDF
// device writes, and a job the user cancels between pages.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"
#include "platform/print/Printout.h"
#include "support/hosts/print/ScriptedAbortDialog.h"

namespace {

// A printout of a fixed number of pages that records what the printer asked of it and may name
// its own PDF file.
class CountedPrintout final : public print::Printout {
public:
    CountedPrintout(int pages, std::string pdfFile)
        : print::Printout("Counted"), pagesLeft_(pages), pdfFile_(std::move(pdfFile))
    {
    }

    void BeginPrinting() override
    {
        sheetAtBegin = PageSize();
        if (!pdfFile_.empty())
            SetPdfFile(pdfFile_);
    }
    bool HasPage(int) const override { return pagesLeft_ > 0; }
    void PrintPage(int page, gfx::Canvas& dc) override
    {
        asked.push_back(JobCancelled() ? -page : page);
        if (JobCancelled())
            return;
        dc.MoveTo(10, 10);
        dc.LineTo(100, 100);
        --pagesLeft_;
    }
    void EndPrinting() override { ended = true; }

    gfx::Size sheetAtBegin;
    std::vector<int> asked;               // page numbers; negative when asked after a cancel
    bool ended = false;

private:
    int pagesLeft_;
    std::string pdfFile_;
};

class PdfPrinter : public ::testing::Test {
protected:
    ~PdfPrinter() override { print::RedirectPrintersToPdf(std::nullopt); }

    std::string File(const char* name) const { return dir.filePath(name).toStdString(); }
    void Redirect(const char* device, gfx::Size paperPoints = {612, 792})
    {
        print::RedirectPrintersToPdf(print::PdfTarget{File("device.pdf"), 300, paperPoints, device});
    }

    QTemporaryDir dir;
    print::ScriptedAbortDialog abortDialog;
};

TEST_F(PdfPrinter, ThePrintoutKnowsItsSheetBeforeItBegins)
{
    Redirect("PDF", {612, 1008});
    print::Printer printer;
    EXPECT_EQ(printer.DeviceName(), "PDF");
    EXPECT_EQ(printer.DotsPerInch(), 300);
    EXPECT_EQ(printer.PaperPixels(), (gfx::Size{2550, 4200}));
    CountedPrintout printout(2, {});
    ASSERT_TRUE(printer.Print(printout));
    EXPECT_EQ(printout.sheetAtBegin, (gfx::Size{2550, 4200}));
    EXPECT_EQ(printout.asked, (std::vector<int>{1, 2}));
    EXPECT_TRUE(printout.ended);
    EXPECT_EQ(abortDialog.Jobs(), std::vector<std::string>{"Counted"});
}

TEST_F(PdfPrinter, OnlyAPdfDeviceWritesTheFileThePrintoutNames)
{
    struct Case {
        const char* device;
        bool ownFile;
    };
    for (const Case c : {Case{"PDF", true}, Case{"cups pdf", true}, Case{"Office Laser", false}}) {
        SCOPED_TRACE(c.device);
        QFile::remove(dir.filePath("device.pdf"));
        QFile::remove(dir.filePath("own.pdf"));
        Redirect(c.device);
        print::Printer printer;
        CountedPrintout printout(1, File("own.pdf"));
        ASSERT_TRUE(printer.Print(printout));
        EXPECT_EQ(QFile::exists(dir.filePath("own.pdf")), c.ownFile);
        EXPECT_EQ(QFile::exists(dir.filePath("device.pdf")), !c.ownFile);
    }
    // A printout that names no file leaves the device its own.
    Redirect("PDF");
    print::Printer printer;
    CountedPrintout printout(1, {});
    ASSERT_TRUE(printer.Print(printout));
    EXPECT_TRUE(QFile::exists(dir.filePath("device.pdf")));
}

TEST_F(PdfPrinter, ACancelBetweenPagesAsksOnceMoreThenDropsTheJob)
{
    Redirect("PDF");
    abortDialog.CancelBeforePage(3);
    print::Printer printer;
    CountedPrintout printout(5, File("own.pdf"));
    EXPECT_TRUE(printer.Print(printout)) << "the device was there; the user ended the job";
    EXPECT_EQ(printout.asked, (std::vector<int>{1, 2, -3}));
    EXPECT_TRUE(printout.ended);
    EXPECT_FALSE(abortDialog.Open());
    EXPECT_FALSE(QFile::exists(dir.filePath("own.pdf"))) << "no half-written PDF stays";
}

} // namespace
