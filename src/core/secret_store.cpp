/*
 * Keeps named secrets in the desktop's keyring, or in one enciphered file when the keyring does
 * not take them. Save() and Load() turn to the file only after the keyring has failed them, so a
 * keyring entry hides one of the same name in the file. The file has no separate entries on disk:
 * each change reads the whole map, alters it and writes it all back.
 */
#include "core/secret_store.h"

#include "core/cipher.h"
#include "core/keyring/keyring_entry.h"
#include "core/paths.h"
#include "core/program_module.h"

#include <QDataStream>
#include <QFile>
#include <QMap>

namespace {

/// The desktop's keyring, through its module. Without the module there is no keyring, as where none runs.
template <typename Entry>
Entry Keyring(const char* entry)
{
    // Made at the first call and never deleted, so the entries found stay usable until the program
    // ends. Each entry type has its own object, as the static belongs to the template's instance.
    static auto* const keyring = new ProgramModule("zelnor_keyring");
    return keyring->Find<Entry>(entry);
}

bool WriteToKeyring(const QString& name, const QString& secret)
{
    const auto write = Keyring<KeyringWriteEntry>("zelnor_keyring_write");
    // A null entry counts as a refusal, which sends Save() to the file.
    return write && write(&name, &secret);
}

std::optional<QString> ReadFromKeyring(const QString& name)
{
    const auto read = Keyring<KeyringReadEntry>("zelnor_keyring_read");
    QString secret;
    return read && read(&name, &secret) ? std::optional(secret) : std::nullopt;
}

void DeleteFromKeyring(const QString& name)
{
    if (const auto remove = Keyring<KeyringDeleteEntry>("zelnor_keyring_delete"))
        remove(&name);
}

/// Where no keyring runs: all the secrets, enciphered, in one file.
QString FallbackPath()
{
    return InstallationFolder() + "secrets.bin";
}

QMap<QString, QString> ReadFallback()
{
    QFile file(FallbackPath());
    QMap<QString, QString> secrets;
    // A file that cannot be opened, as before the first secret is kept there, gives an empty map.
    if (const auto plain = file.open(QIODevice::ReadOnly) ? Decipher(file.readAll()) : std::nullopt) {
        QDataStream in(*plain);
        in >> secrets;
    }
    return secrets;
}

bool WriteFallback(const QMap<QString, QString>& secrets, QString* error)
{
    QByteArray plain;
    QDataStream out(&plain, QIODevice::WriteOnly);
    // ReadFallback() must stream the same map type back; changing one side alone makes the files
    // already kept unreadable.
    out << secrets;
    return WritePrivateFileAtomically(FallbackPath(), Encipher(plain), error);
}

} // namespace

bool SecretStore::Save(const QString& name, const QString& secret, QString* error)
{
    if (WriteToKeyring(name, secret)) {
        // A copy kept in the file before a keyring ran goes.
        if (QMap<QString, QString> secrets = ReadFallback(); secrets.remove(name) > 0)
            WriteFallback(secrets, nullptr);
        return true;
    }
    // The other names are read first because the write replaces the whole file; insert()
    // overwrites an older secret of this name.
    QMap<QString, QString> secrets = ReadFallback();
    secrets.insert(name, secret);
    return WriteFallback(secrets, error);
}

std::optional<QString> SecretStore::Load(const QString& name)
{
    if (const std::optional<QString> kept = ReadFromKeyring(name))
        return kept;
    // Looked up even where a keyring runs: a secret kept earlier stays in the file until it is
    // saved again or removed.
    const QMap<QString, QString> secrets = ReadFallback();
    const auto found = secrets.constFind(name);
    return found != secrets.constEnd() ? std::optional(*found) : std::nullopt;
}

void SecretStore::Remove(const QString& name)
{
    DeleteFromKeyring(name);
    // The file's copy must go too, or Load() would still find it. The file is rewritten only if it
    // held the name.
    if (QMap<QString, QString> secrets = ReadFallback(); secrets.remove(name) > 0)
        WriteFallback(secrets, nullptr);
}
