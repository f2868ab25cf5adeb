#pragma once

#include <QString>

/// Appends "<milliseconds since the first line>\t<text>" to the log, when it is on. Any thread may call it.
void WriteLog(const QString& text);

/// Turns the log on when the profile's Options/KEYLOGFILE or TESTFILTRI asks for it.
void OpenLog();
void CloseLog();
