#pragma once

#include <string>
#include <vector>

#include "support/files/TempWellFolder.h"
#include "support/readback/PdfTools.h"
#include "support/wells/WellBuilder.h"

// Received packages built with Python's zipfile, an independent writer that lets hostile names
// through.
struct PackageEntry {
    std::string name;
    std::string bytes;
    bool link = false;
};

struct ReceivedPackage {
    std::string name; // in the receive folder
    std::vector<PackageEntry> entries;
};

// Writes the packages into the folder "<receive>/" of temp in one run of the zip writer; the
// entries' bytes go through files under "entries/". Returns the zip writer's exit code.
inline int WriteReceivedPackages(const TempWellFolder& temp, const std::string& receive,
                                 const std::vector<ReceivedPackage>& packages)
{
    // Arguments: for each package its path and entry count, then per entry its name, the file
    // of its bytes and "1" for a symbolic link.
    constexpr const char* kZipWriter = R"(
import sys, zipfile, warnings
warnings.simplefilter('ignore')
args = sys.argv[1:]
while args:
    path, count, args = args[0], int(args[1]), args[2:]
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_STORED) as z:
        for _ in range(count):
            name, source, link, args = args[0], args[1], args[2], args[3:]
            info = zipfile.ZipInfo(name)
            if link == '1':
                info.create_system = 3
                info.external_attr = 0o120777 << 16
            z.writestr(info, open(source, 'rb').read())
)";
    std::vector<std::string> args = {"-c", kZipWriter};
    int file = 0;
    for (const ReceivedPackage& package : packages) {
        args.insert(args.end(), {temp.File(receive + "/" + package.name),
                                 std::to_string(package.entries.size())});
        for (const PackageEntry& entry : package.entries) {
            const std::string bytesFile = "entries/" + std::to_string(file++);
            temp.WriteBytes(bytesFile, entry.bytes);
            args.insert(args.end(), {entry.name, temp.File(bytesFile), entry.link ? "1" : "0"});
        }
    }
    return RunPdfTool("python3", args).exitCode;
}

// The bytes of a well file of records from one depth to another.
inline std::string WellFileBytes(int32_t from, int32_t to)
{
    const WellBuilder well(from, to);
    return std::string(reinterpret_cast<const char*>(well.Records().data()),
                       well.Records().size() * sizeof(RECORD));
}
