#pragma once

// The instruments whose per-foot files the installation keeps beside the well.
class InstalledInstruments {
public:
    // A mass spectrometer's per-foot file.
    virtual bool HasMassSpectrometer() const = 0;
    // An XRF per-foot file (the SRA/XRF option).
    virtual bool HasXrf() const = 0;

protected:
    ~InstalledInstruments() = default;
};
