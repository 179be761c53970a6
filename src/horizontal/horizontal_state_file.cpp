// Where the horizontal view's state file lives, how it is read, what is done with a file of the
// wrong size and with the legacy section table of older files.
#include "horizontal/HorizontalStateFile.h"

#include <algorithm>
#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace {

// The state-file flag among the shared well state's per-kind flags (+13384).
constexpr std::size_t kHorizontalStateFlag = 2;
// A file of the wrong size goes aside as "<well>.ho_", then ".ho_1" .. ".ho_99".
constexpr int kAsideNames = 100;
constexpr const char* kStateFileCaption = "Horizontal View";

std::string AsideName(const std::string& base, int n)
{
    return n == 0 ? base + ".ho_" : FormatText("%s.ho_%d", base.c_str(), n);
}

// Moves the file into the well folder (an office that only views the well: its data folder) under
// the first free aside name; false, after telling the user, when it could not be moved.
bool MoveAside(LogWindow& w, const std::string& path, uint64_t bytes)
{
    const std::string base = w.ViewFilePath(w.wellBaseName);
    std::string reason = "every name up to " + AsideName(base, kAsideNames - 1) + " is taken";
    for (int n = 0; n < kAsideNames; ++n) {
        const std::string aside = AsideName(base, n);
        if (sys::Exists(aside))
            continue;
        const sys::Result moved = sys::MoveFile(path, aside, false);
        if (moved)
            return true;
        reason = moved.error;
        break;
    }
    ui::MessageBox(FormatText("%s holds %llu bytes, not %zu, and could not be moved aside:\n%s\n"
                              "The horizontal view keeps its default settings and leaves the "
                              "file as it is.",
                              path.c_str(), static_cast<unsigned long long>(bytes),
                              sizeof(HORZSTATE), reason.c_str()),
                   kStateFileCaption);
    return false;
}

bool ValidSection(const HORZSECTION& section)
{
    const float startMd = section.startMd;
    return startMd > 0;
}

} // namespace

namespace horizontal_state {

bool DataFolderCase(const LogWindow& w)
{
    return w.sharedFolderMode && !w.officeInstallation &&
           !sys::EqualsNoCase(sys::NativePath(w.wellFolder), sys::NativePath(w.dataFolder));
}

int32_t& StateFileFlag(LogWindow& w)
{
    return w.filesInDataFolder[kHorizontalStateFlag];
}

std::string StatePath(const LogWindow& w)
{
    const std::string name = w.wellBaseName + ".hor";
    if (DataFolderCase(w) && w.filesInDataFolder[kHorizontalStateFlag] == 1)
        return sys::JoinPath(w.dataFolder, name);
    return w.ViewFilePath(name);
}

std::string StateReadPath(const LogWindow& w)
{
    const std::string own = StatePath(w);
    if (!w.ViewsSharedLiveWell() || sys::Exists(own))
        return own;
    return sys::JoinPath(w.wellFolder, w.wellBaseName + ".hor");
}

ReadOutcome ReadStateFile(LogWindow& w, HORZSTATE& record, bool moveWrongSize)
{
    const std::string path = StateReadPath(w);
    record = HORZSTATE();
    const std::optional<uint64_t> bytes = sys::FileSize(path);
    if (!bytes)
        return ReadOutcome::Missing;
    // The shared well's file that a viewing office reads is never changed: one it cannot use is
    // left as it is, and the view starts a copy of its own afresh.
    const bool sharedWellsFile = path != StatePath(w);
    if (sharedWellsFile && *bytes != sizeof(HORZSTATE))
        return ReadOutcome::Missing;
    // A file copied from a read-only medium keeps the attribute; the writers must replace it.
    if (!sharedWellsFile)
        (void)sys::ClearReadOnly(path);
    if (*bytes != sizeof(HORZSTATE)) {
        if (!moveWrongSize)
            return ReadOutcome::Kept;
        return MoveAside(w, path, *bytes) ? ReadOutcome::MovedAside : ReadOutcome::Kept;
    }
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    // A file that cannot be opened was told so by the open, with the system's reason.
    if (!file)
        return ReadOutcome::Kept;
    if (file.Read(std::span<HORZSTATE>(&record, 1), 0) == 1)
        return ReadOutcome::Read;
    record = HORZSTATE();
    ui::MessageBox(path + " could not be read.\nThe horizontal view keeps its default settings "
                          "and leaves the file as it is.",
                   kStateFileCaption);
    return ReadOutcome::Kept;
}

bool MoveLegacySections(HORZSTATE& record)
{
    const float firstLegacyTvd = record.legacySections[0].startTvd;
    if (!(firstLegacyTvd > 0))
        return false;
    bool copied = false;
    for (int i = 0; i < HORZSTATE::kLegacySections; ++i) {
        HORZSECTION& legacy = record.legacySections[i];
        const float legacyTvd = legacy.startTvd;
        const float slotTvd = record.sections[i].startTvd;
        if (legacyTvd != 0 && slotTvd == 0) {
            record.sections[i] = legacy;
            legacy = HORZSECTION{};
            copied = true;
        }
        legacy.startTvd = 0;
    }
    return copied;
}

void StoreValidSections(HORZSTATE& record, std::span<const HORZSECTION> sections)
{
    std::vector<HORZSECTION> valid;
    std::copy_if(sections.begin(), sections.end(), std::back_inserter(valid), ValidSection);
    for (int i = 0; i < HORZSTATE::kSections; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        record.sections[i] = slot < valid.size() ? valid[slot] : HORZSECTION{};
    }
}

int PackStamps(std::span<HORZSTAMP, HORZSTATE::kStamps> into, std::span<const HORZSTAMP> from,
               int32_t count)
{
    constexpr int32_t kCountOfAnUnknownTable = 10;
    if (count <= 0 || count > HORZSTATE::kStamps)
        count = kCountOfAnUnknownTable;
    const auto considered = std::min(static_cast<std::size_t>(count), from.size());
    std::vector<HORZSTAMP> kept;
    for (const HORZSTAMP& stamp : from.first(considered)) {
        if (stamp.pattern != 0)
            kept.push_back(stamp);
    }
    std::fill(into.begin(), into.end(), HORZSTAMP{});
    std::copy(kept.begin(), kept.end(), into.begin());
    return static_cast<int>(kept.size());
}

std::string ChosenFile(std::string_view stored, const LogWindow& w)
{
    if (stored.empty() || sys::EqualsNoCase(stored, "NOT SELECTED"))
        return {};
    const std::string path = sys::NativePath(stored);
    // Curve files that came with the well through the live-update share or a synchronised folder
    // lie beside the well on this computer, whatever folder the sending computer named.
    const std::string share = w.shareSendFolder.empty() ? "" : sys::NativePath(w.shareSendFolder);
    const bool viaShare = !share.empty() && path.size() > share.size() &&
                          sys::EqualsNoCase(std::string_view(path).substr(0, share.size()), share);
    if (viaShare || sys::ContainsNoCase(path, "dropbox"))
        return sys::JoinPath(w.wellFolder, sys::NameOf(path));
    return path;
}

} // namespace horizontal_state
