#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

/// The text of a PDF file as pdftotext reads it, its pages parted by form feeds; empty when it cannot be read.
inline QString PdfText(const QString& path, QStringList options = {"-layout"})
{
    QProcess reader;
    reader.start("pdftotext", options << path << "-");
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput());
}
