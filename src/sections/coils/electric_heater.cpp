#include "sections/coils/electric_heater.h"

#include "core/database.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/section_report.h"
#include "model/sections/section_storage.h"
#include "model/sections/section_symbol.h"
#include "model/sections/symbol_parts.h"

namespace {

/// Values of the setting BATTELET_TIPODP: which curve gives the pressure drop.
enum PressureRule { kByPower = 1, kByModel = 2, kByFaceVelocity = 5 };

constexpr int kHeaterCurve = 5;
constexpr int kFirstPowerCurve = 9000; // plus the power in tenths of a kW
constexpr int kFirstModelCurve = 10000;

} // namespace

CBatteriaElettricaSect::CBatteriaElettricaSect(COffer& offer) : CBatteriaSect(offer, SectionType::ElectricHeater)
{
    Report().technical = "BattElet.ogl";
    kind = CoilKind::Heating;
    SetSeparator(0);
}

void CBatteriaElettricaSect::InitMachine(int machineId)
{
    const double flow = PORT;
    if (machineId != m_machineId)
        potenza = 0;
    CBatteriaSect::InitMachine(machineId);
    if (potenza == 0 || PORT != flow)
        calculated = false;
}

bool CBatteriaElettricaSect::IsInitialized()
{
    SetError(!calculated);
    return m_initialised && calculated;
}

void CBatteriaElettricaSect::SetOnTop(bool onTop)
{
    CBatteriaSect::SetOnTop(onTop);
    calculated = false;
}

void CBatteriaElettricaSect::OnMovedToReturnSide()
{
    CBatteriaSect::OnMovedToReturnSide();
    calculated = false;
}

bool CBatteriaElettricaSect::Load(CDBCmdBase& db, int sectionId)
{
    if (!CBaseSect::Load(db, sectionId))
        return false;
    const Rows rows = db.OpenQuery("SELECT * FROM SEZIONE_BATTELETTRICA WHERE IDSEZOFFERTA = ?", {sectionId});
    // A heater that was saved before it was calculated has no row, and comes back without a duty.
    const Row row = rows.First();
    IDSezOfferta = sectionId;
    nstadi = row.Int("nstadi", nstadi);
    potenza = row.Double("potenza");
    DELTA = row.Double("DELTA");
    IdBatteria = row.Int("IdBatteria");
    Tgin = row.Double("tgin", Tgin);
    Umgin = row.Double("UMGIN", Umgin);
    regulation = std::max(row.Int("REGOLAZIONE"), 0);
    return rows.Ok();
}

bool CBatteriaElettricaSect::Save(const SaveContext& context)
{
    if (!CBaseSect::Save(context))
        return false;
    if (!IsInitialized())
        return true;
    IDSezOfferta = context.sectionId;
    return context.db.Insert("SEZIONE_BATTELETTRICA", {{"IDOffer", context.unitId},
                                                       {"IDSezOfferta", context.sectionId},
                                                       {"nstadi", nstadi},
                                                       {"potenza", RoundDecimals(potenza, 2)},
                                                       {"DELTA", RoundDecimals(DELTA, 2)},
                                                       {"IdBatteria", IdBatteria},
                                                       {"tgin", RoundDecimals(Tgin, 2)},
                                                       {"UMGIN", RoundDecimals(Umgin, 2)},
                                                       // Written back as it was read, or a save would lose it.
                                                       {"REGOLAZIONE", regulation}}) != -1;
}

double CBatteriaElettricaSect::GetVariable(const QString& name)
{
    return EqualsNoCase(name, "NSTADI") ? nstadi : CBatteriaSect::GetVariable(name);
}

int CBatteriaElettricaSect::GetLength()
{
    if (!m_initialised || Offer().modes.productionChanges || LENCUSTOM != -1)
        return CBatteriaSect::GetLength();
    const Row row = CDBMacchine()
                        .OpenOptionalQuery("SELECT LEN FROM [LUNGHEZZE BATTERIA ELETTRICA] "
                                           "WHERE IDMACCHINA = ? AND NUMSTADI >= ? ORDER BY NUMSTADI",
                                           {kEveryUnit, nstadi})
                        .First();
    return row ? m_length = WholePart(row.Double("LEN")) : CBatteriaSect::GetLength();
}

double CBatteriaElettricaSect::GetPressureDrop(AirLine line)
{
    if (!IsInitialized())
        return -1;
    if (PREDISP)
        return 0;
    if (IsPresetSeries(Offer()))
        return GetTablePressureDrop(kHeaterCurve);
    switch (WholePart(GetParameter("BATTELET_TIPODP"))) {
    case kByPower: return GetTablePressureDrop(WholePart(potenza * 10 + kFirstPowerCurve)) * NBatt;
    case kByModel: return modelId <= kNoModel ? 0 : GetTablePressureDrop(modelId + kFirstModelCurve) * NBatt;
    case kByFaceVelocity: return GetTablePressureDrop(kHeaterCurve, FaceVelocity()) * NBatt;
    default: return CBatteriaSect::GetPressureDrop(line);
    }
}

double CBatteriaElettricaSect::DrawSymbol(const SymbolCell& cell)
{
    // In the standard series too: not an empty box.
    Symbol().picture.Load("battElettrica.emf");
    return CBaseSect::DrawSymbol(cell);
}

HeaterResults CBatteriaElettricaSect::HeaterSummary()
{
    return {potenza, Tgout, Umgout};
}
