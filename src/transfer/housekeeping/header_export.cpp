// "Hdr_Export.txt": one line per well header of the well folder, for the office's well lists.
#include <array>
#include <string>

#include "common/RemoveLineBreaks.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "services/EditState.h"
#include "services/Installation.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

// One heading: the blanks are written before the name and a tab after it, so {16, "COMP"} takes 20
// characters and the tab.
struct HeadingColumn {
    int blanks;
    const char* name;
};
// The order must follow the fields of HeaderLine, eleven in both; a column added to one needs its
// partner in the other.
constexpr std::array<HeadingColumn, 11> kHeading = {{{16, "COMP"},
                                                     {31, "Well"},
                                                     {36, "Field"},
                                                     {56, "Loc"},
                                                     {86, "Loc2"},
                                                     {81, "EKB"},
                                                     {9, "County"},
                                                     {23, "State"},
                                                     {28, "Service Company"},
                                                     {25, "Date"},
                                                     {14, "API"}}};

// Lines end in "\r\n": the file goes to the office's Windows machines, whose programs read it
// as a Windows text file.
constexpr std::string_view kLineEnd = "\r\n";

// A line break inside a field would split the well's row in two.
template <std::size_t N>
std::string OneLine(const char (&field)[N])
{
    std::string text(FixedText(field));
    RemoveLineBreaks(text);
    return text;
}

// For the short fields, which are written without removing line breaks.
template <std::size_t N>
std::string Plain(const char (&field)[N])
{
    return std::string(FixedText(field));
}

// Another well's header is read as it stands: the store's header loader would take its operator
// settings into the open well.
WELLHEADER ReadHeader(const std::string& path)
{
    WELLHEADER header;
    OLDWELLHEADER old;
    // The old layout is tried first, because the second read also accepts records shorter than the
    // current one. That read's result is dropped, so a header that can't be read still gets its
    // row.
    if (ReadSingleRecord(path, old))
        WellStore::ConvertOldHeader(old, header);
    else
        (void)ReadSingleRecord(path, header, RecordSize::UpTo);
    return header;
}

// The widths pad but never cut: a six-letter company gets 39 blanks, while a longer text simply
// pushes the row wider. The tab after each field is therefore what separates the columns. The
// service company comes from the installation, not from the header, and is the same in every row.
std::string HeaderLine(const WELLHEADER& h, const std::string& serviceCompany)
{
    return FormatText("%-45s \t", OneLine(h.company).c_str()) +
           FormatText("%-45s\t", OneLine(h.wellName).c_str()) +
           FormatText("%-45s\t", OneLine(h.field).c_str()) +
           FormatText("%-100s\t", OneLine(h.location).c_str()) +
           FormatText("%-100s\t", OneLine(h.location2).c_str()) +
           FormatText("%-10s\t", Plain(h.kellyBushing).c_str()) +
           FormatText("%-30s\t", Plain(h.county).c_str()) +
           FormatText("%-25s\t", Plain(h.state).c_str()) +
           FormatText("%-45s\t", serviceCompany.c_str()) +
           FormatText("%-20s\t", Plain(h.spudDate).c_str()) +
           FormatText("%-45s\t", Plain(h.apiNumber).c_str()) + std::string(kLineEnd);
}

} // namespace

// Gives the number of headers exported, or 0 when there are none or the file could not be written.
int WellTransfer::ExportHeadersToText()
{
    const WellStore& w = Store();
    // With no headers the function leaves before writing, so an earlier export file stays as it
    // was.
    const std::vector<std::string> headers = sys::ListMatchingNames(w.wellFolder + "*.hdr");
    if (headers.empty())
        return 0;
    // The whole text is gathered in memory first and handed over in a single write.
    std::string text;
    for (const HeadingColumn& column : kHeading)
        text += std::string(static_cast<std::size_t>(column.blanks), ' ') + column.name + "\t";
    text += kLineEnd;
    for (const std::string& name : headers)
        text += HeaderLine(ReadHeader(w.wellFolder + name), Installed().CompanyName());

    if (const sys::Result saved = sys::ReplaceFile(sys::JoinPath(w.wellFolder, "Hdr_Export.txt"), text);
        !saved) {
        // The write's own error text is added below the fixed message.
        ui::MessageBox("FILE NOT FOUND OR ACCESS DENIED\nIF REBOOTING YOUR COMPUTER DOES NOT "
                       "RESOLOVE\nTHIS ISSUE, PLEASE CONTACT YOUR SUPERVISOR\n" + saved.error,
                       "ERROR");
        Edits().SetBusyEditing(false);
        return 0;
    }
    return static_cast<int>(headers.size());
}
