// The well header file: the 1966-byte header, its 1370-byte predecessor and the 1450-byte
// company-info variant.
#include <algorithm>
#include <cstring>
#include <span>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/settings/HeaderText.h"
#include "wellfile/settings/OperatorKeywords.h"
#include "wellfile/settings/SettingsFaults.h"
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


} // namespace

void WellStore::ShowWellNameCaption(std::string_view wellName)
{
    if (!wellName.empty())
        captionText = std::string(wellName);
    listener_.CaptionChanged(WellStoreListener::Caption::WellName);
}

void WellStore::HeaderWritten()
{
    headerChanged = true;
    if (running_.RunsDrillingMode() && running_.CopiesLiveUpdates())
        listener_.WellFileToCopy(".hdr", {});
}

std::string WellStore::HeaderPathBeside(std::string_view wellPath)
{
    return CutAtFirstDot(wellPath) + ".hdr";
}

int WellStore::LoadWellHeader(WELLHEADER& record, std::string_view path, bool keepFolder)
{
    record = WELLHEADER{};
    std::string file;
    if (path.empty())
        file = wellFolder + wellBaseName + ".hdr";
    else if (keepFolder)
        file = HeaderPathBeside(path);
    else
        file = wellFolder + CutAtFirstDot(sys::NameOf(path)) + ".hdr";

    const RecordFile opened = RecordFile::Open(file, RecordFile::Mode::Read);
    if (!opened) {
        // No header names no operator: the presets and logo of a well opened before go.
        listener_.HeaderRead(record);
        return 0;
    }
    // A header copied read-only is made writable for the saves to come; a well without one
    // (as a new well is) looks for no file to change.
    (void)sys::ClearReadOnly(file);
    const int64_t size = opened.SizeInBytes();
    std::string fault;
    if (size == static_cast<int64_t>(sizeof(OLDWELLHEADER))) {
        OLDWELLHEADER old;
        if (ReadOldHeader(old, file)) {
            // Its texts are checked in the places the conversion gives them.
            ConvertOldHeader(old, record);
            fault = WellHeaderFault(record);
            if (fault.empty() && SaveRecordFile(file, record))
                HeaderWritten();
        }
    } else if (size == static_cast<int64_t>(sizeof(WELLHEADER)) ||
               size == static_cast<int64_t>(sizeof(COMPANYINFO))) {
        (void)opened.Read(std::span<char>(reinterpret_cast<char*>(&record), sizeof(record)), 0);
        if (size == static_cast<int64_t>(sizeof(WELLHEADER)))
            fault = WellHeaderFault(record);
    } else {
        fault = WrongSizeFault(static_cast<std::uint64_t>(size), sizeof(WELLHEADER), "a header");
    }
    if (!fault.empty()) {
        record = WELLHEADER{};
        (void)SetAsideDamagedFile(file, fault, "the well has no header until one is entered");
        listener_.HeaderRead(record);
        return 0;
    }

    const OperatorKeywords keywords = SetOperatorFlags(FixedText(record.geologist));

    headerDepth = HeaderStartDepth(FixedText(record.startDepth), startDepth, currentDepth);
    listener_.HeaderRead(record);

    // That operator keeps its own line and fill settings for every well.
    if (operatorFlags[6]) {
        const std::string source =
            sys::JoinPath(dataFolder, sys::LowerAscii(keywords.flagKeywords[5]) + ".lfg");
        if (sys::Exists(source) && sys::CopyFile(source, wellFolder + wellBaseName + ".lfg", true))
            listener_.OperatorLinesCopied();
    }
    return 1;
}

OperatorKeywords WellStore::SetOperatorFlags(std::string_view geologistText)
{
    OperatorKeywords keywords = OperatorKeywords::Read();
    const OperatorFlags matched =
        MatchOperatorFlags(keywords, operatorText, geologistText, running_.InstalledSiteProfile());
    operatorFlags = matched.flags;
    operatorFlag11Twin = matched.flag11Twin;
    listener_.OperatorPresetsMatched(matched.presets);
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
        ShowWellNameCaption(FixedText(record.wellName));
    HeaderWritten();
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
    if (!SaveRecordFile(wellFolder + wellBaseName + ".hdr", record))
        return 0;
    ShowWellNameCaption(FixedText(record.wellName));
    HeaderWritten();
    return 1;
}
