#pragma once

#include "office/sharing/storage/storage_account.h"

#include <optional>

// The credentials of the company's storage account. An office deploys them as "azure.cfg" of the installation folder,
// enciphered with the program's cipher, whose first line names the account and whose second holds its access key; or
// a user gives them to `zelnor --cloud-account`, which keeps the name in the profile (Cloud/Account) and the key in
// the program's secret store. Either is opened in memory only: the key is never written anywhere in the clear. This is
// the one place that reads them.

inline constexpr const char* kCredentialsFile = "azure.cfg";
inline constexpr const char* kCloudKeySecret = "cloud/key";

/// The account of the file, else of the profile and the secret store, with the endpoints of the profile's section
/// "Cloud" ("TableEndpoint", "BlobEndpoint"), else those of the public service. Nothing when neither names an account.
std::optional<StorageAccount> ReadCloudCredentials(const QString& path);
/// Writes the file, enciphered, replacing any other.
bool WriteCloudCredentials(const QString& path, const QString& account, const QString& key);
/// Keeps the account in the profile and its key in the secret store; false, with `error`, when it cannot.
bool StoreCloudAccount(const QString& account, const QString& key, QString* error);

/// The account of the build's default-account settings CLOUDDEFAULTACCOUNT and CLOUDDEFAULTKEY, if any.
std::optional<StorageAccount> DefaultCloudAccount();
