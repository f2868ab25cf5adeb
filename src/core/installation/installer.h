#pragma once

#include <QStringList>

/// The enciphered brand configuration of the installation.
QString BrandConfigurationPath();

/// Has the supplied files that the installer and the databases' checks look at stamped on the read-ahead thread, where
/// one runs, in the order in which they look.
void StampSuppliedDataAhead();

/// Builds the configuration and the databases of the installation from the supplied data, and returns what went wrong.
///
/// A file is made once. When the supplied data changes, the manufacturer's files are made again, but only those that
/// are still exactly as they were made. The user's archives are never replaced, nor is anything edited, damaged or
/// removed since: that is for the user to see and put right.
QStringList InstallSampleData();
