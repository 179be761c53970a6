/*
 * Runs command-line PDF tools as child processes and judges a PDF by their exit codes and printed
 * text.
 */
#include "support/PdfTools.h"

#include <QProcess>
#include <QStringList>

#include <regex>

PdfToolRun RunPdfTool(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromStdString(program), list);
    // A tool that cannot start, crashes or outlasts 60 seconds yields a default-made result.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAll().toStdString()};
}

int PdfPageCount(const std::string& pdf)
{
    const PdfToolRun run = RunPdfTool("pdfinfo", {pdf});
    std::smatch match;
    static const std::regex pages(R"(Pages:\s+(\d+))");
    // "Pages:  12" gives 12; a failed run or no such line gives -1.
    if (run.exitCode != 0 || !std::regex_search(run.output, match, pages))
        return -1;
    return std::stoi(match[1].str());
}

bool PdfPassesQpdf(const std::string& pdf)
{
    // qpdf exits with 3 on mere warnings, so those fail too.
    return RunPdfTool("qpdf", {"--check", pdf}).exitCode == 0;
}
