// The show file (.sho): saving and loading the well's shows, converting the older form once, and
// reading a show's interval.
#include <cstdlib>
#include <new>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/ShowFileForm.h"
#include "wellfile/companions/CompanionFiles.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr int64_t kShowSize = sizeof(SHOWREPORT);
constexpr int64_t kOldShowSize = sizeof(OLDSHOWREPORT);

// The next token of text after pos that ends at one of the delimiters, leading delimiters
// skipped; pos moves past the delimiter that ended it.
std::string_view NextToken(std::string_view text, std::size_t& pos, std::string_view delimiters)
{
    pos = text.find_first_not_of(delimiters, pos);
    if (pos == std::string_view::npos) {
        pos = text.size();
        return {};
    }
    const std::size_t end = std::min(text.find_first_of(delimiters, pos), text.size());
    const std::string_view token = text.substr(pos, end - pos);
    pos = std::min(end + 1, text.size());
    return token;
}

// Converts an older file in place; false when the file is not of the older form after all or
// could not be converted.
bool ConvertWhenOld(WellStore& store, const std::string& path, int64_t bytes)
{
    if (bytes == 0 || bytes % kOldShowSize != 0)
        return false;
    int64_t oldBytes = 0;
    const std::optional<std::vector<OLDSHOWREPORT>> old =
        LoadCompanionRecords<OLDSHOWREPORT>(path, 0, oldBytes);
    if (!old)
        return false;
    if (bytes % kShowSize == 0 && !LooksLikeOldShows(*old))
        return false;
    return store.ConvertOldShowFile(path, *old) == 1;
}

} // namespace

std::string WellStore::ShowsPath() const
{
    return sys::JoinPath(wellFolder, wellBaseName + ".sho");
}

int WellStore::SaveShows(std::span<const SHOWREPORT> records, int count)
{
    const std::string path = ShowsPath();
    const auto n = static_cast<std::size_t>(std::clamp<int>(count, 0, int(records.size())));
    (void)sys::ClearReadOnly(path);
    const sys::Result written = ReplaceRecordFile(path, records.first(n));
    if (!written) {
        if (TellRefusedAsUnreadable(path))
            return 0;
        ui::MessageBox(written.error, "Save Show failed");
        AppendJournal("save error " + written.error, 0);
        return 0;
    }
    showsChanged = true;
    return 1;
}

std::vector<SHOWREPORT> WellStore::LoadShows(int64_t& size)
{
    const std::string path = ShowsPath();
    std::optional<uint64_t> fileSize = sys::FileSize(path);
    if (!fileSize)
        return {};
    try {
        if (ConvertWhenOld(*this, path, static_cast<int64_t>(*fileSize)))
            fileSize = sys::FileSize(path);
        size = static_cast<int64_t>(fileSize.value_or(0)) + kShowSize;
        // Whole records for size bytes: the last one is always an empty spare.
        std::vector<SHOWREPORT> shows(static_cast<std::size_t>((size + kShowSize - 1) / kShowSize));
        const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
        if (file)
            file.Read(std::span<SHOWREPORT>(shows.data(), shows.size() - 1), 0);
        return shows;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

int32_t WellStore::ParseShowInterval(const SHOWREPORT& show, int32_t& bottom)
{
    const std::string_view text = FixedText(show.interval).substr(0, 127);
    std::size_t pos = 0;
    const std::string_view top = NextToken(text, pos, " -t");
    const std::string_view word = NextToken(text, pos, " ");
    const std::string_view rest = pos < text.size() ? text.substr(pos) : std::string_view{};
    if (top.empty() || word.empty() || rest.empty())
        return 0;
    bottom = std::atoi(std::string(rest).c_str());
    return std::atoi(std::string(top).c_str());
}
