#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <stdexcept>

/// Runs a script of Debian's Python, which has the outside readers of our files (openpyxl), with the arguments after
/// it, and gives what it printed as JSON. Throws when it fails, with what it wrote to its error stream.
inline QJsonObject RunPythonReader(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", script} + arguments);
    constexpr int kTimeout = 60000;
    if (!python.waitForFinished(kTimeout) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        throw std::runtime_error("python3: " + python.readAllStandardError().toStdString());
    const QJsonDocument output = QJsonDocument::fromJson(python.readAllStandardOutput());
    if (!output.isObject())
        throw std::runtime_error("python3 printed no JSON object");
    return output.object();
}
