#pragma once

#include <cstdint>

// The installation this program runs as and the mode it runs in, as the parts ask them. The
// names are those the store asks the running program for (RunningFacts), so that the two read
// as one vocabulary.
class Installation {
public:
    virtual uint16_t InstalledSiteProfile() const = 0;
    virtual bool IsOfficeInstallation() const = 0;
    // Drilling mode runs: finished feet are being appended.
    virtual bool RunsDrillingMode() const = 0;
    // The well's settings share it live, and changed well files are copied to the live-update
    // folder.
    virtual bool SharesLiveWell() const = 0;
    virtual bool CopiesLiveUpdates() const = 0;

protected:
    ~Installation() = default;
};
