#pragma once

#include "core/section_type.h"

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CBaseSect;
class COffer;

/// For as long as it lives, a section's length from its length formulas, asked again for the same section type and
/// catalogue length, is taken from its last evaluation in its lifetime when every name that those formulas read still
/// has the value it had, read again as they read it, and the formulas are still those of the catalogue then. Pricing a
/// unit asks for each section's length at every weight, module and price, while the unit stays as it is.
///
/// A length whose formulas look up a price or a table of times, or fail, is worked out at every ask.
class LengthReuse {
public:
    explicit LengthReuse(COffer& offer);
    ~LengthReuse();
    LengthReuse(const LengthReuse&) = delete;
    LengthReuse& operator=(const LengthReuse&) = delete;

    /// The length that `compute` gives from the formulas of `type`, or that it gave last with every input the same.
    /// `fallback` is the length where no formula holds.
    int Evaluate(CBaseSect& section, SectionType type, int fallback, const std::function<int()>& compute);

    /// The section's formula reader resolves each name through this, which notes a name that a length formula of the
    /// section under way reads straight (not through a formula of the name's own).
    double ReadName(const CBaseSect& section, const QString& name, const std::function<double()>& resolve);
    /// A formula of the section's length under way begins. False when the length cannot be reused: the formula looks
    /// up a price or a table of times.
    void NoteFormula(const CBaseSect& section, const QString& formula);
    /// A formula of the section's length under way failed.
    void NoteFailure(const CBaseSect& section);

private:
    struct Read {
        QString name;
        double value;
    };
    /// The names read by one evaluation under way, straight from its formulas.
    struct Watch {
        const CBaseSect* section = nullptr;
        std::vector<Read>* reads = nullptr; ///< null while a past evaluation is being checked
        int depth = 0;                      ///< names within names are part of the outer one's value
        bool formulas = false;              ///< a formula was evaluated
        bool reusable = true;
    };
    struct Evaluation {
        std::vector<Read> reads;
        int fallback = 0;
        int generation = 0;
        int length = 0;
        bool formulas = false;
    };
    using Key = std::pair<const CBaseSect*, SectionType>;

    /// The watch of the section's evaluation, where the name or formula belongs to its length's own formulas.
    Watch* Straight(const CBaseSect& section) const;
    bool StillHolds(const Evaluation& last, CBaseSect& section, int fallback);

    COffer& m_offer;
    LengthReuse* m_previous;
    Watch* m_watch = nullptr;
    std::map<Key, Evaluation> m_last;
    std::set<Key> m_underWay;
};
