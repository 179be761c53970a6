// The one-time conversion of an older show file (1049-byte records) into 1320-byte records.
#include <vector>

#include "wellfile/WellStore.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/OriginalCopy.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace {

// Carries one old show over field by field; most texts go across as they are, while the gas values
// change their type.
SHOWREPORT ConvertedShowReport(const OLDSHOWREPORT& old)
{
    SHOWREPORT show;
    CopyFixedText(show.company, old.company);
    CopyFixedText(show.well, old.well);
    show.showNumber = static_cast<int16_t>(old.showNumber);
    CopyFixedText(show.interval, old.interval);
    CopyFixedText(show.ropAbove, old.ropAbove);
    CopyFixedText(show.ropDuring, old.ropDuring);
    CopyFixedText(show.ropAfter, old.ropAfter);
    // The old record holds gas values as integers, the new one as text, so 125 is stored as the
    // digits "125".
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 6; ++column)
            SetFixedText(show.gasRows[row][column], FormatText("%d", old.gasRows[row][column]));
    CopyFixedText(show.porosity, old.porosity);
    CopyFixedText(show.fluorescence, old.fluorescence);
    CopyFixedText(show.cut, old.cut);
    CopyFixedText(show.formation, old.formation);
    CopyFixedText(show.lithology, old.lithology);
    // The first two description lines come from one two-line field and the third from a field of
    // its own; their order is kept.
    CopyFixedText(show.description[0], old.description12[0]);
    CopyFixedText(show.description[1], old.description12[1]);
    CopyFixedText(show.description[2], old.description3);
    for (std::size_t line = 0; line < 3; ++line)
        CopyFixedText(show.comments[line], old.comments[line]);
    return show;
}

} // namespace

// Converts all shows in memory before touching the file. Two old shows, 2098 bytes, become 2640
// bytes; no spare record is added, since LoadShows makes its own. A result of 1 lets LoadShows ask
// for the file's size again.
int WellStore::ConvertOldShowFile(const std::string& path, std::span<const OLDSHOWREPORT> old)
{
    std::vector<SHOWREPORT> shows(old.size());
    for (std::size_t i = 0; i < old.size(); ++i)
        shows[i] = ConvertedShowReport(old[i]);
    // The order matters: without a kept original the file is not replaced.
    if (!KeepOriginalCopy(path) || !ReplaceRecordFile(path, std::span<const SHOWREPORT>(shows))) {
        ui::MessageBox("Show conversion failed", "");
        return 0;
    }
    return 1;
}
