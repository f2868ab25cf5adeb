/*
 * Builds a StorageAccount from a name and a Base64 key held in the enciphered file, in the profile
 * with the secret store, or in the build settings. The readers end in Account(), so trimming,
 * decoding and the choice of endpoints are the same for each source. WriteCloudCredentials() lays
 * the two values down as the lines that ReadCloudCredentials() splits again.
 */
#include "office/sharing/cloud_credentials.h"

#include "core/cipher.h"
#include "core/config.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/secret_store.h"

#include <QFile>

namespace {

// The name alone decides whether there is an account: a blank one gives nothing, while an empty
// key still gives an account.
std::optional<StorageAccount> Account(const QString& name, const QByteArray& key)
{
    if (name.trimmed().isEmpty())
        return std::nullopt;
    StorageAccount account;
    account.name = name.trimmed();
    account.key = QByteArray::fromBase64(key.trimmed());
    const QString table = GetProfileString("Cloud", "TableEndpoint");
    const QString blob = GetProfileString("Cloud", "BlobEndpoint");
    account.tableEndpoint = table.isEmpty() ? PublicTableEndpoint(account.name) : QUrl(table);
    account.blobEndpoint = blob.isEmpty() ? PublicBlobEndpoint(account.name) : QUrl(blob);
    return account;
}

} // namespace

std::optional<StorageAccount> ReadCloudCredentials(const QString& path)
{
    QFile file(path);
    // The profile counts only where the file cannot be opened; a file that opens but does not
    // decipher gives nothing.
    if (!file.open(QIODevice::ReadOnly)) {
        const QString account = GetProfileString("Cloud", "Account");
        if (account.isEmpty())
            return std::nullopt;
        const std::optional<QString> key = SecretStore::Load(kCloudKeySecret);
        return key ? Account(account, key->toLatin1()) : std::nullopt;
    }
    const std::optional<QByteArray> plain = Decipher(file.readAll());
    if (!plain)
        return std::nullopt;
    // value() answers an empty array for a missing line, so a file of one line cannot index past
    // the end.
    const QList<QByteArray> lines = plain->split('\n');
    return Account(QString::fromUtf8(lines.value(0)), lines.value(1));
}

bool WriteCloudCredentials(const QString& path, const QString& account, const QString& key)
{
    return WritePrivateFileAtomically(path, Encipher((account + "\n" + key + "\n").toUtf8()));
}

bool StoreCloudAccount(const QString& account, const QString& key, QString* error)
{
    // The key goes first, so that a refused save leaves the former account name in the profile.
    if (!SecretStore::Save(kCloudKeySecret, key, error))
        return false;
    WriteProfileString("Cloud", "Account", account);
    return true;
}

std::optional<StorageAccount> DefaultCloudAccount()
{
    return Account(GetConfigString("CLOUDDEFAULTACCOUNT"), GetConfigString("CLOUDDEFAULTKEY").toLatin1());
}
