#include "office/sharing/storage/blob_client.h"

#include "office/sharing/storage/storage_request.h"

namespace {

QString BlobPath(const QString& container, const QString& name)
{
    return QUrl::toPercentEncoding(container) + "/" + QUrl::toPercentEncoding(name);
}

} // namespace

StorageError BlobClient::CreateContainer(const QString& container) const
{
    const StorageReply reply = Send(m_account, {.service = StorageRequest::Service::Blob,
                                                .verb = "PUT",
                                                .path = QUrl::toPercentEncoding(container),
                                                .query = "restype=container"});
    return reply.status == 409 ? StorageError{} : reply.error;
}

StorageError BlobClient::Put(const QString& container, const QString& name, const QByteArray& content) const
{
    return Send(m_account, {.service = StorageRequest::Service::Blob,
                            .verb = "PUT",
                            .path = BlobPath(container, name),
                            .headers = {{"x-ms-blob-type", "BlockBlob"}},
                            .body = content,
                            .contentType = "application/octet-stream"})
        .error;
}

StorageError BlobClient::Get(const QString& container, const QString& name, QByteArray& content) const
{
    StorageReply reply = Send(m_account, {.service = StorageRequest::Service::Blob, .path = BlobPath(container, name)});
    if (!reply.error)
        content = std::move(reply.body);
    return reply.error;
}

StorageError BlobClient::Delete(const QString& container, const QString& name) const
{
    return Send(m_account,
                {.service = StorageRequest::Service::Blob, .verb = "DELETE", .path = BlobPath(container, name)})
        .error;
}
