// The file copy threads: a staged file goes to its target on a thread of its own, so a slow or
// missing network folder never holds up the drilling tick.
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <system_error>

#include "acquisition/Acquisition.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "wits/Wits.h"

namespace {

constexpr int kPackageCopyKind = 0;
constexpr std::size_t kPackageCopySlot = 0;
constexpr std::size_t kRemoteCopySlot = 1;

// A copy that outlasts this wait is left to finish alone rather than hold up the window.
constexpr auto kLongestCopyWait = std::chrono::seconds(2);

struct FileCopyJob {
    std::string staging;
    std::string target;                   // empty: no target, the copy fails
    std::shared_ptr<std::atomic<bool>> done;
    // An update package that could not reach the office stays staged until the next package
    // replaces it; the WITS link's batches are staged afresh each time and go either way.
    bool keepWhenNotCopied = false;
};

// The copy is written aside and renamed over the target, so an interrupted copy never leaves a
// truncated file for the office.
void CopyStagedFile(const FileCopyJob& job)
{
    const bool copied =
        !job.target.empty() && static_cast<bool>(sys::CopyFile(job.staging, job.target, true));
    if (copied || !job.keepWhenNotCopied)
        (void)sys::DeleteFile(job.staging);
    if (copied)
        job.done->store(true);
}

std::size_t CopyThreadSlot(int kind)
{
    return kind == kPackageCopyKind ? kPackageCopySlot : kRemoteCopySlot;
}

} // namespace

int WitsLinks::StartFileCopyThread(int kind)
{
    const bool package = kind == kPackageCopyKind;
    FileCopyJob job;
    if (package) {
        job = {packageStagingPath, packageTargetPath, packageCopied, true};
    } else {
        if (!acq().witsLink)
            return -1;
        job = {acq().witsLink->remoteStagingPath, acq().witsLink->remoteTargetPath, remoteCopyDone};
    }
    EndFileCopyThread(kind);
    const std::size_t at = CopyThreadSlot(kind);
    auto ended = std::make_shared<std::promise<void>>();
    try {
        acq().fileCopyEnds[at] = ended->get_future().share();
        acq().fileCopyThreads[at] = std::jthread([job, ended] {
            CopyStagedFile(job);
            ended->set_value();
        });
    } catch (const std::system_error&) {
        if (package)
            ui::MessageBox("ERROR: Could not start copy thread\n", "Thread Initilization Failed");
        else
            ui::MessageBox("ERROR: Could not start wits thread\n", "Thread Fail");
        return -1;
    }
    return 1;
}

void WitsLinks::EndFileCopyThread(int kind)
{
    const std::size_t at = CopyThreadSlot(kind);
    std::jthread& thread = acq().fileCopyThreads[at];
    if (!thread.joinable())
        return;
    // A copy is waited for, never called off, even one whose thread has not begun: the package or
    // batch it carries is sent once. The thread holds only its own copy of the job and the shared
    // flag, so one that outlasts the wait runs on alone. A thread that reports no end of its own
    // is asked to stop.
    const std::shared_future<void>& ended = acq().fileCopyEnds[at];
    if (ended.valid() && ended.wait_for(kLongestCopyWait) != std::future_status::ready) {
        thread.detach();
    } else {
        thread.request_stop();
        thread.join();
    }
    acq().fileCopyEnds[at] = {};
}
