/*
 * Gives the text report tests their common ground: a window with fixed depths, a fake clock set to
 * one moment, a filled header and evenly spaced depth records. The constructor here writes no
 * file, so a test builds a header or a record vector, edits it, and passes it to WriteHeader or
 * WriteRecords before it runs a report. Expected output comes through Golden and is compared as
 * raw bytes.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/reports/ReportFilesFixture.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLHEADER.h"

// The window of ReportFilesTest on the well "test" of 1000 to 1100 ft (records every 2 ft, none
// written yet), its header as golden/make_text_reports.py writes it, and today 2 February 2024.
class TextReportsTest : public ReportFilesTest {
protected:
    static constexpr int32_t kStart = 1000;
    static constexpr int32_t kCurrent = 1100;

    // The third field is the day of the week, counted from Sunday as 0: 2 February 2024 was a
    // Friday, hence 5 before the day 2.
    TextReportsTest() : clock_(sys::SystemTime{2024, 2, 5, 2, 9, 30, 0, 0})
    {
        window.startDepth = kStart;
        window.currentDepth = kCurrent;
        window.wellFileOpen = true;
        window.hotWireTotal = false;
    }

    // The name is appended to the folder as it stands. A file that can't be opened gives an empty
    // string instead of an error, so callers check for that before they compare.
    static std::string Golden(const std::string& name)
    {
        std::ifstream in(std::string(TEXT_REPORTS_GOLDEN) + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static WELLHEADER Header()
    {
        WELLHEADER h;
        SetFixedText(h.company, "Ridge Oil Co");
        SetFixedText(h.wellName, "Hanna 4-12");
        SetFixedText(h.field, "Wildcat");
        SetFixedText(h.county, "Logan");
        SetFixedText(h.state, "KS");
        SetFixedText(h.location, "SE NW 12-14S-32W");
        SetFixedText(h.location2, "330 FNL 990 FWL");
        SetFixedText(h.spudDate, "01-28-2024");
        SetFixedText(h.startDate, "01-30-2024");
        SetFixedText(h.startDepth, "1000");
        SetFixedText(h.endDepth, "1100");
        SetFixedText(h.groundLevel, "2850");
        SetFixedText(h.kellyBushing, "2861");
        SetFixedText(h.apiNumber, "15-109-21234");
        SetFixedText(h.loggers, "J. Doe");
        SetFixedText(h.rig, "Duke 7");
        SetFixedText(h.geologist, "A. Smith");
        SetFixedText(h.engineer, "B. Jones");
        return h;
    }
    void WriteHeader(const WELLHEADER& header) const
    {
        temp.WriteBytes("well/test.hdr", BytesOf(header));
    }

    // Records every 2 ft from the start to the current depth; edit them before WriteRecords.
    static std::vector<RECORD> BlankRecords()
    {
        // The + 1 counts both ends: (1100 - 1000) / 2 + 1 = 51 records, the last at 1100 ft.
        std::vector<RECORD> records(static_cast<std::size_t>((kCurrent - kStart) / 2 + 1));
        for (std::size_t k = 0; k < records.size(); ++k)
            records[k].depth = kStart + 2 * static_cast<int32_t>(k);
        return records;
    }
    void WriteRecords(const std::vector<RECORD>& records) const
    {
        temp.WriteRecords<RECORD>("well/test.dvw", records);
    }

    sys::FakeClock clock_;
};
