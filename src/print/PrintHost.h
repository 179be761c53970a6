#pragma once

#include <cstdint>
#include <string>

class LogWindow;

// The main window's part that prints the log, sets up the page and saves the log as an image.
class PrintHost {
public:
    LogWindow& win();
    const LogWindow& win() const;

    // The PDF files a printout leaves in the data folder, handed off by timer 9.
    bool pdfRenamePending = false;        // "Drevano.pdf" is to be renamed to pdfRenameTarget
    std::string pdfRenameTarget;
    std::string printoutName;             // data folder + this + ".pdf" is the last printout's PDF
    bool pdfMovePending = false;          // that PDF goes to the send folder, else it is deleted
    float printFontScale = 1;             // the print set-up's factor on printed text heights
    // The printout's width compression: 1, or below 1 while a log printout narrows the log to
    // fit the page.
    float printWidthScale = 1;
    bool monochromeImage = false;         // a black-and-white image of the log is being rendered
    bool printTopsList = false;           // the next PrintLog prints the formation tops list
    // Rows printed so far in the current print job; the printed pages count it, and its parity
    // makes a printed row odd or even.
    int32_t printRowIndex = 0;

    // ---- Commands of the message table.
    void PrintLog();
    void PageSetup();
    void CmSaveAsImage();
};
