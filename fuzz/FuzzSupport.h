#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class LogWindow;
class WellStore;

// What every fuzz target shares: one off-screen application, a message host that answers every
// box, and a private folder (on the fastest disk there is) where the input is written as a file.
namespace fuzz {

// The folder of this process, ending in "/"; made on first use.
const std::string& Folder();

// The folder, the off-screen application and the message host, made once per process.
void Prepare();

// Writes the input as the file `name` of the folder and answers its path.
std::string WriteInput(std::string_view name, const uint8_t* data, std::size_t size);

// Writes the input as the record file `name`: its bytes fill one record R, zeros after them.
template <class R>
void WriteRecordInput(std::string_view name, const uint8_t* data, std::size_t size)
{
    R record{};
    std::memcpy(&record, data, std::min(size, sizeof(R)));
    (void)WriteInput(name, reinterpret_cast<const uint8_t*>(&record), sizeof record);
}

// Removes the files of the folder that match the pattern ("FUZZ.*", "quarantine/*"): what one
// input left that the next must not see.
void RemoveFiles(std::string_view pattern);

// The exports' well: the program's sample well of kExportWellStart to kExportWellEnd ft (50
// records), made once per process in "base/" of the folder. Copies its file of the extension
// (".dvw", ".dvx", ".hdr") to "FUZZ" + extension in the folder, where an input may replace it.
inline constexpr int32_t kExportWellStart = 2;
inline constexpr int32_t kExportWellEnd = 100;
void CopyExportWellFile(std::string_view extension);

// A window whose data folder and well folder are the fuzz folder, made once per process.
LogWindow& Window();

// The well store alone (the store suite's, with the facts of an idle installation), its data
// folder the fuzz folder, made once per process; what it tells goes nowhere.
WellStore& Store();

} // namespace fuzz
