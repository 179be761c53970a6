#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "wellfile/records/FixedText.h"
#include "wellfile/settings/WELLHEADER.h"

// The bytes of a well header file as the program writes it (1966 bytes), naming the company: a
// ".hdr" a fixture writes that the header's checks take as a header.
inline std::string HeaderFileBytes(std::string_view company)
{
    WELLHEADER header;
    SetFixedText(header.company, company);
    std::string bytes(sizeof header, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}
