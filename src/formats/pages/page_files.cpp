#include "formats/pages/page_files.h"

#include "core/paths.h"
#include "core/replace_file.h"
#include "formats/pages/rtf_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>

#include <cerrno>

namespace {

/// Passes each write on to a file and remembers whether the file took all of it: a write that the disk takes only in
/// part reports no error of its own, and the PDF writer does not look at what its writes return.
class WholeWrites : public QIODevice {
public:
    explicit WholeWrites(QIODevice& file) : m_file(file) { open(QIODevice::WriteOnly); }
    bool AllTaken() const { return m_allTaken; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 written = m_file.write(data, length);
        m_allTaken = m_allTaken && written == length;
        return written;
    }

private:
    QIODevice& m_file;
    bool m_allTaken = true;
};

/// The pages go to a file beside the old one, which takes its place only once all of them were written: a full disk or
/// a cancelled print leaves the earlier file, and whoever opens it meets the old pages or the new ones, whole. A large
/// offer's pages are never held in memory whole. Unlike a saved document, a print that a failing machine might lose
/// can be made again: it does not wait for the disk to hold it, which took longer than writing a page.
WriteResult WriteFile(const QString& path, const std::function<PrintOutcome(QIODevice&)>& write)
{
    const QString target = ResolvePath(path);
    QFile file(target + ".part");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {PrintOutcome::Failed, file.errorString()};
    WholeWrites checked(file);
    const PrintOutcome outcome = write(checked);
    const bool whole = checked.AllTaken() && file.flush();
    const QString error = file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(ENOSPC);
    file.close();
    if (outcome != PrintOutcome::Done || !whole) {
        file.remove();
        return outcome != PrintOutcome::Done ? WriteResult{outcome} : WriteResult{PrintOutcome::Failed, error};
    }
    if (QString why; !ReplaceWithFile(file.fileName(), target, &why))
        return {PrintOutcome::Failed, why};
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
