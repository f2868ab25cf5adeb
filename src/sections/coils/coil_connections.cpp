/*
 * Reads the connection texts of coils and turns them into a count, an outside diameter or the
 * price code of a ring nut. Diameters and nuts come from two separate tables matched by exact
 * text, so a new spelling has to be added to each on its own. A leading count such as "2x" is
 * taken off before the match, unless the caller says that it belongs to the size. A text that
 * matches nothing gives -1 or `kNoPriceCode`, which callers must expect.
 */
#include "sections/coils/coil_connections.h"

#include "core/numbers.h"
#include "model/sections/price_lines.h"

#include <QStringList>

namespace {

constexpr ConnectionSize kSizes[] = {
    {"3/8", 17.2},
    {"1/2", 21.3},
    {"3/4", 26.9},
    {"1", 33.7},
    {"1 1/4", 42.4},
    {"1 1/2", 48.3},
    {"2", 60.3},
    {"2 1/2", 76.1},
    {"3", 88.9},
    {"4", 114.3},
    {"5", 139.7},
    {"6", 168.3},
    {"8", 219.1},
    {"DN10", 17.2},
    {"DN15", 21.3},
    {"DN20", 26.9},
    {"DN25", 33.7},
    {"DN32", 42.4},
    {"DN40", 48.3},
    {"DN50", 60.3},
    {"DN65", 76.1},
    {"DN80", 88.9},
    {"DN100", 114.3},
    {"DN125", 139.7},
    {"DN150", 168.3},
    {"DN200", 219.1},
    {"12 mm", 12},
    {"16 mm", 16},
    {"18 mm", 18},
    {"22 mm", 22},
    {"28 mm", 28},
    {"35 mm", 35},
    {"42 mm", 42},
    {"48 mm", 48},
    {"54 mm", 54},
    {"60 mm", 60},
    {"64 mm", 64},
    {"76 mm", 76},
    {"80 mm", 80},
    {"90 mm", 90},
    {"108 mm", 108},
    {"128 mm", 128},
    // As some makers write their inches.
    {"½", 21.3},
    {"¾", 26.9},
    {"1 ¼", 42.4},
    {"1 ½", 48.3},
    {"2 ½", 76.1},
};

// The inch sizes here keep their mark, unlike those of `kSizes`, because `RingNutCode` compares
// the text with the mark still on.
struct RingNut {
    const char* code;
    QStringList sizes;
    QString outletSize{}; ///< Fits it only at the outlet.
};

} // namespace

std::span<const ConnectionSize> ConnectionSizeTable()
{
    return kSizes;
}

int ConnectionCount(const QString& connection)
{
    // The x must follow the digit directly: "22x1.5" starts with "22", so it counts as one
    // connection.
    for (const int count : {2, 3, 4})
        if (connection.trimmed().startsWith(QString::number(count) + 'x'))
            return count;
    return 1;
}

double ConnectionDiameter(const QString& connection, bool keepCount)
{
    const qsizetype mark = connection.contains('"') ? connection.indexOf('"') : connection.indexOf('\'');
    // Plain metric texts need no table: "54 mm" gives 54. "2x54 mm" goes on, to lose its count
    // first.
    if (mark < 0 && !connection.contains("DN") && (keepCount || !connection.contains('x')))
        return WholePart(LeadingNumber(connection));

    QString size = connection.left(mark < 0 ? connection.size() : mark);
    // Without an x, `indexOf` gives -1 and the whole text stays.
    if (!keepCount)
        size = size.mid(size.indexOf('x') + 1);
    size = size.trimmed().replace("DN ", "DN");
    for (const ConnectionSize& entry : ConnectionSizeTable())
        if (size == QString::fromUtf8(entry.size))
            return entry.outsideDiameter;
    return -1;
}

QString RingNutCode(const QString& connection, bool outlet)
{
    static const RingNut nuts[] = {
        {"GHIERA0012", {"1/2\"", "½\"", "12 mm"}},
        {"GHIERA0304", {"3/4\"", "¾\"", "3/4", "28 mm"}, "22 mm"},
        {"GHIERA0100", {"1\"", "35 mm"}},
        {"GHIERA0114", {"1 1/4\"", "1 ¼\"", "1¼\"", "42 mm"}},
        {"GHIERA0112", {"1 1/2\"", "1 ½\"", "1½\"", "48 mm"}},
        {"GHIERA0200", {"2\"", "60 mm", "54 mm"}},
        {"GHIERA0212", {"2 1/2\"", "2 ½\"", "2½\"", "76 mm"}},
        {"GHIERA0300", {"3\"", "90 mm"}, "80 mm"},
        {"GHIERA0400", {"4\"", "108 mm", "2x4\""}},
        {"GHIERA0500", {"5\"", "128 mm"}},
    };
    const QString size = connection.mid(ConnectionCount(connection) > 1 ? 2 : 0).trimmed();
    // Most nuts have no `outletSize`, so without the `isEmpty` test an empty outlet connection
    // would match the first of them.
    for (const RingNut& nut : nuts)
        if (nut.sizes.contains(size) || (outlet && !size.isEmpty() && size == nut.outletSize))
            return nut.code;
    return kNoPriceCode;
}
