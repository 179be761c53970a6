// The horizontal target import: a text file of MD and TVD pairs becomes the well's target file.
#include "las/LasHost.h"

#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "curves/TextFieldParsers.h"
#include "las/text/HORZTARGET.h"
#include "las/text/TextLines.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

// A heading or a line of words names no target: its first field is no number at all.
bool LineHoldsTarget(std::string_view line)
{
    const std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos)
        return false;
    const std::string_view rest = line.substr(at);
    return ColumnFieldNumber(rest.substr(0, rest.find_first_of(" \t"))).has_value();
}

} // namespace

int LasHost::ImportHorizontalTargets(const std::string& path)
{
    (void)ImportTargetText(path);
    return 1;
}

int LasHost::ImportTargetText(const std::string& path)
{
    LogWindow& w = win();
    const std::string targetPath = sys::JoinPath(w.wellFolder, w.wellBaseName + ".trg");
    // The whole text is read and parsed before the target file is touched.
    const std::optional<std::string> text = sys::ReadWholeFile(path);
    if (!text) {
        ui::MessageBox("Unable to open file", "File Error");
        return 0;
    }
    std::vector<HORZTARGET> targets;
    std::string lastPair;
    for (const std::string_view line : NonEmptyTextLines(*text)) {
        if (!LineHoldsTarget(line))
            continue;
        HORZTARGET target;
        target.measuredDepth = ReadColumnValue(line, 0, 0, 0);
        target.trueVerticalDepth = ReadColumnValue(line, 1, 0, 0);
        targets.push_back(target);
        lastPair = FormatText("%s= %5.2f\n  %s= %5.2f\n\n", "MD", target.measuredDepth, "TVD",
                              target.trueVerticalDepth);
    }
    if (!sys::ReplaceFile(targetPath, targets.data(), targets.size() * sizeof(HORZTARGET))) {
        ui::MessageBox("file open failed", "las test");
        return 0;
    }
    ui::MessageBox(lastPair, "Import Done", ui::MB_OK);
    return 1;
}
