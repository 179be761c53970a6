// support/hosts/print: a print service of the test's own, so printing is tried against the real
// thing without touching the machine's printers.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace print {

// Runs cupsd from a temporary folder on a socket of its own for its lifetime, and points this
// process (libcups and Qt's printing through it) and the programs it starts at it. Its queues
// take PDF as it comes and keep every job's file.
class PrivateCupsServer {
public:
    PrivateCupsServer();
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    // False, with the reason, when cupsd is not installed or did not start.
    bool Running() const { return why_.empty(); }
    const std::string& WhyNot() const { return why_; }

    // A queue whose default paper is paper ("A4" or "Letter") and whose default resolution is
    // dotsPerInch; the default queue when makeDefault. False when lpadmin failed.
    bool AddQueue(const std::string& name, const std::string& paper, int dotsPerInch,
                  bool makeDefault);
    // cupsreject: the queue refuses new jobs.
    bool Refuse(const std::string& queue);
    // cupsdisable: the queue takes jobs and holds them unprinted.
    bool Stop(const std::string& queue);
    // The documents of the jobs the server took, oldest first.
    std::vector<std::string> JobFiles() const;

private:
    bool Run(const std::string& program, const QStringList& arguments);

    QTemporaryDir dir_;
    QProcess cupsd_;
    std::string socket_;
    std::string why_;
};

} // namespace print
