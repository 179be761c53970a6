#include "support/files/TempWellFolder.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "platform/sys/FileSearch.h"

TempWellFolder::TempWellFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "drevano-well-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary well folder");
    path_ = pattern + "/";
}

TempWellFolder::~TempWellFolder()
{
    // A program a test started and left running (a viewer given a TVD well) may write into the
    // folder while it goes, and a test may have taken rights away: what stays is removed again.
    std::error_code ignored;
    for (int pass = 0; pass < 5 && std::filesystem::exists(path_, ignored); ++pass) {
        if (pass > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Only the folders themselves: a link is never followed out of the folder.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (!it->is_symlink(ignored) && it->is_directory(ignored))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(path_, ignored);
    }
}

void TempWellFolder::WriteBytes(std::string_view name, std::string_view bytes) const
{
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + File(name));
}

std::string TempWellFolder::ReadBytes(std::string_view name) const
{
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempWellFolder::Exists(std::string_view name) const
{
    return std::filesystem::exists(File(name));
}

std::vector<std::string> TempWellFolder::Names(std::string_view folder) const
{
    return sys::ListMatchingNames(File(folder) + "/*.*");
}

void TempWellFolder::Touch(std::initializer_list<std::string_view> files) const
{
    for (std::string_view file : files)
        WriteBytes(file, "x");
}
