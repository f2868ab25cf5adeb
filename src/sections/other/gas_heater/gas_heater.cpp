/*
 * Keeps the gas heater's state between selections: the air that enters it, the unit it was
 * selected for, and the request stored with the offer. InitMachine and NoteUnit void a selection
 * by setting result.m_potenzaBruciatore to 0, which makes IsInitialized false, so the weight reads
 * 0 and BuildWalls does nothing until a new selection fills the result. Save and Load carry the
 * request and the inlet temperature but not the result, so a loaded section has to be selected
 * again before it counts as initialised.
 */
#include "sections/other/gas_heater/gas_heater.h"

#include "core/database.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/catalogue/construction.h"
#include "model/offer/air_treatment.h"
#include "model/offer/offer.h"
#include "model/sections/section_report.h"
#include "model/sections/section_storage.h"
#include "model/sections/section_symbol.h"

namespace {

// The tests depend on their order. The one that yields the outside air is reached only by sections
// before the joint that are not on the return line, because the test above it has already taken
// those that are. With a joint, a section at exactly joint + 1 matches none of the inner cases and
// gets the last return.
UpstreamSearch UpstreamOf(const CBaseSect& section)
{
    const COffer& offer = section.Offer();
    const UnitRow& unit = offer.unit;
    const int position = section.GetPosition();
    const int joint = unit.PosRipresa;
    if (joint == kNoSection)
        return {position - 2, 0, offer.air.winterInlet};
    if (position > joint + 1 && section.m_returnLine && offer.layout.onTop)
        return {offer.GetLastBottomPos() - 1, position, {unit.TEMPINVRICIR, unit.UMINVRICIR}};
    if (position < joint + 1 && section.m_returnLine)
        return {offer.GetLastTopPos() - 1, position,
                HeatedAirOf(offer.GetReturnSection()).value_or(offer.air.winterInlet)};
    if (position < joint + 1 && offer.layout.onTop)
        return {position - 2, offer.GetFirstTopPos() - 1, {unit.TEMPINVESTERNA, unit.UMINVESTERNA}};
    return {position - 2, joint, offer.air.winterInlet};
}

} // namespace

CGasHeater::CGasHeater(COffer& offer) : CBaseSect(offer, SectionType::GasHeater)
{
    Symbol().picture.Load("gasHeater.emf");
    Report().technical = "gasHeater.ogl";
}

void CGasHeater::SetInletAirConditions()
{
    const AirCondition air = FindUpstreamAir(*this, UpstreamOf(*this));
    m_tgin = air.temperature;
    m_urIn = air.humidity;
}

void CGasHeater::NoteUnit()
{
    const COffer& offer = Offer();
    const int position = GetPosition();
    const std::tuple now(static_cast<double>(offer.GetPortata(position)), offer.GetBase(position),
                         offer.GetAlt(position), offer.unit.SERIEMAC);
    // std::tie makes a tuple of references, so one comparison covers all four values and the
    // assignment below writes them back to the members. That also refreshes m_portataAria, which
    // the pressure drop and the selection's arithmetic read.
    auto noted = std::tie(m_portataAria, m_baseSel, m_altSel, m_configUnita);
    if (noted != now)
        result.m_potenzaBruciatore = 0;
    noted = now;
}

void CGasHeater::InitMachine(int machineId)
{
    NoteUnit();
    if (machineId != m_machineId) {
        constexpr int kBurnerMaker = 90;
        result.m_potenzaBruciatore = 0;
        m_models.clear();
        for (const Row& row :
             CDBMacchine().OpenOptionalQuery("SELECT CodVent FROM [SEZIONI CATALOGO] WHERE IDMAcchinaCat = ? AND "
                                             "CostruttoreVent = ? ORDER BY rowid",
                                             {Offer().unit.IDMacchina, kBurnerMaker}))
            m_models << row.Text("CodVent");
    }
    CBaseSect::InitMachine(machineId);
}

double CGasHeater::GetPressureDrop(AirLine)
{
    const bool hasBurner = !result.burner.MODELLO.isEmpty();
    // -1 stands for no burner and 0 for a burner without a size. CheckResult refuses both, since
    // it wants a drop above 0.
    if (!hasBurner)
        return -1;
    return result.burner.TAGLIABRUCIATORE > 0 ? result.burner.PressureDrop(m_portataAria) : 0;
}

void CGasHeater::BuildWalls(infoPannelliSezione& module)
{
    if (!IsInitialized())
        return;
    if (module.tipoModulo > 0) {
        module.inUso = false;
        return;
    }

    // The burner stands out on the inspection side, in a compartment of its own unless the unit's covers it.
    UnitRow& unit = Offer().unit;
    const catalogue::Compartment* compartment = catalogue::FindCompartment(unit.VanoTecnico);
    const bool isCovered = unit.latoispezione == unit.latoattacchi && compartment &&
                           compartment->lengthRule == catalogue::Compartment::WholeUnit;
    // A second compartment is coded as an offset within VanoTecnico. The offset is added only when
    // absent and taken off only when present, so rebuilding the walls again does not shift the
    // number twice.
    const bool hasSecond = unit.VanoTecnico >= catalogue::kDoubleCompartment;
    const int choice = GetValAccessorio(acc::BurnerCompartment);
    if (choice == val::WithBurnerCompartment && !hasSecond && !isCovered)
        unit.VanoTecnico += catalogue::kDoubleCompartment;
    else if (choice == val::NoBurnerCompartment && hasSecond)
        unit.VanoTecnico -= catalogue::kDoubleCompartment;
    CBaseSect::BuildWalls(module);
}

bool CGasHeater::Save(const SaveContext& context)
{
    return CBaseSect::Save(context) &&
           context.db.Insert("SEZIONE_BRUCIATORI", {{"IDOffer", context.unitId},
                                                    {"IDSezOfferta", context.sectionId},
                                                    {"TGIN", RoundDecimals(m_tgin, 2)},
                                                    {"POTENZA", RoundDecimals(m_potenza, 2)},
                                                    {"TIPOPOTENZA", m_tipoPotenza},
                                                    {"MODSEL", m_modSel}}) != -1;
}

bool CGasHeater::Load(CDBCmdBase& db, int sectionId)
{
    if (!CBaseSect::Load(db, sectionId))
        return false;
    const Rows rows = db.OpenQuery("SELECT * FROM [SEZIONE_BRUCIATORI] WHERE IDSEZOFFERTA = ?", {sectionId});
    // Without a row the members keep their defaults, a request for 30 °C at the outlet, and the
    // load still succeeds if the query did.
    if (const Row row = rows.First()) {
        constexpr int kLongestModel = 255;
        m_tgin = row.Double("TGIN");
        m_potenza = row.Double("POTENZA");
        m_tipoPotenza = static_cast<Request>(row.Int("TIPOPOTENZA", static_cast<int>(Request::Power)));
        m_modSel = row.Text("MODSEL").left(kLongestModel);
    }
    return rows.Ok();
}
