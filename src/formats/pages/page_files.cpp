#include "formats/pages/page_files.h"

#include "formats/pages/rtf_writer.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

WriteResult WriteFile(const QString& path, const std::function<PrintOutcome(QIODevice&)>& write)
{
    QSaveFile file(path);
    const PrintOutcome outcome = file.open(QIODevice::WriteOnly) ? write(file) : PrintOutcome::Failed;
    if (outcome == PrintOutcome::Cancelled)
        return {outcome};
    if (outcome == PrintOutcome::Failed || !file.commit())
        return {PrintOutcome::Failed, file.errorString()};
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
