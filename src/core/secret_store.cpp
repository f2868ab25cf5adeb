#include "core/secret_store.h"

#include "core/cipher.h"
#include "core/paths.h"

#include <QDataStream>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <qt6keychain/keychain.h>

namespace {

/// The keyring's entries of this program are found under this service name.
constexpr char kService[] = "zelnor";

/// Runs a keyring job to its end.
bool Ran(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // its fallback is a clear file
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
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
    out << secrets;
    return WritePrivateFileAtomically(FallbackPath(), Encipher(plain), error);
}

} // namespace

bool SecretStore::Save(const QString& name, const QString& secret, QString* error)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(name);
    job.setTextData(secret);
    if (Ran(job)) {
        // A copy kept in the file before a keyring ran goes.
        if (QMap<QString, QString> secrets = ReadFallback(); secrets.remove(name) > 0)
            WriteFallback(secrets, nullptr);
        return true;
    }
    QMap<QString, QString> secrets = ReadFallback();
    secrets.insert(name, secret);
    return WriteFallback(secrets, error);
}

std::optional<QString> SecretStore::Load(const QString& name)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(name);
    if (Ran(job))
        return job.textData();
    const QMap<QString, QString> secrets = ReadFallback();
    const auto found = secrets.constFind(name);
    return found != secrets.constEnd() ? std::optional(*found) : std::nullopt;
}

void SecretStore::Remove(const QString& name)
{
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(name);
    Ran(job);
    if (QMap<QString, QString> secrets = ReadFallback(); secrets.remove(name) > 0)
        WriteFallback(secrets, nullptr);
}
