#pragma once

#include "core/format.h"

#include <QString>

/// Appends "<milliseconds since the first line>\t<text>" to the log, when it is on. Any thread may call it.
void WriteLog(const QString& text);
/// Whether lines are written, for a caller that would make one only to have it written.
bool IsLogOn();
/// The same with a line that Format() makes, which is made only when the log is on: a repricing would otherwise
/// format some twenty lines that nothing writes.
template <typename... Arguments>
void WriteLog(const QString& format, const Arguments&... arguments)
{
    if (IsLogOn())
        WriteLog(Format(format, arguments...));
}

/// Turns the log on when the profile's Options/KEYLOGFILE or TESTFILTRI asks for it.
void OpenLog();
void CloseLog();
