// The group of dampers that makes up a mixing box: how it is made, set up for a size, stored and read back.

#include "sections/other/mixing/mixing_box.h"

#include "core/config.h"
#include "core/database.h"
#include "core/numbers.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/document.h"
#include "model/offer/offer.h"
#include "model/offer/unit_editor.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper_catalogue.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_report.h"
#include "model/sections/section_storage.h"
#include "model/sections/section_symbol.h"

#include <algorithm>

namespace {

using enum SectionType;

constexpr int kSymbolWidthPercent = 20;
constexpr TextId kOutletSection{966002};

void SetAirFlow(CCamereMiscela& damper, double flow)
{
    // All three start equal; UpdateAirFlows later changes m_portata alone, so the sizing flow
    // stays.
    damper.m_portata = damper.m_portataDim = damper.Damper().airFlow = flow;
}

// Without `endToo` the holder keeps the end face it already has.
void TakeFaces(SectionDamper& holder, const CatalogueDampers::Faces& faces, bool endToo)
{
    if (endToo)
        holder.endFace = faces.end;
    holder.sideFace = faces.side;
    holder.topFace = faces.top;
}

} // namespace

CCamereMiscela::CCamereMiscela(COffer& offer, SectionType type, bool createSubDampers) : CBaseSectGrid(offer, type)
{
    if (IsMixingBox(type)) {
        Report().technical = Is(OneWayMixingBox)   ? "CamereMiscela1.ogl"
                             : Is(TwoWayMixingBox) ? "CamereMiscela2.ogl"
                                                   : "CamereMiscela.ogl";
        Report().commercial = "ComSerrande.ogl";
    }
    // Sub-dampers are made with `createSubDampers` false. One typed as a three-way box would
    // otherwise create another of its own type, without end.
    if (createSubDampers && Is(TwoWayMixingBox))
        m_pCamera2 = MakeSubDamper(ThreeWayMixingBox, MixingRole::FirstSubDamper);
    if (createSubDampers && Is(ThreeWayMixingBox)) {
        m_pCamera2 = MakeSubDamper(MixingSubDamper, MixingRole::FirstSubDamper);
        m_pCamera3 = MakeSubDamper(ThreeWayMixingBox, MixingRole::SecondSubDamper);
    }
    Symbol().widthPercent = kSymbolWidthPercent;
}

std::unique_ptr<CCamereMiscela> CCamereMiscela::MakeSubDamper(SectionType type, MixingRole role)
{
    auto damper = std::make_unique<CCamereMiscela>(Offer(), type, false);
    damper->m_nameId = m_nameId;
    // The box owns the sub-damper, so this plain pointer back stays valid. Its being set is what
    // IsSubDamper and Box() go by.
    damper->m_owner = damper->m_pCameraPrincipale = this;
    damper->m_ruolo = role;
    return damper;
}

std::vector<CCamereMiscela*> CCamereMiscela::Dampers()
{
    // The order is relied on: SubSections drops the first entry as the box itself, and the
    // catalogue sizes and the stored parts are matched by position.
    std::vector dampers{this, m_pCamera2.get(), m_pCamera3.get()};
    std::erase(dampers, nullptr);
    return dampers;
}

std::vector<CBaseSect*> CCamereMiscela::SubSections()
{
    const std::vector<CCamereMiscela*> dampers = Dampers();
    return {dampers.begin() + 1, dampers.end()};
}

bool CCamereMiscela::SharesDamperWith(CBaseSect& other)
{
    return Is(ThreeWayMixingBox) && &other != this &&
           other.GetValAccessorio(acc::MiddleDamperKind) != val::NoMiddleDamper && !Offer().layout.onTop;
}

bool CCamereMiscela::IsDisplaced() const
{
    return Layout().arrangement == SectionLayout::kOffReturnPosition;
}

bool CCamereMiscela::SpansBothRows() const
{
    // Testing m_pCamera3 and not the type keeps out sub-dampers that are typed as three-way boxes.
    return m_pCamera3 && (Offer().IsStacked() || IsDisplaced());
}

SectionType CCamereMiscela::GetIdSezione()
{
    return Is(TwoWayMixingBox) ? OneWayMixingBox : GetSectType();
}

// Where a standard unit's option puts an intake section after the supply fan, at the end of the supply line, it is
// the unit's outlet.
TextId CCamereMiscela::PlacedNameId() const
{
    const COffer& offer = Offer();
    // An intake that is the first section as well as the last keeps its own name.
    const bool outlet = Is(OneWayMixingBox) && !m_pCameraPrincipale && IsOfTemplateUnitsSeries(offer) &&
                        offer.LineAt(GetPosition()) == AirLine::Supply && IsLast() && !IsFirst();
    return outlet ? kOutletSection : m_nameId;
}

void CCamereMiscela::InitMachine(int machineId)
{
    // The flows come before the early return, so a box already set up for this unit still fills in
    // dampers that have none.
    TakeAirFlows(machineId != m_machineId || m_reinitialise);
    m_reinitialise = false;
    if (IsSetUpFor(machineId))
        return;

    CBaseSect::InitMachine(machineId);
    for (CBaseSect* damper : SubSections())
        damper->LoadTempi();
    m_lenCatalogo = Layout().catalogueLength;
    LoadCatalogueSizes(machineId);
}

void CCamereMiscela::TakeAirFlows(bool afresh)
{
    const int flow = Offer().GetPortata(GetPosition());
    const int returnFlow = Offer().GetPortata(kReturnSide);
    const auto lacksFlow = [&](const CCamereMiscela* damper) { return damper && (afresh || damper->m_portata <= 0); };

    if (lacksFlow(this))
        SetAirFlow(*this, flow);
    // In a three-way box this replaces the flow just given to the box. With 5000 at its position
    // and 4000 on the return side, the box ends with 4000, m_pCamera3 with 5000 and m_pCamera2
    // with 4000.
    if (lacksFlow(m_pCamera3.get())) {
        SetAirFlow(*this, returnFlow);
        SetAirFlow(*m_pCamera3, flow);
    }
    if (lacksFlow(m_pCamera2.get()))
        SetAirFlow(*m_pCamera2, Is(ThreeWayMixingBox) ? returnFlow : flow);
}

void CCamereMiscela::LoadCatalogueSizes(int machineId)
{
    std::vector<CCamereMiscela*> holders = Dampers();
    // Cleared first, so that no damper keeps the mark of an earlier unit when the catalogue has no
    // row for this one.
    for (CCamereMiscela* holder : holders)
        holder->DamperState().fixedSizeAvailable = false;
    const std::optional<CatalogueDampers> row = ReadCatalogueDampers(machineId);
    if (!row)
        return;

    // The catalogue lists the outdoor air first, which in a two-way box enters through the sub-damper.
    if (Is(TwoWayMixingBox))
        std::ranges::reverse(holders);
    for (size_t i = 0; i < holders.size(); ++i) {
        TakeCatalogueDamper(holders[i]->DamperState(), *row, static_cast<int>(i));
        // In a template unit the first holder also collects the faces of the later dampers. Each
        // one overwrites the side and top faces, so the last one's remain, while the end face is
        // taken from the third alone.
        if (i > 0 && Offer().modes.m_isTemplateUnit)
            TakeFaces(holders.front()->DamperState(), row->dampers[i], i == 2);
    }
    if (m_pCamera3 && row->middle.end.height > 0)
        TakeFaces(m_pCamera2->DamperState(), row->middle, true);
}

bool CCamereMiscela::IsInitialized()
{
    // A sub-damper may be typed as a three-way box too, but does not need the return flow.
    const bool needsReturnFlow = Is(ThreeWayMixingBox) && !IsSubDamper();
    return Offer().GetPortata(kWholeUnit) != 0 && (!needsReturnFlow || Offer().GetPortata(kReturnSide) != 0) &&
           !HasError();
}

bool CCamereMiscela::Save(const SaveContext& context)
{
    if (!CBaseSect::Save(context))
        return false;
    const infoSerranda& damper = Damper();
    const auto whole = [](double value) { return RoundDecimals(value, 0); };
    const SqlFields fields{{"IDOfferRighe", context.unitId},     {"IDSezOfferta", context.sectionId},
                           {"Portata", whole(m_portata)},        {"Portatadim", whole(m_portataDim)},
                           {"MANUALE", DamperState().MANUALE},   {"DIMB", whole(damper.width)},
                           {"DIMH", whole(damper.height)},       {"POSX", whole(damper.posX.front())},
                           {"POSY", whole(damper.posY.front())}, {"POSSERR", DamperState().POSSERR}};
    // The box's own row goes in before its parts, and the first failure stops the rest. Load
    // expects the parts in the same order.
    return context.db.Insert("SEZIONE_CAMEREMISCELA", fields) != -1 &&
           std::ranges::all_of(SubSections(),
                               [&](CBaseSect* part) { return SaveSubSection(*part, context, OneWayMixingBox); });
}

bool CCamereMiscela::Load(CDBCmdBase& db, int sectionId)
{
    if (!CBaseSect::Load(db, sectionId))
        return false;
    const Rows rows = db.OpenQuery("SELECT * FROM SEZIONE_CAMEREMISCELA WHERE IDSEZOFFERTA = ?", {sectionId});
    if (!rows.Ok())
        return false;

    // A box that was stored without its row has no sub-dampers after it either, and keeps its defaults.
    if (const Row row = rows.First()) {
        m_portata = row.Double("Portata");
        // A stored sizing flow of 0 falls back to the flow through the damper.
        m_portataDim = row.Double("Portatadim") != 0 ? row.Double("Portatadim") : m_portata;
        SectionDamper& state = DamperState();
        state.MANUALE = row.Int("MANUALE") == 1;
        state.POSSERR = row.Int("POSSERR") == 1;
        state.damper.SetSize(row.Double("DIMB"), row.Double("DIMH"));
        state.damper.posX.front() = row.Double("POSX");
        state.damper.posY.front() = row.Double("POSY");
        state.damper.count = 1;

        // The parts are looked up under the numbers that follow the box's: for section 40 they are
        // 41 and 42.
        int partId = sectionId;
        if (!std::ranges::all_of(SubSections(), [&](CBaseSect* part) { return part->Load(db, ++partId); }))
            return false;
    }
    // The number of dampers is not stored.
    if (m_initialised)
        SizeDampers(false);
    return true;
}

void CCamereMiscela::SetOnTop(bool onTop)
{
    CBaseSect::SetOnTop(onTop);
    // A sub-damper's flow is its share of the box's air, so it is not replaced by the flow at the
    // position.
    if (!IsSubDamper())
        m_portata = Offer().GetPortata(GetPosition());
}

void CCamereMiscela::OnAccessoryChanged(int, int)
{
    if (!Offer().modes.m_bLoading)
        m_modified = m_updateViewsOnAccessory = true;
}

void CCamereMiscela::SetupAccessoryCell(int accessory, int)
{
    if (Offer().modes.m_bLoading || accessory != OwnAccessories().position)
        return;
    // On another face the damper has another size, and the box another length.
    Box().Recalculate();
    RequestUnitRefresh();
    if (Is(OneWayMixingBox) && Offer().Document())
        Offer().Document()->Editor().RicomponiModuli();
}

void CCamereMiscela::SetVerticale(bool vertical)
{
    Offer().unit.Verticale = vertical;
    // Switching back to a unit that is not vertical does not restore FIANCO.
    if (vertical && Is(ThreeWayMixingBox) && GetConfigInt("HIDEMACAFFIANCATE") == 0)
        Offer().unit.FIANCO = false;
}

double CCamereMiscela::MostRecirculation() const
{
    const int supply = Offer().GetPortata(kWholeUnit);
    // A three-way box cannot recirculate more than returns: supply 5000 and return 3000 give 3000.
    return m_pCamera3 ? std::min(supply, Offer().GetPortata(kReturnSide)) : supply;
}

double CCamereMiscela::DesignRecirculation() const
{
    const UnitRow& unit = Offer().unit;
    if (unit.PORTESTRICIR <= 0)
        return 0;
    // With supply 5000, outdoor air 1500 and return 3000, the remaining 3500 is cut to 3000.
    // Outdoor air above the supply gives 0, not a negative flow.
    return std::max(std::min(Offer().GetPortata(kWholeUnit) - unit.PORTESTESTERNA, MostRecirculation()), 0.0);
}

void CCamereMiscela::UpdateAirFlows()
{
    if (!m_pCamera2)
        return;
    const double recirculated = DesignRecirculation();
    // The outdoor damper takes whatever recirculation does not cover, so the supply stays whole.
    // With supply 5000, return 4000 and outdoor air 1500, recirculation is 3500, the outdoor
    // damper gets 1500 and the box's own damper the 500 left of the return air.
    OutdoorDamper()->m_portata = Offer().GetPortata(kWholeUnit) - recirculated;
    if (m_pCamera3) {
        m_pCamera2->m_portata = recirculated;
        m_portata = Offer().GetPortata(kReturnSide) - recirculated;
    } else {
        m_portata = recirculated;
    }
}

double CCamereMiscela::ComputeProductionTime()
{
    double minutes = CBaseSect::ComputeProductionTime();
    for (CBaseSect* damper : SubSections())
        minutes += damper->ComputeProductionTime();
    // The stored time already includes the sub-dampers; adding up the stored times of all
    // Dampers() would count them twice.
    return Prices().productionTime = minutes;
}

bool CCamereMiscela::CheckReportSeries()
{
    constexpr std::array kSeriesWithoutPage{8, 9};
    if (std::ranges::count(kSeriesWithoutPage, Offer().unit.SERIEMAC) == 0)
        return true;
    // Clears the template that the constructor set; nothing in this method puts it back.
    Report().technical.clear();
    return false;
}

bool CCamereMiscela::GetSymbolFlip(bool)
{
    const COffer& offer = Offer();
    const UnitLayout& layout = offer.layout;
    const int index = GetPosition() - 1;
    const int lastIndex = offer.GetSectionCount() - 1;
    const bool foldedBack = offer.unit.Verticale && GetPosition() <= offer.unit.PosRipresa;
    if (Is(TwoWayMixingBox))
        return (index == lastIndex && index > 0) || foldedBack;
    if (GetMixingArrangement() != 1)
        return false;

    const bool atStart = IsOneOf(index, 0, layout.lowerBefore.first, layout.topBefore.first);
    const bool atEnd = IsOneOf(index, lastIndex, layout.lowerAfter.last, layout.topAfter.last);
    if (atStart && !foldedBack) {
        constexpr std::array kOutletDamperOptions{219, 221};
        return std::ranges::count(kOutletDamperOptions, IDACCHRH) > 0;
    }
    if (atStart || atEnd) {
        // At an end of a row, the start without folding aside, the picture is also left open, so
        // the call changes the symbol besides answering.
        Symbol().closePicture = false;
        return foldedBack;
    }
    const CBaseSect* fan = offer.FindSection(Fan);
    // Being folded back inverts the answer: with the fan at 3 and the box at 5 the symbol is
    // flipped, but not if folded back. A missing fan counts as not standing before the box.
    return (fan && fan->GetPosition() < GetPosition()) != foldedBack;
}
