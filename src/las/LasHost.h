#pragma once

#include <string>

#include <memory>

class LogWindow;
class TextDlg;

// The main window's part that writes LAS files, imports curves and shows the data as text.
class LasHost {
public:
    LasHost();
    ~LasHost();

    LogWindow& win();
    const LogWindow& win() const;

    std::unique_ptr<TextDlg> dataTextWindow;
    std::unique_ptr<TextDlg> elogTextWindow;
    bool lasImportRunning = false;        // a LAS import is under way

    // ---- Commands of the message table.
    void CmCreateLasFile();
    void CmImportElogData();
    void ChooseOffsetWell();
    void CmChooseCurveFile();
    // Imports mud-log data from a LAS file; 1 when imported.
    int ImportMudlogLas();
    // Imports drilling rates from the text file at path; 1 when imported.
    int ImportRopFromText(const std::string& path);

    // ---- Services the well opening calls.
    // The kelly-bushing elevation of the well of a main record file; 0 when unknown.
    float ReadKbElevation(const std::string& path);
};
