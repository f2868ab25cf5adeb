#pragma once

#include <QString>

/// The version of the transfer files that this edition writes.
QString GetVerTxp();

/// The four-character code of the agency that wrote a transfer file. Empty when the file cannot be read, is of a
/// version that cannot be imported, or names no agency.
QString ReadTransferAgency(const QString& path);
