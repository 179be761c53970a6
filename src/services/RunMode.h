#pragma once

#include <cstdint>

// The site profile the program is installed for and whether drilling mode runs: what nearly
// every part asks of the installation. The names are those the store asks the running program
// for (RunningFacts), so that the two read as one vocabulary.
class RunMode {
public:
    virtual uint16_t InstalledSiteProfile() const = 0;
    // Drilling mode runs: finished feet are being appended.
    virtual bool RunsDrillingMode() const = 0;

protected:
    ~RunMode() = default;
};
