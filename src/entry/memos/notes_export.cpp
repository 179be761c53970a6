// The notes text: the well's note memos, one line each, for the logger's reports.
#include <string>
#include <string_view>

#include "app/LogWindow.h"
#include "app/shell/ShellOpenFile.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

// The limit itself is left out, which drops the dated memo that a new list starts with exactly 50
// ft below the start.
constexpr int32_t kNotesBelowStart = 50;

bool Holds(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Scale changes and gas readings written as memos are no notes of the well.
bool IsScaleOrGasMemo(std::string_view text)
{
    // These two count only in capitals, the three below in either case. All match anywhere in the
    // text, so "outgassing" is left out for its "tg".
    if (Holds(text, "CG") || Holds(text, "MG"))
        return true;
    const std::string upper = sys::UpperAscii(text);
    return Holds(upper, "SCALE") || Holds(upper, "OBG") || Holds(upper, "TG");
}

} // namespace

// Returns 1 once the file is written and 0 if it cannot be. With no note to list, the file is
// still replaced, by an empty one.
int DataEntry::ExportNotesToText()
{
    LogWindow& w = win();
    std::string lines;
    for (const DVMEMO& memo : MemosInUse()) {
        const std::string_view text = FixedText(memo.text);
        if (memo.depth <= w.startDepth + kNotesBelowStart || memo.isDescription ||
            IsScaleOrGasMemo(text))
            continue;
        // The text is a view into a fixed field, so it is copied to give %s a terminated string.
        lines += FormatText("%d \t %s", memo.depth, std::string(text).c_str()) + "\n";
    }
    const std::string path = sys::JoinPath(w.dataFolder, w.wellBaseName + "-notes.txt");
    if (!sys::ReplaceFile(path, lines)) {
        ui::MessageBox("Unable to open file", "File Error");
        return 0;
    }
    ui::MessageBox(FormatText("Notes saved to %s", path.c_str()), "Note export");
    ShellOpenFile(w, path);
    return 1;
}
