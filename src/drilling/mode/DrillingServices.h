// drilling/mode: drilling mode on and off, the start, each foot's step, records and transfers.
#pragma once

#include <cstdint>
#include <string_view>

class Acquisition;

// What drilling mode asks of the device links and of the transfer functions; the window answers,
// and tests put a recorder in its place to see what was asked.
class DrillingServices {
public:
    virtual ~DrillingServices() = default;

    virtual void StartGasMonitor(Acquisition& acq) = 0;
    virtual void StartWitsLink(Acquisition& acq) = 0;
    virtual void StartCustomWits(Acquisition& acq) = 0;
    // 1 when the backup was made.
    virtual int AutoBackup(Acquisition& acq, std::string_view reason) = 0;
    virtual void BuildUpdatePackage(Acquisition& acq) = 0;
    virtual void CopyToLiveUpdateFolder(Acquisition& acq, std::string_view extension) = 0;
    // Feet between copies to the live-update folder; 0 while no live update is set up.
    virtual int32_t LiveUpdateStepFt() const = 0;
    // The remote monitor's set-up sends update packages while drilling.
    virtual bool SendsPackagesWhileDrilling() const = 0;
    // Hands an alarm's text to the mail program, started when it does not run.
    virtual void HandToMail(std::string_view text) = 0;
};
