#pragma once

#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>

/// A section's picture as a maker may draw it: 100 high like a deck, `width` wide, filled in one colour between `from`
/// and `to` with blank ends outside. A border `stroke` wide reaches half of it further out.
inline bool WriteInkedPicture(const QString& path, double width, double from, double to, const QString& colour,
                              double stroke = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString border = stroke > 0 ? QString(R"(stroke="%1" stroke-width="%2")").arg(colour).arg(stroke)
                                      : QStringLiteral(R"(stroke="none")");
    return file.write(QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="100" viewBox="0 0 %1 100">)"
                              R"(<rect x="%2" y="0" width="%3" height="100" fill="%4" %5/></svg>)")
                          .arg(width)
                          .arg(from)
                          .arg(to - from)
                          .arg(colour, border)
                          .toUtf8()) > 0;
}

/// Where a colour shows in a picture of the screen or of a page: its first and last columns, none when it does not.
struct Columns {
    int first = 0;
    int last = -1;

    int Width() const { return last - first + 1; }
};

inline Columns ColumnsOf(const QImage& image, QRgb colour)
{
    Columns found{image.width(), -1};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) {
                found.first = std::min(found.first, x);
                found.last = std::max(found.last, x);
            }
    return found.last < 0 ? Columns{} : found;
}

/// Where two pictures of the same size differ: the bounds of the pixels that do, empty when they are alike.
inline QRect DifferingPixels(const QImage& one, const QImage& other)
{
    QRect found;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}
