#pragma once

#include <string>
#include <string_view>

// Where the open well's WITS day files are kept, ending in a separator: the data folder's
// "wits/", or a folder beside a well logged in a shared folder; "" until the start-up names it.
class WellWitsFolder {
public:
    virtual std::string WitsFolder() const = 0;
    virtual void SetWitsFolder(std::string_view folder) = 0;

protected:
    ~WellWitsFolder() = default;
};
