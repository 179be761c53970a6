// The LAS file reader fed any file: the header, the curve section, the rows checked against it
// and the data section read forwards and reversed.
#include "FuzzSupport.h"

#include <string>
#include <vector>

#include "las/reading/LasReading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // The window answers the readers' message boxes.
    (void)fuzz::Window();
    std::string section;
    const std::string path = fuzz::WriteInput("import.las", data, size);
    LASHEADER header;
    float bitSize = 0;
    (void)ReadLasHeader(header, path, bitSize);
    (void)ReadLasCurveSection(section, path);

    (void)RefuseLasDataRows(path);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = LasDataLines(text);
    std::size_t expected = 0;
    for (const std::string_view line : lines)
        expected += line.size() + 2;
    // Every data line comes back once, with its two line-break characters.
    std::string reversed;
    const int result = ReverseLasDataLines(text, reversed);
    if ((result == 1) == lines.empty() || reversed.size() != expected)
        __builtin_trap();
    return 0;
}
