// The LAS importers' text-field readers, fed any line; the first byte picks the field.
#include "FuzzSupport.h"

#include <string_view>

#include "common/TextFieldParsers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
    (void)ParseFirstNumber(line);
    (void)ParseColumnValue(line, data[0] % 70, 1000, -1000);
    return 0;
}
