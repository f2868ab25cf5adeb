/*
 * Loads part definitions from the LAMIERATI table, works their formulas out into flat sheets, and
 * numbers the results. The loaders hand out copies of definitions with just the quantity worked
 * out. CalcolaQuoteLamiera then runs one PartEvaluation per chosen part, in list order, with the
 * list and the current index set in the casing state. A formula that fails ends the run with
 * COffer::kFormulaError. NumeraLamieratiSezioni reads the activity flag and the piece count that
 * an evaluation writes, so it has to come after one.
 */
#include "model/casing/sheet_parts.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/casing/sheet_holes.h"
#include "model/casing/sheet_metal.h"
#include "model/casing/sheet_parts_reuse.h"
#include "model/catalogue/table.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/price_lines.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <optional>

namespace casing {
namespace {

// Indexes into `CQuotaLamiera::testi`.
constexpr int kThirdFlangeText = 3;
// ReadDefinition stores TESTO1 at index 0, so this text comes from column TESTO9 and the third
// flange from TESTO4.
constexpr int kQuantityText = 8;

struct Definition {
    CQuotaLamiera part;
    int machine = 0; ///< 0 for every size
};

Definition ReadDefinition(const Row& row)
{
    CQuotaLamiera part;
    part.id = row.Int("ID");
    part.idSezione = row.Int("IDSEZIONE");
    part.tipo = row.Int("TIPO");
    part.testo = row.Text("CODICE");
    part.gruppo = row.Int("ORDER");
    part.formuleQuote.resize(part_dim::Count);
    // Columns count from 1, so Q1 goes to index 0. Entries from ThirdFlangeD on stay empty here;
    // Develop takes that size from `testi` instead.
    for (int index = 0; index < part_dim::ThirdFlangeD; ++index)
        part.formuleQuote[index] = row.Text(Format("Q%d", index + 1));
    part.formulaMateriale = row.Text("MATERIALE");
    part.formulaSpessore = row.Text("SPESSORE");
    part.testo2 = row.Text("DESCRIZIONE");
    part.interoA = row.Int("IDDESCR", part.interoA);
    part.etichetta = row.Text("UM", part.etichetta);
    part.formulaCondizione = row.Text("COND");
    part.testo3 = row.Text("NOTE");
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12})
        part.testi[number - 1] = row.Text(Format("TESTO%d", number));
    // Kept twice because Develop overwrites `formulaCodice` with the resulting number.
    // `codeDefinition` keeps the formula, so the part can be evaluated again.
    part.formulaCodice = part.codeDefinition = row.Text("VARIANTE", "0");
    part.detailFile = row.Text("DETTAGLIO");
    part.detailBlock = row.Text("BLOCCO");
    part.profile = row.Int("PROFILO", 0);
    part.quote.resize(part_dim::Count);
    part.quote2.resize(part_dim::Count);
    return {part, row.Int("IDMACCHINA")};
}

template <class Predicate>
std::vector<CQuotaLamiera> Load(COffer& offer, CBaseSect* section, Predicate wanted)
{
    // Load is a template, so each predicate type has a static table of its own. The sort order
    // decides the order in which parts are evaluated and numbered. ORDER is a word of SQL, hence
    // the brackets.
    static catalogue::Table<Definition> definitions("SELECT * FROM LAMIERATI ORDER BY IDSEZIONE, [ORDER], ID",
                                                    ReadDefinition);
    std::vector<CQuotaLamiera> parts;
    for (const auto& [part, machine] : definitions.All()) {
        // The predicate goes first, so the quantity formula runs just for definitions that are
        // kept. It is written to the new copy, not to the table's definition.
        if (wanted(part) && IsOneOf(machine, 0, offer.unit.IDMacchina))
            parts.emplace_back(part).quantita = WholePart(offer.EvaluateFormula(part.testi[kQuantityText], section));
    }
    return parts;
}

/// The number that a formula is when it is no more than a number. Nearly every formula begins with a variable or a
/// function, which no number can: those are told apart before the longer conversion.
std::optional<double> PlainNumber(const QString& formula)
{
    const auto start = std::ranges::find_if_not(formula, [](QChar c) { return c.isSpace(); });
    if (start != formula.end() && !start->isDigit() && !QStringView(u"+-.iInN").contains(*start))
        return std::nullopt;
    bool plain = false;
    const double number = formula.toDouble(&plain);
    return plain ? std::optional(number) : std::nullopt;
}

/// The parts of a damper, joint or grille are needed once for each opening that the section may have.
int OpeningCount(const CBaseSect& section, int family)
{
    if (!IsOneOf(family, part_family::Dampers, part_family::Joints, part_family::Grilles))
        return 1;
    if (section.Is(SectionType::ThreeWayMixingBox) || IsHeatRecovery(section.GetSectType()))
        return 3;
    return section.Is(SectionType::TwoWayMixingBox) ? 2 : 1;
}

/// Gives one part the sizes that its formulas come to.
class PartEvaluation {
public:
    PartEvaluation(COffer& offer, CBaseSect* section, CQuotaLamiera& part)
        : m_offer(offer), m_section(section), m_part(part)
    {
    }

    /// False after a formula has failed.
    bool Run()
    {
        // Value gives 0 once a formula has failed, so these steps need no checks of their own.
        // Material and thickness must be known before Develop looks up the bend.
        m_part.quantita = WholePart(Value(m_part.testi[kQuantityText]));
        m_part.materiale = ResolveMaterial(m_offer, WholePart(Value(m_part.formulaMateriale)));
        m_part.spessore = ResolveThickness(m_offer, Value(m_part.formulaSpessore));
        // Clears what an earlier evaluation left: a part whose condition comes to 0 ends with no
        // area and no sizes. The lists get at least `part_dim::Count` entries, so the fixed
        // indexes used below are valid even with fewer formulas.
        m_part.area = 0;
        m_part.cuts = {1, 1};
        m_part.quote.assign(std::max<size_t>(m_part.formuleQuote.size(), part_dim::Count), 0);
        m_part.quote2.assign(m_part.quote.size(), 0);
        m_part.attivo = m_part.formulaCondizione.isEmpty() || Value(m_part.formulaCondizione) != 0;
        if (m_part.attivo && !m_failed && m_part.tipo == part_kind::Counted)
            Count();
        else if (m_part.attivo && !m_failed)
            Develop();
        return !m_failed;
    }

private:
    // The first failure sticks: later formulas are not evaluated and give 0, and Run reports it at
    // the end. An empty formula is 0 and no failure.
    double Value(const QString& formula)
    {
        if (m_failed || formula.isEmpty())
            return 0;
        if (const std::optional<double> number = PlainNumber(formula))
            return *number;
        const double value = m_offer.EvaluateFormula(formula, m_section);
        m_failed = value == COffer::kFormulaError;
        return m_failed ? 0 : value;
    }

    /// A formula may be followed by a remark after ";", and by a second value after "%R".
    void EvaluateDimensions(size_t first)
    {
        static const QString bendMark = QStringLiteral("@PG@");
        std::optional<QString> bend; // written out at the first formula that speaks of it
        for (size_t index = first; index < m_part.formuleQuote.size(); ++index) {
            // Works on a copy, since the marks are replaced and cut away below and the next
            // evaluation needs the formula whole.
            QString formula = m_part.formuleQuote[index];
            if (formula.isEmpty())
                continue;
            if (formula.contains(bendMark)) {
                if (!bend)
                    bend = FormatNumber(m_bend, 4);
                formula.replace(bendMark, *bend);
            }
            // "L-10%R25" puts the value of "L-10" in `quote` and 25 in `quote2`. With "%R_SC1" the
            // second value is the formula "@SC1@".
            if (const qsizetype mark = formula.indexOf(u"%R"); mark >= 0) {
                const QString second = formula.mid(mark + 2);
                m_part.quote2[index] =
                    second.startsWith(u'_') ? Value('@' + second.mid(1) + '@') : LeadingNumber(second);
                formula.truncate(mark);
            }
            // Without a bracket, what follows ";" is a remark.
            if (!formula.contains(u'('))
                formula.truncate(formula.indexOf(u';') >= 0 ? formula.indexOf(u';') : formula.size());
            m_part.quote[index] = Value(formula);
        }
    }

    // Here `area` holds the number of pieces, not m², which is why CalcolaQuoteLamiera leaves such
    // parts out of its sum. `m_bend` is still 0 when the formulas are evaluated.
    void Count()
    {
        m_part.llam = m_part.formuleQuote.empty() ? 0 : WholePart(LeadingNumber(m_part.formuleQuote.front()));
        EvaluateDimensions(part_dim::Pieces);
        m_part.area = m_part.quote[part_dim::Pieces];
    }

    void Develop()
    {
        using namespace part_dim;
        // A bought part has no sheet to look up.
        if (m_part.spessore > 0)
            m_bend = GetPGLamiera(m_offer, m_part.spessore, m_part.materiale);
        EvaluateDimensions(0);
        m_part.formulaCodice = Format("%.0f", Value(m_part.codeDefinition));
        std::vector<double>& size = m_part.quote;
        // Has to be set after EvaluateDimensions and before `across` is summed, which includes
        // this flange.
        size[ThirdFlangeD] = Value(m_part.testi[kThirdFlangeText]);
        if (m_failed)
            return;
        // Rounds a fraction of a piece up: 2.2 becomes 2.69 and then 3, while 2 becomes 2.49 and
        // stays 2.
        if (size[Length] > 1)
            size[Pieces] = RoundDecimals(size[Pieces] + 0.49, 0);

        const double along = Flanges({FlangeA, FlangeA + 1, FlangeB, FlangeB + 1});
        const double across = Flanges({FlangeC, FlangeC + 1, FlangeD, FlangeD + 1, ThirdFlangeD});
        // The limits are for the flat sheet, so the flanges are taken off first. With a limit of
        // 3000 and 60 of flanges, a length of 2950 is above 2940 and becomes two pieces of 1475.
        // When length and height are both halved, the pieces are multiplied by 4.
        if (size[Length] + along > 1 && GetConfigValue(QStringLiteral("CHECKMAXLENLAMIERE")) == 1) {
            const bool baseFrame = m_part.idSezione == part_family::BaseFrame;
            HalveAbove(Length,
                       baseFrame ? GetMaxLenLamiera(m_offer) : GetConfigValue(QStringLiteral("MAXLENLAMIERA")) - along);
            HalveAbove(Height, GetConfigValue(QStringLiteral("MAXALTLAMIERA")) - across);
        }
        // Each half keeps the full flanges, so these sums come after the halving. Sizes are in mm:
        // 2 pieces of 2000 by 500 give 2 m².
        m_part.llam = size[Length] + along;
        m_part.hlam = size[Height] + across;
        m_part.area = m_part.llam * m_part.hlam * size[Pieces] / 1e6;
        CalcolaForiLamiera(m_offer, m_section, m_part);
    }

    /// What these flanges add to the flat sheet.
    double Flanges(std::initializer_list<int> dimensions) const
    {
        // A size of 0 means no flange, so no bend is taken off for it. Flanges of 30 and 20 with a
        // bend of 1.5 add 28.5 + 18.5 = 47.
        double sum = 0;
        for (const int index : dimensions)
            if (m_part.quote[index] != 0)
                sum += m_part.quote[index] - m_bend;
        return sum;
    }

    /// Length or height: a part longer than the sheet is made of two halves, each a piece.
    void HalveAbove(int dimension, double limit)
    {
        if (m_part.quote[dimension] > limit) {
            m_part.quote[dimension] /= 2;
            m_part.quote[part_dim::Pieces] *= 2;
            // `cuts` is indexed by the dimension itself, so Length and Height must be valid
            // positions in it; at() throws otherwise.
            m_part.cuts.at(dimension) *= 2;
        }
    }

    COffer& m_offer;
    CBaseSect* m_section;
    CQuotaLamiera& m_part;
    // Stays 0 for counted parts and for those without a thickness. Neither this nor `m_failed` is
    // ever reset, so an object serves for one run.
    double m_bend = 0;
    bool m_failed = false;
};

// A section's own parts come before those of its inner sections. `next` is shared by reference, so
// the count runs on; parts that are skipped use up no number and keep the `numero` they had.
void NumberParts(CBaseSect& section, int& next)
{
    for (CQuotaLamiera& part : section.SheetParts())
        if (part.tipo == part_kind::Numbered && part.attivo && part.Dimension(part_dim::Pieces) > 0)
            part.numero = next++;
    for (CBaseSect* inner : section.SubSections())
        NumberParts(*inner, next);
}

} // namespace

// There is no section here, so quantity formulas are evaluated without one. The default empty code
// is the beginning of any code and so takes the whole family.
std::vector<CQuotaLamiera> LoadQuoteLamiera(COffer& offer, int family, const QString& code, CodeMatch match)
{
    return Load(offer, nullptr, [&](const CQuotaLamiera& part) {
        const bool matches = match == CodeMatch::Exact ? part.testo.compare(code, Qt::CaseInsensitive) == 0
                                                       : part.testo.startsWith(code, Qt::CaseInsensitive);
        return part.idSezione == family && matches;
    });
}

void LoadQuoteLamiera(CBaseSect& section)
{
    section.SheetParts() = Load(section.Offer(), &section, [&](const CQuotaLamiera& part) {
        return IsOneOf(part.idSezione, Code(section.GetSectType()), part_family::EverySection);
    });
}

// Copies for the openings stand side by side and differ by `idSezione`: family 40 with three
// openings gives 40, 41 and 42 for each definition.
void AppendQuoteLamiera(CBaseSect& section, int family)
{
    const auto inFamily = [family](const CQuotaLamiera& part) { return part.idSezione == family; };
    for (const CQuotaLamiera& part : Load(section.Offer(), &section, inFamily))
        for (int opening = 0; opening < OpeningCount(section, family); ++opening)
            section.SheetParts().emplace_back(part).idSezione += opening;
}

double CalcolaQuoteLamiera(COffer& offer, std::vector<CQuotaLamiera>& parts, int index, CBaseSect* section)
{
    CasingState& state = offer.Casing();
    // Both are put back on every way out, including the return on failure, so a calculation
    // started from within another leaves the outer one's list and index intact.
    const QScopedValueRollback<const std::vector<CQuotaLamiera>*> list(state.context.parts, &parts);
    const QScopedValueRollback current(state.context.m_ctxLamiera);

    double area = 0;
    for (int at = 0; at < std::ssize(parts); ++at) {
        if (index != kEveryPart && at != index)
            continue;
        state.context.m_ctxLamiera = at;
        // Unlike the index in the context, this one is not put back: the section stays at the last
        // part reached.
        if (section)
            section->SetCurrentPartIndex(at);
        CQuotaLamiera& part = parts[at];
        // Parts before the failed one keep their new values and those after it are not touched.
        if (!PartEvaluation(offer, section, part).Run())
            return COffer::kFormulaError;
        if (part.tipo != part_kind::Counted)
            area += part.area;
        else if (state.stopAtEmptyCount && part.attivo && part.quantita == 0)
            break;
    }
    return area;
}

double CalcolaQuoteLamiera(CBaseSect& section)
{
    COffer& offer = section.Offer();
    const auto evaluate = [&] { return CalcolaQuoteLamiera(offer, section.SheetParts(), kEveryPart, &section); };
    // Set while a SheetPartsReuse lives. Without one, the parts are evaluated each time.
    SheetPartsReuse* reuse = offer.Casing().partsReuse;
    const double area = reuse ? reuse->Evaluate(section, evaluate) : evaluate();
    if (area == COffer::kFormulaError)
        section.Prices().incomplete = true;
    return area;
}

void NumeraLamieratiSezioni(COffer& offer)
{
    int next = 1;
    for (const infoPannelliSezione& module : offer.Casing().m_moduli)
        for (CBaseSect* section : module.sezioni)
            NumberParts(*section, next);
}

} // namespace casing
