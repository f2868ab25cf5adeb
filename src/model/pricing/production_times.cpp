/*
 * Turns the catalogue's time tables into labour minutes: for a time code, for a section's labour
 * lines, for a section summary and for the casing's modules. The code times come from [TEMPI
 * COMPONENTI] through one cached table, where a row counts if its condition holds and gives its
 * minutes by size; formulas reach the same times when their TMTABLE calls are replaced by numbers.
 * The summaries evaluate no formula but add up what the sections' prices and accessories hold
 * already, so sections must be priced first. Phase numbers and cost centres both count from 1 and
 * share the PhaseTimes array type.
 */
#include "model/pricing/production_times.h"

#include "core/cached.h"
#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/base_sect.h"
#include "model/sections/formula_parser.h"
#include "model/sections/section_tables.h"

#include <QRegularExpression>

#include <iterator>
#include <unordered_map>

namespace pricing {
namespace {

constexpr int kPhaseCount = std::tuple_size_v<PhaseTimes>;
// The phase that takes the minutes of accessories. It is a number from 1, at index 6 of the
// phases; with fewer than seven phases loaded, the summary leaves these minutes out.
constexpr int kAccessoryPhase = 7;

/// A row of [TEMPI COMPONENTI]: the time at three sizes.
struct ComponentTime {
    struct Point {
        double size = 0;
        double minutes = 0;
    };
    int costCentre = 0;
    Point least;
    Point middle;
    Point most;
    QString condition;
    QString quantity;

    // Minutes for a size, held at the end values outside the range. With points 1, 2 and 4 taking
    // 10, 16 and 20 minutes, size 0.5 gives 10 and size 5 gives 20. Size 3 gives 16 + (3 - 2) / (4
    // - 2) * (20 - 16) = 18, or 20 when INTERPOLATEMPI is 0, which takes the upper point of the
    // span.
    double At(double size) const
    {
        if (size < least.size)
            return least.minutes;
        if (size > most.size)
            return most.minutes;
        const auto [from, to] = size < middle.size ? std::pair(least, middle) : std::pair(middle, most);
        if (GetConfigValue(QStringLiteral("INTERPOLATEMPI")) == 0)
            return to.minutes;
        // Two points of equal size make the divisor 0, hence SafeDivide instead of a plain
        // division.
        return from.minutes + SafeDivide(size - from.size, to.size - from.size) * (to.minutes - from.minutes);
    }
};

const std::vector<ComponentTime>& TimesOf(const QString& code)
{
    // By code, not in order: a repricing asks for some seven hundred codes. A code's rows stay where they are while
    // others are added, as a condition of one may ask for the times of another.
    using Table = std::unordered_map<QString, std::vector<ComponentTime>>;
    static Cached<Table> table([] {
        Table byCode;
        for (const Row& row : CDBMacchine().OpenQuery("SELECT * FROM [TEMPI COMPONENTI] ORDER BY CODICE, IDCC, rowid"))
            byCode[row.Text("CODICE")].push_back({row.Int("IDCC"),
                                                  {row.Double("VMIN"), row.Double("TMIN")},
                                                  {row.Double("VMED"), row.Double("TMED")},
                                                  {row.Double("VMAX"), row.Double("TMAX")},
                                                  row.Text("COND"),
                                                  row.Text("VARIABILE")});
        return byCode;
    });
    // An unknown code is entered here with an empty list, so that there is a reference to return
    // and the callers' loops end at 0. A lookup may therefore write to the shared table.
    return table.Get()[code];
}

bool Holds(COffer& offer, const QString& condition, CBaseSect* section = nullptr)
{
    // An empty condition holds without being evaluated; otherwise any value but 0 counts as true,
    // a negative one too.
    return condition.isEmpty() || offer.EvaluateFormula(condition, section) != 0;
}

void Book(PhaseTimes* phases, int phase, double minutes)
{
    // A number outside the array is left out here, yet the callers still count its minutes in
    // their totals. A total can thus be more than the sum of the phases.
    if (phases && phase >= 1 && phase <= kPhaseCount)
        (*phases)[phase - 1] += minutes;
}

/// Over how many records the module at `index` is spread, given that of the record before.
int PartCount(const std::vector<infoPannelliSezione>& modules, size_t index, int previous)
{
    // Past the end, a record reads as type 0, so that looking two records ahead needs no check at
    // the last ones.
    const auto partAt = [&](size_t at) { return at < modules.size() ? modules[at].tipoModulo : 0; };
    // Types 0, 1 give 2 for both records; types 0, 1, 2, 3 give 4 for all four. The third of these
    // is found by its own type 2, as nothing follows the fourth.
    if (partAt(index + 1) > 0)
        return partAt(index + 2) > 1 || partAt(index) == 2 ? 4 : 2;
    // The last record of a group can't see the group's size ahead and keeps the count of the one
    // before, so records must be asked for in order. A type 0 with no part after it stands alone.
    return partAt(index) == 0 ? 1 : previous;
}

/// Whether "TMTABLE" stands in the formula, in any case. Its letters have no case but the ASCII ones, so that setting
/// the case bit of each character is enough: a search without case would fold every character of every formula.
bool NamesTimeTable(QStringView formula)
{
    static constexpr char16_t kName[] = u"tmtable";
    constexpr qsizetype kLength = std::size(kName) - 1;
    constexpr char16_t kCaseBit = 0x20;
    // The sizes are signed, so a formula shorter than the seven letters ends the loop at once.
    for (qsizetype at = 0; at + kLength <= formula.size(); ++at) {
        qsizetype matched = 0;
        while (matched < kLength && (formula[at + matched].unicode() | kCaseBit) == kName[matched])
            ++matched;
        if (matched == kLength)
            return true;
    }
    return false;
}

} // namespace

const std::vector<ProductionPhase>& ProductionPhases()
{
    static Cached<std::vector<ProductionPhase>> phases([] {
        const CPrezziAccessor* labour = CPrezzi::Seek("MDP");
        std::vector<ProductionPhase> rows;
        // A phase's number is its row's position in the order of FASE, not the FASE value itself,
        // so those values have to run from 1 without gaps. The limit keeps the numbers within
        // PhaseTimes.
        for (const Row& row :
             CDBMacchine().OpenQuery("SELECT * FROM [FASI LAVORAZIONI] ORDER BY FASE LIMIT ?", {kPhaseCount})) {
            const double rate = row.Double("COSTO");
            // A phase with no rate of its own takes the price of article MDP, if there is one.
            // That price is read as the table is loaded and stays with it.
            rows.push_back({row.Int("IDCC"), rate == 0 && labour ? labour->price.ToDouble() : rate, row.Text("NOME")});
        }
        return rows;
    });
    return phases.Get();
}

void AddTimes(PhaseTimes& sum, const PhaseTimes& times, double factor)
{
    for (size_t phase = 0; phase < sum.size(); ++phase)
        sum[phase] += times[phase] * factor;
}

// Conditions are evaluated for the unit, without a section. The rows' own quantity formulas play
// no part here, as the caller gives the quantity. `phases` is added to and not cleared, so that
// several codes can be summed in it.
double CalcolaTempoCodice(COffer& offer, const QString& code, double size, double quantity, PhaseTimes* phases)
{
    double total = 0;
    for (const ComponentTime& row : TimesOf(code)) {
        if (!Holds(offer, row.condition))
            continue;
        const double minutes = row.At(size) * quantity;
        Book(phases, row.costCentre, minutes);
        total += minutes;
    }
    return total;
}

// The cost centre is compared first, which spares evaluating the formulas of other centres. A row
// of 12 minutes whose quantity formula gives 3 adds 36; without such a formula it adds 12.
double GetTempoLavorazione(COffer& offer, const QString& code, double size, int costCentre, CBaseSect* section)
{
    double total = 0;
    for (const ComponentTime& row : TimesOf(code))
        if (row.costCentre == costCentre && Holds(offer, row.condition, section))
            total += row.At(size) * (row.quantity.isEmpty() ? 1 : offer.EvaluateFormula(row.quantity, section));
    return total;
}

QString ExpandTimeTable(COffer& offer, QString formula)
{
    // Nearly every formula of a repricing has no table of times, which the expression below looks for at length.
    if (!NamesTimeTable(formula))
        return formula;
    // Balanced brackets are matched by recursion.
    static const QRegularExpression call(R"(TMTABLE\(([^;()]*);((?:[^;()]|(\((?:[^()]|(?3))*\)))*);\s*(\d+)\s*\))",
                                         QRegularExpression::CaseInsensitiveOption);
    // In `2*TMTABLE("A1"; 3+1; 2)` the code is A1, the size 4 and the cost centre 2. Group 3
    // serves the recursion, so the cost centre is group 4. The search starts afresh each time
    // because the replacement changes the text and its positions.
    for (auto match = call.match(formula); match.hasMatch(); match = call.match(formula)) {
        const std::optional<double> size = CFormulaParser::Evaluate(match.captured(2));
        // Going on would find this same call again without end, so it stays in the text, and so do
        // those after it.
        if (!size)
            break;
        const QString code = match.captured(1).trimmed().remove(u'"');
        const double minutes = GetTempoLavorazione(offer, code, *size, match.captured(4).toInt());
        // The brackets keep the number a single operand, even if it is negative.
        formula.replace(match.capturedStart(), match.capturedLength(), u'(' + FormatNumber(minutes, 6) + u')');
    }
    return formula;
}

// `lines` is emptied first, while `phases` is added to.
double CalcolaTempiSezione(COffer& offer, int sectionId, PhaseTimes* phases, std::vector<tempi>* lines)
{
    if (lines)
        lines->clear();
    double total = 0;
    // Taken by value, so that this unit's minutes are set on a copy and not on the line that
    // LabourLines gives.
    for (tempi line : LabourLines(sectionId)) {
        if (!Holds(offer, line.condition))
            continue;
        line.minutes = offer.EvaluateFormula(line.formula);
        Book(phases, line.phase, line.minutes);
        total += line.minutes;
        if (lines)
            lines->push_back(line);
    }
    return total;
}

CSortingTempiRiepilogoArray CalcolaRiepilogoTempiSezione(CBaseSect& section, bool byPhase)
{
    CSortingTempiRiepilogoArray summary;
    const auto add = [&](int phaseNumber, double minutes) {
        // A phase without a row in the table has neither cost centre nor rate, so its minutes are
        // left out.
        if (phaseNumber < 1 || phaseNumber > std::ssize(ProductionPhases()))
            return;
        const ProductionPhase& phase = ProductionPhases()[phaseNumber - 1];
        // By cost centre, phases that share one are merged, and the row keeps the number of the
        // phase that opened it.
        auto row = std::ranges::find_if(summary, [&](const RiepTempi& other) {
            return byPhase ? other.phase == phaseNumber : other.costCentre == phase.costCentre;
        });
        if (row == summary.end())
            row = summary.insert(row, {.phase = phaseNumber, .costCentre = phase.costCentre});
        row->minutes += minutes;
        // The rate is per hour: 90 minutes at 40 add 60. Costs are added line by line, as phases
        // merged into one cost centre may have different rates.
        row->cost += phase.hourlyRate * minutes / 60;
    };

    std::vector<CBaseSect*> parts = section.SubSections();
    parts.insert(parts.begin(), &section);
    // The labour lines of the section and its sub-sections come before their steps, and
    // accessories last. By cost centre, this order decides which phase opens a row and so where
    // the row is sorted.
    for (const auto lines : {&SectionPrices::labour, &SectionPrices::steps})
        for (CBaseSect* part : parts)
            for (const tempi& line : part->Prices().*lines)
                if (line.minutes > 0)
                    add(line.phase, line.minutes);
    for (CBaseSect* part : parts)
        for (const AccessoryRow& accessory : part->Accessories().Rows())
            add(kAccessoryPhase, accessory.info.minutes);

    std::ranges::stable_sort(summary, {}, &RiepTempi::phase);
    return summary;
}

// `valori2` is added to and not cleared here, so a second call counts the times twice unless the
// modules were reset in between. With 120 minutes in a record that is one of four parts, 30 go to
// the record and to the unit.
PhaseTimes CalcolaTempiPerModulo(COffer& offer)
{
    std::vector<infoPannelliSezione>& modules = offer.Casing().m_moduli;
    PhaseTimes unit{};
    int parts = 1;
    for (size_t index = 0; index < modules.size(); ++index) {
        parts = PartCount(modules, index, parts);
        PhaseTimes sums{};
        for (CBaseSect* section : modules[index].sezioni)
            for (const RiepTempi& row : CalcolaRiepilogoTempiSezione(*section, false))
                Book(&sums, row.costCentre, std::max(row.minutes, 0.0));
        AddTimes(modules[index].valori2, sums, 1.0 / parts);
        AddTimes(unit, sums, 1.0 / parts);
    }
    return unit;
}

} // namespace pricing
