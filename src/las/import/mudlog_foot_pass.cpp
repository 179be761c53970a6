// Pass 2 of the mud-log import: the rows' drilling, custom and mass-spectrometer channels into the
// per-foot records, one foot per row (every other row at steps under a foot).
#include "las/import/MudlogImport.h"
#include "platform/ui/MessageHost.h"

bool ImportFootPass(const MudlogRows& rows, const IMPORTMAP& map, bool massSpectrometer,
                    std::span<extRecord> extended, std::span<FITRECORD> massSpec,
                    MudlogCells cells)
{
    const std::span<const std::string_view> lines = rows.lines;
    std::size_t i = 0;
    while (i < lines.size() && cells.numbers.Depth(i, rows.end) < rows.start)
        ++i;
    if (i == lines.size() || extended.empty()) {
        ui::MessageBox("File Read  Error", "File Error ");
        return false;
    }
    const std::vector<FootChannel> table = FootChannels(massSpectrometer);
    const auto channels = MappedChannels(std::span<const FootChannel>(table), map);
    // Rows finer than a foot: every other one falls on a foot of its own.
    const std::size_t linesOn = rows.step < 1 ? 2 : 1;
    std::size_t c = 0;
    for (;;) {
        const int32_t rowDepth = cells.numbers.Depth(i, rows.end);
        if (rowDepth == 0)
            return true;
        while (c + 1 < extended.size() && static_cast<float>(rowDepth) > extended[c].depth &&
               static_cast<float>(rows.end) > extended[c].depth)
            ++c;
        for (const auto& [channel, column] : channels) {
            const std::optional<LasCellReading> cell = cells.Cell(i, column, 0, channel.maximum);
            if (!cell)
                continue;
            if (channel.file == FootChannel::File::Extended)
                (void)StoreCellValue(&extended[c], channel.offset, cell->Value(), *cell);
            else if (c < massSpec.size())
                (void)StoreCellValue(&massSpec[c], channel.offset, cell->Value(), *cell);
        }
        i += linesOn;
        if (i >= lines.size())
            return true;
        ++c;
        const float filled = extended[c - 1].depth;
        if (c >= extended.size() || !(filled > 0) || !(filled < static_cast<float>(rows.end)))
            return true;
    }
}
