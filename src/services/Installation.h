#pragma once

#include <cstdint>
#include <string>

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
    // An office views the well from a shared folder; a rig logs it in a folder a
    // file-synchronisation client shares with other computers.
    virtual bool ViewsSharedLiveWell() const = 0;
    virtual bool LogsInSharedFolder() const = 0;
    // The developer's switch raises limits and skips refusals meant for the field.
    virtual bool DeveloperLimits() const = 0;
    // The installation logs a mass spectrometer's per-foot file beside the well.
    virtual bool HasMassSpectrometer() const = 0;
    // The installation keeps an XRF per-foot file beside the well (the SRA/XRF option).
    virtual bool HasXrf() const = 0;
    // The gas system of the well settings the program works with (0..15; -1 none).
    virtual int GasSystemInUse() const = 0;
    // This computer's user and the logging company of the installation.
    virtual std::string UserName() const = 0;
    virtual std::string CompanyName() const = 0;
    // The installation's folders, each ending in a separator: the program's own, the user's
    // documents folder's "Drevano/", and the live-well share's send folder ("" without one).
    virtual std::string InstallationFolder() const = 0;
    virtual std::string DocumentsFolder() const = 0;
    virtual std::string ShareSendFolder() const = 0;

protected:
    ~Installation() = default;
};
