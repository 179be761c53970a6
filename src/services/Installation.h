#pragma once

#include <string>

#include "services/InstalledInstruments.h"
#include "services/LiveSharing.h"
#include "services/LoggingCompany.h"
#include "services/RunMode.h"
#include "services/SharedFolderModes.h"

// The whole installation this program runs as: the narrower services a part takes when it asks
// only those, and what only the well's transfer asks besides (the kind of installation, the
// developer's switch, the user and the installation's folders).
class Installation : public RunMode,
                     public LiveSharing,
                     public SharedFolderModes,
                     public InstalledInstruments,
                     public LoggingCompany {
public:
    virtual bool IsOfficeInstallation() const = 0;
    // The developer's switch raises limits and skips refusals meant for the field.
    virtual bool DeveloperLimits() const = 0;
    // The gas system of the well settings the program works with (0..15; -1 none).
    virtual int GasSystemInUse() const = 0;
    // This computer's user.
    virtual std::string UserName() const = 0;
    // The installation's folders, each ending in a separator: the program's own, the user's
    // documents folder's "Drevano/", and the live-well share's send folder ("" without one).
    virtual std::string InstallationFolder() const = 0;
    virtual std::string DocumentsFolder() const = 0;
    virtual std::string ShareSendFolder() const = 0;

protected:
    ~Installation() = default;
};
