/*
 * Reads catalogue tables from the machine database into maps and answers look-ups from them. Each
 * public function holds its map in a static cache filled by the matching loader, so the query does
 * not run on every call. What a missing key gives differs: 0 for a length, an empty list for
 * formulas and labour, and nothing for a curve.
 */
#include "model/sections/section_tables.h"

#include "core/cached.h"
#include "core/database.h"
#include "core/format.h"

#include <cmath>
#include <map>

namespace {

using Lengths = std::map<std::pair<int, int>, int>;
using Curve = std::map<double, double>; // velocity -> pressure drop

Lengths LoadLengths()
{
    Lengths lengths;
    // Should a machine and section type occur twice, the later row replaces the earlier one.
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM LUNGHEZZE"))
        lengths[{row.Int("IDMACCHINA"), row.Int("IDSEZIONE")}] = row.Int("LEN");
    return lengths;
}

std::map<int, std::vector<LengthFormula>> LoadLengthFormulas()
{
    std::map<int, std::vector<LengthFormula>> formulas;
    // The order is kept in the vectors, since the formulas are tried one after the other.
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [FORMULE LUNGHEZZE] ORDER BY IDSEZIONE, [ORDER]"))
        formulas[row.Int("IDSEZIONE")].push_back({row.Text("COND"), row.Text("FORMULA")});
    return formulas;
}

std::map<int, Curve> LoadCurves()
{
    // The columns are named after the velocity in tenths of m/s.
    constexpr int kFirst = 15, kLast = 100, kStep = 5;
    std::map<int, Curve> curves;
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [PERDITE DI CARICO VAR]")) {
        // Runs from V15 to V100 in steps of 5, so V25 becomes the point at 2.5 m/s.
        for (int tenths = kFirst; tenths <= kLast; tenths += kStep) {
            // An empty column leaves out its point, and the curve is interpolated across the gap.
            // A curve is created only together with a first point, so none in the map is empty;
            // `CurvePressureDrop` relies on this when it reads an end point.
            if (const QString column = Format("V%d", tenths); !row.IsNull(column))
                curves[row.Int("IDSEZIONE")][tenths / 10.0] = row.Double(column);
        }
    }
    return curves;
}

std::map<int, std::vector<tempi>> LoadLabour()
{
    std::map<int, std::vector<tempi>> lines;
    for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [TEMPI MANODOPERA] ORDER BY IDSEZIONE, rowid")) {
        lines[row.Int("IDSEZIONE")].push_back({.formula = row.Text("TEMPO"),
                                               .condition = row.Text("COND"),
                                               .description = row.Text("DESCRIZIONE"),
                                               .phase = row.Int("FASE", 1)});
    }
    return lines;
}

} // namespace

int CatalogueLength(int machineId, SectionType type)
{
    static Cached<Lengths> lengths(LoadLengths);
    const auto found = lengths.Get().find({machineId, Code(type)});
    return found == lengths.Get().end() ? 0 : found->second;
}

const std::vector<LengthFormula>& LengthFormulas(SectionType type)
{
    static Cached<std::map<int, std::vector<LengthFormula>>> formulas(LoadLengthFormulas);
    // Indexing adds an empty list for a type without formulas, so there is always something to
    // refer to; adding further keys to the map does not move it.
    return formulas.Get()[Code(type)];
}

std::optional<double> CurvePressureDrop(int curveId, double velocity)
{
    static Cached<std::map<int, Curve>> curves(LoadCurves);
    const auto found = curves.Get().find(curveId);
    if (found == curves.Get().end())
        return std::nullopt;

    const Curve& curve = found->second;
    const auto above = curve.lower_bound(velocity);
    // Beyond the ends the nearest end point is scaled: 200 Pa at 10 m/s gives 288 Pa at 12 m/s. A
    // velocity exactly on the first point has a ratio of 1 and returns that point's drop.
    if (above == curve.begin() || above == curve.end()) {
        const auto [endVelocity, endDrop] = above == curve.begin() ? *above : *curve.rbegin();
        return endDrop * std::pow(velocity / endVelocity, 2);
    }
    const auto below = std::prev(above);
    // Between 30 Pa at 2.0 m/s and 45 Pa at 2.5 m/s, a velocity of 2.2 gives 36 Pa. The neighbours
    // differ in velocity, being separate map keys, so the divisor is not zero.
    return std::lerp(below->second, above->second, (velocity - below->first) / (above->first - below->first));
}

const std::vector<tempi>& LabourLines(int sectionId)
{
    static Cached<std::map<int, std::vector<tempi>>> lines(LoadLabour);
    // An id without rows gets an empty list, as with the formulas.
    return lines.Get()[sectionId];
}
