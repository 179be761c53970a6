// The well header file: the 1966-byte header, its 1370-byte predecessor and the 1450-byte
// company-info variant.
#include <algorithm>
#include <cstring>
#include <span>

#include "app/LogWindow.h"
#include "app/view/WindowSurface.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/HeaderText.h"
#include "wellfile/settings/OperatorKeywords.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/SingleRecordFile.h"

namespace {

// The name part of a path cut at its first "."; only the name is cut, so folders with dots in
// their names (common here, e.g. ~/.local) keep them.
std::string CutAtFirstDot(std::string_view path)
{
    const std::size_t nameStart = path.size() - sys::NameOf(path).size();
    return std::string(path.substr(0, path.find('.', nameStart)));
}

// Copies a text slot of one layout into another, as many bytes as both hold.
template <std::size_t N, std::size_t M>
void CopySlot(char (&to)[N], const char (&from)[M])
{
    std::memcpy(to, from, std::min(N, M));
}

// The window's caption names the well its header names; a header without a well name leaves
// the caption as it is.
void ShowWellNameCaption(LogWindow& w, std::string_view wellName)
{
    if (!wellName.empty())
        w.captionText = std::string(wellName);
    w.windowTitle = "Drevano    " + w.captionText;
    if (w.surface)
        w.surface->SetCaption(w.windowTitle);
}

// After any header write: the printed header and caption are refreshed, and while drilling the
// live wells get the new file.
void HeaderWritten(LogWindow& w)
{
    w.headerChanged = true;
    if (w.drillingMode && w.liveUpdateOn)
        (void)w.CopyWellFileToFolder(".hdr", {});
}

} // namespace

std::string WellStore::HeaderPathBeside(std::string_view wellPath)
{
    return CutAtFirstDot(wellPath) + ".hdr";
}

int WellStore::LoadWellHeader(WELLHEADER& record, std::string_view path, bool keepFolder)
{
    record = WELLHEADER{};
    LogWindow& w = win();
    std::string file;
    if (path.empty())
        file = wellFolder + wellBaseName + ".hdr";
    else if (keepFolder)
        file = HeaderPathBeside(path);
    else
        file = wellFolder + CutAtFirstDot(sys::NameOf(path)) + ".hdr";

    (void)sys::ClearReadOnly(file);
    const RecordFile opened = RecordFile::Open(file, RecordFile::Mode::Read);
    if (!opened) {
        // No header names no operator: the presets and logo of a well opened before go.
        w.SelectOperatorFromHeader(record);
        return 0;
    }
    if (opened.SizeInBytes() == static_cast<int64_t>(sizeof(OLDWELLHEADER))) {
        OLDWELLHEADER old;
        if (ReadOldHeader(old, file)) {
            ConvertOldHeader(old, record);
            if (SaveRecordFile(file, record))
                HeaderWritten(w);
        }
    } else {
        (void)opened.Read(std::span<char>(reinterpret_cast<char*>(&record), sizeof(record)), 0);
    }

    const OperatorKeywords keywords = SetOperatorFlags(FixedText(record.geologist));

    headerDepth = HeaderStartDepth(FixedText(record.startDepth), w.startDepth, w.currentDepth);
    w.SelectOperatorFromHeader(record);

    // That operator keeps its own line and fill settings for every well.
    if (operatorFlags[6]) {
        const std::string source =
            sys::JoinPath(w.dataFolder, sys::LowerAscii(keywords.flagKeywords[5]) + ".lfg");
        if (sys::Exists(source) && sys::CopyFile(source, wellFolder + wellBaseName + ".lfg", true))
            (void)w.InitColourTable(0);
    }
    return 1;
}

OperatorKeywords WellStore::SetOperatorFlags(std::string_view geologistText)
{
    LogWindow& w = win();
    OperatorKeywords keywords = OperatorKeywords::Read();
    const OperatorFlags matched =
        MatchOperatorFlags(keywords, operatorText, geologistText, w.siteProfile);
    operatorFlags = matched.flags;
    operatorFlag11Twin = matched.flag11Twin;
    w.operatorPresetA = matched.presets[0];
    w.operatorPresetB = matched.presets[1];
    w.operatorPresetC = matched.presets[2];
    prefixedNamesPreset = matched.prefixedNames;
    drillRateNamesPreset = matched.drillRateNames;
    longNamesPreset = matched.longNames;
    gammaNamePreset = matched.gammaName;
    headerColourPreset = matched.headerColours;
    magentaFillPreset = matched.magentaFill;
    return keywords;
}

int WellStore::SaveWellHeader(const WELLHEADER& record, std::string_view name)
{
    const std::string base = name.empty() ? wellBaseName : std::string(name);
    if (!SaveRecordFile(wellFolder + base + ".hdr", record))
        return 0;
    if (base == wellBaseName)
        ShowWellNameCaption(win(), FixedText(record.wellName));
    HeaderWritten(win());
    return 1;
}

int WellStore::ReadOldHeader(OLDWELLHEADER& record, std::string_view path)
{
    const std::string file = path.empty() ? wellFolder + wellBaseName + ".hdr" : std::string(path);
    return ReadSingleRecord(file, record) ? 1 : 0;
}

void WellStore::ConvertOldHeader(const OLDWELLHEADER& old, WELLHEADER& header)
{
    header = WELLHEADER{};
    CopySlot(header.company, old.company);
    CopySlot(header.wellName, old.wellName);
    CopySlot(header.field, old.field);
    CopySlot(header.county, old.county);
    CopySlot(header.state, old.state);
    CopySlot(header.location, old.location);
    CopySlot(header.location2, old.location2);
    CopySlot(header.spudDate, old.spudDate);
    CopySlot(header.startDate, old.startDate);
    CopySlot(header.endDate, old.endDate);
    CopySlot(header.startDepth, old.startDepth);
    CopySlot(header.endDepth, old.endDepth);
    CopySlot(header.groundLevel, old.groundLevel);
    CopySlot(header.kellyBushing, old.kellyBushing);
    CopySlot(header.apiNumber, old.apiNumber);
    CopySlot(header.loggers, old.loggers);
    CopySlot(header.loggers2, old.loggers2);
    CopySlot(header.unitNumber, old.unitNumber);
    CopySlot(header.rig, old.rig);
    CopySlot(header.fileName, old.fileName);
}

int WellStore::LoadCompanyInfo(COMPANYINFO& record, std::string_view path)
{
    const std::string base = path.empty() ? wellBaseName : FileNameOfPath(path, true);
    return ReadSingleRecord(wellFolder + base + ".hdr", record) ? 1 : 0;
}

int WellStore::SaveCompanyInfo(const COMPANYINFO& record)
{
    LogWindow& w = win();
    if (!SaveRecordFile(wellFolder + wellBaseName + ".hdr", record))
        return 0;
    ShowWellNameCaption(w, FixedText(record.wellName));
    HeaderWritten(w);
    return 1;
}
