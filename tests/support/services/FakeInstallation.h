#pragma once

#include <cstdint>

#include "services/Installation.h"

// An installation a test sets field by field: by default a well-site installation of no site
// profile yet, not drilling and sharing nothing, as the window starts.
class FakeInstallation final : public Installation {
public:
    uint16_t InstalledSiteProfile() const override { return siteProfile; }
    bool IsOfficeInstallation() const override { return office; }
    bool RunsDrillingMode() const override { return drilling; }
    bool SharesLiveWell() const override { return sharesLiveWell; }
    bool CopiesLiveUpdates() const override { return copiesLiveUpdates; }

    uint16_t siteProfile = 0;
    bool office = false;
    bool drilling = false;
    bool sharesLiveWell = false;
    bool copiesLiveUpdates = false;
};
