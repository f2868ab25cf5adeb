#include "office/sharing/storage/storage_account.h"

QUrl PublicTableEndpoint(const QString& account)
{
    return QUrl(QString("https://%1.table.core.windows.net").arg(account));
}

QUrl PublicBlobEndpoint(const QString& account)
{
    return QUrl(QString("https://%1.blob.core.windows.net").arg(account));
}
