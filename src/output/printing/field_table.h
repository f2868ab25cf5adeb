#pragma once

#include "core/format.h"
#include "model/offer/offer.h"
#include "output/printing/print_context.h"

#include <initializer_list>
#include <map>

// The numbered fields are a table, filled by topic. A rule chooses among the language texts by their numbers, which
// the brand's layouts and translations share with it; data/texts/print_fields.tsv has their wording.
namespace print_fields {

/// What a page shows where a unit has no such figure, such as a supply-only unit's return column.
inline constexpr char kNoFigure[] = "-";

/// What a rule reads.
struct Source {
    PrintContext& context;
    COffer& offer;
    const OfferHeader& header;
    const UnitRow& unit;
    int field;

    bool HasReturnPart() const { return unit.PosRipresa != kNoSection; }
    bool HasCompartment() const { return unit.VanoTecnico > 0; }
    /// The code of the return unit where there is one, else of the supply unit.
    const QString& ReturnDesignation() const
    {
        return HasReturnPart() && !unit.siglaRip.isEmpty() ? unit.siglaRip : unit.sigla;
    }
};

using Rule = std::function<QString(const Source&)>;

class FieldTable {
public:
    void Add(int field, Rule rule) { m_rules[field] = std::move(rule); }
    void Add(std::initializer_list<int> fields, const Rule& rule);
    /// For `first`, `first + step` ... up to `last`.
    void AddRange(int first, int last, int step, const Rule& rule);
    const Rule* Find(int field) const;

private:
    std::map<int, Rule> m_rules;
};

void AddOfferFields(FieldTable& table);
void AddAirFields(FieldTable& table);
void AddRatingFields(FieldTable& table);
void AddSoundFields(FieldTable& table);
void AddDimensionFields(FieldTable& table);
void AddConstructionFields(FieldTable& table);
void AddPriceFields(FieldTable& table);

/// A print-language text.
QString Text(int number);
QString TextIf(bool condition, int number);
/// With the values in place of "(V1)", "(V2)" ...
QString Text(int number, std::initializer_list<QString> values);

/// Pairs of a code and the number of its text.
using TextChoices = std::initializer_list<std::pair<int, int>>;
/// The text of the code, else text `otherwise`; empty when that is 0.
QString TextOf(int code, TextChoices choices, int otherwise = 0);

} // namespace print_fields
