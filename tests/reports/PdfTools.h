#pragma once

#include <QProcess>
#include <QStandardPaths>

#include <string>

// The PDF readers the printed checks read pages back with (poppler-utils and qpdf).
namespace pdf_tools {

inline bool Installed()
{
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("qpdf").isEmpty();
}

// The program's exit code; -1 when it did not run to its end.
inline int Run(const QString& program, const QStringList& arguments, std::string* out = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (out)
        *out = process.readAllStandardOutput().toStdString();
    return process.exitCode();
}

// The text of one page (from 1), as a reader of the file sees it.
inline std::string PageText(const std::string& pdf, int page)
{
    std::string text;
    const QString number = QString::number(page);
    Run("pdftotext", {"-f", number, "-l", number, QString::fromStdString(pdf), "-"}, &text);
    return text;
}

} // namespace pdf_tools
