#pragma once

#include <string>

namespace print {

// What the print service did with a job it was sent.
struct JobOutcome {
    enum class Fate {
        Taken,       // queued, printing or printed
        Refused,     // the queue took no job: it is not accepting jobs, or is gone
        Stopped,     // the service stopped, aborted or cancelled the job
        Waiting,     // the job waits in a queue that is stopped
    };
    Fate fate = Fate::Taken;
    std::string reason;                   // the queue's own words, when it gives any
    std::string queue;
    std::string title;                    // the job's
};

// This user's newest job in the queue, 0 without one: a job sent after this is numbered above it.
int NewestJobNumber(const std::string& queue);

// Asks the queue about the job titled title that was sent to it after its job newestBefore.
JobOutcome SentJobOutcome(const std::string& queue, const std::string& title, int newestBefore);

// The message that tells the user of an outcome other than Taken; empty for Taken.
std::string JobOutcomeText(const JobOutcome& outcome);

} // namespace print
