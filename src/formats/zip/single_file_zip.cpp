/*
 * Packs one file into an archive with minizip and unpacks it again, holding the whole content in
 * memory each way.
 */
#include "formats/zip/single_file_zip.h"

#include "core/paths.h"

#include <QFile>
#include <QFileInfo>

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <memory>

bool ZipSingleFile(const QString& zipPath, const QString& filePath)
{
    QFile file(filePath);
    if (zipPath.isEmpty() || filePath.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();

    const zipFile archive = zipOpen(QFile::encodeName(zipPath), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    const zip_fileinfo info{};
    const bool written =
        zipOpenNewFileInZip(archive, QFileInfo(filePath).fileName().toUtf8(), &info, nullptr, 0, nullptr, 0, nullptr,
                            Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK &&
        zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
        zipCloseFileInZip(archive) == ZIP_OK;
    // `zipClose` stands first so that the archive is closed even after a failed write, and before
    // the file is removed.
    if (zipClose(archive, nullptr) == ZIP_OK && written)
        return true;
    QFile::remove(zipPath);
    return false;
}

bool UnzipSingleFile(const QString& zipPath, const QString& targetPath, qint64 maxSize)
{
    // Closes the archive on every return below.
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(QFile::encodeName(zipPath)), unzClose);
    unz_global_info info{};
    if (!archive || unzGetGlobalInfo(archive.get(), &info) != UNZ_OK || info.number_entry != 1 ||
        unzOpenCurrentFile(archive.get()) != UNZ_OK)
        return false;

    // The size that the archive states may be a lie, so count what really comes out.
    QByteArray content;
    char chunk[1 << 16];
    int count = 0;
    // Stopping at the limit leaves `count` above 0, which the return refuses. With a limit of
    // 100000, a first chunk of 65536 bytes is kept and a second full one ends the loop.
    while ((count = unzReadCurrentFile(archive.get(), chunk, sizeof chunk)) > 0 && content.size() + count <= maxSize)
        content.append(chunk, count);
    // Closing the entry reports a checksum mismatch, so it must come before the target is written.
    return count == 0 && unzCloseCurrentFile(archive.get()) == UNZ_OK && WriteFileAtomically(targetPath, content);
}
