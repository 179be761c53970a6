// las/import: the mass-spectrometer and XRF per-foot files the imports write into.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/XRFRECORD.h"

// The open well's mass-spectrometer (.fit) and XRF (.xrf) files, one record a foot from the
// file's first depth, as the curves keep them. Readers take a buffer with room for a record of
// depth 0 after the last one read.
class PerFootFiles {
public:
    // A new file of empty records from min(from, the file's start depth) to to - 1; 1 created,
    // 0 when the installation keeps no such file or it failed (reported).
    virtual int CreateFitFile(int32_t from, int32_t to) = 0;
    // The number of records read or written.
    virtual int ReadFitRecords(std::span<FITRECORD> records, const std::string& path,
                               int32_t firstIndex, int32_t count) = 0;
    virtual int WriteFitRecords(std::span<const FITRECORD> records, const std::string& path,
                                int32_t firstIndex, int32_t count) = 0;
    virtual int CreateXrfFile(int32_t from, int32_t to) = 0;
    virtual int ReadXrfRecords(std::span<XRFRECORD> records, const std::string& path,
                               int32_t firstIndex, int32_t count) = 0;
    virtual int WriteXrfRecords(std::span<const XRFRECORD> records, const std::string& path,
                                int32_t firstIndex, int32_t count) = 0;
    // Cuts or extends the .xrf so that its last record is of the depth.
    virtual void AlignXrfFile(int32_t newEnd) = 0;

protected:
    ~PerFootFiles() = default;
};
