/*
 * Gives a test a folder of its own, made when the object is constructed and deleted with its
 * contents when it is destroyed. Files are written and read back whole, in binary.
 */
#include "support/TempWellFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempWellFolder::TempWellFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "drevano-well-XXXXXX").string();
    // mkdtemp swaps the six X characters in place for a unique suffix, so the pattern must be a
    // writable string.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary well folder");
    path_ = pattern + "/";
}

TempWellFolder::~TempWellFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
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
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempWellFolder::Exists(std::string_view name) const
{
    return std::filesystem::exists(File(name));
}
