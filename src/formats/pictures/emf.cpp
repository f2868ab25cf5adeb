/*
 * Finds, loads and measures the parts of a unit's drawing and draws them through CPictureImage. A
 * relative name goes through a cache whose key includes the series, taken from the model code that
 * the registered source returns; an absolute path is read anew at each load. Each CEMF holds its
 * own copy of the part's path, picture and blank ends.
 */
#include "formats/pictures/emf.h"

#include "core/cached.h"
#include "core/data_faults.h"
#include "core/numbers.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace {

std::function<QString()> g_modelCodeSource;

struct Part {
    QString path;
    CPictureImage picture;
    CEMF::BlankEnds blankEnds;
};

/// Columns of the picture painted this many times its own size: strokes and their smoothed edges show to a few
/// hundredths of a section's width.
constexpr double kInkScale = 4;

/// Measured on the painted picture, so that whatever it draws counts: fills, strokes at their width, bitmaps.
CEMF::BlankEnds MeasureBlankEnds(const CPictureImage& picture)
{
    QImage image((picture.Size() * kInkScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        picture.Render(painter, image.rect());
    }
    // Start values that any painted pixel improves on. Each row is searched only outside the ends
    // found so far, from the left up to first and from the right down to last.
    int first = image.width(), last = -1;
    for (int row = 0; row < image.height(); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int column = 0; column < first; ++column) {
            if (qAlpha(pixels[column]) > 0) {
                first = column;
                break;
            }
        }
        for (int column = image.width() - 1; column > last; --column) {
            if (qAlpha(pixels[column]) > 0) {
                last = column;
                break;
            }
        }
    }
    if (last < first)
        return {}; // nothing drawn at all, which is no reason to draw over it
    const double width = image.width();
    // With 400 columns painted from 40 to 379, left is 40 / 400 = 0.1 and right is (400 - 1 - 379)
    // / 400 = 0.05.
    return {.left = first / width, .right = (image.width() - 1 - last) / width};
}

QString SeriesCode()
{
    const QString model = g_modelCodeSource ? g_modelCodeSource() : QString();
    // ZK-12 gives ZK. Without a dash indexOf returns -1, which becomes 0, and the series is empty.
    return model.left(std::max<qsizetype>(model.indexOf('-'), 0));
}

QString FindPart(const QString& name, const QString& series)
{
    QString path;
    // Without a series, or for a name that lacks .emf in lower case, only the plain name is looked
    // for.
    if (const qsizetype extension = name.indexOf(".emf"); extension >= 0 && !series.isEmpty())
        path = FindPicture(Folder::ExtraDrawings, name.left(extension) + '_' + series + ".emf");
    if (path.isEmpty())
        path = FindPicture(Folder::ExtraDrawings, name);
    return path.isEmpty() ? FindPicture(Folder::Drawings, name) : path;
}

Part ReadPart(const QString& path)
{
    Part part;
    // Load succeeds once the file could be opened, even if no picture could be read from it. The
    // path is then set all the same, which is why CachedPart tests the picture.
    if (part.picture.Load(path)) {
        part.path = path;
        part.blankEnds = MeasureBlankEnds(part.picture);
    }
    return part;
}

Part CachedPart(const QString& name)
{
    using Parts = QHash<QStringList, Part>;
    static Cached<Parts> cache([] { return Parts(); });

    const QString series = SeriesCode();
    // The series and both folders belong to the key, so another unit or folder does not get a part
    // found for the old one. A part that was not found is kept too, so its fault is not reported
    // at each paint.
    const QStringList key{name, series, FolderPath(Folder::Drawings), FolderPath(Folder::ExtraDrawings)};
    Parts& parts = cache.Get();
    if (!parts.contains(key)) {
        parts[key] = ReadPart(FindPart(name, series));
        if (!parts[key].picture.HasPicture())
            ReportDataFault(DataFault::Picture, name);
    }
    return parts[key];
}

} // namespace

void CEMF::SetModelCodeSource(std::function<QString()> source)
{
    g_modelCodeSource = std::move(source);
}

bool CEMF::Load(const QString& name)
{
    Part part;
    // The folder plays no part for an absolute path. An empty name reaches neither branch: it
    // clears the picture and reports no fault.
    if (QDir::isAbsolutePath(name))
        part = ReadPart(FindPicture(Folder::Drawings, name));
    else if (!name.isEmpty())
        part = CachedPart(name);
    m_name = name;
    m_path = part.path;
    m_picture = part.picture;
    m_blankEnds = part.blankEnds;
    return !m_path.isEmpty();
}

void CEMF::Record(const std::function<void(QPainter&)>& draw)
{
    *this = {};
    m_picture.Record(draw);
}

bool CEMF::Draw(QPainter& painter, const QRectF& target, QPointF sourceOffset) const
{
    return m_picture.Render(painter, target, sourceOffset);
}

bool CEMF::Draw(QPainter& painter, double left, double top, double right, double bottom) const
{
    // The corners are taken as given, so left 300 and right 200 make a width of -100, which
    // mirrors the picture in Render.
    return Draw(painter, QRectF(QPointF(left, top), QPointF(right, bottom)));
}

double CEMF::GetAspectRatio() const
{
    return SafeDivide(m_picture.Size().height(), m_picture.Size().width());
}
