#pragma once

#include <QString>

/// Makes a new archive that holds the file under its bare name. False leaves no archive.
bool ZipSingleFile(const QString& zipPath, const QString& filePath);

/// Extracts the archive's one entry to `targetPath`, whatever name it has. False, and nothing is written, when the
/// archive has more entries, is damaged, or unpacks to more than `maxSize` bytes.
bool UnzipSingleFile(const QString& zipPath, const QString& targetPath, qint64 maxSize);
