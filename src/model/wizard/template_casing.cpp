#include "model/wizard/template_casing.h"

#include "model/offer/offer.h"

using namespace catalogue;

TemplateCasing::TemplateCasing(const UnitRow& unit)
{
    LoadSeries(unit);
    // The unit's profile stays where the series has it, or its panel and insulation could not stay either.
    FillChoices(profile, ProfilesFor(unit.IDMacchina, unit.SERIEMAC), unit.Serie);
    LoadPanels(unit);
    FillChoices(inner.material, PanelMaterialsFor(Skin::Inner), kAny);
    FillChoices(outer.material, PanelMaterialsFor(Skin::Outer), kAny);
    // The sheets are those of the panel chosen here, which may not be the unit's.
    FillSkinSheets(inner.thickness, panel.GetSelectedID(), inner.material.GetSelectedID(), Skin::Inner);
    FillSkinSheets(outer.thickness, panel.GetSelectedID(), outer.material.GetSelectedID(), Skin::Outer);
    FillChoices(insulation, InsulationsFor(profile.GetSelectedID(), panel.GetSelectedID(), unit.EUROVENT),
                unit.Isolante);
}

// The series' mark says that it can be certified, not that it must be: a unit without certification is offered every
// series, a certified one those marked for it and those unmarked.
void TemplateCasing::LoadSeries(const UnitRow& unit)
{
    for (const catalogue::Series& row : AllSeries())
        if (!unit.EUROVENT || ServesEurovent(row.euroventColumn, true))
            series.Add(row.id, row.name);
    SelectOrFirst(series, unit.SERIEMAC);
}

void TemplateCasing::LoadPanels(const UnitRow& unit)
{
    FillChoices(panel, PanelsFor(unit.IDMacchina, unit.SERIEMAC, profile.GetSelectedID(), unit.EUROVENT),
                unit.SpessorePannelli);
}

const catalogue::Profile& TemplateCasing::Profile() const
{
    return OrBlank(FindProfile(profile.GetSelectedID()));
}

const catalogue::Panel& TemplateCasing::Panel() const
{
    return OrBlank(FindPanel(panel.GetSelectedID()));
}

double TemplateCasing::AddedHeight() const
{
    return 2 * Panel().thickness + Panel().extraHeight + Profile().extraHeight;
}

double TemplateCasing::AddedBase() const
{
    return 2 * Panel().thickness + Panel().extraBase + Profile().extraBase;
}

void TemplateCasing::Store(COffer& offer) const
{
    UnitRow& unit = offer.unit;
    const std::pair<const ChoiceList&, int&> choices[] = {
        {series, unit.SERIEMAC},
        {profile, unit.Serie},
        {panel, unit.SpessorePannelli},
        {insulation, unit.Isolante},
        {inner.material, unit.MatInterno},
        {outer.material, unit.MatEsterno},
        {inner.thickness, unit.SpessViteriaInt},
        {outer.thickness, unit.SpessViteria},
    };
    for (const auto& [list, value] : choices)
        StoreChoice(list, value);
    offer.LoadDatiPannello();
}
