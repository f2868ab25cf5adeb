#pragma once

#include "office/sharing/storage/storage_account.h"

#include <optional>

// The credentials of the company's storage account: "azure.cfg" of the installation folder, enciphered with the
// program's cipher, whose first line names the account and whose second holds its access key. The file is opened in
// memory only; the key is never written anywhere in the clear. This is the one place that reads it.

inline constexpr const char* kCredentialsFile = "azure.cfg";

/// The account of the file, with the endpoints of the profile's section "Cloud" ("TableEndpoint", "BlobEndpoint"),
/// else those of the public service. Nothing when the file is missing, damaged or names no account.
std::optional<StorageAccount> ReadCloudCredentials(const QString& path);
/// Writes the file, enciphered, replacing any other.
bool WriteCloudCredentials(const QString& path, const QString& account, const QString& key);

/// The account of the build's default-account settings CLOUDDEFAULTACCOUNT and CLOUDDEFAULTKEY, if any.
std::optional<StorageAccount> DefaultCloudAccount();
