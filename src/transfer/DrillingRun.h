#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Drilling mode as transfer meets it while it runs: the pace of the update packages it sends to
// the office and the depth of its last backup. With no drilling state there is no pace.
class DrillingRun {
public:
    // How often an update package goes (feet between packages) and the feet of records it
    // carries, as the remote-monitor settings gave them.
    struct PackagePace {
        int32_t intervalFt = 0;
        int32_t feetToSend = 0;
    };
    // None while drilling mode holds no state.
    virtual std::optional<PackagePace> UpdatePackagePace() const = 0;
    // Ignored while drilling mode holds no state.
    virtual void SetUpdatePackagePace(const PackagePace& pace) = 0;
    // The rig's activity as the journal names it; none while drilling mode holds no state.
    virtual std::optional<std::string> RigActivity() const = 0;
    // The depth of the last backup made while drilling.
    virtual int32_t LastBackupDepth() const = 0;
    virtual void SetLastBackupDepth(int32_t depth) = 0;

protected:
    ~DrillingRun() = default;
};
