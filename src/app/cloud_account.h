#pragma once

/// `zelnor --cloud-account`: reads the storage account's name and access key, one a line, from the standard input and
/// keeps them for the installation, the key in the program's secret store. The key never appears on a command line.
int WriteCloudAccountFromInput();
