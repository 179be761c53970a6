// File-exists tests and name lists over folders whose names match without regard to case. Every
// search stands alone: a search begun inside another answers as if it ran by itself.
#include <algorithm>

#include "wellfile/WellStore.h"

bool WellStore::FileExists(const std::string& pattern) const
{
    return sys::Exists(pattern);
}

FileSearch WellStore::FindFirstFile(const std::string& pattern, FindData& data,
                                    std::string* firstName) const
{
    FileSearch search{sys::FindFiles(pattern), 0};
    if (!search)
        return search;
    data = search.entries.front();
    search.next = 1;
    if (firstName)
        *firstName = data.name;
    return search;
}

bool WellStore::FindNextFile(FileSearch& search, FindData& data) const
{
    if (search.next >= search.entries.size())
        return false;
    data = search.entries[search.next++];
    return true;
}

int WellStore::FirstMatchingFile(std::string& name, const std::string& pattern) const
{
    std::string first = sys::FirstMatchingFile(pattern);
    if (first.empty())
        return 0;
    name = std::move(first);
    return 1;
}

int WellStore::CountMatchingFiles(const std::string& pattern) const
{
    return static_cast<int>(sys::CountMatchingFiles(pattern));
}

int WellStore::ListMatchingNames(std::vector<std::string>& names, int max,
                                 const std::string& pattern) const
{
    std::vector<std::string> found = sys::ListMatchingNames(pattern);
    if (found.empty() || max <= 0)
        return 0;
    found.resize(std::min(found.size(), static_cast<std::size_t>(max)));
    names = std::move(found);
    return static_cast<int>(names.size()) - 1;
}
