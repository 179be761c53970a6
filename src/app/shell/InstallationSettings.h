#pragma once

#include <cstdint>
#include <string>

#include "transfer/LiveWellSettings.h"

namespace sys {
class RegistryFile;
}

// The settings of this installation that the well files do not hold, kept in the registry file
// beside the site profile. A missing or unreadable value takes its default.
struct InstallationSettings {
    // A fresh installation draws the standard layout, so a new machine shows a complete log.
    static constexpr uint16_t kDefaultSiteProfile = 1;

    uint16_t siteProfile = kDefaultSiteProfile; // selects layout class, labels and defaults
    bool office = false;                  // an office installation, else a well-site one
    uint16_t installationNumber = 0;      // names this installation's live-well share folders
    std::string companyCode;              // prefix of a new live-well send folder
    std::string companyName;              // the logging company, named in headers and exports
    std::string bannerText;               // the title line of the header dialogs
    bool developerSwitch = false;         // raises limits and skips refusals meant for the field
    bool remoteMonitor = false;           // an office starts the remote monitor at every opening
    // Whom a user without horizontal data is sent to.
    std::string supportContact = "your Drevano support desk";
    // A well folder whose path holds the marker (in any case) lies in a folder that a
    // file-synchronisation client keeps equal on several computers; the client names the copies
    // it makes of files two computers changed at once with the conflict word.
    std::string syncMarker = "DROPBOX";
    std::string conflictWord = "CONFLICTED";
    // The shared wells an office follows, its users, their clients and profiles.
    LiveWellSettings liveWells;
};

InstallationSettings ReadInstallationSettings(const sys::RegistryFile& registry);
