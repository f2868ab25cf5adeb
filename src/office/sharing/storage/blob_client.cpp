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

StorageError BlobClient::PutIfUnchanged(const QString& container, const QString& name, const QByteArray& content,
                                        const QByteArray& etag) const
{
    const QPair<QByteArray, QByteArray> condition = etag.isEmpty() ? QPair<QByteArray, QByteArray>{"If-None-Match", "*"}
                                                                   : QPair<QByteArray, QByteArray>{"If-Match", etag};
    return Send(m_account, {.service = StorageRequest::Service::Blob,
                            .verb = "PUT",
                            .path = BlobPath(container, name),
                            .headers = {{"x-ms-blob-type", "BlockBlob"}, condition},
                            .body = content,
                            .contentType = "application/octet-stream"})
        .error;
}

StorageError BlobClient::Tag(const QString& container, const QString& name, QByteArray& etag) const
{
    // The metadata's answer carries the tag without the content, and, unlike HEAD's, a body that ends.
    const StorageReply reply =
        Send(m_account,
             {.service = StorageRequest::Service::Blob, .path = BlobPath(container, name), .query = "comp=metadata"});
    etag = reply.status == 404 ? QByteArray() : reply.Header("ETag");
    return reply.status == 404 ? StorageError{} : reply.error;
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
