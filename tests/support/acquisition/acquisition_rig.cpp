#include "support/acquisition/AcquisitionRig.h"

#include "fieldbus/DriverNotices.h"

FakeAcquisitionPeers::FakeAcquisitionPeers(FakeInstallation& installation)
    : deviceMessages(
          [this](const ui::PostedMessage& message) {
              // A closed connection's notice is dropped on delivery, as the window's queue does.
              if (taker && !IsStaleDriverNotice(message))
                  (void)taker->TakeDeviceMessage(message);
          },
          ui::MessageQueue::Delivery::Manual),
      installation_(installation)
{
}

void FakeAcquisitionPeers::SetGasSystemInUse(int system)
{
    gasSystemsChosen.push_back(system);
    installation_.gasSystem = system;
}

AcquisitionRig::AcquisitionRig(const sys::SystemTime& now)
    : clock(now),
      acquisition(session, installation, notices, redraws, clock, editState,
                  {peers, peers, peers, peers, peers})
{
    peers.taker = &acquisition;
    // The driver's notices reach the queue the window's would, as the window registers its own.
    (void)RegisterNoticeQueue(peers.deviceMessages);
}

AcquisitionRig::~AcquisitionRig()
{
    acquisition.Shutdown();
    UnregisterNoticeQueue(peers.deviceMessages);
    peers.taker = nullptr;
}

void AcquisitionRig::SetGasSystem(int system)
{
    installation.gasSystem = system;
    store.gasSystem = system;
}

void AcquisitionRig::SetSiteProfile(uint16_t profile)
{
    installation.siteProfile = profile;
    store.siteProfile = profile;
}

void AcquisitionRig::SetDrillingMode(bool on)
{
    installation.drilling = on;
    store.drillingMode = on;
}
