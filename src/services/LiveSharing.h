#pragma once

// The rig's side of sharing the well live: the well's settings share it, and changed well files
// are copied to the live-update folder.
class LiveSharing {
public:
    virtual bool SharesLiveWell() const = 0;
    virtual bool CopiesLiveUpdates() const = 0;

protected:
    ~LiveSharing() = default;
};
