/*
 * Carries the requests of the LAS imports into the window, which owns all the state touched here.
 * Some calls act at once, such as loading a curve file or creating a per-foot file, and hand the
 * window's result back. Others only raise a flag on the window, so their effect comes after the
 * call has returned. The object itself keeps nothing but the window reference.
 */
#include "app/las/WindowLasImportPeers.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"

std::string WindowLasImportPeers::CurveFilePath() const { return window_.curvePath; }

void WindowLasImportPeers::SetCurveFilePath(const std::string& path) { window_.curvePath = path; }

int WindowLasImportPeers::LoadCurveFile(const std::string& path) { return window_.LoadCurveFile(path); }

bool WindowLasImportPeers::KeepOwnCurveFile(const std::string& path)
{
    // The answer is also stored in the window, so asking about a path changes which state later
    // readers of ownCurves see.
    window_.ownCurves = window_.IsOwnCurveFile(path);
    return window_.ownCurves;
}

void WindowLasImportPeers::HoldEmptyCurveSet()
{
    // A new, separately allocated set is handed over, so the curves held before are replaced
    // rather than emptied in place.
    window_.curves.Hold(std::make_shared<Curves>(window_, window_.PageGeometry()));
}

void WindowLasImportPeers::SwitchOnSchemeGammaRay() { window_.SwitchOnSchemeGammaRay(); }

void WindowLasImportPeers::ShowOffsetWell(float kbElevation)
{
    // Stored first, so the new elevation is already in place while the records load.
    window_.offsetWellKb = kbElevation;
    window_.LoadOffsetWellRecords();
}

// Nothing is reloaded during this call; the flag leaves that for later.
void WindowLasImportPeers::ReloadWellData() { window_.reloadWellData = true; }

void WindowLasImportPeers::RebuildMenu() { (void)window_.RebuildMenu(-1); }

void WindowLasImportPeers::NoteImportedSurvey(int32_t depth, float tvd)
{
    LogWindow& w = window_;
    w.wellHasSurveys = true;
    // The two maxima move only with a deeper TVD. With 5000 and depth 9000 held, a station at
    // depth 8800 and TVD 5010 raises the TVD, while std::max keeps 9000.
    if (tvd > w.surveys.deepestSurveyTvd) {
        w.surveys.deepestSurveyTvd = tvd;
        w.depthFacts.maxSurveyDepth = std::max(w.depthFacts.maxSurveyDepth, depth);
    }
    // Zero stands for no station yet, so the first depth is taken whatever it is. Stations at
    // 5000, 4800 and 4900 leave 4800.
    if (w.surveys.firstStationDepth == 0 || depth < w.surveys.firstStationDepth)
        w.surveys.firstStationDepth = depth;
}

void WindowLasImportPeers::RescanSurveys()
{
    (void)window_.ScanSurveys();
    // The bar may not exist; the rescan above runs regardless.
    if (window_.quickViewBar)
        window_.quickViewBar->UpdateCaptions(0);
}

void WindowLasImportPeers::RecomposePage() { window_.renderPending = true; }

void WindowLasImportPeers::ReloadXrfTracks()
{
    // Without a custom-track state there are no loaded records to renew.
    if (window_.screenCustomData)
        (void)window_.screenCustomData->LoadXrf();
}

int WindowLasImportPeers::BackUpWellFiles(std::string_view reason)
{
    return window_.transfer.AutoBackupWellFiles(reason, true);
}

int WindowLasImportPeers::CreateFitFile(int32_t from, int32_t to) { return window_.CreateFitFile(from, to); }

int WindowLasImportPeers::ReadFitRecords(std::span<FITRECORD> records, const std::string& path,
                                   int32_t firstIndex, int32_t count)
{
    return window_.ReadFitRecords(records, path, firstIndex, count);
}

int WindowLasImportPeers::WriteFitRecords(std::span<const FITRECORD> records, const std::string& path,
                                    int32_t firstIndex, int32_t count)
{
    return window_.WriteFitRecords(records, path, firstIndex, count);
}

int WindowLasImportPeers::CreateXrfFile(int32_t from, int32_t to) { return window_.CreateXrfFile(from, to); }

int WindowLasImportPeers::ReadXrfRecords(std::span<XRFRECORD> records, const std::string& path,
                                   int32_t firstIndex, int32_t count)
{
    return window_.ReadXrfRecords(records, path, firstIndex, count);
}

int WindowLasImportPeers::WriteXrfRecords(std::span<const XRFRECORD> records, const std::string& path,
                                    int32_t firstIndex, int32_t count)
{
    return window_.WriteXrfRecords(records, path, firstIndex, count);
}

void WindowLasImportPeers::AlignXrfFile(int32_t newEnd) { window_.AlignXrfFile(newEnd); }
