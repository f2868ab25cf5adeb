/*
 * Works out the holes of sheet-metal parts and where points fall on the flat sheet.
 * CalcolaForiLamiera takes the hole definitions of a part's code from a cached table grouped by
 * code, evaluates their formulas and stores the results in the part. GetPuntoSviluppo is
 * independent of that: it converts a point given against a bend or edge, using dimensions that
 * must already be in the part.
 */
#include "model/casing/sheet_holes.h"

#include "core/cached.h"
#include "core/database.h"
#include "core/numbers.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"

#include <QHash>

#include <algorithm>

namespace casing {
namespace {

using HolesByPart = QHash<QString, std::vector<Row>>;

HolesByPart LoadHoles()
{
    HolesByPart holes;
    // Codes are stored in upper case to make the lookup ignore case, and the order by ID is kept
    // within each code.
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [FORI PER LAMIERE] ORDER BY ID"))
        holes[row.Text("CODICELAM").toUpper()].push_back(row);
    return holes;
}

std::vector<Row> HolesOf(const QString& code, SkinHoles skin)
{
    static Cached<HolesByPart> cache(LoadHoles);
    const HolesByPart& holes = cache.Get();
    // A code with its own holes uses those. The fallback is for panel skins alone; other codes get
    // an empty list.
    if (holes.contains(code.toUpper()) || !code.contains(u"PANN-"))
        return holes.value(code.toUpper());
    // The marker _E selects the key ending in E, anything else the one ending in I: a skin with _E
    // gives PANN-PPE for Pressure and PANN-E for Standard.
    return holes.value(QString(skin == SkinHoles::Pressure ? "PANN-PP" : "PANN-") + (code.contains("_E") ? 'E' : 'I'));
}

} // namespace

void CalcolaForiLamiera(COffer& offer, CBaseSect* section, CQuotaLamiera& part, SkinHoles skin)
{
    part.lavorazioni.clear();
    for (const Row& row : HolesOf(part.testo, skin)) {
        const auto value = [&](const char* column) { return offer.EvaluateFormula(row.Text(column), section); };
        // An empty condition holds; otherwise a value of 0 drops the hole.
        if (!row.Text("COND").isEmpty() && value("COND") == 0)
            continue;
        // A pitch of 0 means a single hole, whose end formulas are not evaluated at all.
        const double pitch = value("PASSO");
        part.lavorazioni.push_back({.x = value("X"),
                                    .y = value("Y"),
                                    .rifX = row.Int("RIFX"),
                                    .rifY = row.Int("RIFY"),
                                    .xFine = pitch != 0 ? value("XFINE") : 0,
                                    .yFine = pitch != 0 ? value("YFINE") : 0,
                                    .forma = row.Int("FORMA"),
                                    .ripetizioni = WholePart(value("RIPETIZIONI")),
                                    .dimensione = value("DIMENSIONE"),
                                    .passo = pitch,
                                    .altezza = value("ALTEZZA"),
                                    .angolo = row.Int("ANGOLO"),
                                    .id = row.Int("ID")});
    }
}

QPointF GetPuntoSviluppo(QPointF point, int referenceX, int referenceY, double bendAllowance, const CQuotaLamiera& part)
{
    using namespace part_dim;
    // A flange that is missing has no bend, so it takes no allowance.
    const auto bend = [&](int flange) { return part.Dimension(flange) > 0 ? bendAllowance : 0; };
    const auto flat = [&](int flange) { return part.Dimension(flange) - bend(flange); };
    // Both flanges of an edge laid flat: 20 and 15 with an allowance of 2 give 18 + 13 = 31.
    const auto edge = [&](int first) { return flat(first) + flat(first + 1); };
    const auto offset = [&](int index) { return std::max(part.Dimension(index), 0.0); };

    double along = 0;
    // A reference not listed here leaves the coordinate unshifted.
    switch (referenceX) {
    case 0: along = edge(FlangeA); break;
    case 1: along = edge(FlangeA) + part.Dimension(Length); break;
    case 3: along = edge(FlangeA) + part.Dimension(Length) + edge(FlangeB); break;
    case 4: along = part.Dimension(Length) / 2; break;
    }
    double down = 0;
    switch (referenceY) {
    case 0: down = part.Dimension(Height) - offset(OffsetC); break;
    // Only points beyond the bends move: y 30 with two flanges and an allowance of 2 becomes 26,
    // while 0 or less stays.
    case 1: down = point.y() > 0 ? bend(FlangeC) + bend(FlangeC + 1) : 0; break;
    case 2: down = -edge(FlangeC) - offset(OffsetC); break;
    case 3: down = part.Dimension(Height) + edge(FlangeD) + flat(ThirdFlangeD) - offset(OffsetD); break;
    }
    return {RoundDecimals(point.x() + along, 3), RoundDecimals(point.y() - down, 3)};
}

} // namespace casing
