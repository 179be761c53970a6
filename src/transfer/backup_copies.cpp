// Backup copies of the well, named "<well>@<even depth>-<hour><minute>.<extension>".
#include <algorithm>
#include <charconv>

#include "app/LogWindow.h"

int WellTransfer::BackupCopyDepth(std::string_view name) const
{
    const std::size_t at = name.find('@');
    if (at == std::string_view::npos)
        return win().startDepth;
    const std::string_view digits = name.substr(at + 1);
    int depth = 0;
    // Digits that are not a depth (none, or too many) count as depth 0, as they always have.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), depth).ec != std::errc{})
        return 0;
    return depth;
}

void WellTransfer::SortBackupCopiesByDepth(std::span<std::string> names, int count) const
{
    const std::size_t sorted = std::min(names.size(), static_cast<std::size_t>(std::max(count, 0)));
    std::stable_sort(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(sorted),
                     [this](const std::string& a, const std::string& b) {
                         return BackupCopyDepth(a) < BackupCopyDepth(b);
                     });
}

int WellTransfer::AutoBackupWellFiles(std::string_view, bool)
{
    // Not yet built: copies the well's record files into the backup folder while drilling.
    return 0;
}

int WellTransfer::BackupWell(bool)
{
    // Not yet built: backs the well's files up and sets the last-full-backup depth.
    return 0;
}

void WellTransfer::PruneBackupCopies(bool)
{
    // Not yet built: keeps the 30 deepest dated backup copies of the record file.
}

int WellTransfer::CopyDriveTestFile(std::string_view)
{
    // Not yet built: copies the data folder's test file into the folder and deletes the copy.
    return 0;
}
