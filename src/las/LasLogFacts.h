// las: what the LAS exports read of the log the window shows and of drilling mode.
#pragma once

#include <array>
#include <string>

struct LAGTABLE;

// The log's choices the exports follow and drilling mode's facts their drilling columns use.
class LasLogFacts {
public:
    virtual ~LasLogFacts() = default;
    // "&Hotwire": the total gas is the measured total rather than the sum of the gases.
    virtual bool HotWireTotal() const = 0;
    // The labels the colour table gives custom lithologies 1 to 6.
    virtual std::array<std::string, 6> CustomLithologyLabels() const = 0;
    // The mud weight out the gas entry last confirmed (lb/gal), 0 before any.
    virtual float EnteredMudWeightOut() const = 0;
    // Drilling mode's lag table (its string) while drilling mode runs; none otherwise.
    virtual const LAGTABLE* DrillingLag() const = 0;
};
