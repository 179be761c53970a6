#pragma once

class WellStore;

// The open well's store: its paths, span, settings and records. A part that only reads the well
// is handed it const, and reaches the store's read operations alone.
class OpenWellStore {
public:
    virtual WellStore& Store() = 0;
    virtual const WellStore& Store() const = 0;

protected:
    ~OpenWellStore() = default;
};
