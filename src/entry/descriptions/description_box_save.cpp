// The large description box and the record window: the box is filled with the window's lines
// and its lines go back into the records, one a record.
#include "entry/DataEntry.h"

#include <algorithm>
#include <string>

#include "app/LogWindow.h"
#include "entry/descriptions/DescriptionMarks.h"
#include "entry/descriptions/DescriptionBox.h"
#include "entry/session/EditedFields.h"
#include "platform/ui/WaitCursor.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr std::size_t kBoxLineLength = 29;

} // namespace

// Writes one text line per record, starting at record 1, the same offset SaveDescriptionBox uses
// to put line i back into record i + 1. Changing one without the other shifts every description.
void DataEntry::FillDescriptionBox()
{
    if (!descriptionBox || inPlaceRecords.empty())
        return;
    const LogWindow& w = win();
    const auto last = std::min(static_cast<std::size_t>(editRecordCount) + 1,
                               inPlaceRecords.size() - 1);
    // The last record with text wins, even above the stored depth: with 5000 stored and the last
    // text at 5040 the box is filled to 5040, with the last text at 4990 only to 4990.
    int32_t describedTo = w.depthFacts.lastDescribedDepth;
    for (std::size_t i = 1; i <= last; ++i)
        if (!FixedText(inPlaceRecords[i].description).empty())
            describedTo = inPlaceRecords[i].depth;
    const ui::WaitCursor wait;
    std::string text;
    for (std::size_t i = 1; i < inPlaceRecords.size(); ++i) {
        const RECORD& record = inPlaceRecords[i];
        if (record.depth == 0 || record.depth > describedTo)
            break;
        text += FixedText(record.description);
        // A blank record still adds its newline, which keeps the later lines on their own records.
        text += '\n';
    }
    descriptionBox->SetText(text);
}

// Returns true when there is nothing to save and false only when the write back fails; the caller
// then leaves the box open.
bool DataEntry::SaveDescriptionBox()
{
    LogWindow& w = win();
    if (!descriptionBox || inPlaceRecords.size() < 2)
        return true;
    const std::vector<std::string> lines = descriptionBox->Lines();
    int32_t& nextDescriptionDepth = w.depthFacts.lastDescribedDepth;
    // A negative record count is raised to 0 before the cast, which would otherwise turn it into a
    // huge number.
    const auto count = std::min(static_cast<std::size_t>(std::max(editRecordCount, 0)),
                                inPlaceRecords.size() - 1);
    bool oneInchBlock = false;
    std::size_t written = count;
    for (std::size_t i = 0; i < count; ++i) {
        RECORD& record = inPlaceRecords[i + 1];
        // Records past the last line get empty text, so lines deleted in the box are cleared from
        // the records too.
        const std::string_view line = i < lines.size() ? std::string_view(lines[i]) : std::string_view{};
        SetFixedText(record.description, line.substr(0, std::min(line.size(), kBoxLineLength)));
        oneInchBlock = oneInchBlock || LineBeginsWith(line, '>');
        // A line that begins with a backslash doesn't move the described depth. With the well at
        // 5000, text at 4990 moves it to 4992, and text at 4998 is held to 4998.
        if (!line.empty() && !LineBeginsWith(line, '\\') && record.depth > nextDescriptionDepth)
            nextDescriptionDepth = std::min(record.depth + 2, w.currentDepth - 2);
        if (record.depth >= w.currentDepth || record.depth == 0) {
            // Counts only the lines before the record that stops the loop; both the mark removal
            // and the write back use this count.
            written = i;
            break;
        }
    }
    // Leaves out record 0, so index i here is again line i of the box.
    const std::span<RECORD> saved = std::span<RECORD>(inPlaceRecords).subspan(1);
    for (std::size_t i = 0; i < count && i < saved.size(); ++i)
        if (LineBeginsWith(FixedText(saved[i].description), '~'))
            SendDescriptionToHorizontal(saved.subspan(i));
    if (oneInchBlock) {
        CopyToOneInchDescriptions(saved);
        for (std::size_t i = 0; i < written; ++i) {
            const std::string_view text = FixedText(saved[i].description);
            // The copy may have left marks on later lines, and the remaining ones come off here
            // before the records are written. The string is a copy because the field it was read
            // from is being overwritten.
            if (LineBeginsWith(text, '>'))
                SetFixedText(saved[i].description, std::string(text.substr(1)));
        }
    }
    if (!WriteBackInPlaceWindow(kDescriptionFields, 1, static_cast<int32_t>(written)))
        return false;
    w.JournalCommand("Save Descriptions at %d  %s");
    return true;
}
