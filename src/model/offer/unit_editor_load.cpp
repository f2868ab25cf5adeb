/*
 * Brings a unit into the document from the archive, from the template database or empty, and
 * deletes units and offers. The offer first reads the unit's own row; LoadSections then builds the
 * chain of sections from their stored rows, and CalculateLoadedUnit calculates, measures and
 * prices it. LoadRigaOfferta joins these two steps for stored units, and LoadTemplateSections does
 * so for templates. While they run, flags shared with the rest of the program hold back
 * recalculation and measuring, so that no result comes from a half-built chain.
 */
#include "model/offer/unit_editor.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/program_state.h"
#include "core/progress.h"
#include "core/user.h"
#include "model/offer/document.h"
#include "model/offer/offer_archive.h"
#include "model/offer/section_roles.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_selection.h"
#include "model/sections/section_storage.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr TextId kLoadingOffer{25040};
constexpr TextId kSwitchUnitQuestion{25120};
constexpr TextId kOfferNotDeleted{902008};

// Returns false so that a caller can show the message and report the failure in one return
// statement.
bool RefuseToOpen()
{
    ShowError("Can't open selected offer");
    return false;
}

// Ties a section to its row by more than position: a row whose section could not be added has no
// entry, so later entries no longer match the row numbers.
struct StoredSection {
    CBaseSect* section;
    SectionRow row;
};

/// Gives every section its place first, so that each finds its line and its neighbours when it reads its values.
std::vector<StoredSection> CreateSections(CZELDoc& document, const std::vector<SectionRow>& rows)
{
    std::vector<StoredSection> created;
    int count = 0;
    for (const SectionRow& row : rows) {
        // The count goes up before the attempt, so the log numbers rows, not sections: if row 2 of
        // 3 gives no section, the last one is still logged as 3.
        WriteLog("AddSection Sezione %d", ++count);
        CBaseSect* section = document.AddSection(row.type);
        if (!section)
            continue;
        WriteLog("AddSection success Sezione %d - sectType %d", count, Code(row.type));
        if (row.TOPVV)
            section->SetOnTop(true);
        created.push_back({section, row});
    }
    document.Offer().UpdateGiunzioniIspezioni();
    for (const StoredSection& stored : created)
        stored.section->Selection().OnInitialUpdate();
    return created;
}

// The row is taken by value because its fixed length may be dropped for this load while the
// caller's copy stays as read.
bool ReadSection(COffer& offer, CBaseSect& section, SectionRow row)
{
    // A fixed length holds only where the user can see it and take it away.
    if (row.LENCUSTOM < 0 || GetConfigInt("SHOWADVOPTION") != 1)
        row.LENCUSTOM = -1;
    // Positions count from 1 but PosRipresa from 0, so this leaves out the return section itself.
    // With PosRipresa 2, positions 1 and 2 take the size in IDAhuRip, if one is set, and the
    // return section at position 3 takes IDMacchina.
    const bool beforeReturn = section.GetPosition() <= offer.unit.PosRipresa;
    const int machine = beforeReturn && offer.unit.IDAhuRip > 0 ? offer.unit.IDAhuRip : offer.unit.IDMacchina;
    if (machine > 0)
        section.InitMachine(machine);
    if (!LoadSection(section, offer.Archive(), row))
        return false;

    // An empty section without the flag would be taken for one of the program's own, and swept away.
    if (offer.session.m_bTemplateEditing && !section.Is(SectionType::EmptySection))
        section.Layout().m_nPlaceFlags = false;
    else if (offer.modes.m_isTemplateUnit && !IsOneOf(row.type, SectionType::Fan, SectionType::PlateExchanger))
        section.Layout().m_bPlaceFlag = false;
    section.Selection().NotifyChanged();
    WriteLog("Load Sezione %d - sectType %d", section.GetPosition(), Code(row.type));
    return true;
}

} // namespace

void UnitEditor::NewOffer()
{
    // Carried across the reset of the whole offer, so that a new offer stays of the kind that was
    // being worked on.
    const bool standardUnit = Offer().session.standardUnit;
    StartEmptyUnit(ResetScope::WholeOffer);
    Offer().session.standardUnit = standardUnit;
}

void UnitEditor::NewUnit()
{
    StartEmptyUnit(ResetScope::Unit);
}

void UnitEditor::StartEmptyUnit(ResetScope scope)
{
    COffer& offer = Offer();
    // Has to come before the preset series is written, which replaces the one that the reset
    // leaves. A preset of 0 or less changes nothing.
    offer.InitUnita(scope);
    if (offer.session.m_nSeriePreset > 0)
        offer.unit.SERIEMAC = offer.session.m_nSeriePreset;
    m_document.SetModifiedFlag(false);
    m_document.NotifyUnitChanged();
}

bool UnitEditor::OpenOffer(int offerId, int unitId)
{
    return Offer().LoadOfferta(offerId, unitId) ? OpenLoadedUnit() : RefuseToOpen();
}

bool UnitEditor::LoadUnitOf(const COffer& open, int unitId)
{
    return Offer().LoadOfferta(open.header, open.units, unitId) ? LoadRigaOfferta() : RefuseToOpen();
}

bool UnitEditor::OpenLoadedUnit()
{
    // No message is needed here: LoadRigaOfferta has already shown one and left an empty unit.
    if (!LoadRigaOfferta())
        return false;
    m_document.UpdateAllViews(Hint::ReloadAccessories);
    // Recomposing may add or remove inspection sections, plenums and junctions, so the totals are
    // worked out again after it. The modified flag is cleared last, since these steps are not the
    // user's edits.
    RicomponiModuli();
    CalculateTotals();
    if (!Offer().session.unattended)
        PriceOpenedUnit();
    m_document.SetModifiedFlag(false);
    m_document.NotifyUnitChanged();
    return true;
}

// Unlike OpenLoadedUnit, this leaves the modules as they were stored and does not look at the
// unattended flag before pricing.
bool UnitEditor::OpenUnit(int unitId)
{
    if (!Offer().LoadUnit(unitId))
        return RefuseToOpen();
    if (!LoadRigaOfferta())
        return false;
    PriceOpenedUnit();
    m_document.UpdateAllViews(Hint::ReloadAccessories);
    m_document.SetModifiedFlag(false);
    m_document.NotifyUnitChanged();
    return true;
}

void UnitEditor::PriceOpenedUnit()
{
    // One that has just failed to get a price would only repeat its messages.
    if (!IsInternalUser() || !Offer().HasPrice())
        return;
    WriteLog("OnSelchangeRigaOfferta - OWNMSG_WINDOWS_CALCOLAPREZZO");
    // The views store their inputs before the price is computed, and hear of the result
    // afterwards.
    m_document.UpdateAllViews(Hint::StoreInputs);
    WriteLog("OnSelchangeRigaOfferta - GETPRICE");
    Offer().GetPrice();
    WriteLog("OnSelchangeRigaOfferta - FINE_CALCOLO_PREZZI");
    m_document.UpdateAllViews(Hint::PriceComputed);
}

bool UnitEditor::SwitchUnit(int unitId, const QString& unitName)
{
    WriteLog("OnSelchangeRigaOfferta - INIZIO");
    // The order of the tests matters: choosing the current unit asks nothing, and the save comes
    // before the confirmation, so a unit saved here stays saved even if the user then answers no.
    if (unitId == Offer().unit.IDOfferRighe || !m_document.QuerySaveOffer() ||
        !AskYesNo(UiText(kSwitchUnitQuestion) + "\n" + unitName + " ?"))
        return false;
    // The unit just saved may have become the first of a new offer.
    const Row owner = Offer().Archive().QueryRow("SELECT IDOFFER FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = ?", {unitId});
    // Without a row the open offer is assumed. If offer 7 is open and the unit belongs to 7, just
    // the unit is loaded; if it belongs to 9, offer 9 is opened at that unit.
    const int offerId = owner.Int("IDOFFER", Offer().header.IDOffer);
    const bool opened = offerId == Offer().header.IDOffer ? OpenUnit(unitId) : OpenOffer(offerId, unitId);
    WriteLog("OnSelchangeRigaOfferta - FINE");
    return opened;
}

bool UnitEditor::LoadRigaOfferta()
{
    if (!LoadSections(Offer().unit.IDOfferRighe)) {
        // Half a unit must never be saved over the whole one.
        NewUnit();
        return RefuseToOpen();
    }
    CalculateLoadedUnit();
    m_document.SetModifiedFlag(false);
    return true;
}

bool UnitEditor::LoadTemplateSections(int templateUnitId)
{
    COffer& offer = Offer();
    {
        // Read from the template database with the configuration's template kind, which the unit then leaves behind.
        offer.session.StartTemplates();
        // Ends the template state on the failure path too, and before the calculation below, which
        // must run on the unit's own terms.
        const auto ended = qScopeGuard([&offer] { offer.session.EndTemplates(); });
        if (!LoadSections(templateUnitId)) {
            offer.RemoveAllSections();
            return RefuseToOpen();
        }
    }
    offer.session.m_idOfferRighePrev = templateUnitId;
    CalculateLoadedUnit();
    // The unit's stored sections are not these, so it counts as changed, where LoadRigaOfferta
    // clears the flag.
    m_document.SetModifiedFlag();
    return true;
}

bool UnitEditor::LoadSections(int unitId)
{
    COffer& offer = Offer();
    // Read before the old chain is removed. No value means that reading failed; an empty list is a
    // valid unit without sections.
    const std::optional<std::vector<SectionRow>> rows = ReadSectionRows(offer.Archive(), unitId);
    if (!rows)
        return false;

    QElapsedTimer timer;
    timer.start();
    const QScopedValueRollback paused(g_bRecalcEnabled, false);
    // While this is set, RecalcUnit and RecomputeDimensions return at once, so adding a section
    // cannot measure a partial chain.
    const QScopedValueRollback loading(offer.modes.m_bLoading, true);
    offer.modes.m_bSectionsLoaded = false;
    offer.RemoveAllSections();

    ProgressTask progress(UiText(kLoadingOffer) + " " + offer.header.Cliente, static_cast<int>(rows->size()));
    for (const auto& [section, row] : CreateSections(m_document, *rows)) {
        if (!ReadSection(offer, *section, row))
            return false;
        m_document.NotifySectionAdded(*section);
        progress.Step();
    }
    WriteLog("totale %d \n", static_cast<int>(timer.elapsed()));
    // Comes last because the extra junctions belong to a chain that must already stand; a failure
    // here fails the whole load.
    return offer.LoadExtraGiunzioni(unitId);
}

void UnitEditor::CalculateLoadedUnit()
{
    COffer& offer = Offer();
    {
        // Holds back RecomputeDimensions until both air lines are up to date. The flag regains its
        // former value at the end of this block, just before the unit is measured.
        const QScopedValueRollback notYetLoaded(g_bUnitLoaded, false);
        {
            const QScopedValueRollback paused(g_bRecalcEnabled, false);
            const QScopedValueRollback loading(offer.modes.m_bLoading, true);
            WriteLog("ClPosIspezione");
            offer.UpdateGiunzioniIspezioni();
            WriteLog("SECTION_LOAD");
            m_document.UpdateAllViews(Hint::UnitLoaded);
            // Loading switches automatic recalculation back on, whatever it was before. It is set
            // directly, since SetAutoRecalc may start a recalculation of its own.
            offer.modes.m_bSectionsLoaded = m_bAutoRecalc = true;
            if (offer.unit.IDMacchina != -1) {
                WriteLog("SECTION_SETAHU - INIZIO");
                m_document.UpdateAllViews({Hint::Recalculated, RefreshHint{}});
                WriteLog("SECTION_SETAHU - FINE");
            }
        }
        offer.modes.m_bFreshUnit = false;
        UpdateLinesAfterLoad();
        WriteLog("UpdateVentilatore");
    }
    RecomputeDimensions();
    CalculateTotals();
    m_document.NotifyUnitChanged();
}

void UnitEditor::UpdateLinesAfterLoad()
{
    COffer& offer = Offer();
    const QScopedValueRollback resumed(g_bRecalcEnabled, true);
    // Without a fan there is no line update to carry the check of the unit, so it is made
    // directly, provided the unit has a size.
    if (!offer.FindSection(SectionType::Fan)) {
        if (offer.unit.IDMacchina != -1)
            offer.VerificaUnita();
        return;
    }
    // A marked fan makes the return line go first and carry the check, with the supply line second
    // and unchecked. Otherwise supply goes first, and it is the sole one when there is no return
    // line.
    const bool returnFirst = offer.HasReturnLine() && std::ranges::any_of(offer.Sections(true), [](CBaseSect* section) {
                                 const auto* fan = dynamic_cast<const FanRole*>(section);
                                 return fan && fan->HasLineMark();
                             });
    // The unit is checked once, with the first line.
    offer.UpdateVentViewsPerLinea(returnFirst ? AirLine::Return : AirLine::Supply, true);
    if (offer.HasReturnLine())
        offer.UpdateVentViewsPerLinea(returnFirst ? AirLine::Supply : AirLine::Return, false);
}

bool UnitEditor::DeleteUnit()
{
    if (!Offer().DeleteUnit())
        return false;
    // The list is looked at after the deletion: if other units remain, the offer stays open with
    // an empty unit.
    Offer().units.empty() ? NewOffer() : NewUnit();
    return true;
}

bool UnitEditor::DeleteOffer()
{
    return DeleteOffer(Offer().header.IDOffer);
}

bool UnitEditor::DeleteOffer(int offerId)
{
    // An offer that was never saved has nothing in the archive, so it skips the deletion and is
    // simply replaced by a new one if it is open.
    if (offerId != kNotSaved && !DeleteStoredOffer(Offer().Archive(), offerId)) {
        ShowError(UiText(kOfferNotDeleted));
        return false;
    }
    if (offerId == Offer().header.IDOffer)
        NewOffer();
    return true;
}
