// The keyring's module: the desktop keyring's library is loaded at the first secret rather than at every start.

#include "core/keyring/keyring_entry.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

/// The keyring's entries of this program are found under this service name.
constexpr char kService[] = "zelnor";

/// Runs a keyring job to its end.
bool Ran(QKeychain::Job& job, const QString& name)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // its fallback is a clear file
    job.setKey(name);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

} // namespace

extern "C" {

Q_DECL_EXPORT bool zelnor_keyring_write(const QString* name, const QString* secret)
{
    QKeychain::WritePasswordJob job(kService);
    job.setTextData(*secret);
    return Ran(job, *name);
}

Q_DECL_EXPORT bool zelnor_keyring_read(const QString* name, QString* secret)
{
    QKeychain::ReadPasswordJob job(kService);
    if (!Ran(job, *name))
        return false;
    *secret = job.textData();
    return true;
}

Q_DECL_EXPORT bool zelnor_keyring_delete(const QString* name)
{
    QKeychain::DeletePasswordJob job(kService);
    return Ran(job, *name);
}
}
