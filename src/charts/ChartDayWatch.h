#pragma once

#include <string>

// The day files the charts show are written by other programs and computers too; whoever keeps
// their versions tells the charts what changed since its last look.
class ChartDayWatch {
public:
    // The gas chart's day file at path was written since the last look (the first look only
    // remembers it).
    virtual bool GasDayWrittenSince(const std::string& path) = 0;
    // When the WITS chart's day file was written since the last look, the open WITS chart shows
    // its latest samples.
    virtual void ShowWitsDayIfWritten() = 0;

protected:
    ~ChartDayWatch() = default;
};
