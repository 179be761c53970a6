// The pages printed instead of or after the log: the formation tops list, the data as text and
// the DST reports, with the DST reports' loader.
#include "print/PrintHost.h"
#include "reports/DSTREPORT.h"

int PrintHost::PrintTopsList(gfx::Canvas&)
{
    // Not yet built: prints the formation tops list of the well; answers 0 (nothing printed).
    return 0;
}

int32_t PrintHost::PrintDataAsTextPage(gfx::Canvas&, const RECORD*, int32_t, int32_t,
                                       PRINTOPTIONS&)
{
    // Not yet built: prints the page's records as text in place of the log; answers 0 (no
    // records consumed).
    return 0;
}

int PrintHost::PrintDstReports(gfx::Canvas&, const DSTREPORT*, int32_t, int32_t)
{
    // Not yet built: prints the DST reports that fit the page; answers the reports printed.
    return 0;
}

std::vector<DSTREPORT> PrintHost::LoadDstRecords(int64_t&)
{
    // Not yet built: reads every DST report of the well; answers none.
    return {};
}
