/*
 * Keeps the last evaluation of each section's parts and gives it back while its inputs are the
 * same. During an evaluation, a NameWatch in the casing state lets ReadName record, through Note,
 * each outermost name with its part and value. Reads that could not be repeated faithfully mark
 * the evaluation as not reusable. Evaluate stores the parts as they were before and after; at the
 * next request, StillHolds compares the first and reads the names again before the second are
 * copied back.
 */
#include "model/casing/sheet_parts_reuse.h"

#include "core/config.h"
#include "core/text_tools.h"
#include "model/casing/casing_state.h"
#include "model/casing/sheet_metal.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <cmath>

namespace casing {
namespace {

/// The names whose value is the state of the parts alone: the current part's sizes and bend, a part's size found by
/// its code, the drain tray's area. Read straight (not through a formula of their own), they say nothing of the unit
/// that the other names and the parts' state do not.
bool NamesStateOfParts(const QString& name)
{
    static const QStringList names{"LLAM", "HLAM", "PG",  "L",   "H",   "SC1", "SC2",
                                   "SC3",  "SC4",  "SC5", "SC6", "SC7", "SC8", "AREABAC"};
    return name.startsWith(u"LAM(", Qt::CaseInsensitive) || names.contains(InCapitals(name));
}

/// What the evaluation reads of the unit besides the names: the sheets that its material and thickness codes stand
/// for, and how long a sheet may be.
std::vector<double> SheetChoices(const COffer& offer)
{
    using namespace sheet_code;
    // StillHolds compares this list entry by entry, so its order must be fixed. A further setting
    // or sheet code that the evaluation comes to depend on has to be added here, or a change of it
    // would go unnoticed.
    std::vector<double> choices;
    for (const int code : {InnerParts, DrainTray, BaseFrame, OuterSkin, InnerSkin}) {
        choices.push_back(ResolveMaterial(offer, code));
        choices.push_back(ResolveThickness(offer, code));
    }
    choices.push_back(GetMaxLenLamiera(offer));
    for (const QString& setting :
         {QStringLiteral("CHECKMAXLENLAMIERE"), QStringLiteral("MAXLENLAMIERA"), QStringLiteral("MAXALTLAMIERA")})
        choices.push_back(GetConfigValue(setting));
    return choices;
}

// NaN is unequal to itself, so without the second test a name that gives NaN would block reuse
// each time.
bool SameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// A definition field that the evaluation starts to read must join this comparison.
bool SameDefinition(const CQuotaLamiera& a, const CQuotaLamiera& b)
{
    return a.id == b.id && a.idSezione == b.idSezione && a.tipo == b.tipo && a.gruppo == b.gruppo &&
           a.interoA == b.interoA && a.profile == b.profile && a.testo == b.testo && a.testi == b.testi &&
           a.formuleQuote == b.formuleQuote && a.formulaMateriale == b.formulaMateriale &&
           a.formulaSpessore == b.formulaSpessore && a.formulaCondizione == b.formulaCondizione &&
           a.codeDefinition == b.codeDefinition;
}

/// What an evaluation writes into a part.
bool SameOutcome(const CQuotaLamiera& a, const CQuotaLamiera& b)
{
    return a.attivo == b.attivo && a.quantita == b.quantita && a.materiale == b.materiale && a.spessore == b.spessore &&
           a.quote == b.quote && a.quote2 == b.quote2 && a.llam == b.llam && a.hlam == b.hlam && a.area == b.area &&
           a.cuts == b.cuts && a.lavorazioni == b.lavorazioni && a.formulaCodice == b.formulaCodice;
}

// Must cover the same fields as SameOutcome: one that is missing here would keep an old value
// after reuse. `numero` is left alone, because the evaluation does not set it.
void CopyOutcome(const CQuotaLamiera& from, CQuotaLamiera& to)
{
    to.attivo = from.attivo;
    to.quantita = from.quantita;
    to.materiale = from.materiale;
    to.spessore = from.spessore;
    to.quote = from.quote;
    to.quote2 = from.quote2;
    to.llam = from.llam;
    to.hlam = from.hlam;
    to.area = from.area;
    to.cuts = from.cuts;
    to.lavorazioni = from.lavorazioni;
    to.formulaCodice = from.formulaCodice;
}

// Results count too, since formulas can read sizes left by an earlier run. Freshly loaded parts
// change in their first evaluation, so the second request usually evaluates again; from then on,
// the parts before and after can be equal and the record can match.
bool SameParts(const std::vector<CQuotaLamiera>& a, const std::vector<CQuotaLamiera>& b)
{
    return std::ranges::equal(a, b, [](const CQuotaLamiera& one, const CQuotaLamiera& other) {
        return SameDefinition(one, other) && SameOutcome(one, other);
    });
}

void Note(NameWatch& watch, int part, const CBaseSect* section, const QString& name, double value)
{
    const bool ofParts = watch.partsRead;
    // No value is compared later for a name that reads the parts, so it is accepted just when
    // NamesStateOfParts knows it and no formula of its own was involved. A name read for another
    // section cannot be repeated by StillHolds.
    if (section != watch.section || (ofParts && (watch.formulaWithin || !NamesStateOfParts(name)))) {
        watch.reusable = false;
        return;
    }
    for (const NameWatch::Read& read : *watch.reads) {
        if (read.part == part && read.name == name) {
            // A name is read again once per part, so one that gave two different values during the
            // evaluation cannot be checked.
            if (read.ofParts != ofParts || (!ofParts && !SameValue(read.value, value)))
                watch.reusable = false;
            return;
        }
    }
    watch.reads->push_back({part, name, value, ofParts});
}

} // namespace

double ReadName(CasingState& state, const CBaseSect* section, const QString& name,
                const std::function<double()>& resolve)
{
    NameWatch* watch = state.context.watch;
    if (!watch)
        return resolve();
    // A name within a name is not recorded; it is part of the outer one's value, and marks that
    // value as coming from a formula.
    if (watch->depth > 0) {
        watch->formulaWithin = true;
        return resolve();
    }
    watch->depth = 1;
    // The flags describe one outermost name. NotePartsRead and NoteFormulaWithin set them while
    // `resolve` runs, and Note reads them right after.
    watch->partsRead = watch->formulaWithin = false;
    const double value = resolve();
    watch->depth = 0;
    if (watch->reads)
        Note(*watch, state.context.m_ctxLamiera, section, name, value);
    return value;
}

void NotePartsRead(const CasingState& state)
{
    if (NameWatch* watch = state.context.watch)
        watch->partsRead = true;
}

void NoteFormulaWithin(const CasingState& state)
{
    if (NameWatch* watch = state.context.watch; watch && watch->depth > 0)
        watch->formulaWithin = true;
}

// Objects may be nested: each puts itself in place and its destructor restores the one before, so
// they must end in the reverse order of their creation. The offer must outlive them.
SheetPartsReuse::SheetPartsReuse(COffer& offer) : m_offer(offer), m_previous(offer.Casing().partsReuse)
{
    offer.Casing().partsReuse = this;
}

SheetPartsReuse::~SheetPartsReuse()
{
    m_offer.Casing().partsReuse = m_previous;
}

double SheetPartsReuse::Evaluate(CBaseSect& section, const std::function<double()>& evaluate)
{
    CasingState& state = m_offer.Casing();
    if (m_underWay.contains(&section)) {
        // A formula of the section's parts asks for the section's parts: neither evaluation can stand for another.
        if (NameWatch* outer = state.context.watch)
            outer->reusable = false;
        m_last.erase(&section);
        return evaluate();
    }

    std::vector<CQuotaLamiera>& parts = section.SheetParts();
    std::vector<double> sheets = SheetChoices(m_offer);
    if (const auto last = m_last.find(&section); last != m_last.end() && StillHolds(last->second, section, sheets)) {
        // StillHolds has found the list equal to `before`, so the indexes agree as long as an
        // evaluation does not change the number of parts.
        for (size_t index = 0; index < parts.size(); ++index)
            CopyOutcome(last->second.after[index], parts[index]);
        // The evaluation leaves the section at the last part it went through, and an empty list where it was.
        if (!parts.empty())
            section.SetCurrentPartIndex(last->second.currentPart);
        return last->second.area;
    }

    // The copy of the parts has to be taken before `evaluate` overwrites them.
    Evaluation next{.before = parts, .sheets = std::move(sheets), .stopAtEmptyCount = state.stopAtEmptyCount};
    NameWatch watch{.section = &section, .reads = &next.reads};
    double area = 0;
    {
        // The inner block takes the watch out of the state as soon as the evaluation ends; the
        // state must not keep a pointer to this local.
        const QScopedValueRollback watching(state.context.watch, &watch);
        m_underWay.insert(&section);
        const auto done = qScopeGuard([&] { m_underWay.erase(&section); });
        area = evaluate();
    }
    // A failure is not stored, so the next request runs the formulas again. Any older record goes
    // too.
    if (area == COffer::kFormulaError || !watch.reusable) {
        m_last.erase(&section);
        return area;
    }
    next.after = parts;
    next.area = area;
    next.currentPart = section.GetCurrentPartIndex();
    m_last.insert_or_assign(&section, std::move(next));
    return area;
}

bool SheetPartsReuse::StillHolds(const Evaluation& last, CBaseSect& section, const std::vector<double>& sheets) const
{
    CasingState& state = m_offer.Casing();
    const std::vector<CQuotaLamiera>& parts = section.SheetParts();
    // The plain comparisons come first, as they spare reading the names again.
    if (last.stopAtEmptyCount != state.stopAtEmptyCount || !SameParts(parts, last.before) || last.sheets != sheets)
        return false;

    // Each name is read again as the evaluation read it: for its part, in the same list.
    NameWatch watch{.section = &section};
    const QScopedValueRollback watching(state.context.watch, &watch);
    const QScopedValueRollback list(state.context.parts, &parts);
    const QScopedValueRollback current(state.context.m_ctxLamiera);
    for (const NameWatch::Read& read : last.reads) {
        state.context.m_ctxLamiera = read.part;
        section.SetCurrentPartIndex(read.part);
        // GetVariable is called directly, not through ReadName, so the depth is set by hand. Names
        // resolved within it then count as nested, as they did in the evaluation.
        watch.depth = 1;
        watch.partsRead = watch.formulaWithin = false;
        const double value = section.GetVariable(read.name);
        if (watch.partsRead != read.ofParts || (read.ofParts && watch.formulaWithin))
            return false;
        // Values read from the parts are not compared: they changed as the evaluation went on, and
        // follow from the same starting state and the other names.
        if (!read.ofParts && !SameValue(value, read.value))
            return false;
    }
    return true;
}

} // namespace casing
