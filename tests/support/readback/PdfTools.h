#pragma once

#include <string>
#include <vector>

class QImage;
class QRect;

// The independent PDF readers the printout tests check their files with: poppler's pdfinfo,
// pdftotext and pdftoppm, and qpdf. Each runs from an argument vector, without a shell.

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
// The text of a page (from 1) as pdftotext lays it out, each line of print on a line of its
// own; empty when the tool failed.
std::string PdfPageText(const std::string& pdf, int page);
// A word of a page as `pdftotext -bbox` places it, in pixels at the resolution asked.
struct PdfWordBox {
    std::string text;
    double xMin, yMin, xMax, yMax;
};
std::vector<PdfWordBox> PdfPageWords(const std::string& pdf, int page, int dotsPerInch);
// A page (from 1) turned into pixels by pdftoppm at the resolution, without smoothing, so that a
// device pixel of a printout at that resolution is the pixel of the image; null when it failed.
QImage PdfPageImage(const std::string& pdf, int page, int dotsPerInch);
// The part of such a page that the rectangle (in its pixels) covers, in grey: a page at a fine
// resolution, read back in parts.
QImage PdfPageImage(const std::string& pdf, int page, int dotsPerInch, const QRect& part);
