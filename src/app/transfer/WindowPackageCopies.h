/*
 * Passes transfer's package copy calls on to the window, which holds all the state; the object
 * itself keeps only a reference. A pair of folders can be set, read back or handed to a start, and
 * arrival is asked for separately.
 */
#pragma once

#include "transfer/PackageCopies.h"

class LogWindow;

// The window's package copy thread and the WITS link's copy, aimed by transfer.
class WindowPackageCopies final : public PackageCopies {
public:
    explicit WindowPackageCopies(LogWindow& window) : window_(window) {}
    WindowPackageCopies(const WindowPackageCopies&) = delete;
    WindowPackageCopies& operator=(const WindowPackageCopies&) = delete;

    void AimPackageCopies(const std::string& stagingFolder,
                          const std::string& targetFolder) override;
    Aim PackageCopyAim() const override;
    bool StartPackageCopy(const Aim& aim) override;
    void EndPackageCopy() override;
    bool PackageArrived() const override;

private:
    LogWindow& window_;
};
