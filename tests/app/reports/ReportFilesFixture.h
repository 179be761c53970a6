#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/QREPORT.h"
#include "reports/ShortReportFiles.h"
#include "support/window/WindowFoldersFixture.h"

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
        return ShortReportFiles::ShortReport(depth, tag, type);
    }
    void WriteShortReports(const std::vector<QREPORT>& reports) const { files.Write(reports); }
    std::vector<QREPORT> FileShortReports() const { return files.Read(); }
    std::vector<int32_t> FileShortReportDepths() const { return files.Depths(); }

    ShortReportFiles files{temp};
};
