#pragma once

#include <QString>

#include <optional>

/// Where the program keeps a password or an account key that a user types (a maker's service, the cloud's account):
/// the desktop's keyring, and where none runs, a file of the installation enciphered with the program's key, readable
/// by the user alone. A secret never goes to a clear file, the log or a message.
///
///     if (!SecretStore::Save("cloud/key", typed, &error)) ShowError(...);
///     const QString key = SecretStore::Load("cloud/key").value_or(QString());
///
/// Names are the caller's, such as "fanselect/password". Each call waits for the keyring, which answers at once.
class SecretStore {
public:
    /// False when it could be kept nowhere; `error` then tells why.
    static bool Save(const QString& name, const QString& secret, QString* error = nullptr);
    /// Nothing when none is kept under that name.
    static std::optional<QString> Load(const QString& name);
    static void Remove(const QString& name);
};
