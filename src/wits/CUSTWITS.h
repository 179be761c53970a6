#pragma once

#include <array>
#include <cstdint>

// The custom WITS link of the main window, while it runs.
class CUSTWITS {
public:
    // Timer 8 service: TCP client poll, TCP server exchange or the serial request block.
    void Tick();
    // Stops the link: timer 8, the connection and the analyser link; the owner then deletes it.
    void Stop();

    bool tracksDepth = false;             // the link's hole depth moves the well's depth
    bool newData = false;                 // a block arrived since the last completed foot
    bool massSpectrometer = false;        // the link feeds the mass-spectrometer records

    // What the link sends besides its records, as it started.
    bool extendedWitsOut = false;
    bool sendLithOut = false;
    // The lithology-out send queue: the depths still to send from nextIndex on.
    static constexpr int kQueueLength = 500;
    bool sendQueueActive = false;
    int32_t sendQueueCount = 0;
    int32_t sendQueueNext = 0;
    std::array<int32_t, kQueueLength> sendQueueDepths{};
    int32_t lastDepthSent = 0;
};
