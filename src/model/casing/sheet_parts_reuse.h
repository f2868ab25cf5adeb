#pragma once

#include "model/casing/sheet_part.h"

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <vector>

class CBaseSect;
class COffer;
struct CasingState;

namespace casing {

/// How the names that the formulas substitute are being read, while a section's parts are worked out or checked.
struct NameWatch {
    /// One name that a formula of the evaluation read, and the value it had. A name of the parts' own state (a size,
    /// the bend, an area) keeps no value: what it reads is that of the parts, which are compared whole.
    struct Read {
        int part;
        QString name;
        double value;
        bool ofParts;
    };

    const CBaseSect* section = nullptr;
    std::vector<Read>* reads = nullptr; ///< null while a past evaluation is being checked
    int depth = 0;                      ///< names within names are part of the outer one's value
    bool partsRead = false;             ///< the name read what an evaluation writes into the parts
    bool formulaWithin = false;         ///< the name's value came from a formula of its own
    bool reusable = true;
};

/// The formula reader resolves each name that it substitutes through this, which notes the name for the evaluation of
/// the parts under way, if any.
double ReadName(CasingState& state, const CBaseSect* section, const QString& name,
                const std::function<double()>& resolve);

/// What the variables that read the state of the parts (the current part's sizes, a part found by its code) tell the
/// watch; what works a name out from a formula of its own tells it too.
void NotePartsRead(const CasingState& state);
void NoteFormulaWithin(const CasingState& state);

/// For as long as it lives, a section's parts worked out again are taken from their last evaluation in its lifetime
/// when nothing that evaluation read has changed: the definitions, the state that the parts were in before it, the
/// sheets that the unit's material codes stand for, and the value of every name that its formulas read. Pricing a
/// unit works a section's parts out at each weight and price it asks for, while the unit stays as it is.
class SheetPartsReuse {
public:
    explicit SheetPartsReuse(COffer& offer);
    ~SheetPartsReuse();
    SheetPartsReuse(const SheetPartsReuse&) = delete;
    SheetPartsReuse& operator=(const SheetPartsReuse&) = delete;

    /// The m² that `evaluate` gives for the section's parts, or that it gave last with every input the same.
    double Evaluate(CBaseSect& section, const std::function<double()>& evaluate);

private:
    struct Evaluation {
        std::vector<CQuotaLamiera> before;
        std::vector<CQuotaLamiera> after;
        std::vector<NameWatch::Read> reads;
        std::vector<double> sheets;
        double area = 0;
        int currentPart = -1;
        bool stopAtEmptyCount = false;
    };

    bool StillHolds(const Evaluation& last, CBaseSect& section, const std::vector<double>& sheets) const;

    COffer& m_offer;
    SheetPartsReuse* m_previous;
    std::map<const CBaseSect*, Evaluation> m_last;
    std::set<const CBaseSect*> m_underWay;
};

} // namespace casing
