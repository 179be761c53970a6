/*
 * Refuses a child's writes by folder mode and file size limit together, and lifts both again.
 */
#include "support/files/RefusedWrites.h"

#include "support/files/ChildRun.h"

#include <sys/resource.h>
#include <sys/stat.h>

void LiftWritesRefusal(const std::string& folder)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0) {
        // A process may raise its soft limit up to the hard one without special rights.
        limit.rlim_cur = limit.rlim_max;
        (void)::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::chmod(folder.c_str(), 0755);
}

std::optional<std::string> RunWithWritesRefused(const std::string& folder, std::int64_t sizeLimit,
                                                const std::function<std::string()>& operation)
{
    ::chmod(folder.c_str(), 0555);
    // The hard limit stays as it was, so that LiftWritesRefusal may raise the limit again.
    const auto limit = [sizeLimit] { return LimitFileSizes(sizeLimit, false); };
    // Returns only after the child has ended, so the folder stays closed throughout its run.
    std::optional<std::string> answer = RunInChild(limit, operation);
    ::chmod(folder.c_str(), 0755);
    return answer;
}
