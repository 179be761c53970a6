/*
 * Starts a cupsd whose configuration, spool and socket lie in a temporary folder, and steers
 * printing to it. The constructor writes the configuration, starts the process and polls until
 * lpstat gets through; when it gives up, the reason it leaves in why_ is also what marks the
 * server as not running. Queue changes go through the CUPS command-line tools, which find the
 * socket by the environment, so they depend on the constructor having set it. JobFiles reads the
 * spool folder directly. The destructor undoes the redirection and stops the process before the
 * folder is removed.
 */
#include "support/hosts/print/PrivateCupsServer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdlib>

#include <cups/cups.h>

namespace print {
namespace {

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    // The sizes compared are UTF-8 bytes, not characters; a short write fails like a file that
    // does not open.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// A driver file with a default paper and resolution whose jobs pass to the device unfiltered.
QString DriverFile(const std::string& paper, int dotsPerInch)
{
    // 600 gives "600dpi", which has to match one of the Resolution choices below: 300, 600, 1200
    // or 2400.
    const QString dpi = QString::number(dotsPerInch) + "dpi";
    // %1 fills all four paper defaults, so they agree; the sizes are in points, 72 to the inch.
    return QString(R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TESTLASR.PPD"
*Manufacturer: "Test"
*Product: "(Test Laser)"
*ModelName: "Test Laser"
*ShortNickName: "Test Laser"
*NickName: "Test Laser"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: %1
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: %1
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: %1
*ImageableArea Letter/US Letter: "0 0 612 792"
*ImageableArea A4/A4: "0 0 595 842"
*DefaultPaperDimension: %1
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: %2
*Resolution 300dpi/300 DPI: "<</HWResolution[300 300]>>setpagedevice"
*Resolution 600dpi/600 DPI: "<</HWResolution[600 600]>>setpagedevice"
*Resolution 1200dpi/1200 DPI: "<</HWResolution[1200 1200]>>setpagedevice"
*Resolution 2400dpi/2400 DPI: "<</HWResolution[2400 2400]>>setpagedevice"
*CloseUI: *Resolution
)ppd")
        .arg(QString::fromStdString(paper), dpi);
}

} // namespace

PrivateCupsServer::PrivateCupsServer()
{
    const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
    if (cupsd.isEmpty()) {
        why_ = "cupsd is not installed";
        return;
    }
    const QString root = dir_.path();
    socket_ = (root + "/cups.sock").toStdString();
    for (const char* folder : {"spool", "cache", "state", "tmp", "log", "out"})
        QDir(root).mkpath(folder);
    // Filters and the file device run as another user: they write into folders of their own.
    QFile::setPermissions(root + "/out", QFileDevice::Permissions(0x7777));
    QFile::setPermissions(root + "/tmp", QFileDevice::Permissions(0x7777));
    const bool written =
        WriteText(root + "/cupsd.conf",
                  "Listen " + QString::fromStdString(socket_) +
                      "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                      "PreserveJobFiles Yes\n<Location />\n  Order allow,deny\n  Allow all\n"
                      "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                      "  </Limit>\n</Policy>\n") &&
        WriteText(root + "/cups-files.conf",
                  QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir "
                          "%1/state\nTempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog "
                          "%1/log/error_log\nPageLog %1/log/page_log\nFileDevice Yes\n"
                          "Printcap none\n")
                      .arg(root));
    if (!written) {
        why_ = "the server's configuration could not be written in " + root.toStdString();
        return;
    }
    // -f keeps cupsd in the foreground, so that cupsd_ stays the server's own process and can
    // watch and stop it.
    cupsd_.start(cupsd, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
    if (!cupsd_.waitForStarted(5000)) {
        why_ = "cupsd did not start: " + cupsd_.errorString().toStdString();
        return;
    }
    // The variable reaches the programs started from here, the call below this process's libcups;
    // both must come before the first lpstat, which would otherwise ask the machine's own server.
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    cupsSetServer(socket_.c_str());
    // The server answers once it has made its socket.
    for (int tries = 0; tries < 100; ++tries) {
        // A server that has already exited ends the wait at once.
        if (cupsd_.state() != QProcess::Running)
            break;
        // The socket file alone is not enough: lpstat must also exit with 0. The pauses add up to
        // 100 times 100 ms, 10 seconds, besides the time lpstat takes.
        if (QFile::exists(QString::fromStdString(socket_)) && Run("lpstat", {"-r"}))
            return;
        QThread::msleep(100);
    }
    why_ = "cupsd did not answer: " + QString(cupsd_.readAllStandardError()).toStdString();
}

PrivateCupsServer::~PrivateCupsServer()
{
    unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    // Also the way out when the constructor gave up before starting cupsd.
    if (cupsd_.state() == QProcess::NotRunning)
        return;
    // A polite stop first, killed after 5 seconds; the last wait lets the process end before dir_
    // deletes the files it uses.
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(5000))
        cupsd_.kill();
    cupsd_.waitForFinished(5000);
}

bool PrivateCupsServer::Run(const std::string& program, const QStringList& arguments)
{
    QProcess run;
    run.start(QString::fromStdString(program), arguments);
    // A program that cannot start, crashes, returns another code or takes over 20 seconds counts
    // as failed.
    return run.waitForFinished(20000) && run.exitStatus() == QProcess::NormalExit &&
           run.exitCode() == 0;
}

bool PrivateCupsServer::AddQueue(const std::string& name, const std::string& paper,
                                 int dotsPerInch, bool makeDefault)
{
    const QString root = dir_.path();
    const QString driver = root + "/" + QString::fromStdString(name) + ".ppd";
    if (!WriteText(driver, DriverFile(paper, dotsPerInch)))
        return false;
    const QString queue = QString::fromStdString(name);
    // After -p, -E enables the queue and lets it accept jobs; before it, it would ask for
    // encryption. The file device needs FileDevice Yes in cups-files.conf.
    if (!Run("lpadmin", {"-p", queue, "-E", "-v", "file://" + root + "/out/" + queue, "-P", driver}))
        return false;
    // On false here the queue exists, but was not made the default.
    return !makeDefault || Run("lpadmin", {"-d", queue});
}

bool PrivateCupsServer::Refuse(const std::string& queue)
{
    return Run("cupsreject", {QString::fromStdString(queue)});
}

bool PrivateCupsServer::Stop(const std::string& queue)
{
    return Run("cupsdisable", {QString::fromStdString(queue)});
}

std::vector<std::string> PrivateCupsServer::JobFiles() const
{
    std::vector<std::string> files;
    const QDir spool(dir_.path() + "/spool");
    // Document files are named by zero-padded job number, as d00001-001, so name order is job
    // order; the control files start with c and are passed over.
    for (const QString& name : spool.entryList({"d*"}, QDir::Files, QDir::Name))
        files.push_back(spool.filePath(name).toStdString());
    return files;
}

} // namespace print
