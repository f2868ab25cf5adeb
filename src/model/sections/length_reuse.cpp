#include "model/sections/length_reuse.h"

#include "core/cached.h"
#include "model/casing/casing_state.h"
#include "model/casing/sheet_parts_reuse.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <cmath>

namespace {

bool SameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

/// What a formula may hold besides names and arithmetic: a price ("?CODE?") or a table of times, which read more of
/// the unit than the names do.
bool ReadsMoreThanItsNames(const QString& formula)
{
    return formula.contains(u'?') || formula.contains(u"TMTABLE", Qt::CaseInsensitive);
}

} // namespace

LengthReuse::LengthReuse(COffer& offer) : m_offer(offer), m_previous(offer.Casing().lengthReuse)
{
    offer.Casing().lengthReuse = this;
}

LengthReuse::~LengthReuse()
{
    m_offer.Casing().lengthReuse = m_previous;
}

int LengthReuse::Evaluate(CBaseSect& section, SectionType type, int fallback, const std::function<int()>& compute)
{
    const Key key{&section, type};
    if (m_underWay.contains(key)) {
        // A length formula asks for the length that it works out: neither evaluation can stand for the other.
        if (m_watch)
            m_watch->reusable = false;
        m_last.erase(key);
        return compute();
    }

    if (const auto last = m_last.find(key); last != m_last.end() && StillHolds(last->second, section, fallback)) {
        // What the formulas' evaluation tells the sheet parts' reuse, were these parts being worked out.
        if (last->second.formulas)
            casing::NoteFormulaWithin(m_offer.Casing());
        return last->second.length;
    }

    Evaluation next{.fallback = fallback, .generation = CacheGeneration()};
    Watch watch{.section = &section, .reads = &next.reads};
    int length = 0;
    {
        const QScopedValueRollback watching(m_watch, &watch);
        m_underWay.insert(key);
        const auto done = qScopeGuard([&] { m_underWay.erase(key); });
        length = compute();
    }
    if (!watch.reusable) {
        m_last.erase(key);
        return length;
    }
    next.length = length;
    next.formulas = watch.formulas;
    m_last.insert_or_assign(key, std::move(next));
    return length;
}

LengthReuse::Watch* LengthReuse::Straight(const CBaseSect& section) const
{
    return m_watch && m_watch->section == &section && m_watch->depth == 0 ? m_watch : nullptr;
}

double LengthReuse::ReadName(const CBaseSect& section, const QString& name, const std::function<double()>& resolve)
{
    Watch* watch = Straight(section);
    if (!watch)
        return resolve();
    watch->depth = 1;
    const double value = resolve();
    watch->depth = 0;
    if (watch->reads)
        watch->reads->push_back({name, value});
    return value;
}

void LengthReuse::NoteFormula(const CBaseSect& section, const QString& formula)
{
    if (Watch* watch = Straight(section)) {
        watch->formulas = true;
        if (ReadsMoreThanItsNames(formula))
            watch->reusable = false;
    }
}

void LengthReuse::NoteFailure(const CBaseSect& section)
{
    if (Watch* watch = Straight(section))
        watch->reusable = false;
}

bool LengthReuse::StillHolds(const Evaluation& last, CBaseSect& section, int fallback)
{
    if (last.fallback != fallback || last.generation != CacheGeneration())
        return false;
    // Each name is read again as the formulas read it; what it reads in turn is part of its value.
    Watch watch{.section = &section, .depth = 1};
    const QScopedValueRollback watching(m_watch, &watch);
    for (const Read& read : last.reads)
        if (!SameValue(section.GetVariable(read.name), read.value))
            return false;
    return true;
}
