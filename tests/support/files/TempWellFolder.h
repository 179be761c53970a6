#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A temporary folder for the well files of one test, removed with everything in it when the
// fixture goes. Paths it hands out end in the file name; Path() ends in '/'.
class TempWellFolder {
public:
    TempWellFolder();
    ~TempWellFolder();
    TempWellFolder(const TempWellFolder&) = delete;
    TempWellFolder& operator=(const TempWellFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + std::string(name); }

    void WriteBytes(std::string_view name, std::string_view bytes) const;
    // The file's bytes; empty when it is missing.
    std::string ReadBytes(std::string_view name) const;
    bool Exists(std::string_view name) const;
    // The names in one of the folder's folders ("data/sendfile"), sorted; folders too.
    std::vector<std::string> Names(std::string_view folder) const;
    // Files of a few bytes each, named with their folder ("data/sendfile/x.jpg").
    void Touch(std::initializer_list<std::string_view> files) const;

    template <class R>
    void WriteRecords(std::string_view name, std::span<const R> records) const
    {
        const auto bytes = std::as_bytes(records);
        WriteBytes(name, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                          bytes.size()));
    }

    // Every whole record of the file.
    template <class R>
    std::vector<R> ReadRecords(std::string_view name) const
    {
        const std::string bytes = ReadBytes(name);
        std::vector<R> records(bytes.size() / sizeof(R));
        // An empty vector may hold no storage at all, which memcpy may not be handed.
        if (!records.empty())
            std::memcpy(records.data(), bytes.data(), records.size() * sizeof(R));
        return records;
    }

private:
    std::string path_;
};
