// The direct-expansion, condensing and steam coils with the maker HCCOILS.

#include "core/numbers.h"
#include "model/offer/offer.h"
#include "physics/gas.h"
#include "sections/coils/coil_humidity.h"
#include "sections/coils/hccoils_coil.h"
#include "sections/coils/refrigerant_selection.h"

using namespace hccoils;

namespace {

constexpr const char* kCopperSizes[] = {"1/2",   "5/8",   "3/4",   "7/8",   "1,1/8",
                                        "1,3/8", "1,5/8", "2,1/8", "2,5/8", "3,1/8"};
constexpr const char* kSteelSizes[] = {"1/2", "3/4", "1", "1¼", "1½", "2", "2½", "3"};
// An outlet target of 0 °C is sent as this, because zero is also what an unfilled place holds.
constexpr double kNotZero = 0.01;

int RefrigerantCode(int fluid)
{
    switch (fluid) {
    case 4: return refrigerant::R134a;
    case 5: return refrigerant::R22;
    case 13: return refrigerant::R404A;
    case 16: return refrigerant::R410A;
    case 12: return refrigerant::R407C;
    default: return refrigerant::None;
    }
}

/// The size of one coil; with the overall size imposed, what the casing leaves for it.
std::pair<double, double> ImposedSize(const CBatteriaSect& coil)
{
    const COffer& offer = coil.Offer();
    const int position = coil.GetPosition();
    // Length first, then height, each rounded down so that the coil still fits: 1187 left in
    // length gives 1180, and 843 left in height gives 840.
    return {10 * std::floor((offer.GetBaseEsterna(position) - offer.GetRiduzioneBaseBatteria(&coil)) / 10),
            5 * std::floor((offer.GetAltEsterna(position) - offer.GetRiduzioneAltBatteria(&coil)) / 5)};
}

} // namespace

// Fills one form for three kinds of coil, calls the library and reads the answer back. The higher
// places of the form change meaning with the kind: 42 is a fixed 1 for an evaporator but the
// length for a condenser. The three branches therefore cannot be merged, and a place must not be
// moved from one to another.
RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::CalcolaHCCoils()
{
    namespace coil = hccoils_coil;
    RefrigerantCoilSect& section = m_section;
    const bool evaporator = m_coil.IsEvaporator();
    const bool steam = section.IsSteam();
    CoilExchangeInput input{};
    coil::PutSizeAndAir(m_coil, input);
    input[in::Kind] = evaporator ? kind::DirectExpansion : steam ? kind::Steam : kind::Condensing;
    constexpr int kThickTube = 360; // µm
    // The limit itself belongs to the thick class: 360 gives 2 and 350 gives 1.
    input[in::TubeClass] = CoilMaterial::FromId(m_coil.SELTUBO).microns >= kThickTube ? 2 : 1;
    input[3] = 2;
    const int target = m_coil.TargetKind();
    if (target == coil_target::OutletTemperature)
        input[in::AirOutlet] = m_coil.target == 0 ? kNotZero : m_coil.target;
    else if (target == coil_target::Kilowatt)
        input[in::Capacity] = m_coil.target;
    else if (target == coil_target::Kcal)
        input[in::Capacity] = RoundDecimals(m_coil.target / kKcalPerKw, 2);
    // With the rows given, neither capacity nor outlet has been filled above; the rows, circuits
    // and connection size go in below instead, and the calculation changes to match.
    const bool rows = target == coil_target::Rows;
    input[in::FinPitch] = m_coil.PassoAlette;
    input[in::FinMaterial] = CoilMaterial::FromId(m_coil.SELALETTA).material;
    // The form counts frames one higher than TELAIO does.
    input[in::Frame] = m_coil.TELAIO + 1;
    input[15] = 5;
    input[17] = input[19] = 1;
    input[in::Hand] = Offer().unit.latoattacchi == 1 ? 0 : 1;
    input[in::MaxLiquidDrop] = rows ? 75 : 0;
    input[in::Calculation] = rows ? calculation::CoolingRows : calculation::Duty;
    if (rows) {
        input[in::Rows] = m_coil.target;
        input[in::Circuits] = evaporator ? m_coil.NCircuiti : section.NCimp;
        input[in::ConnectionSize] = std::max(m_coil.DIMCOLL, 1);
        if (!evaporator)
            input[32] = input[in::ConnectionSize];
    }
    const auto [length, height] = ImposedSize(m_coil);
    if (evaporator) {
        // No separator is sent as 1 and number 40 as 3; any other is sent as 0.
        input[in::Separator] = m_coil.Separatore == 0 ? 1 : m_coil.Separatore == 40 ? 3 : 0;
        const bool relative = m_coil.TipoUmgin == kRelativeHumidity;
        // The kind sent here and the place filled next must agree, so both follow from the same
        // flag.
        input[in::HumidityKind] = relative ? 1 : 2;
        input[relative ? in::RelativeHumidity : in::EvaporatorHumidityRatio] = m_coil.Umgin;
        input[in::Evaporating] = m_coil.Tlin;
        input[42] = 1;
        input[43] = 3;
        input[in::EvaporatorRefrigerant] = RefrigerantCode(m_coil.TipoLiq);
        if (m_coil.DIMFT) {
            input[45] = 1;
            input[46] = height;
            input[47] = length;
        }
    } else if (steam) {
        section.TempCond = m_coil.Tlin;
        // For steam this place carries Tlout, which is zero when the steam is given by its
        // temperature. The answer comes back into Tlout from the output place of the same name.
        input[in::CondensingTemperature] = m_coil.Tlout;
        input[in::SteamTemperature] = m_coil.Tlin;
        input[35] = input[37] = 1;
        if (m_coil.DIMFT) {
            input[38] = 1;
            input[39] = height;
            input[40] = length;
        }
    } else {
        // Set before the call as a fallback: the answer replaces it only if it gives a condensing
        // temperature other than zero.
        section.TempCond = m_coil.Tlin;
        input[in::CondensingTemperature] = m_coil.Tlin;
        input[37] = 1;
        input[38] = 3;
        input[in::CondenserRefrigerant] = RefrigerantCode(m_coil.TipoLiq);
        if (m_coil.DIMFT) {
            input[40] = 1;
            input[41] = height;
            input[42] = length;
        }
    }

    COILMULTIRESULT result;
    QString refusal;
    m_coil.SetMessage({});
    if (!coil::Call(input, result, refusal, true)) {
        // Clears the rows of an earlier calculation, so that a failed coil does not appear to have
        // a result. If the library gives no reason, no message is set here.
        m_coil.Ranghi = 0;
        if (!refusal.isEmpty()) {
            m_coil.SetMessage(refusal);
            UpdateMessage(MessageSource::Text, true);
        }
        return Outcome::Failed;
    }
    // Has to come before the lines below, which work on Collin, Tgout, Ranghi and the finned size
    // without setting them.
    coil::Store(result, m_coil);
    const auto r2 = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    m_coil.liquidVolume = r2(out::Volume) / 1000;
    // The condensing form counts the sizes from 1, the direct-expansion form from 0.
    using Sizes = std::span<const char* const>;
    const int size = coil::ConnectionIndex(m_coil.Collin, steam ? Sizes(kSteelSizes) : Sizes(kCopperSizes), 0);
    // A size found as 2 is stored as 1 for an evaporator and as 2 for the others; a size of 0
    // becomes 0 and 1.
    m_coil.DIMCOLL = evaporator ? std::max(size - 1, 0) : std::max(size, 1);
    // The refrigerant's flow is its own figure, in kg/h.
    m_coil.PortataLiq = m_coil.PORTATALIQKG = r2(out::RefrigerantFlow);
    if (evaporator) {
        m_coil.DpLiq = result.Number(out::LiquidDrop);
        m_coil.RappST = result.Number(out::SensibleRatio);
        // The place called FluidDrop differs by kind of coil: the outlet humidity here, the steam
        // temperature for steam, and the fluid's pressure drop for a condenser.
        m_coil.Umgout = r2(out::FluidDrop);
        m_coil.UMGIN1 = m_coil.Umgin;
        // Worked out from the air on both sides of the coil, so the outlet humidity is stored
        // first.
        m_coil.Condensa = CondensateFromAirStates(m_coil);
    } else if (steam) {
        m_coil.Tlout = r2(out::CondensingTemperature);
        // The temperature asked for is overwritten by the one in the answer, so Tlin and TempCond
        // agree afterwards.
        section.TempCond = m_coil.Tlin = result.Number(out::FluidDrop);
        // A steam answer holds its flow in this place, so the flow stored above for all kinds is
        // replaced.
        m_coil.PortataLiq = m_coil.PORTATALIQKG = r2(out::SensibleRatio);
        section.DPLIQC = 0;
        section.Surrisc = section.Sottoraff = 0; // saturated
    } else {
        if (result.Number(out::CondensingTemperature) != 0)
            section.TempCond = result.Number(out::CondensingTemperature);
        m_coil.DpLiq = result.Number(out::FluidDrop);
        // The library rates with its own.
        section.Surrisc = hccoils::kCondenserSuperheat;
        section.Sottoraff = hccoils::kCondenserSubcooling;
    }
    if (!evaporator) {
        // The same water, warmer.
        constexpr double kBar = 1.013;
        // Heating adds no water, so the humidity ratio at the inlet also holds at the outlet and
        // the relative humidity falls: air at 20 °C and 50 % heated to 40 °C comes out at about 16
        // %. Tgout must already be the calculated one.
        const double x = CGas::GetHumidityRatio(m_coil.Tgin, m_coil.Umgin, kBar, true);
        m_coil.Umgout = RoundDecimals(CGas::GetRelHumidityFromRatio(m_coil.Tgout, x, kBar), 1);
        // With no water condensing, all the heat goes into temperature, hence a sensible ratio of
        // 1.
        m_coil.RappST = 1;
        m_coil.Condensa = 0;
    }
    // Must come before the header spacing in height, which is measured from ALT.
    if (m_coil.DIMFT) {
        m_coil.ALT = WholePart(m_coil.ALTBATT);
        m_coil.BASE = WholePart(m_coil.BASEBATT);
    }
    const bool small = m_coil.TipoBatt == coil_geometry::P3012;
    // The larger of the header's diameter and the depth between the outer rows: four rows of the
    // small geometry make 3 × 26 = 78, so a header of 54 gives 78.
    m_coil.manifoldSpacingDepth =
        std::max(m_coil.GetDiametroCollettore(false), (m_coil.Ranghi - 1) * (small ? 26.0 : 30.0));
    m_coil.manifoldSpacingHeight = m_coil.ALT - (m_coil.GetDiametroCollettore(true) / 2 + (small ? 13 : 15));
    return m_coil.Ranghi > 0 ? Outcome::Calculated : Outcome::Failed;
}
