// The check of a LAS file's data rows against its curve section, before an import pairs them.
#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "common/TextFieldParsers.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

// The row's depth as the file writes it: its first value.
std::string RowDepthText(std::string_view row)
{
    std::vector<std::string_view> fields;
    SplitColumnFields(row, fields);
    // A row that splits into no field gives an empty text, since front() on an empty vector is
    // undefined.
    return fields.empty() ? std::string() : std::string(fields.front());
}

} // namespace

bool RefuseLasDataRows(const std::string& path)
{
    std::optional<std::string> text;
    try {
        text = sys::ReadWholeFile(path);
    } catch (const std::bad_alloc&) {
        // Running out of memory passes the file just as a failed read does, so false does not
        // prove that the rows were checked.
        return false;
    }
    if (!text)
        return false;
    // The rows in check are views into text, so text must stay alive until both messages are
    // built.
    const LasRowsCheck check = CheckLasDataRows(*text);
    // Tested before the cut-off row, so a file with both faults shows only the refusal. With 3
    // curves listed, the first row of 4 values ends up here.
    if (check.widerRow) {
        ui::MessageBox(FormatText("%s\nThe row at %s holds %d values, but the curve section "
                                  "lists %d curves.\nA curve line is missing, so the columns "
                                  "cannot be paired with their curves.\nNothing was imported.",
                                  path.c_str(), RowDepthText(*check.widerRow).c_str(),
                                  static_cast<int>(check.widerRowValues),
                                  static_cast<int>(check.curves)),
                       "Import Error");
        return true;
    }
    // This only tells the user; LasDataSection is what drops the row from the data lines.
    if (check.cutOffRow)
        ui::MessageBox(FormatText("%s\nThe data ends inside the row at %s: the file was cut "
                                  "off.\nThat row is left out; the complete rows above it are "
                                  "imported.",
                                  path.c_str(), RowDepthText(*check.cutOffRow).c_str()),
                       "Import");
    return false;
}

void DropRepeatedDepthRows(const std::string& path, std::vector<std::string_view>& data,
                           bool reversed)
{
    // DropRepeatedDepths keeps the first row it meets. For file rows 102 a, 102 b, 100, the
    // reversed data runs 100, 102 b, 102 a and would keep b; turned back to file order, it keeps
    // a.
    if (reversed)
        std::reverse(data.begin(), data.end());
    const std::size_t count = DropRepeatedDepths(data);
    // Gives the caller back the order it passed in, less the repeated rows.
    if (reversed)
        std::reverse(data.begin(), data.end());
    if (count == 0)
        return;
    ui::MessageBox(FormatText("%s\n%zu rows repeat the depth of the row above them.\nOnly the "
                              "first row of each depth is imported; the repeated rows are left "
                              "out.",
                              path.c_str(), count),
                   "Import");
}
