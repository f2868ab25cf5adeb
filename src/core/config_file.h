#pragma once

#include <QString>

#include <vector>

/// One "NAME = value" line of a brand configuration.
struct ConfigEntry {
    QString key; ///< upper case; report fields are kept apart from settings by kReportFieldPrefix
    QString value;
    int line = 0;
};

inline constexpr const char* kReportFieldPrefix = "PRINTOFFER/";

/// The text of a brand configuration: "[SECTION]", "NAME = value" and "# comment" lines.
struct ConfigFile {
    std::vector<ConfigEntry> entries;
    std::vector<int> badLines;

    static ConfigFile Parse(const QString& text);
};
