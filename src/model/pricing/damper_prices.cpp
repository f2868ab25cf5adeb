/*
 * Prices and weighs dampers, grilles and separators from matrices in the database, whose rows are
 * heights and whose columns are widths. GetPrezzoSerranda first settles the size, splitting the
 * frame into equal pieces if needed, then turns the width into a column and reads price and weight
 * from two tables with that same column. GetPesoSerranda reads a weight alone, without splitting.
 * CBaseSect::GetSeparatorPrice builds on GetPrezzoSerranda and puts a separator that has a price
 * on the bill of materials.
 */
#include "model/pricing/damper_prices.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/casing/house_rules.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/price_lines.h"

namespace pricing {
namespace {

constexpr TextId kDropletSeparator{906001};
constexpr Money kNoPrice = Money::FromUnits(-1);

/// The value of TIPOLISTINOSERRANDE under which the lists up to that number are not charged.
constexpr int kFreeLists = 10;

int Nearest(double value)
{
    return WholePart(RoundDecimals(value, 0));
}

/// Cuts `size` into equal pieces of at most `limit`, and gives their number.
int SplitEqually(int& size, double limit)
{
    // Adding a half before rounding rounds up: 2100 over a limit of 1000 gives 2.6, hence 3 pieces
    // of 700. The division drops fractions of a millimetre.
    const int pieces = size > limit ? Nearest(size / limit + 0.5) : 1;
    size /= pieces;
    return pieces;
}

void SizeSeparator(const COffer& offer, int type, FramePrice& frame)
{
    constexpr int kNarrowest = 500;
    constexpr int kHighest = 9999;
    if (frame.height <= 0)
        frame.height = offer.GetAlt1(kWholeUnit);
    if (frame.width <= 0)
        frame.width = offer.GetBase1(kWholeUnit);
    // Both calls shrink the size they are given, so from here on width and height are those of one
    // piece. The minimum width comes after the split and may make a piece wider than its share.
    frame.pieces = SplitEqually(frame.width, casing::GetLimiteSerranda(type)) * SplitEqually(frame.height, kHighest);
    frame.width = std::max(frame.width, kNarrowest);
}

void SizeDamper(const COffer& offer, int priceList, FramePrice& frame)
{
    constexpr int kTolerance = 50; // a frame this much too wide is made narrower rather than split
    constexpr int kWidestGrille = 2950;
    constexpr int kNarrowest = 200;

    int widest = WholePart(offer.build.maxDamperLength) - kTolerance;
    int highest = GetConfigInt("MAXALTSERR");
    if (priceList == frame_list::Grilles) {
        const int largestGrille = GetConfigInt("MAXALTGRIGLIA");
        widest = largestGrille > 0 ? largestGrille : kWidestGrille;
        highest = largestGrille > 0 ? largestGrille : highest;
    }

    // For a maxDamperLength of 2500, `widest` is 2450: a width of 2480 is cut to 2450 in one
    // piece, while 2600 becomes two of 1300. A frame too large both ways ends up as 4 pieces, the
    // most there can be.
    if (frame.width > widest + kTolerance) {
        frame.pieces = 2;
        frame.width /= 2;
    } else {
        frame.width = std::min(frame.width, widest);
    }
    if (highest > 0 && frame.height > highest && priceList != frame_list::FullHeight) {
        frame.pieces *= 2;
        frame.height /= 2;
    }
    if (!IsOneOf(frame.width, 950, 1450, 1950, 2450, 2950))
        frame.width = Nearest(frame.width / 100.0) * 100;
    frame.width = std::max(frame.width, kNarrowest);
}

/// The column of a width in the matrices, counted from 1.
int WidthColumn(int width, bool separator)
{
    const double step = GetConfigValue("STEPPREZZISERRANDE");
    // Continues the count past 3000: with a step of 100, a damper of 3000 is in column 28 + 5 + 4
    // = 37, and one of 3100 in 31 + 7 = 38.
    if (width > 3000)
        return Nearest(SafeDivide(width, step)) + 7;
    // With a step of 100, the narrowest damper, 200, is in column 5; the narrowest separator, 500,
    // is in column 3 + 1 = 4, the first after the keys.
    int column = Nearest(SafeDivide(width - 2 * step, step)) + (separator ? 1 : 5);
    // Coarser matrices have further columns for some of the widths in between.
    if (step != 50)
        for (const int between : {950, 1450, 1950, 2950})
            column += width >= between;
    return column;
}

/// The lowest row of a matrix that is high enough. `kind` is "PREZZI" or "PESI".
Rows MatrixRow(CDBCmdBase& database, const char* kind, int material, int priceList, int height)
{
    // Rows come in rising height, so 850 takes the row for 900 if there is none nearer. A frame
    // higher than the whole table gets no row.
    const QString lowest = QStringLiteral(" AND ALTEZZA >= ? ORDER BY ALTEZZA LIMIT 1");
    if (priceList == frame_list::Separators)
        return database.OpenQuery(Format("SELECT * FROM [%s SEPARATORE] WHERE MATERIALE = ?", kind) + lowest,
                                  {material, height});
    return database.OpenQuery(Format("SELECT * FROM [%s CAMERA DI MISCELA] WHERE MAT = ? AND IDLISTINO = ?", kind) +
                                  lowest,
                              {material, priceList, height});
}

/// The first three columns are keys in every matrix.
bool HasWidth(const Row& row, int column)
{
    return row && column > 3 && column <= row.ColumnCount() && !row.IsNull(column);
}

/// kg/m², for a frame that the weight matrix lacks.
double EstimatedWeight(int material)
{
    if (material >= 10 && material <= 13)
        return 25;
    if ((material >= 20 && material <= 23) || material == 41)
        return 35;
    if (material >= 30 && material <= 33)
        return 60;
    if (IsOneOf(material, 2, 3, 4, 6))
        return 40;
    return material == 50 ? 30 : 0;
}

} // namespace

FramePrice GetPrezzoSerranda(const COffer& offer, int height, int width, int material, int priceList)
{
    FramePrice frame{.price = {}, .height = height, .width = width};
    // Tested before the alias is resolved, so 555 is not among the free lists, while the
    // separators' -99 is. The frame comes back unsplit and without a weight.
    if (GetConfigInt("TIPOLISTINOSERRANDE") == kFreeLists && priceList <= kFreeLists)
        return frame;
    if (priceList == frame_list::StandardAlias)
        priceList = frame_list::Standard;

    const bool separator = priceList == frame_list::Separators;
    if (separator)
        SizeSeparator(offer, material, frame);
    else
        SizeDamper(offer, priceList, frame);
    // Decided by the size of one piece, so it has to follow the split. The frame is then looked up
    // in the list for large ones, where a price of zero counts as missing.
    if (priceList == frame_list::Standard &&
        (frame.width > GetConfigValue("LENBOCCOLE") || frame.height > GetConfigValue("ALTBOCCOLE")))
        priceList = frame_list::Large;

    const int column = WidthColumn(frame.width, separator);
    const Row prices = MatrixRow(CDBPrezzi(), "PREZZI", material, priceList, frame.height).First();
    frame.price = HasWidth(prices, column) ? prices.Currency(column) : kNoPrice;
    const bool mayBeFree = IsOneOf(priceList, frame_list::Standard, frame_list::Grilles);
    if (frame.price.IsNegative() || (frame.price.IsZero() && !mayBeFree)) {
        frame.price = kNoPrice;
        return frame;
    }

    const Rows weights = MatrixRow(CDBMacchine(), "PESI", material, priceList, frame.height);
    if (!weights.Ok())
        ShowWarning("ZELNOR is unable to open weight table. Total weight can be wrong");
    // An estimate from the area stands in for a missing cell: material 10 at 1000 by 2000 mm gives
    // 25 * 2 = 50 kg.
    frame.weight = HasWidth(weights.First(), column) ? weights[0].Double(column)
                                                     : EstimatedWeight(material) * frame.height * frame.width / 1e6;
    return frame;
}

double GetPesoSerranda(const COffer& offer, int height, int width)
{
    constexpr int kNarrowest = 200;
    const Rows weights = MatrixRow(CDBMacchine(), "PESI", offer.unit.MATSERRANDE + 1, frame_list::Standard, height);
    if (!weights.Ok())
        ShowWarning("ZELNOR is unable to open dampers weight table. Total weight can be wrong");
    const int column = WidthColumn(std::max(width, kNarrowest), false);
    return HasWidth(weights.First(), column) ? RoundDecimals(weights[0].Double(column), 2) : 0;
}

} // namespace pricing

SeparatorPrice CBaseSect::GetSeparatorPrice(int separatorType, int width, int height)
{
    using namespace pricing;
    if (separatorType == 0)
        return {};

    const FramePrice frame =
        GetPrezzoSerranda(m_offer, height > 0 ? height : m_offer.GetAlt1(m_position),
                          width > 0 ? width : m_offer.GetBase1(m_position), separatorType, frame_list::Separators);
    SeparatorPrice separator{priceInfo(frame.price), frame.weight * frame.pieces};
    priceInfo& line = separator.line;
    line.quantity = frame.pieces;
    // The code carries the size of one piece, as priced: for type 2, a width of 2100 split in
    // three and a height of 1500 give SEP2-700X1500. The bill is searched by this code below.
    line.code = Format("SEP%d-%dX%d", separatorType, frame.width, frame.height);
    line.description = Format(UiText(kDropletSeparator), frame.width, frame.height);
    // A separator without a price goes back with its code and text but stays off the bill.
    if (frame.price.IsNegative())
        return separator;

    // Weighing a section asks again for a separator that is on the bill already.
    const auto listed = std::ranges::find(Prices().bom, line.code, &elemdistbase::code);
    if (listed != Prices().bom.end() && !Prices().total.IsNegative())
        line.bomIndex = static_cast<int>(listed - Prices().bom.begin());
    else
        AddElemDistBase(line.description, line).family = QStringLiteral("SE0");
    return separator;
}
