/*
 * Answers what a page asks about a well from a WellStore and the given installation facts. Each
 * plain getter reads the store's field at the time of the call, so a change in the store shows in
 * the next answer. Record reads pass the store the path it keeps for that file, and the main and
 * offset wells share one reader. What only a running window has, such as unsaved entries, loaded
 * curves or lag marks, is answered as empty, null or false.
 */
#include "paint/view/StoreWellView.h"

#include <array>

#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"

namespace paint {

// The store is held by reference and must outlive the view; the facts are copied, so later changes
// to the caller's struct do not reach it.
StoreWellView::StoreWellView(WellStore& store, const InstallationFacts& facts)
    : store_(store), facts_(facts)
{
}

int32_t StoreWellView::StartDepth() const { return store_.startDepth; }
int32_t StoreWellView::CurrentDepth() const { return store_.currentDepth; }
int32_t StoreWellView::DepthStep() const { return store_.depthStep; }
const std::string& StoreWellView::WellBaseName() const { return store_.wellBaseName; }
const std::string& StoreWellView::WellFolder() const { return store_.wellFolder; }
const std::string& StoreWellView::DataFolder() const { return store_.dataFolder; }
std::string StoreWellView::ViewFilePath(std::string_view fileName) const
{
    return store_.ViewFilePath(fileName);
}

bool StoreWellView::DerivedWell() const { return store_.derivedWell; }

std::string StoreWellView::SourceWellName() const
{
    // Two slots for one record: the second has room for the depth 0 that the reader stores after
    // the last record.
    std::array<RECORD, 2> first{};
    // Folder and name are joined with nothing between them, so wellFolder has to end in its
    // separator.
    const std::string path = store_.wellFolder + store_.wellBaseName + ".dvw";
    if (store_.ReadDepthRecords(first, path, 0, 1) != 1)
        return {};
    return std::string(FixedText(first[0].description2));
}
const WELLSETTINGS& StoreWellView::Settings() const { return store_.wellSettings; }
int32_t StoreWellView::HeaderDepth() const { return store_.headerDepth; }
float StoreWellView::KbElevation() const { return store_.kbElevation; }
float StoreWellView::OffsetElogKb() const { return store_.offsetElogKb; }

bool StoreWellView::ReadHeader(WELLHEADER& header) const
{
    return store_.LoadWellHeader(header) != 0;
}

const DepthFileFacts& StoreWellView::Facts() const { return store_.depthFacts; }

// Tests the path the store keeps, not the disk.
bool StoreWellView::HasRecordFile() const { return !store_.dvwPath.empty(); }

int StoreWellView::ReadDepthRecords(std::span<RECORD> records, int32_t firstIndex,
                                    int32_t count) const
{
    return store_.ReadDepthRecords(records, store_.dvwPath, firstIndex, count);
}

int StoreWellView::ReadExtRecords(std::span<extRecord> records, int32_t firstIndex,
                                  int32_t count) const
{
    return store_.ReadExtRecords(records, store_.dvxPath, firstIndex, count);
}

std::span<const RECORD> StoreWellView::EntryWindow(int32_t& firstIndex) const
{
    // Set even without a window, so the caller's index is defined beside the empty span.
    firstIndex = 0;
    return {};
}

std::span<const TOPSEX> StoreWellView::Tops() const { return store_.tops; }
std::span<const int32_t> StoreWellView::ShowDepths() const { return store_.showDepths; }
std::span<const int32_t> StoreWellView::DstDepths() const { return store_.dstDepths; }
std::span<const int32_t> StoreWellView::ReportDepths() const { return store_.reportDepths; }
std::span<const int32_t> StoreWellView::DowntimeDepths() const { return store_.downtimeDepths; }

WellView::OffsetWell StoreWellView::Offset() const
{
    // The depths and shift are filled in whether or not a path is set, so callers test present
    // first.
    return {.present = !store_.offsetWellPath.empty(),
            .startDepth = store_.offsetWellStartDepth,
            .endDepth = store_.offsetWellEndDepth,
            .shift = store_.offsetWellShift};
}

int StoreWellView::ReadOffsetRecords(std::span<RECORD> records, int32_t firstIndex,
                                     int32_t count) const
{
    return store_.ReadDepthRecords(records, store_.offsetWellPath, firstIndex, count, true);
}

const ElogCurveFile* StoreWellView::ElogCurves() const { return nullptr; }
bool StoreWellView::CurveImportRunning() const { return false; }
// The custom track layout is loaded above painting, by the curve subsystem: a store alone has none.
CustomTrackRoom StoreWellView::CustomTracks() const { return {}; }
uint16_t StoreWellView::SiteProfile() const { return facts_.siteProfile; }
bool StoreWellView::OfficeInstallation() const { return facts_.officeInstallation; }
bool StoreWellView::DrillingMode() const { return facts_.drillingMode; }
// False even when the facts say drilling mode.
bool StoreWellView::LagMarksShown() const { return false; }

} // namespace paint
