#include "formats/pages/page_files.h"

#include "core/paths.h"
#include "formats/pages/rtf_writer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

namespace {

/// The pages are made in memory, so that a file that the disk takes only in part is known as such, and written whole.
WriteResult WriteFile(const QString& path, const std::function<PrintOutcome(QIODevice&)>& write)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    const PrintOutcome outcome = write(content);
    if (outcome != PrintOutcome::Done)
        return {outcome};
    if (QString error; !WriteFileAtomically(path, content.data(), &error))
        return {PrintOutcome::Failed, error};
    return {};
}

} // namespace

WriteResult WritePdf(const PagedDocument& document, const QString& path, const QString& title,
                     const PageProgress& progress)
{
    return WriteFile(path, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        return PrintPages(writer, document, progress);
    });
}

WriteResult WriteRtf(const PagedDocument& document, const QString& path, const QString& title,
                     const PageProgress& progress)
{
    return WriteFile(path, [&](QIODevice& file) {
        const std::optional<QByteArray> rtf = ToRtf(document, title, progress);
        if (!rtf)
            return PrintOutcome::Cancelled;
        return file.write(*rtf) == rtf->size() ? PrintOutcome::Done : PrintOutcome::Failed;
    });
}
