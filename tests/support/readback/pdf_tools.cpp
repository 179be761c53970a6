/*
 * Runs command-line PDF programs as child processes and turns what they print or write into values
 * a test can compare. Everything goes through RunPdfTool, whose exit code of -1 stands for a tool
 * that did not start, finish in time or exit normally. Text, page counts and word boxes are parsed
 * from the captured output, while page images pass through a temporary file beside the PDF.
 */
#include "support/readback/PdfTools.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <regex>

PdfToolRun RunPdfTool(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    // Error messages land in the same output as results, so a failed run still says why.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromStdString(program), list);
    // The wait also fails when the program never started; the empty result then keeps its exit
    // code of -1. The limit is 60 seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAll().toStdString()};
}

int PdfPageCount(const std::string& pdf)
{
    const PdfToolRun run = RunPdfTool("pdfinfo", {pdf});
    std::smatch match;
    static const std::regex pages(R"(Pages:\s+(\d+))");
    if (run.exitCode != 0 || !std::regex_search(run.output, match, pages))
        return -1;
    return std::stoi(match[1].str());
}

bool PdfPassesQpdf(const std::string& pdf)
{
    return RunPdfTool("qpdf", {"--check", pdf}).exitCode == 0;
}

std::string PdfPageText(const std::string& pdf, int page)
{
    const std::string number = std::to_string(page);
    const PdfToolRun run =
        RunPdfTool("pdftotext", {"-layout", "-f", number, "-l", number, pdf, "-"});
    return run.exitCode == 0 ? run.output : std::string();
}

std::vector<PdfWordBox> PdfPageWords(const std::string& pdf, int page, int dotsPerInch)
{
    const std::string number = std::to_string(page);
    const PdfToolRun run = RunPdfTool("pdftotext", {"-bbox", "-f", number, "-l", number, pdf, "-"});
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    // PDF positions are in points, 72 to the inch: at 300 dots per inch, an xMin of 36 becomes
    // pixel 150.
    const double pixelsPerPoint = dotsPerInch / 72.0;
    std::vector<PdfWordBox> words;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), word);
         it != std::sregex_iterator(); ++it) {
        const auto at = [&](int i) { return std::stod((*it)[i].str()) * pixelsPerPoint; };
        words.push_back({(*it)[5].str(), at(1), at(2), at(3), at(4)});
    }
    return words;
}

namespace {

// The page as pdftoppm's plain pixel map: a fine page compresses and decompresses as PNG in
// several times the time it takes to render.
QImage PdfPageImageWith(const std::string& pdf, int page, int dotsPerInch, bool grey,
                        const std::vector<std::string>& options)
{
    const std::string number = std::to_string(page);
    // With -singlefile the tool adds only the extension, so page 3 of a.pdf becomes
    // a.pdf-page3.ppm, or .pgm in grey. The PDF's folder must therefore be writable.
    const std::string stem = pdf + "-page" + number;
    std::vector<std::string> arguments{"-r", std::to_string(dotsPerInch), "-aa", "no", "-aaVector",
                                       "no", "-f", number, "-l", number, "-singlefile"};
    if (grey)
        arguments.push_back("-gray");
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {pdf, stem});
    if (RunPdfTool("pdftoppm", arguments).exitCode != 0)
        return {};
    const QString file = QString::fromStdString(stem + (grey ? ".pgm" : ".ppm"));
    // The constructor decodes the whole file into memory, so the file can be removed straight
    // after.
    QImage image(file);
    QFile::remove(file);
    return image;
}

} // namespace

QImage PdfPageImage(const std::string& pdf, int page, int dotsPerInch)
{
    return PdfPageImageWith(pdf, page, dotsPerInch, false, {});
}

QImage PdfPageImage(const std::string& pdf, int page, int dotsPerInch, const QRect& part)
{
    // The crop offsets and sizes are pixels at the requested resolution, not points.
    return PdfPageImageWith(pdf, page, dotsPerInch, true,
                            {"-x", std::to_string(part.x()), "-y", std::to_string(part.y()), "-W",
                             std::to_string(part.width()), "-H", std::to_string(part.height())});
}
