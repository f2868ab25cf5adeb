/*
 * Holds one coil of a run-around pair together with a record of the other, follows changes of the
 * unit, and supplies report and formula values. Own() and Paired() give both coils the same shape,
 * with members that refer to the section's fields, so code that writes to them changes the
 * section. Changes that make a rating obsolete go through DropPair, which clears the calculated
 * flag until the pair is rated again. IsInitialized reads that flag along with the price and the
 * outlet temperatures.
 */
#include "sections/coils/run_around_section.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "core/user.h"
#include "makers/coils/tps_twin.h"
#include "model/offer/offer.h"
#include "model/sections/section_report.h"
#include "sections/coils/coil_materials.h"
#include "sections/coils/tps_coil.h"

namespace {

constexpr TextId kName{10440};
constexpr TextId kRunAroundCoil{102170};
constexpr TextId kRow{102160};
constexpr TextId kRows{98140};
constexpr TextId kSupplyCoil{98290};
constexpr TextId kExhaustCoil{98300};
constexpr TextId kEfficiency{147772};

} // namespace

// Assigning one tuple of references to the other copies the values member by member into the
// fields this coil refers to, which is why the method can be const. A member left out of the list
// is not copied.
void PairCoil::CopyFrom(const PairCoil& other) const
{
    const auto values = [](const PairCoil& c) {
        return std::tie(c.flow, c.temperature, c.humidity, c.width, c.height, c.rows, c.circuits, c.geometry, c.pitch,
                        c.tube, c.fin, c.tubeId, c.finId, c.frame, c.manifold);
    };
    values(*this) = values(other);
}

CBatteriaRecuperoSect::CBatteriaRecuperoSect(COffer& offer) : CBatteriaSect(offer, SectionType::RunAroundCoil)
{
    m_nameId = kName;
    Report().technical = "BRecupero.ogl";
    TipoBatt = GetConfigInt("DEF_GEOM_BATTREC");
    // Both coils start with the same rows and the same inlet air, so there is no temperature
    // difference to recover until one of them is changed.
    askedRows = paired.RANGHI1 = GetConfigInt("NMAXRANGHI");
    Tgin = paired.TGIN1 = GetConfigValue("TRATT_TEMPINVESTERNA");
    Umgin = paired.UMGIN1 = GetConfigValue("TRATT_UMINVESTERNA");
    CIRCUITIDPMAX = kDefaultLiquidDrop;
    PercGlicole = 20;
    PORTATALIQVER = 0;
    // A maker already set survives only if it is TPS; any other, HCCOILS included, becomes DBM
    // here.
    if (COSTRUTTORE != coil_maker::Tps)
        COSTRUTTORE = coil_maker::Dbm;
}

PairCoil CBatteriaRecuperoSect::Own()
{
    // The values are matched by position, in the order that CopyFrom lists them, and Paired() must
    // keep the same order. The rows are the asked ones, not the rated Ranghi.
    return {PORT,        Tgin,     Umgin,      BASE,    ALT,       askedRows, NCMANDATA, TipoBatt,
            PassoAlette, TipoTubo, TipoAletta, SELTUBO, SELALETTA, TELAIO,    DIMCOLLMAN};
}

PairCoil CBatteriaRecuperoSect::Paired()
{
    PairedCoilData& p = paired;
    return {p.PORTATA1,    p.TGIN1,      p.UMGIN1,       p.BASE1,        p.ALTEZZA1,
            p.RANGHI1,     p.NCRIPRESA,  p.TIPOBATT1,    p.PASSOALETTE1, p.TIPOTUBO1,
            p.TIPOALETTA1, p.SELTUBOREC, p.SELALETTAREC, p.telaioRec,    p.DIMCOLLRIP};
}

// Returns the first other section of this type in the offer, or null when this one stands alone;
// callers must handle both.
CBatteriaRecuperoSect* CBatteriaRecuperoSect::FindPartner() const
{
    for (CBaseSect* section : Offer().Sections())
        if (auto* partner = dynamic_cast<CBatteriaRecuperoSect*>(section); partner && partner != this)
            return partner;
    return nullptr;
}

// The winter flag and the coil kind are derived from the role, so the role should be changed here
// and not by itself. Every role other than supply makes a cooling coil.
void CBatteriaRecuperoSect::SetRole(int role)
{
    TipoRecupero = role;
    TRATINVERNO = role == pair_role::Supply;
    kind = TRATINVERNO ? CoilKind::Heating : CoilKind::Cooling;
}

// Clears the rating but leaves askedRows, sizes and flows, so the same request can be repeated.
void CBatteriaRecuperoSect::DropPair()
{
    calculated = false;
    Ranghi = 0;
}

void CBatteriaRecuperoSect::RefreshFlows()
{
    // The other coil sits on the opposite air line, so a section on the return side looks up the
    // flow of the whole unit and any other section that of the return side.
    const bool onReturn = GetAirLine() == AirLine::Return;
    PORT = Offer().GetPortata(GetPosition());
    // A unit with one air line knows nothing of the other coil's air.
    if (const int other = Offer().GetPortata(onReturn ? kWholeUnit : kReturnSide); Offer().HasReturnLine() && other > 0)
        paired.PORTATA1 = other;
}

void CBatteriaRecuperoSect::TakePassage()
{
    // Both coils get the passage at this section's position, so a different size entered for the
    // other coil is overwritten.
    paired.BASE1 = BASE = Offer().GetBase1(GetPosition());
    paired.ALTEZZA1 = ALT = Offer().GetAlt1(GetPosition());
}

void CBatteriaRecuperoSect::OnMovedToReturnSide()
{
    RefreshFlows();
    DropPair();
}

void CBatteriaRecuperoSect::SetOnTop(bool onTop)
{
    CBatteriaSect::SetOnTop(onTop);
    DropPair();
}

// Adapts the section to the unit, which may have changed size, flow, altitude or the way it is
// measured. A first use or a new machine takes flows and sizes afresh; otherwise the entered
// values are kept as far as they still fit, and the rating is dropped where its basis changed.
void CBatteriaRecuperoSect::InitMachine(int machineId)
{
    const COffer& offer = Offer();
    const int position = GetPosition();
    // Must be read before DIMFT is overwritten on the next line; the last check of the method
    // compares the two.
    const bool wasOverall = DIMFT != 0;
    DIMFT = offer.unit.FUORITUTTO;
    // Internal users keep a flow they entered; for everyone else it follows the unit, and a
    // changed flow drops the rating.
    if (!IsInternalUser()) {
        const double oldFlow = PORT;
        RefreshFlows();
        if (PORT != oldFlow)
            DropPair();
    }

    const bool sameSize = machineId == m_machineId;
    // With overall sizes that are not fixed, the coil may be smaller than the passage, so a
    // difference from it does not count as a change.
    const bool ownFace = DIMFT && !offer.unit.MISUREFISSATE;
    const bool otherFace = !ownFace && (BASE != offer.GetBase1(position) || ALT != offer.GetAlt1(position));
    // The request to initialise again is used up only when the first two conditions are false and
    // the section is initialised; otherwise it stays set for a later call.
    if (!sameSize || otherFace || (m_initialised && std::exchange(m_reinitialise, false))) {
        RefreshFlows();
        PORTATALIQVER = 0;
        DropPair();
    }

    // Without an earlier setup, a flow or a size of its own, the section starts from the unit,
    // with the other coil given the same flow and passage.
    if (!sameSize || !((m_initialised && PORT > 0) || ownFace)) {
        paired.PORTATA1 = PORT = offer.GetPortata(position);
        TakePassage();
        CBaseSect::InitMachine(machineId);
        m_initialised = true;
        return;
    }
    // A size of its own is only ever reduced: if the interior is 900 wide, a BASE of 1000 is
    // replaced by the passage width, while 800 stays.
    if (ownFace && offer.GetBaseInt(position) < BASE)
        BASE = offer.GetBase1(position);
    if (ownFace && offer.GetAltInt(position) < ALT)
        ALT = offer.GetAlt1(position);
    if (otherFace) {
        TakePassage();
        // A passage with a zero side leaves the section uninitialised, so the next call takes the
        // full setup above.
        m_initialised = BASE * ALT > 0;
    }
    if (offer.unit.ALTITUDINE != offer.air.previousAltitude || wasOverall != (DIMFT != 0))
        DropPair();
}

bool CBatteriaRecuperoSect::IsInitialized()
{
    // The order matters: the temperature check can clear the calculated flag and set the error, so
    // it runs only for a pair that has been rated.
    return m_initialised && calculated && CheckOutletTemperatures() && IsRecupero() && coilPrice > 0;
}

bool CBatteriaRecuperoSect::CheckOutletTemperatures()
{
    // Either coil's outlet can fail the pair. The limits themselves are allowed, and the
    // references returned here stay valid because both arguments are fields.
    const auto [coldest, warmest] = std::minmax(Tgout, paired.outletTemperature);
    if (coldest >= TypeInfo().TMIN && warmest <= TypeInfo().TMAX)
        return true;
    calculated = false;
    SetError(true);
    return false;
}

double CBatteriaRecuperoSect::GetPairedCoilValue(AirLine line)
{
    // The air drop belongs to the line the coil stands in: a cooling coil reports it for the
    // return line and a heating coil for the other, and the opposite line gets 0.
    return (line == AirLine::Return) == WorksInCooling() ? DpAir : 0;
}

// Returns false with the input untouched unless the maker is TPS and the alternatives are shown.
// Otherwise it overrides the places for which the section holds a choice.
bool CBatteriaRecuperoSect::FillTpsTwinOptions(CoilExchangeInput& input) const
{
    using namespace tps::twin_in;
    if (COSTRUTTORE != coil_maker::Tps || !ShowsCoilAlternatives())
        return false;
    if (customFinnedSize) {
        input[FinnedLength] = customFinnedLength;
        input[FinnedHeight] = customFinnedHeight;
        input[OverallLength] = input[OverallHeight] = 0;
    }
    // Comes after the finned size and clears it, so the overall size wins when both are set.
    if (customOverallSize) {
        input[FinnedLength] = input[FinnedHeight] = 0;
        input[OverallLength] = FUORITUTTOL;
        input[OverallHeight] = FUORITUTTOH;
        input[ByOverallSize] = 1;
    }
    if (AUTOPASSOALETTA)
        input[FinPitch] = 0;
    input[ManifoldMaterial] = COLLMATERIALE == -1 ? tps::manifold::Steel : COLLMATERIALE;
    input[InletSize] = COLLDIMENSIONE;
    input[OutletSize] = COLLDIMENSIONEOUT;
    input[ManifoldDirection] = COLLDIREZIONE;
    // Outside 3 to 5 the coefficient already in the input stays.
    if (COEFFFLUIDO >= 3 && COEFFFLUIDO <= 5)
        input[FluidCoefficient] = COEFFFLUIDO;
    return true;
}

double CBatteriaRecuperoSect::GetVariable(const QString& name)
{
    const COffer& offer = Offer();
    if (EqualsNoCase(name, "ISVASCA") || EqualsNoCase(name, "CONVASCA"))
        return CONVASCA != 0;
    if (EqualsNoCase(name, "BREC"))
        return TipoRecupero;
    // True as soon as either side, less 2, exceeds its configured sheet limit.
    if (EqualsNoCase(name, "TESTBREC1"))
        return offer.GetBaseOmega(GetPosition()) - 2 > GetConfigValue("MAXLENLAMIERA") ||
               offer.GetAltOmega(GetPosition()) - 2 > GetConfigValue("MAXALTLAMIERA");
    if (EqualsNoCase(name, "VASCAINOX")) {
        constexpr int kAisi304 = 3;
        constexpr int kAisi316 = 6;
        return CONVASCA != 0 && IsOneOf(offer.unit.matBacinella, kAisi304, kAisi316);
    }
    return CBatteriaSect::GetVariable(name);
}

QStringList CBatteriaRecuperoSect::GetDescriptionLines()
{
    // Zero rows, as after DropPair, also take the singular word.
    return {Format("%s %d %s", PrintText(kRunAroundCoil), Ranghi, PrintText(Ranghi < 2 ? kRow : kRows))};
}

QString CBatteriaRecuperoSect::GetReportField(int field)
{
    constexpr int kTrayField = 102;
    // The cases are numbers after mapping, not the field as asked for; those not listed go to the
    // base class.
    switch (MapReportField("BATTERIARECUP", field)) {
    case -1: return " ";
    case 1: return PrintText(TipoRecupero == pair_role::Supply ? kSupplyCoil : kExhaustCoil);
    case 2: return QString::number(Ranghi);
    case 14: return Format("%.2f", RoundDecimals(PortataLiq, 2));
    case 21: return FormatNumber(Umgin, GetDecimals(1, DecimalsOf::Temperature));
    case 38: return coil_text::Fin(*this, PrintLanguage(), coil_text::Wording::Sentence);
    // The efficiency is kept as a fraction, so 0.5 prints as 50, followed by the figure from
    // GetRecoveryEfficiency.
    case 40: return Format("%.0f/%.0f", 100 * efficiency, GetRecoveryEfficiency());
    case 41: return PrintText(kEfficiency);
    // The tray is reported only for a cooling coil that has one; otherwise the field is blank.
    case kTrayField: return WorksInCooling() && CONVASCA ? CBatteriaSect::GetReportField(kTrayField) : " ";
    case 132: return FormatNumber(Tlout, 2);
    case 250: return FormatNumber(PassoAlette, 1);
    case 3300: return Format("%.0f%%", PercGlicole);
    case 3330: return Format("%s/%s°C", FormatNumber(Tlin, 1), FormatNumber(TLOUT1, 1));
    default: return CBatteriaSect::GetReportField(field);
    }
}
