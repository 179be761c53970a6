#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "wellfile/records/RECORD.h"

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
    // Set only around the survey dialog's Delete All: the custom LAS then carries the survey
    // columns, whatever the user's curve selection.
    bool surveyLasMode = false;
    // The depth records of the interval a LAS export is writing, held for the length of the
    // export (its ECD column interpolates TVDs in them); empty otherwise.
    std::vector<RECORD> lasExportRecords;

    // ---- Commands of the message table.
    void CmCreateLasFile();
    void CmImportElogData();
    void ChooseOffsetWell();
    void CmChooseCurveFile();
    // Imports mud-log data from a LAS file; 1 when imported.
    int ImportMudlogLas();
    // Imports drilling rates from the text file at path; 1 when imported.
    int ImportRopFromText(const std::string& path);
    // Writes the custom LAS file of the depths fromDepth..toDepth into the "mudloglas" folder
    // (sendSwitch 1: a copy into the send folder too); true when the file was written.
    bool WriteCustomLas(int32_t fromDepth, int32_t toDepth, int sendSwitch, int fourthSwitch);

    // ---- Services the well opening calls.
    // The kelly-bushing elevation of the well of a main record file; 0 when unknown.
    float ReadKbElevation(const std::string& path);
};
