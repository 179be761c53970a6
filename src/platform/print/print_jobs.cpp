// A job's fate as the print service reports it once the job was sent: a queue that refuses jobs
// answers the sender with an error that Qt keeps to itself, and a stopped queue takes jobs it
// does not print.
#include "platform/print/PrintJobs.h"

#include <algorithm>

#include <cups/cups.h>

namespace print {
namespace {

// The jobs of this user in the queue, newest numbers last, while in scope.
class QueueJobs {
public:
    explicit QueueJobs(const std::string& queue)
        : count_(cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs_, queue.c_str(), 1, CUPS_WHICHJOBS_ALL))
    {
    }
    ~QueueJobs() { cupsFreeJobs(count_, jobs_); }
    QueueJobs(const QueueJobs&) = delete;
    QueueJobs& operator=(const QueueJobs&) = delete;

    // False when the service could not be asked: nothing can be said of the jobs then.
    bool Listed() const { return count_ >= 0; }
    const cups_job_t* begin() const { return jobs_; }
    const cups_job_t* end() const { return jobs_ + (count_ > 0 ? count_ : 0); }

private:
    cups_job_t* jobs_ = nullptr;
    int count_;
};

// What the queue says of itself: whether it takes jobs, whether it is stopped, and why.
struct QueueState {
    bool accepting = true;
    bool stopped = false;
    std::string message;
};

QueueState StateOf(const std::string& queue)
{
    QueueState state;
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    if (!dest) {
        state.accepting = false;
        state.message = cupsLastErrorString();
        return state;
    }
    const auto option = [dest](const char* name) {
        const char* value = cupsGetOption(name, dest->num_options, dest->options);
        return std::string(value ? value : "");
    };
    state.accepting = option("printer-is-accepting-jobs") != "false";
    state.stopped = option("printer-state") == std::to_string(IPP_PSTATE_STOPPED);
    state.message = option("printer-state-message");
    cupsFreeDests(1, dest);
    return state;
}

} // namespace

int NewestJobNumber(const std::string& queue)
{
    int newest = 0;
    for (const cups_job_t& job : QueueJobs(queue))
        newest = std::max(newest, job.id);
    return newest;
}

JobOutcome SentJobOutcome(const std::string& queue, const std::string& title, int newestBefore)
{
    const cups_job_t* sent = nullptr;
    const QueueJobs jobs(queue);
    if (!jobs.Listed())
        return {JobOutcome::Fate::Taken, {}, queue, title};
    for (const cups_job_t& job : jobs) {
        if (job.id > newestBefore && job.title && title == job.title && (!sent || job.id > sent->id))
            sent = &job;
    }
    const QueueState state = StateOf(queue);
    JobOutcome outcome{JobOutcome::Fate::Taken, state.message, queue, title};
    if (!sent) {
        outcome.fate = JobOutcome::Fate::Refused;
        if (!state.accepting)
            outcome.reason = "The queue is not accepting jobs.";
    } else if (sent->state >= IPP_JSTATE_STOPPED && sent->state != IPP_JSTATE_COMPLETED) {
        outcome.fate = JobOutcome::Fate::Stopped;
    } else if (sent->state != IPP_JSTATE_COMPLETED && state.stopped) {
        outcome.fate = JobOutcome::Fate::Waiting;
    }
    return outcome;
}

std::string JobOutcomeText(const JobOutcome& outcome)
{
    const std::string& queue = outcome.queue;
    const std::string& title = outcome.title;
    const std::string why = outcome.reason.empty() ? "" : "\n" + outcome.reason;
    switch (outcome.fate) {
    case JobOutcome::Fate::Taken:
        return {};
    case JobOutcome::Fate::Refused:
        return "Nothing was printed: the print queue " + queue + " refused \"" + title + "\"." + why;
    case JobOutcome::Fate::Stopped:
        return "Nothing was printed: the print queue " + queue + " stopped \"" + title + "\"." + why;
    case JobOutcome::Fate::Waiting:
        return "The print queue " + queue + " is stopped: \"" + title +
               "\" waits in it and prints once the queue is started again." + why;
    }
    return {};
}

} // namespace print
