/*
 * Fills the four plant lists from the unit and writes a choice back when its handler is called.
 * The choices depend on each other: the modular type decides whether there is a coil and which
 * other lists are open, and the handlers reset selections that no longer fit.
 */
#include "model/wizard/plant_choices.h"

#include "core/texts.h"
#include "model/offer/unit_row.h"
#include "model/wizard/casing_choices.h"

using namespace plant;

namespace {

void Fill(ChoiceList& list, std::initializer_list<std::pair<int, TextId>> items, int selected)
{
    for (const auto& [id, name] : items)
        list.Add(id, name);
    // Unlike SelectOrFirst(), this does not turn to the first entry when the stored value is
    // unknown.
    list.SelectID(selected);
}

} // namespace

PlantChoices::PlantChoices(UnitRow& unit) : m_unit(unit)
{
    Fill(coilType, {{kTwoPipes, TextId{1002}}, {kFourPipes, TextId{1003}}}, unit.TIPOBATTERIA);
    Fill(coldCoil, {{kWaterCoil, TextId{26485}}, {kExpansionCoil, TextId{26486}}}, unit.TIPOBATTMACFREDDA);
    Fill(templateType, {{kHorizontal, TextId{167252}}, {kVertical, TextId{167253}}}, unit.TIPOMACTEMPLATE);
    Fill(modular, {{kOneBlock, TextId{3011160}}, {kModular, TextId{3001120}}, {kFanOnly, TextId{3001125}}},
         unit.MODULARE);
}

bool PlantChoices::HasCoil() const
{
    return modular.GetSelectedID() != kFanOnly;
}

bool PlantChoices::CanChooseColdCoil() const
{
    return modular.GetSelectedID() == kModular && coilType.GetSelectedID() == kTwoPipes;
}

bool PlantChoices::CanChooseTemplateType() const
{
    return modular.GetSelectedID() == kModular;
}

void PlantChoices::OnCoilType()
{
    StoreChoice(coilType, m_unit.TIPOBATTERIA);
    // Four pipes, or a unit in one block, leave the water coil as the cold coil. A unit with a fan
    // only has no coil to correct.
    if (HasCoil() && !CanChooseColdCoil())
        coldCoil.SelectID(kWaterCoil);
}

void PlantChoices::OnColdCoil()
{
    StoreChoice(coldCoil, m_unit.TIPOBATTMACFREDDA);
}

void PlantChoices::OnTemplateType()
{
    StoreChoice(templateType, m_unit.TIPOMACTEMPLATE);
}

void PlantChoices::OnModular()
{
    StoreChoice(modular, m_unit.MODULARE);
    if (HasCoil())
        coldCoil.SelectID(kWaterCoil);
    if (m_unit.MODULARE == kOneBlock)
        templateType.SelectID(kHorizontal);
}
