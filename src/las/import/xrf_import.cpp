// The XRF import: the SRA and XRF columns of a LAS file into the XRF file, foot by foot with the
// feet between rows carrying the row above, and the rows queued for the WITS senders.
#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "las/LasHost.h"
#include "las/import/ImportFollowUps.h"
#include "las/import/MudlogImport.h"
#include "las/import/PerFootFiles.h"
#include "las/import/XrfSampleSink.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/WaitCursor.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace xrf_import {

constexpr int32_t kShallowestXrfFeet = 50;
constexpr double kMaxXrfValue = 1000000;
// The depth list's bound: a longer file is refused before anything is written.
constexpr std::size_t kMaxXrfRows = 20000;
// Room beyond the interval the window keeps for the fill below the last row.
constexpr int32_t kWindowSpareFeet = 15;

// Slot 158 on: the XRF record's float at `offset` and, for the elements the WITS senders carry,
// the queue cell (1-based) it fills.
struct XrfChannel {
    int32_t slot;
    std::size_t offset;
    int cell = 0;
};

constexpr std::size_t SraOrMineral(int32_t slot)
{
    return offsetof(XRFRECORD, s1Sra) + static_cast<std::size_t>(slot - 158) * 4;
}

constexpr std::size_t Element(int32_t slot)
{
    return offsetof(XRFRECORD, zinc) + static_cast<std::size_t>(slot - 201) * 4;
}

// RESERVE_U is a whole number in the place of the creators' record marker.
constexpr int32_t kReserveUSlot = 200;

constexpr std::array<XrfChannel, 66> BuildXrfChannels()
{
    std::array<XrfChannel, 66> channels{};
    std::size_t k = 0;
    for (int32_t slot = 158; slot <= 199; ++slot)
        channels[k++] = {slot, SraOrMineral(slot)};
    channels[k++] = {kReserveUSlot, offsetof(XRFRECORD, reserveU)};
    for (int32_t slot = 201; slot <= 216; ++slot)
        channels[k++] = {slot, Element(slot)};
    channels[k++] = {217, offsetof(XRFRECORD, gammaRay)};
    channels[k++] = {218, offsetof(XRFRECORD, magnesiumToIron)};
    channels[k++] = {219, offsetof(XRFRECORD, k2oToAl2o3)};
    channels[k++] = {220, offsetof(XRFRECORD, thoriumToK2o)};
    channels[k++] = {221, offsetof(XRFRECORD, custom1)};
    channels[k++] = {222, offsetof(XRFRECORD, custom2)};
    channels[k++] = {223, offsetof(XRFRECORD, custom3)};
    // The cells of the WITS senders' element items.
    constexpr std::array<std::pair<int32_t, int>, 18> kCells = {{
        {167, 6}, {170, 4}, {171, 3}, {172, 2}, {174, 5}, {176, 12}, {177, 9}, {178, 10},
        {180, 11}, {205, 18}, {206, 19}, {211, 8}, {217, 1}, {219, 20}, {220, 21}, {221, 22},
        {222, 23}, {223, 24},
    }};
    for (const auto& [slot, cell] : kCells)
        for (XrfChannel& channel : channels)
            if (channel.slot == slot)
                channel.cell = cell;
    return channels;
}

constexpr std::array<XrfChannel, 66> kXrfChannels = BuildXrfChannels();

// The queue rows of one import, published only once the XRF file holds them.
struct QueueDraft {
    std::vector<XRFSAMPLE> samples;
    std::array<bool, XrfQueue::kElementItems> present{};
    int32_t rowsLeftOut = 0;              // rows beyond the queue's room
};

void PutCell(XRFSAMPLE& sample, std::array<bool, XrfQueue::kElementItems>& present, int cell,
             float value)
{
    sample.values[cell - 1] = value;
    const auto* item = std::find(XrfQueue::kElementCells.begin(), XrfQueue::kElementCells.end(), cell);
    present[static_cast<std::size_t>(item - XrfQueue::kElementCells.begin())] = true;
}

// Stores the row's usable mapped cells into the record and, for the queued elements, the sample.
void StoreXrfRow(XRFRECORD& record, XRFSAMPLE& sample, std::array<bool, XrfQueue::kElementItems>& present,
                 const std::vector<Mapped<XrfChannel>>& channels, LasRowCells& cells)
{
    for (const auto& [channel, column] : channels) {
        const std::optional<float> value = cells.Cell(column, 0, kMaxXrfValue);
        if (!value)
            continue;
        if (channel.slot == kReserveUSlot) {
            const std::optional<int32_t> whole = StoredWhole(*value);
            if (!whole || *whole > UINT16_MAX) {
                ++cells.unusable;
                continue;
            }
            record.reserveU = static_cast<uint16_t>(*whole);
        } else {
            std::memcpy(reinterpret_cast<uint8_t*>(&record) + channel.offset, &*value,
                        sizeof(float));
        }
        if (channel.cell > 0)
            PutCell(sample, present, channel.cell, *value);
    }
}

} // namespace xrf_import

int LasHost::ImportLasToXrfFile(const std::string& lasPath, const LASHEADER& header,
                                const IMPORTMAP& map)
{
    using namespace xrf_import;
    WellStore& well = Store();
    PerFootFiles& footFiles = ImportPeers().footFiles;
    int32_t start = header.startDepth;
    const int32_t end = header.stopDepth;
    if (start == end) {
        ui::MessageBox(FormatText("No New Data To Import start=%d end=%d", start, end),
                       "Import Error");
        return 0;
    }
    if (start > well.currentDepth) {
        ui::MessageBox(FormatText("LAS Start depth %d is greater than current log depth %d", start,
                                  well.currentDepth),
                       "Import Error");
        return 0;
    }
    start = std::max(start, well.startDepth + kShallowestXrfFeet);
    if (end < start) {
        ui::MessageBox(FormatText("Value out of range start %d  > end %d ", start, end),
                       "Import Range Error");
        return 0;
    }

    try {
        const std::optional<std::string> text = sys::ReadWholeFile(lasPath);
        if (!text)
            return 0;
        if (!HasLasLines(*text)) {
            ui::MessageBox("Memory Error", "XRF Import");
            return 0;
        }
        const std::optional<std::vector<std::string_view>> lines = LasDataSection(*text);
        if (!lines) {
            ui::MessageBox("ERROR IN LAS HEADER, NO ~a DATA SECTION", "LAS FILE ERROR");
            return 0;
        }
        if (lines->size() > kMaxXrfRows) {
            ui::MessageBox(FormatText("The LAS file holds %d data rows.\nAt most %d rows can be "
                                      "imported at once: nothing was imported.",
                                      static_cast<int>(lines->size()),
                                      static_cast<int>(kMaxXrfRows)),
                           "Import Error");
            return 0;
        }
        // The depth of every row, in file order; 0 where a row holds no depth up to the end.
        std::vector<int32_t> depths;
        depths.reserve(lines->size());
        for (const std::string_view line : *lines)
            depths.push_back(LasRowDepth(line, end));

        const ui::WaitCursor wait;
        if (!well.FileExists(well.xrfPath)) {
            if (footFiles.CreateXrfFile(well.startDepth, well.currentDepth) == 1)
                ui::MessageBox(well.xrfPath, "XRF File Created");
        } else {
            footFiles.AlignXrfFile(well.currentDepth);
        }
        // The file ends at the log's depth, whatever STOP the dialog was given.
        const int32_t windowFeet = std::min(end, well.currentDepth) - start + kWindowSpareFeet;
        std::vector<XRFRECORD> records(static_cast<std::size_t>(windowFeet) + 1);
        const int32_t firstRecord = start - well.startDepth;
        const int read =
            std::max(0, footFiles.ReadXrfRecords(records, well.xrfPath, firstRecord, windowFeet));

        const int32_t threshold = [&well] {
            WELLSETTINGS settings;
            return well.wellSettings.sendXrfToEdr != 0 && well.LoadWellSettings(settings) == 1
                       ? settings.lastImportStartDepth
                       : 0;
        }();
        std::size_t i = 0;
        while (i < depths.size() && depths[i] < start)
            ++i;
        // Nothing is written: the XRF records stay as they were.
        if (i == depths.size() || read == 0) {
            ui::MessageBox("File Read  Error", "File Error ");
            return 0;
        }

        const std::vector<Mapped<XrfChannel>> channels =
            MappedChannels(std::span<const XrfChannel>(kXrfChannels), map);
        LasRowCells cells(header);
        QueueDraft draft;
        const auto last = static_cast<std::size_t>(read - 1);
        std::size_t r = 0;
        for (; i < depths.size(); ++i) {
            const int32_t depth = depths[i];
            // A row below the interval, or one whose depth is no number, ends the import.
            if (depth == 0)
                break;
            const int32_t next = i + 1 < depths.size() ? depths[i + 1] : 0;
            const int32_t gap = next - depth;
            if (gap < 0 && next > 0) {
                ui::MessageBox(FormatText("Depth out of sequence at %d", depth), "Import Error");
                return 0;
            }
            while (r < last && static_cast<float>(depth) > records[r].depth &&
                   static_cast<float>(end) > records[r].depth)
                ++r;
            XRFSAMPLE sample;
            sample.depth = depth;
            std::array<bool, XrfQueue::kElementItems> present{};
            cells.TakeRow((*lines)[i]);
            StoreXrfRow(records[r], sample, present, channels, cells);
            // Rows the WITS senders have already carried are not queued again.
            if (records[r].depth > static_cast<float>(threshold)) {
                if (draft.samples.size() < XrfQueue::kMaxSamples) {
                    draft.samples.push_back(sample);
                    for (std::size_t k = 0; k < present.size(); ++k)
                        draft.present[k] = draft.present[k] || present[k];
                } else {
                    ++draft.rowsLeftOut;
                }
            }
            if (gap > 1) {
                // The feet down to the next row carry this row's values; the next row stores
                // its own over the copy on its foot.
                const XRFRECORD row = records[r];
                for (int32_t k = 1; k <= gap && r < last; ++k) {
                    ++r;
                    records[r] = row;
                    records[r].depth = row.depth + static_cast<float>(k);
                }
            } else if (gap == 1 && r < last) {
                ++r;
            }
            if (!(records[r].depth > 0) || records[r].depth > static_cast<float>(end))
                break;
        }

        if (footFiles.WriteXrfRecords(records, well.xrfPath, firstRecord, read) != read)
            return 0;
        ImportPeers().xrfSamples.QueueXrfSamples(std::move(draft.samples), draft.present);
        ImportPeers().followUps.ReloadXrfTracks();
        ReportUnusableCells(cells.unusable);
        if (draft.rowsLeftOut > 0)
            ui::MessageBox(FormatText("%d rows were stored but not queued for the EDR: the queue "
                                      "holds %d rows.",
                                      draft.rowsLeftOut, static_cast<int>(XrfQueue::kMaxSamples)),
                           "XRF Import");
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Error", "Import");
        return 0;
    }
    return 1;
}
