// The horizontal target import: a text file of MD and TVD pairs becomes the well's target file.
#include "las/LasHost.h"

#include <optional>
#include <string>
#include <vector>

#include "las/text/HORZTARGET.h"
#include "las/text/TextLines.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"

namespace {

// The target a line gives: an MD and a TVD, both above 0 and no deeper than a well file goes.
// A heading, a note, or a line whose MD or TVD is missing, negative, zero or beyond any well
// gives none.
std::optional<HORZTARGET> TargetOfLine(std::string_view line)
{
    HORZTARGET target;
    target.measuredDepth = LasHost::ReadColumnValue(line, 0, 0, 0);
    target.trueVerticalDepth = LasHost::ReadColumnValue(line, 1, 0, 0);
    const auto wellDepth = [](float feet) {
        return feet > 0 && feet <= static_cast<float>(WellStore::kDeepestRecordDepth);
    };
    if (!wellDepth(target.measuredDepth) || !wellDepth(target.trueVerticalDepth))
        return std::nullopt;
    return target;
}

} // namespace

int LasHost::ImportHorizontalTargets(const std::string& path)
{
    (void)ImportTargetText(path);
    return 1;
}

int LasHost::ImportTargetText(const std::string& path)
{
    const WellStore& well = Store();
    const std::string targetPath = sys::JoinPath(well.wellFolder, well.wellBaseName + ".trg");
    // The whole text is read and parsed before the target file is touched.
    const std::optional<std::string> text = sys::ReadWholeFile(path);
    if (!text) {
        ui::MessageBox("Unable to open file", "File Error");
        return 0;
    }
    std::vector<HORZTARGET> targets;
    int32_t leftOut = 0;
    std::string lastPair;
    for (const std::string_view line : NonEmptyTextLines(*text)) {
        const std::optional<HORZTARGET> target = TargetOfLine(line);
        if (!target) {
            ++leftOut;
            continue;
        }
        targets.push_back(*target);
        lastPair = FormatText("%s= %5.2f\n  %s= %5.2f\n\n", "MD", target->measuredDepth, "TVD",
                              target->trueVerticalDepth);
    }
    // A file of no target is no plan: the targets the view draws stay.
    if (targets.empty()) {
        ui::MessageBox("No target was found in " + path +
                           ":\nno line holds an MD and a TVD above 0.\nThe target file was left "
                           "as it was.",
                       "Import Horizontal Target Data");
        return 0;
    }
    if (leftOut > 0)
        lastPair += FormatText(
            "%d line(s) held no target (an MD and a TVD above 0) and were left out.", leftOut);
    if (!sys::ReplaceFile(targetPath, targets.data(), targets.size() * sizeof(HORZTARGET))) {
        ui::MessageBox("file open failed", "las test");
        return 0;
    }
    ui::MessageBox(lastPair, "Import Done", ui::MB_OK);
    return 1;
}
