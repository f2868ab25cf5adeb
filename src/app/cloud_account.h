#pragma once

/// `zelnor --cloud-account`: reads the storage account's name and access key, one a line, from the standard input and
/// writes them enciphered to "azure.cfg" of the installation folder. The key never appears on a command line.
int WriteCloudAccountFromInput();
