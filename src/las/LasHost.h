#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "wellfile/records/RECORD.h"

class LogWindow;
class TextDlg;
struct IMPORTCFG;

// What the import dialog tells the import that follows it, beside the header and the column
// map. The dialog's set-up clears them all.
struct LasImportOptions {
    bool replaceCurveFile = false;        // build a new curve file ("Replace Current Gamma File")
    bool storeConfiguration = false;      // keep the column map in the import settings file
    bool importXrf = false;               // an XRF destination was paired, or "Auto Import"
    bool useStoredConfiguration = false;  // "Auto Import": the map comes from the settings file
    int32_t tvdDepthColumn = 0;           // "Import As TVD": the TVD curve's column is the depth
};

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
    LasImportOptions importOptions;

    // ---- The import settings file: the data folder's "default.ifg" when it exists, else the
    // well's base name with ".ifg" there.
    std::string ImportCfgPath() const;
    // 1 when read (a shorter file fills the buffer's start); 0 when the file is missing or
    // longer than the record. The buffer is zeroed first either way.
    int ReadImportCfg(IMPORTCFG& buffer) const;
    // 1 when written; 0 with no well open, or when the write failed (reported).
    int WriteImportCfg(const IMPORTCFG& buffer);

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
