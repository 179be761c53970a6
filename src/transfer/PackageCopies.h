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

    // Where the update package's copy takes a package from and where it puts it.
    struct Aim {
        std::string stagingPath;
        std::string targetPath;
    };
    virtual Aim PackageCopyAim() const = 0;
    // Starts copying the staged package to its target; false when the copy could not start.
    // The staged package is deleted only once copied.
    virtual bool StartPackageCopy(const Aim& aim) = 0;
    // Asks a copy still running to stop and waits for it at most 2 s; a copy still busy then
    // (a hung network folder) finishes alone.
    virtual void EndPackageCopy() = 0;
    // The last package copy started reached its target.
    virtual bool PackageArrived() const = 0;

protected:
    ~PackageCopies() = default;
};
