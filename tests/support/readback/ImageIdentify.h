#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

// What ImageMagick's identify reads from an image file with the given format (for example
// "%m %w %h %[type] %C"); "error: ..." when identify rejects the file or warns about it.
inline std::string IdentifyImage(const std::string& path, const std::string& format)
{
    QProcess identify;
    identify.start("identify", {"-regard-warnings", "-format", QString::fromStdString(format),
                                QString::fromStdString(path)});
    if (!identify.waitForFinished(60000))
        return "error: identify did not finish";
    if (identify.exitStatus() != QProcess::NormalExit || identify.exitCode() != 0)
        return "error: " + identify.readAllStandardError().toStdString();
    return identify.readAllStandardOutput().toStdString();
}
