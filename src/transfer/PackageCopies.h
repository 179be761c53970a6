#pragma once

#include <string>

// The copy threads that carry update packages and the WITS link's day file away: transfer tells
// them where a package is staged and where it goes.
class PackageCopies {
public:
    // stagingFolder: where packages are built; targetFolder: where they are copied ("" names
    // none).
    virtual void AimPackageCopies(const std::string& stagingFolder,
                                  const std::string& targetFolder) = 0;

protected:
    ~PackageCopies() = default;
};
