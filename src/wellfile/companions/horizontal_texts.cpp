// The horizontal view's memos (.hxt): loading, sorting and saving the well's items.
#include <algorithm>
#include <new>

#include "wellfile/WellStore.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/CompanionFiles.h"
#include "wellfile/companions/DepthBarrierSort.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr std::size_t kSpareItems = 10;

bool InUse(const HTEXTEX& item)
{
    return item.depth > 0 && !FixedText(item.text).empty();
}

} // namespace

std::vector<HTEXTEX> WellStore::LoadHorizontalTexts(int& count)
{
    const std::string path = sys::JoinPath(wellFolder, wellBaseName + ".hxt");
    std::vector<HTEXTEX> items;
    try {
        int64_t fileBytes = 0;
        std::optional<std::vector<HTEXTEX>> loaded =
            LoadCompanionRecords<HTEXTEX>(path, kSpareItems, fileBytes);
        if (!loaded) {
            items.resize(2);
            count = 1;
            return items;
        }
        items = std::move(*loaded);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("HTEXTEX ALLOCATION FAILED", "Report info");
        count = 0;
        return {};
    }
    // The items in use come first, in file order, and the rest are blank: the writers add a memo
    // at items[count], which must not be one of them.
    const auto unused = std::stable_partition(items.begin(), items.end(), InUse);
    std::fill(unused, items.end(), HTEXTEX{});
    count = static_cast<int>(unused - items.begin());
    return items;
}

void WellStore::SortHorizontalTexts(std::span<HTEXTEX> items, int count)
{
    const auto n = static_cast<std::size_t>(std::clamp<int>(count, 0, int(items.size())));
    SortByDepthBetweenBarriers(items.first(n),
                               [](HTEXTEX& item, int32_t number) { item.itemNumber = number; });
}

int WellStore::SaveHorizontalTexts(std::span<HTEXTEX> items, int count)
{
    const auto n = static_cast<std::size_t>(std::clamp<int>(count, 0, int(items.size())));
    if (n == 0)
        return 0;
    if (n > 2)
        SortHorizontalTexts(items, count);
    // Every memo goes back, also those the view does not show (above the first 50 ft, beyond its
    // end, of one character): only the empty items are left out, and no memo left is an empty file.
    std::vector<HTEXTEX> kept;
    for (std::size_t i = 0; i < n; ++i)
        if (InUse(items[i]))
            kept.push_back(items[i]);
    const std::string path = sys::JoinPath(wellFolder, wellBaseName + ".hxt");
    const sys::Result written = ReplaceRecordFile(path, std::span<const HTEXTEX>(kept));
    if (!written) {
        if (TellRefusedAsUnreadable(path))
            return 0;
        ui::MessageBox("File Open Error\n" + written.error, "Horz Text");
        AppendJournal("save error " + written.error, 0);
        return 0;
    }
    return 1;
}
