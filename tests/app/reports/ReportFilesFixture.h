#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/QREPORT.h"
#include "support/WindowFoldersFixture.h"
#include "wellfile/records/FixedText.h"

// The window of WindowFoldersFixture with its well's paths set ("well/test.*") and a send
// folder in its data folder, and short reports told apart by a tag in their WOB text.
class ReportFilesTest : public WindowFoldersFixture {
protected:
    ReportFilesTest()
    {
        window.BeginWellFileName(temp.File("well/test.dvw"));
        (void)sys::CreateFolders(temp.File("data/sendfile"));
    }

    static QREPORT ShortReport(int32_t depth, std::string_view tag = "",
                               int32_t type = kShortReportBothBlocks)
    {
        QREPORT report;
        report.depth = depth;
        report.blockType = type;
        SetFixedText(report.weightOnBit, tag);
        return report;
    }

    void WriteShortReports(const std::vector<QREPORT>& reports) const
    {
        temp.WriteRecords<QREPORT>("well/test.qpt", reports);
    }
    std::vector<QREPORT> FileShortReports() const
    {
        return temp.ReadRecords<QREPORT>("well/test.qpt");
    }
    std::vector<int32_t> FileShortReportDepths() const
    {
        std::vector<int32_t> depths;
        for (const QREPORT& report : FileShortReports())
            depths.push_back(report.depth);
        return depths;
    }
};
