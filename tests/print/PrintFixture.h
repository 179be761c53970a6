#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "platform/print/Printer.h"
#include "platform/sys/FileOps.h"
#include "print/LogPrintout.h"
#include "print/PRINTOPTIONS.h"
#include "paint/layout/PrinterTraits.h"
#include "support/hosts/print/ScriptedAbortDialog.h"
#include "support/painting/TargetDrawing.h"
#include "support/readback/PdfTools.h"
#include "support/window/WellOpeningFixture.h"

// A machine with a window on a well from 1000 to 3000 ft, its send folder made, every printer
// redirected to a PDF device (named "PDF", Letter at 300 dpi, unless a test says otherwise) and
// the abort dialog scripted.
class PrintFixture : public WellOpeningFixture {
protected:
    static constexpr gfx::Size kLetter{612, 792};

    PrintFixture()
    {
        (void)sys::CreateFolders(DataFile("sendfile"));
        Redirect({});
    }
    ~PrintFixture() override { print::RedirectPrintersToPdf(std::nullopt); }

    LogWindow& OpenLog(int32_t start = 1000, int32_t end = 3000)
    {
        window_ = OpenWindow();
        window_->OpenWell(MakeWell("well", start, end));
        // As the print setup sets it before its dialog opens.
        window_->printEndLimit = window_->currentDepth;
        return *window_;
    }

    // Printers made from now on print to the target; an empty path is the fixture's own file.
    void Redirect(print::PdfTarget target)
    {
        if (target.path.empty())
            target.path = TargetPdf();
        print::RedirectPrintersToPdf(target);
    }
    // A length or place of the printed log's layout in pixels of a device at the resolution
    // given: the page laid out at its own resolution is scaled to the device's.
    static int32_t OnDevice(double laidOut, int deviceDotsPerInch = 300)
    {
        return static_cast<int32_t>(
            std::lround(laidOut * deviceDotsPerInch / kPrintedLogDotsPerInch));
    }

    std::vector<RECORD> Records() const { return temp_.ReadRecords<RECORD>("wells/well.dvw"); }
    std::string TargetPdf() const { return temp_.File("printer.pdf"); }
    std::string SendFile(const std::string& name) const { return DataFile("sendfile/" + name); }

    // The options of a log run as the print setup leaves them.
    static PRINTOPTIONS Options(int32_t start, int32_t end, int scaleMode, bool fullHeader)
    {
        PRINTOPTIONS options{};
        options.startDepth = start;
        options.endDepth = end;
        options.scale = scaleMode;
        options.rateLineStyle = 1;
        options.gasLineStyle = 1;
        options.fullHeader = fullHeader ? 1 : 0;
        return options;
    }

    // A log printout from start to end at the options' scale mode, printed on the window's
    // probed shared printer as the print command prints it; kept for a look at what it worked
    // out.
    std::unique_ptr<LogPrintout> PrintLogRange(PRINTOPTIONS& options, int32_t start, int32_t end)
    {
        LogWindow& w = *window_;
        w.ProbePrinter();
        paint::PageRequest request = w.PrintRequest();
        request.ScaleTo(options.scale);
        auto printout = std::make_unique<LogPrintout>("DREVANO", w, request);
        printout->startDepth = start;
        printout->endDepth = end;
        printout->options = &options;
        EXPECT_TRUE(w.printer->Print(*printout));
        return printout;
    }

    std::unique_ptr<LogWindow> window_;
    print::ScriptedAbortDialog abortDialog_;
};
