#pragma once

#include "platform/sys/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// The registry of this machine: an INI file with one section per key path and one
// "name=value" line per value, e.g.
//   [SOFTWARE\DREVANO\INSTDIR]
//   INSTALL DIR=/opt/drevano
// Keys and value names are found without regard to case, as in the Windows registry; a value
// is everything after the first "=" of its line, blanks and "=" included. Integers are kept
// as decimal text. Each call reads the file afresh; each change rewrites it with ReplaceFile,
// creating its folder when missing. Lines that are neither a section nor a value are ignored.
class RegistryFile {
public:
    explicit RegistryFile(std::string path);

    // "registry.ini" in the user configuration folder.
    static RegistryFile User();

    const std::string& Path() const { return path_; }

    // What shows that the file is damaged (emptied, cut inside a line, bytes no text holds), in
    // the words the user is told; "" when it is sound or missing. Lines edited in by hand that
    // are neither a key nor a value are no damage: they are passed over.
    std::string Fault() const;

    std::optional<std::string> GetString(std::string_view key, std::string_view name) const;
    // Missing, or not a whole decimal number.
    std::optional<std::int64_t> GetInt(std::string_view key, std::string_view name) const;

    // A key or value must not hold a line break, and a name neither "=" nor a leading "[".
    Result SetString(std::string_view key, std::string_view name, std::string_view value) const;
    Result SetInt(std::string_view key, std::string_view name, std::int64_t value) const;

private:
    std::string path_;
};

} // namespace sys
