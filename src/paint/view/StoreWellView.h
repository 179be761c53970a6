#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "paint/view/WellView.h"

class WellStore;

namespace paint {

// The installation facts a page reads that a well's files do not hold.
struct InstallationFacts {
    uint16_t siteProfile = 0;
    bool officeInstallation = false;
    bool drillingMode = false;
};

// A well view over a well store alone: what its files hold, with the installation's facts given.
// It reads the store's records through the store's own readers and keeps nothing of its own.
class StoreWellView : public WellView {
public:
    StoreWellView(WellStore& store, const InstallationFacts& facts);

    int32_t StartDepth() const override;
    int32_t CurrentDepth() const override;
    int32_t DepthStep() const override;
    const std::string& WellBaseName() const override;
    const std::string& WellFolder() const override;
    const std::string& DataFolder() const override;
    std::string ViewFilePath(std::string_view fileName) const override;
    bool DerivedWell() const override;
    std::string SourceWellName() const override;
    const WELLSETTINGS& Settings() const override;
    int32_t HeaderDepth() const override;
    float KbElevation() const override;
    float OffsetElogKb() const override;
    bool ReadHeader(WELLHEADER& header) const override;
    const DepthFileFacts& Facts() const override;
    bool HasRecordFile() const override;
    int ReadDepthRecords(std::span<RECORD> records, int32_t firstIndex,
                         int32_t count) const override;
    int ReadExtRecords(std::span<extRecord> records, int32_t firstIndex,
                       int32_t count) const override;
    std::span<const RECORD> EntryWindow(int32_t& firstIndex) const override;
    std::span<const TOPSEX> Tops() const override;
    std::span<const int32_t> ShowDepths() const override;
    std::span<const int32_t> DstDepths() const override;
    std::span<const int32_t> ReportDepths() const override;
    std::span<const int32_t> DowntimeDepths() const override;
    OffsetWell Offset() const override;
    int ReadOffsetRecords(std::span<RECORD> records, int32_t firstIndex,
                          int32_t count) const override;
    const ElogCurveFile* ElogCurves() const override;
    bool CurveImportRunning() const override;
    CustomTrackRoom CustomTracks() const override;
    uint16_t SiteProfile() const override;
    bool OfficeInstallation() const override;
    bool DrillingMode() const override;
    bool LagMarksShown() const override;

private:
    // The store's readers keep a file open between reads: reading changes the store's state, but
    // not the well's.
    WellStore& store_;
    InstallationFacts facts_;
};

} // namespace paint
