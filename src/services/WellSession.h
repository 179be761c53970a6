#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class WellStore;

// The open well as a part sees it: the store that holds its paths, span, settings and records,
// and the well-level operations that belong to the running program rather than to the store.
// The window implements it; a part is handed it instead of the window.
class WellSession {
public:
    virtual WellStore& Store() = 0;
    virtual const WellStore& Store() const = 0;
    // Copies the open well's file of the extension (data folder + base name + extension) into
    // folder, a folder inside the data folder when relative, the live-update share when empty,
    // unless the copy there is larger. 0 when the copy could not be written, else 1 (also when
    // there was nothing to copy).
    virtual int CopyWellFileToFolder(std::string_view extension, std::string_view folder) = 0;
    // Where the open well's WITS day files are kept, ending in a separator: the data folder's
    // "wits/", or a folder beside a well logged in a shared folder; "" until the start-up names
    // it.
    virtual std::string WitsFolder() const = 0;
    virtual void SetWitsFolder(std::string_view folder) = 0;
    // The hours the open well's clock runs from this computer's, from its header; -1 unknown.
    virtual int32_t WellTimeZone() const = 0;
    // Drilling runs on the rig's own clock: the charts set the zone to 0 while it runs.
    virtual void SetWellTimeZone(int32_t hours) = 0;

protected:
    ~WellSession() = default;
};
