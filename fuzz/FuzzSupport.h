#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class LogWindow;

// What every fuzz target shares: one off-screen application, a message host that answers every
// box, and a private folder (on the fastest disk there is) where the input is written as a file.
namespace fuzz {

// The folder of this process, ending in "/"; made on first use.
const std::string& Folder();

// The folder, the off-screen application and the message host, made once per process.
void Prepare();

// Writes the input as the file `name` of the folder and answers its path.
std::string WriteInput(std::string_view name, const uint8_t* data, std::size_t size);

// Removes the files of the folder that match the pattern ("FUZZ.*", "quarantine/*"): what one
// input left that the next must not see.
void RemoveFiles(std::string_view pattern);

// A window whose data folder and well folder are the fuzz folder, made once per process.
LogWindow& Window();

} // namespace fuzz
