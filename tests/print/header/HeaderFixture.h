#pragma once

#include <QImage>

#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "PrintFixture.h"
#include "support/readback/PdfTools.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/Printout.h"
#include "platform/sys/RegistryFile.h"
#include "print/header/PrintedHeader.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

// A word of the page and its left and top edges in pixels at 300 dpi, as pdftotext places it.
struct PlacedWord {
    std::string text;
    double x;
    double y;
};

inline std::vector<PlacedWord> PlacedWords(const std::string& pdf)
{
    const PdfToolRun run = RunPdfTool("pdftotext", {"-bbox", pdf, "-"});
    std::vector<PlacedWord> words;
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), word);
         it != std::sregex_iterator(); ++it) {
        constexpr double kPixelsPerPoint = 300.0 / 72.0;
        words.push_back({(*it)[3].str(), std::stod((*it)[1].str()) * kPixelsPerPoint,
                         std::stod((*it)[2].str()) * kPixelsPerPoint});
    }
    return words;
}

// A printout of one page that draws what a test asks on the printer's canvas.
class OnePagePrintout final : public print::Printout {
public:
    using Drawing = std::function<void(gfx::Canvas& dc, gfx::Size sheet)>;
    // The page draws what the log printout draws, laid out at its resolution.
    OnePagePrintout(Drawing draw, int layoutDotsPerInch)
        : print::Printout("DREVANO"), draw_(std::move(draw))
    {
        LayOutAt(layoutDotsPerInch);
    }

    bool HasPage(int) const override { return !printed_; }
    void PrintPage(int, gfx::Canvas& dc) override
    {
        draw_(dc, PageSize());
        printed_ = true;
    }

private:
    Drawing draw_;
    bool printed_ = false;
};

// The window of PrintFixture on its well, with a well header on file, printing on the PDF
// printer at 300 dpi (unless a test redirects it) with the print layout and pens a run makes.
// The sheet is 15 by 11 inches, wide enough for the log at 300 dpi, so the print units stand.
class HeaderFixture : public PrintFixture {
protected:
    static constexpr const char* kLetterheadKey = "SOFTWARE\\DREVANO\\LETTERHEAD";
    static constexpr gfx::Size kWideSheet{1080, 792};

    HeaderFixture()
    {
        Redirect({TargetPdf(), 300, kWideSheet});
        OpenLog();
        WriteHeader(SampleHeader());
        w().installationCompanyName = "Basin Logging";
    }

    LogWindow& w() { return *window_; }

    static WELLHEADER SampleHeader()
    {
        WELLHEADER h;
        SetFixedText(h.company, "Acme Operating");
        SetFixedText(h.wellName, "Basin 7-12");
        SetFixedText(h.field, "Wildcat");
        SetFixedText(h.county, "Reeves");
        SetFixedText(h.state, "TEXAS");
        SetFixedText(h.location, "Sec 12 T5S R3E");
        SetFixedText(h.location2, "660 FNL 1980 FEL");
        SetFixedText(h.spudDate, "1-2-24");
        SetFixedText(h.startDate, "1-5-24");
        SetFixedText(h.endDate, "1-9-24");
        SetFixedText(h.startDepth, "1000");
        SetFixedText(h.endDepth, "3000");
        SetFixedText(h.groundLevel, "2850");
        SetFixedText(h.kellyBushing, "2870");
        SetFixedText(h.apiNumber, "42-389-12345");
        SetFixedText(h.loggers, "J. Doe");
        SetFixedText(h.loggers2, "R. Roe");
        SetFixedText(h.unitNumber, "U-17");
        SetFixedText(h.rig, "Rig 4");
        SetFixedText(h.geologist, "A. Smith");
        SetFixedText(h.fileName, "BASIN.DVW");
        SetFixedText(h.fileNumber, "F-88");
        SetFixedText(h.phoneNumbers, "555-0100");
        SetFixedText(h.engineer, "B. Jones");
        return h;
    }

    void WriteHeader(const WELLHEADER& header)
    {
        temp_.WriteRecords<WELLHEADER>("wells/well.hdr", std::span<const WELLHEADER>(&header, 1));
    }

    // Probes the printer (a fresh one, so a redirection made since counts) and lays the log out
    // for its units, as a print run does.
    void ProbeAndLayOut()
    {
        LogWindow& win = w();
        win.printer.reset();
        win.ProbePrinter();
        LayOut();
    }
    // The layout and pens for the printer, in the colour the window's print set-up chose.
    void LayOut()
    {
        LogWindow& win = w();
        const PrinterDrawing printer(win);
        (void)win.SetPrintLayout(win.printRowHeight, static_cast<float>(win.printWidthUnit), 0);
        win.MakePrintPens(0);
    }

    // Prints one page on the printer as it was last probed, the painters drawing for the
    // printer as in a run.
    void PrintPage(const OnePagePrintout::Drawing& draw)
    {
        LogWindow& win = w();
        OnePagePrintout page(draw, w().printDotsPerInch);
        const PrinterDrawing printer(win);
        ASSERT_TRUE(win.printer->Print(page));
    }

    // The header printed on a fresh page, the options' page width measured from the sheet as the
    // printout measures it; its height.
    int32_t PrintHeader(PRINTOPTIONS options)
    {
        int32_t height = -1;
        PrintPage([&](gfx::Canvas& dc, gfx::Size sheet) {
            options.pageWidth =
                static_cast<float>(sheet.cx) / static_cast<float>(w().printRowHeight * 10);
            height = w().DrawPrintedHeader(dc, options, 0);
        });
        return height;
    }

    // One block of the full header printed alone on a fresh page, with the units, pens, fonts
    // and frame edge the header prepares for it.
    void PrintHeaderBlock(const std::function<void(gfx::Canvas&, PrintedHeader&)>& draw)
    {
        PrintPage([&](gfx::Canvas& dc, gfx::Size) {
            auto header = std::make_unique<PrintedHeader>();
            header->spanish = w().wellSettings.spanishHeader != 0;
            w().PrepareHeaderUnits(*header);
            header->rightX = w().printLogWidth + Trunc(0.7 * w().printWidthUnit);
            draw(dc, *header);
        });
    }

    std::string PageText() const { return PdfPageText(TargetPdf(), 1); }
    QImage PageImage(int dotsPerInch = 300) const { return PdfPageImage(TargetPdf(), 1, dotsPerInch); }

    // The line of the page's text that holds the text; empty when none does.
    static std::string LineWith(const std::string& text, const std::string& part)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string line = text.substr(start, end - start);
            if (line.find(part) != std::string::npos)
                return line;
            start = end + 1;
        }
        return {};
    }

    // True when the colour lies within two pixels of (x, y): PDF lines may land a pixel aside.
    static bool ColourNear(const QImage& page, int x, int y, QRgb colour, int reach = 2)
    {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint p(x + dx, y + dy);
                if (page.valid(p) && (page.pixel(p) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
            }
        return false;
    }
    // True when some pixel of [x0, x1) x [y0, y1) has the colour.
    static bool AnyIn(const QImage& page, int x0, int y0, int x1, int y1, QRgb colour)
    {
        for (int y = std::max(y0, 0); y < std::min(y1, page.height()); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, page.width()); ++x)
                if ((page.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
        return false;
    }

    // The first word of the page that reads text, where pdftotext places it.
    std::optional<PlacedWord> Word(const std::string& text) const
    {
        for (const PlacedWord& word : PlacedWords(TargetPdf()))
            if (word.text == text)
                return word;
        return std::nullopt;
    }

    // The colour inside a legend box 30 pixels high whose left edge is at boxLeft and whose row
    // the name word heads: its top border is searched down the box's left column, which stays
    // clear of the symbols and the shale lines, and the colour taken 18 pixels below it.
    static QRgb LegendBoxInterior(const QImage& page, const PlacedWord& name, double boxLeft)
    {
        const int x = static_cast<int>(boxLeft) + 8;
        for (int y = static_cast<int>(name.y) - 10; y < static_cast<int>(name.y) + 20; ++y)
            if ((page.pixel(x, y) & 0xFFFFFF) == 0)
                return page.pixel(x, y + 18) & 0xFFFFFF;
        return 0x123456;
    }

    // A picture of one colour in the installation folder's "bitmaps" folder.
    void MakeLogo(const std::string& name, QRgb colour)
    {
        (void)sys::CreateFolders(w().installationFolder + "bitmaps");
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(colour);
        ASSERT_TRUE(logo.save(QString::fromStdString(w().installationFolder + "bitmaps/" + name)));
    }
    void SetLetterhead(const char* name, const char* value)
    {
        ASSERT_TRUE(sys::RegistryFile::User().SetString(kLetterheadKey, name, value));
    }

    static PRINTOPTIONS HeaderOptions(int scaleMode = 1)
    {
        PRINTOPTIONS options = Options(1000, 3000, scaleMode, true);
        return options;
    }
};
