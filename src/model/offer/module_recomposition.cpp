/*
 * Rebuilds the parts of a unit that the program places by itself. RicomponiModuli checks that the
 * unit can be worked on, holds recalculation off while Recompose edits the chain of sections, and
 * then has the unit measured. The fans' lines are updated only if the order, type or row of the
 * sections came out different.
 */
#include "model/offer/unit_editor.h"

#include "core/program_state.h"
#include "model/offer/automatic_sections.h"
#include "model/offer/document.h"
#include "model/sections/base_sect.h"

#include <QScopedValueRollback>

namespace {

void Refresh(COffer& offer)
{
    offer.UpdateGiunzioniIspezioni();
    offer.CalcolaLunghezzaMacchina();
}

void Recompose(UnitEditor& editor, COffer& offer)
{
    using namespace recomposition;

    offer.UpdateGiunzioniIspezioni();
    // The earlier automatic parts go before new ones are placed, so that repeated runs do not pile
    // them up.
    RemoveAutomaticInspections(editor, offer);
    RemoveAutomaticJunctions(editor, offer);
    if (offer.unit.AUTOISPEZIONE)
        PlaceInspections(editor, offer);
    SeparateWideSections(editor, offer);

    if (offer.modes.m_isTemplateUnit)
        offer.build.construction = ConstructionType::Monoblock;
    offer.ChooseModuleLength();
    // Without a module length the plenum, balancing and splitting steps are left out, but the
    // inspections placed above stay.
    if (offer.build.maxModuleLength <= 0)
        return;

    if (offer.modes.m_nSpecialUnit == 0)
        RemoveAutomaticPlenums(editor, offer);
    Refresh(offer);
    if (offer.IsMonoblock() && offer.GetReturnSection() && offer.layout.onTop && !offer.modes.m_isTemplateUnit)
        BalanceRows(editor, offer);
    if (!offer.unit.Verticale)
        PlaceFanPlenums(editor, offer);
    SeparateReturnSection(editor, offer);

    // The steps above may have added or removed sections, so numbering, rows and length are
    // brought up to date before modules are measured.
    Refresh(offer);
    if (!offer.unit.AUTOGIUNZIONE && offer.unit.IDMacchina >= 0 && !offer.IsMonoblock())
        SplitIntoModules(editor, offer);
}

/// The sections in their order, each with its row: what a section's neighbours are.
std::vector<std::pair<SectionType, bool>> Chain(const COffer& offer)
{
    std::vector<std::pair<SectionType, bool>> chain;
    for (const CBaseSect* section : offer.Sections())
        chain.emplace_back(section->GetSectType(), section->IsOnTop());
    return chain;
}

} // namespace

void UnitEditor::RicomponiModuli()
{
    COffer& offer = Offer();
    // The rebuilding flag, set below, makes a call from within the recomposition return here
    // instead of starting another.
    if (offer.modes.rebuilding || offer.modes.m_bLoading || offer.GetSectionCount() == 0 || !offer.CheckSezioni())
        return;
    if (offer.unit.OTTIMIZZAHRIPRESA && offer.IsStacked() && offer.GetReturnSection())
        offer.VerificaUnita();
    const std::vector<std::pair<SectionType, bool>> chain = Chain(offer);
    {
        // All three flags get their former values back at the end of this block, also when
        // Recompose returns early, so what follows runs with them restored.
        const QScopedValueRollback paused(g_bRecalcEnabled, false);
        const QScopedValueRollback manual(m_bAutoRecalc, false);
        const QScopedValueRollback rebuilding(offer.modes.rebuilding, true);
        offer.modes.m_nSezCorrente = -1;
        Recompose(*this, offer);
    }
    // A fan that no longer stands at an end of its row loses the outlet parts that only an end allows, as it would
    // when the unit is opened again.
    if (Chain(offer) != chain)
        UpdateBothLines();
    RecomputeDimensions();
}
