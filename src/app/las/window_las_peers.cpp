#include "app/las/WindowLasPeers.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/Curves.h"

std::string WindowLasPeers::CurveFilePath() const { return window_.curvePath; }

void WindowLasPeers::SetCurveFilePath(const std::string& path) { window_.curvePath = path; }

int WindowLasPeers::LoadCurveFile(const std::string& path) { return window_.LoadCurveFile(path); }

bool WindowLasPeers::KeepOwnCurveFile(const std::string& path)
{
    window_.ownCurves = window_.IsOwnCurveFile(path);
    return window_.ownCurves;
}

std::shared_ptr<Curves> WindowLasPeers::NewCurveSet() { return std::make_shared<Curves>(window_); }

void WindowLasPeers::SwitchOnSchemeGammaRay() { window_.SwitchOnSchemeGammaRay(); }

void WindowLasPeers::ShowOffsetWell(float kbElevation)
{
    window_.offsetWellKb = kbElevation;
    window_.LoadOffsetWellRecords();
}

void WindowLasPeers::ReloadWellData() { window_.reloadWellData = true; }

void WindowLasPeers::RebuildMenu() { (void)window_.RebuildMenu(-1); }

void WindowLasPeers::NoteImportedSurvey(int32_t depth, float tvd)
{
    LogWindow& w = window_;
    w.wellHasSurveys = true;
    if (tvd > w.surveys.deepestSurveyTvd) {
        w.surveys.deepestSurveyTvd = tvd;
        w.depthFacts.maxSurveyDepth = std::max(w.depthFacts.maxSurveyDepth, depth);
    }
    if (w.surveys.firstStationDepth == 0 || depth < w.surveys.firstStationDepth)
        w.surveys.firstStationDepth = depth;
}

void WindowLasPeers::RescanSurveys()
{
    (void)window_.ScanSurveys();
    if (window_.quickViewBar)
        window_.quickViewBar->UpdateCaptions(0);
}

void WindowLasPeers::RecomposePage() { window_.renderPending = true; }

void WindowLasPeers::ReloadXrfTracks()
{
    if (window_.screenCustomData)
        (void)window_.screenCustomData->LoadXrf();
}

int WindowLasPeers::BackUpWellFiles(std::string_view reason)
{
    return window_.transfer.AutoBackupWellFiles(reason, true);
}

int WindowLasPeers::CreateFitFile(int32_t from, int32_t to) { return window_.CreateFitFile(from, to); }

int WindowLasPeers::ReadFitRecords(std::span<FITRECORD> records, const std::string& path,
                                   int32_t firstIndex, int32_t count)
{
    return window_.ReadFitRecords(records, path, firstIndex, count);
}

int WindowLasPeers::WriteFitRecords(std::span<const FITRECORD> records, const std::string& path,
                                    int32_t firstIndex, int32_t count)
{
    return window_.WriteFitRecords(records, path, firstIndex, count);
}

int WindowLasPeers::CreateXrfFile(int32_t from, int32_t to) { return window_.CreateXrfFile(from, to); }

int WindowLasPeers::ReadXrfRecords(std::span<XRFRECORD> records, const std::string& path,
                                   int32_t firstIndex, int32_t count)
{
    return window_.ReadXrfRecords(records, path, firstIndex, count);
}

int WindowLasPeers::WriteXrfRecords(std::span<const XRFRECORD> records, const std::string& path,
                                    int32_t firstIndex, int32_t count)
{
    return window_.WriteXrfRecords(records, path, firstIndex, count);
}

void WindowLasPeers::AlignXrfFile(int32_t newEnd) { window_.AlignXrfFile(newEnd); }
