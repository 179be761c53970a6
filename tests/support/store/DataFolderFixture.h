#pragma once

#include <string>

#include "WellFileFixture.h"
#include "platform/sys/Folders.h"
#include "platform/sys/RegistryFile.h"

// A well file fixture whose data folder is a folder of its own, and whose registry file and
// documents folder are temporary too, so that nothing of the machine's own installation is read
// or written.
template <class Window>
class DataFolderFixture : public WellFileFixture<Window> {
protected:
    DataFolderFixture()
    {
        this->window.dataFolder = data.Path();
        sys::OverrideFolder(sys::Folder::UserConfig, config.Path());
        sys::OverrideFolder(sys::Folder::Documents, documents.Path());
    }
    ~DataFolderFixture() override
    {
        sys::OverrideFolder(sys::Folder::UserConfig, "");
        sys::OverrideFolder(sys::Folder::Documents, "");
    }

    sys::RegistryFile Registry() const { return sys::RegistryFile::User(); }

    // A record's bytes as a string, and a record filled from the byte pattern of a file.
    template <class R>
    static std::string Bytes(const R& record)
    {
        return std::string(reinterpret_cast<const char*>(&record), sizeof(R));
    }
    static std::string Pattern(std::size_t size, int seed = 0)
    {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 13 + seed) % 251 + 1);
        return bytes;
    }
    // A pattern of no control character: what a record whose texts pass their checks may hold
    // in every byte.
    static std::string PlainPattern(std::size_t size, int seed = 0)
    {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 13 + seed) % 94 + '!');
        return bytes;
    }

    TempWellFolder data;
    TempWellFolder config;
    TempWellFolder documents;
};
