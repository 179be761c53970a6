#pragma once

#include <string>
#include <vector>

// The independent PDF readers the printout tests check their files with: poppler's pdfinfo and
// qpdf. Each runs from an argument vector, without a shell.

// The exit code of the tool (-1 when it could not run) and what it printed.
struct PdfToolRun {
    int exitCode = -1;
    std::string output;
};
PdfToolRun RunPdfTool(const std::string& program, const std::vector<std::string>& arguments);

// The page count pdfinfo reads; -1 when the file is no PDF it can read.
int PdfPageCount(const std::string& pdf);
// True when qpdf finds nothing wrong in the file's structure.
bool PdfPassesQpdf(const std::string& pdf);
