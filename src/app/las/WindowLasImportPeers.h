#pragma once

#include "las/elog/ShownCurveFile.h"
#include "las/elog/OffsetWellRates.h"
#include "las/import/ImportBackup.h"
#include "las/import/ImportFollowUps.h"
#include "las/import/PerFootFiles.h"

class LogWindow;

// The window's answer to what the LAS imports ask of the parts still in it: the curve file and
// the offset well the log shows, the follow-ups of a landed import, the backup before one, and
// the curves' per-foot files.
class WindowLasImportPeers final : public ShownCurveFile,
                             public OffsetWellRates,
                             public ImportFollowUps,
                             public ImportBackup,
                             public PerFootFiles {
public:
    explicit WindowLasImportPeers(LogWindow& window) : window_(window) {}
    WindowLasImportPeers(const WindowLasImportPeers&) = delete;
    WindowLasImportPeers& operator=(const WindowLasImportPeers&) = delete;

    // ShownCurveFile
    std::string CurveFilePath() const override;
    void SetCurveFilePath(const std::string& path) override;
    int LoadCurveFile(const std::string& path) override;
    bool KeepOwnCurveFile(const std::string& path) override;
    void HoldEmptyCurveSet() override;
    void SwitchOnSchemeGammaRay() override;
    // OffsetWellRates
    void ShowOffsetWell(float kbElevation) override;
    // ImportFollowUps
    void ReloadWellData() override;
    void RebuildMenu() override;
    void NoteImportedSurvey(int32_t depth, float tvd) override;
    void RescanSurveys() override;
    void RecomposePage() override;
    void ReloadXrfTracks() override;
    // ImportBackup
    int BackUpWellFiles(std::string_view reason) override;
    // PerFootFiles
    int CreateFitFile(int32_t from, int32_t to) override;
    int ReadFitRecords(std::span<FITRECORD> records, const std::string& path, int32_t firstIndex,
                       int32_t count) override;
    int WriteFitRecords(std::span<const FITRECORD> records, const std::string& path,
                        int32_t firstIndex, int32_t count) override;
    int CreateXrfFile(int32_t from, int32_t to) override;
    int ReadXrfRecords(std::span<XRFRECORD> records, const std::string& path, int32_t firstIndex,
                       int32_t count) override;
    int WriteXrfRecords(std::span<const XRFRECORD> records, const std::string& path,
                        int32_t firstIndex, int32_t count) override;
    void AlignXrfFile(int32_t newEnd) override;

private:
    LogWindow& window_;
};
