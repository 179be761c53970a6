#pragma once

#include <cstdint>
#include <string>

#include "services/Installation.h"

// An installation a test sets field by field: by default a well-site installation of no site
// profile yet, not drilling and sharing nothing, as the window starts. A part is handed it as
// the narrow services it takes (RunMode, LiveSharing, ...), as the window hands its own.
class FakeInstallation final : public Installation {
public:
    uint16_t InstalledSiteProfile() const override { return siteProfile; }
    bool IsOfficeInstallation() const override { return office; }
    bool RunsDrillingMode() const override { return drilling; }
    bool SharesLiveWell() const override { return sharesLiveWell; }
    bool CopiesLiveUpdates() const override { return copiesLiveUpdates; }
    bool ViewsSharedLiveWell() const override { return viewsSharedLiveWell; }
    bool LogsInSharedFolder() const override { return logsInSharedFolder; }
    bool DeveloperLimits() const override { return developerSwitch; }
    bool HasMassSpectrometer() const override { return massSpectrometer; }
    bool HasXrf() const override { return xrf; }
    int GasSystemInUse() const override { return gasSystem; }
    std::string UserName() const override { return userName; }
    std::string CompanyName() const override { return companyName; }
    std::string InstallationFolder() const override { return installationFolder; }
    std::string DocumentsFolder() const override { return documentsFolder; }
    std::string ShareSendFolder() const override { return shareSendFolder; }

    uint16_t siteProfile = 0;
    bool office = false;
    bool drilling = false;
    bool sharesLiveWell = false;
    bool copiesLiveUpdates = false;
    bool viewsSharedLiveWell = false;
    bool logsInSharedFolder = false;
    bool developerSwitch = false;
    bool massSpectrometer = false;
    bool xrf = false;
    int gasSystem = 0;
    std::string userName;
    std::string companyName;
    std::string installationFolder;
    std::string documentsFolder;
    std::string shareSendFolder;
};
