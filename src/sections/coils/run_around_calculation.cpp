// Checks a run-around pair and has its maker calculate it.

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "makers/coils/tps_twin.h"
#include "model/offer/offer.h"
#include "sections/coils/refrigerant_errors.h"
#include "sections/coils/run_around_lists.h"
#include "sections/coils/run_around_selection.h"
#include "sections/coils/tps_coil.h"

#include <cmath>

using namespace tps;

namespace {

constexpr TextId kNoCoilSelected{47400};
constexpr TextId kWrongTemperatures{47490};
constexpr TextId kNoLiquidDrop{47560};
constexpr TextId kNoCircuits{47565};
constexpr TextId kNoAirFlow{47620};
constexpr TextId kInletOutOfRange{90153};
constexpr TextId kGeometryNotBuilt{922500};
constexpr TextId kLargerThanUnit{700130};

constexpr int kAutomaticConstruction = 1;

/// Null for a candidate that the library does not give; `error` then says why.
std::optional<PairCandidate> Fetch(int number, int& error)
{
    PairCandidate pair;
    // The two code calls below take no candidate number, so they must directly follow the fetch of
    // the pair they belong to.
    if (TPSGetResultTW(pair.general, pair.heating, pair.cooling, number) == 0 && pair.general.HasCoil()) {
        pair.heatingCode = TPSGetCodeHeating();
        pair.coolingCode = TPSGetCodeCooling();
        return pair;
    }
    // The reason is sought from the pair down to its coils. The general code stands unless it only
    // says that a coil failed; then the heating coil's code is taken, and if that is 0, the
    // cooling coil's.
    error = WholePart(pair.general.Number(pair_out::Error));
    if (error == pair_out::kErrorOfACoil)
        error = WholePart(pair.heating.Number(twin_out::Error));
    if (error == 0)
        error = WholePart(pair.cooling.Number(twin_out::Error));
    return std::nullopt;
}

double AirDropOf(const COILMULTIRESULT& coil, bool cooling)
{
    // The wet drop counts for a coil that cools, the dry one for a coil that heats. A negative
    // answer becomes 0.
    return std::max(RoundDecimals(coil.Number(cooling ? twin_out::WetAirDrop : twin_out::DryAirDrop), 2), 0.0);
}

void StoreOwnCoil(const COILMULTIRESULT& result, CBatteriaRecuperoSect& coil)
{
    using namespace twin_out;
    const auto rounded = [&](int place) { return RoundDecimals(result.Number(place), 2); };
    // The dry drop is kept for both roles; only DpAir below turns to the wet one when the section
    // cools.
    coil.shownDpAir = coil.dryDpAir = AirDropOf(result, false);
    coil.DpAir = AirDropOf(result, coil.WorksInCooling());
    coil.Velgas = rounded(FaceVelocity);
    coil.Tgin = result.Number(InletTemperature);
    coil.UMGIN1 = coil.Umgin = result.Number(InletHumidity);
    coil.Tgout = rounded(AirTemperature);
    coil.Umgout = rounded(AirHumidity);
    coil.Condensa = RoundDecimals(result.Number(Condensate) * 60, 2);
    coil.Velliq = rounded(LiquidVelocity);
    coil.Tlin = result.Number(LiquidIn);
    coil.TLOUT1 = coil.Tlout = result.Number(LiquidOut);
    coil.DpLiq = rounded(LiquidDrop);

    // A pair's coil is never split, so the sizes below are those of the whole section.
    coil.NBatt = 1;
    coil.BASEBATT = result.Number(FinnedLength);
    coil.ALTBATT = result.Number(FinnedHeight);
    coil.COILLENTOT = result.Number(OverallLength);
    coil.ALTFUORITUTTO = result.Number(OverallHeight);
    coil.Spessore = WholePart(result.Number(Depth));
    coil.PassoAlette = rounded(FinPitch);
    coil.finThickness = rounded(FinThickness);
    coil.tubeThickness = rounded(TubeWall);
    coil.frameThickness = rounded(FrameThickness);
    // The rows and circuits found also become the ones asked for, here and on the next line, so a
    // later calculation without a least efficiency starts from this coil.
    coil.askedRows = coil.Ranghi = WholePart(result.Number(twin_out::Rows));
    coil.NCMANDATA = coil.NCircuiti = WholePart(result.Number(Circuits));
    coil.Collin = TpsConnectionText(result.Number(InletSize), false);
    coil.Collout = TpsConnectionText(result.Number(OutletSize), false);
    // Rounded in the library's unit before the division, so 12.344 is kept as 0.01234.
    coil.liquidVolume = rounded(Volume) / 1000;
    coil.Superficie = result.Number(Surface);
    coil.coilPrice = result.Number(Price) * coil.GetPriceMultiplier();
    coil.coilWeight = result.Number(Weight);
    CompleteTpsCoil(coil);
    // Here TwinInput asked by overall size, which makes the finned size a result that the section
    // has to take over.
    if (coil.Offer().unit.FUORITUTTO) {
        coil.BASE = WholePart(coil.BASEBATT);
        coil.ALT = WholePart(coil.ALTBATT);
    }
}

void StorePairedCoil(const COILMULTIRESULT& result, bool cooling, PairedCoilData& coil)
{
    using namespace twin_out;
    coil.airDrop = AirDropOf(result, cooling);
    coil.faceVelocity = RoundDecimals(result.Number(FaceVelocity), 2);
    coil.outletTemperature = result.Number(AirTemperature);
    coil.outletHumidity = result.Number(AirHumidity);
    coil.liquidDrop = result.Number(LiquidDrop);
    coil.RANGHI1 = WholePart(result.Number(twin_out::Rows));
    coil.NCRIPRESA = WholePart(result.Number(Circuits));
}

/// Each section takes the coil of its role as its own.
void StorePair(const PairCandidate& pair, CBatteriaRecuperoSect& section)
{
    const bool cooling = section.WorksInCooling();
    const double capacity = pair.general.Number(pair_out::Capacity);
    // The share of the capacity that is sensible: 40 of 50 gives 0.8. It is used for a cooling
    // section only, as a heating one has nothing latent and gets 1 below.
    const double sensible = SafeDivide(pair.general.Number(pair_out::SensibleCapacity), capacity);
    // Answered in percent, kept as a fraction: 68 becomes 0.68.
    section.efficiency = pair.general.Number(pair_out::Efficiency) / 100;
    section.PORTATALIQKG = section.PortataLiq = pair.general.Number(pair_out::LiquidFlow) * 3600;
    section.Potenza = capacity * kKcalPerKw;
    section.RappST = cooling ? std::max(RoundDecimals(sensible, 2), 0.0) : 1;
    section.coilCode = cooling ? pair.coolingCode : pair.heatingCode;
    section.paired.code = cooling ? pair.heatingCode : pair.coolingCode;
    // This section's role picks its own coil and the opposite one goes to `paired`. Calling
    // StorePair on both sections with the same pair therefore fills them as mirror images.
    StoreOwnCoil(cooling ? pair.cooling : pair.heating, section);
    StorePairedCoil(cooling ? pair.heating : pair.cooling, !cooling, section.paired);
    section.SetError(false);
    section.calculated = true;
}

} // namespace

bool RunAroundSelection::OnCalcola()
{
    CBatteriaRecuperoSect* partner = m_pair.FindPartner();
    if (FollowsPartner() && Offer().modes.m_bLoading)
        return m_pair.IsInitialized(); // The partner calculates both in its turn.
    // The old pair goes before the checks, so that refused inputs do not leave its figures beside
    // the new ones.
    m_pair.DropPair();
    Offer().ResetPrice();
    if (!CheckInputs() || !CanCalculate()) {
        PublishChange();
        return false;
    }

    // Automatic construction fixes the geometry, and the change handler must run for it as it
    // would for the user's choice. This precedes the hand-over below, so a following section gets
    // it too.
    if (m_pair.TIPOSELEZIONE == kAutomaticConstruction) {
        m_pair.TipoBatt = coil_geometry::P3012;
        OnSelchangeGeometry(Side::Own);
    }
    // A following section does not calculate: it sends the hint and reports the state that it
    // finds in itself afterwards.
    if (FollowsPartner()) {
        Offer().SendHint(Hint::CalculatePair);
        NotifyChanged();
        return m_pair.IsInitialized();
    }

    // TwinInput reads both coils from this section, so the partner's current coil has to be copied
    // in before the maker is called.
    if (partner) {
        partner->DropPair();
        ExchangeCoils();
    }
    // Any maker without a pair calculation ends in CalcolaDBM, which only warns; results are shown
    // only after a calculation that succeeded.
    if (!IsOneOf(m_pair.COSTRUTTORE, coil_maker::Tps, coil_maker::HcCoils))
        CalcolaDBM();
    else if (m_pair.COSTRUTTORE == coil_maker::HcCoils ? CalcolaHCCoils() : CalcolaTPS())
        ShowResults();
    if (partner)
        Offer().SendHint(Hint::PairCalculated);
    PublishChange();
    return m_pair.IsInitialized();
}

bool RunAroundSelection::CheckInputs()
{
    m_refusedPair = false;
    // A geometry that the maker's list lacks, P30 of the built-in maker among them, is refused here in these words.
    if (geometries.IndexOf(m_pair.TipoBatt) < 0)
        return Refuse(UiText(kGeometryNotBuilt));
    // An uninitialised section is turned down without a message, unlike the cases around it.
    if (!m_pair.m_initialised)
        return false;
    if (m_pair.CIRCUITIDPMAX <= 0)
        return Refuse(UiText(kNoLiquidDrop));
    if (m_pair.PORT <= 0)
        return Refuse(UiText(kNoAirFlow));

    const CBatteriaRecuperoSect* partner = m_pair.FindPartner();
    if (m_pair.COSTRUTTORE == coil_maker::Dbm) {
        constexpr double kColdestAir = -40;
        // ChooseTubeFor may change the construction to suit the liquid's temperature, which is why
        // the construction is stored into the section's own coil only after it has succeeded.
        if (!ChooseTubeFor(m_pair.Tlin, construction, m_pair.TipoBatt) || m_pair.Tgin < kColdestAir)
            return Refuse(UiText(kWrongTemperatures));
        StorePairCoil(construction, m_pair.Own());
    } else if (m_pair.COSTRUTTORE == coil_maker::Tps && m_pair.EFFMIN == 0 &&
               (m_pair.NCMANDATA <= 0 || (!partner && m_pair.paired.NCRIPRESA <= 0))) {
        // Without a least efficiency TwinInput passes the circuits on, so they must be given. The
        // other coil's count is asked for here only when no partner section holds it.
        return Refuse(UiText(kNoCircuits));
    }

    constexpr double kLeastDifference = 5; // K
    // A partner is refused when its inlet air is within 5 K of this one, when it is not
    // initialised, or when its role is the same or not set. Inlets of -5 and 0 are refused, -5 and
    // 1 pass. This sets the flag without a message.
    m_refusedPair = partner && (std::abs(partner->Tgin - m_pair.Tgin) <= kLeastDifference || !partner->m_initialised ||
                                IsOneOf(partner->TipoRecupero, m_pair.TipoRecupero, pair_role::NotSet));
    return !m_refusedPair && CheckAirTemperatures();
}

bool RunAroundSelection::CheckAirTemperatures()
{
    const auto& type = m_pair.TypeInfo();
    // The limits are those of this section's type, for the partner's air too. Both ends are
    // allowed, and a refusal drops the pair of the section at fault and marks it.
    const auto accept = [&](CBatteriaRecuperoSect& section, double temperature) {
        if (temperature >= type.TMIN && temperature <= type.TMAX)
            return true;
        section.DropPair();
        section.SetError(true);
        // Limits of -20 and 40 read "-20/+40 °C".
        return Refuse(UiText(kInletOutOfRange).replace("(V1)", Format("%.0f/+%.0f °C", type.TMIN, type.TMAX)));
    };
    CBatteriaRecuperoSect* partner = m_pair.FindPartner();
    // Clears an earlier mark before the tests, which stop at the first refusal, so one message
    // appears at most. Without a partner the second test takes the inlet typed for the paired
    // coil.
    m_pair.SetError(false);
    // The paired coil's inlet out of range is told in words too: a calculation refused without one leaves the user
    // guessing.
    return accept(m_pair, m_pair.Tgin) &&
           (partner ? accept(*partner, partner->Tgin) : accept(m_pair, m_pair.paired.TGIN1));
}

/// Gives the partner this section's maker and liquid, and each of the two a copy of the other's coil.
void RunAroundSelection::ExchangeCoils()
{
    // Dereferenced unchecked, so callers must have found a partner first.
    RunAroundSelection& other = *PartnerSelection();
    CBatteriaRecuperoSect& partner = other.m_pair;
    if (partner.COSTRUTTORE != m_pair.COSTRUTTORE)
        other.TakeMaker(m_pair.COSTRUTTORE);
    partner.TipoGlic = m_pair.TipoGlic;
    partner.PercGlicole = m_pair.PercGlicole;
    partner.EFFMIN = m_pair.EFFMIN;
    // Each copy reads one section's own coil and writes the other's paired one, so neither
    // disturbs the source of the next.
    partner.Paired().CopyFrom(m_pair.Own());
    m_pair.Paired().CopyFrom(partner.Own());
    other.m_refusedPair = false;
    other.ShowCoilLists();
    ShowCoilLists();
}

/// The built-in maker has no calculation for a pair.
void RunAroundSelection::CalcolaDBM()
{
    // Stainless tubes take a frame of their own steel.
    const auto matchFrame = [](const PairCoil& coil) {
        // Tubes from 5 on match frames from 1 on: tube 5 gives frame 1, tube 7 frame 3. P3012
        // keeps its frame. The assignment goes through a const PairCoil, whose members therefore
        // refer to the section's fields.
        constexpr int kFirstStainlessTube = 5;
        if (coil.geometry != coil_geometry::P3012 && coil.tube >= kFirstStainlessTube)
            coil.frame = coil.tube - kFirstStainlessTube + 1;
    };
    m_pair.paired.code.clear();
    matchFrame(m_pair.Own());
    matchFrame(m_pair.Paired());
    // The partner holds a frame of its own, which would otherwise differ from the one just matched
    // here.
    if (CBatteriaRecuperoSect* partner = m_pair.FindPartner())
        partner->TELAIO = m_pair.paired.telaioRec;
    ShowWarning(UiText(kNoCoilSelected));
}

CoilExchangeInput RunAroundSelection::TwinInput(Side side)
{
    using namespace twin_in;
    constexpr double kNoLimit = 99999;
    CoilExchangeInput input;
    // Whatever is not set below reaches the library as not given rather than as 0.
    input.fill(kNotGiven);
    // Options of the library that this program always leaves alike.
    for (const int place : {1, 10, 18, 35, 36, 37, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49})
        input[place] = 0;
    input[39] = 1;

    const PairCoil coil = CoilAt(side);
    const TpsMaterials materials = TpsMaterials::Of(coil.tubeId, coil.finId, coil.frame);
    // True for this section's coil when it cools, and for the paired coil when this section heats,
    // so exactly one of the two sides cools.
    const bool cooling = (side == Side::Own) == m_pair.WorksInCooling();
    input[twin_in::Duty] = static_cast<int>(cooling ? tps::Duty::WaterCooling : tps::Duty::WaterHeating);
    input[twin_in::AirFlow] = coil.flow;
    input[AirTemperature] = coil.temperature;
    input[AirHumidity] = coil.humidity;
    // A least efficiency leaves the library to size the coil: the liquid drop is then practically
    // unlimited, and rows and circuits stay not given below.
    input[MaxLiquidDrop] = m_pair.EFFMIN > 0 ? kNoLimit : m_pair.CIRCUITIDPMAX;
    input[FluidCoefficient] = 3;
    input[AirDensity] = 1.2;
    input[FinMaterial] = materials.finMaterial;
    input[FinClass] = materials.finClass;
    input[TubeMaterial] = 1;
    input[TubeClass] = materials.tubeClass;
    input[FrameMaterial] = materials.frameMaterial;
    input[FrameClass] = materials.frameClass;
    input[ManifoldMaterial] = manifold::Steel;
    // Any geometry but G6030V is asked for as G3329S.
    input[Geometry] = coil.geometry == geometry::G6030V ? geometry::G6030V : geometry::G3329S;
    input[FinPitch] = coil.pitch;
    input[Hand] = CoilHandOf(m_pair);
    if (m_pair.EFFMIN <= 0) {
        input[twin_in::Rows] = coil.rows;
        input[Circuits] = coil.circuits;
    }
    // The library gets either the overall room or the finned size, never both. The own room is cut
    // to whole tens, 1237 to 1230.
    if (Offer().unit.FUORITUTTO) {
        const QSizeF own = m_pair.GetMaxCoilSize() / 10;
        const QSizeF room =
            side == Side::Own ? QSizeF(std::floor(own.width()), std::floor(own.height())) * 10 : PairedRoom();
        input[OverallLength] = room.width();
        input[OverallHeight] = room.height();
        input[ByOverallSize] = 1;
    } else {
        input[FinnedLength] = coil.width;
        input[FinnedHeight] = coil.height;
    }
    // Comes last, so an option that it sets replaces the value given above.
    m_pair.FillTpsTwinOptions(input);
    return input;
}

bool RunAroundSelection::CalcolaTPS()
{
    CoilExchangeInput general = TpsSiteInput(m_pair);
    general[pair_in::LeastEfficiency] = m_pair.EFFMIN;
    // No glycol share means plain water, code 0, whichever glycol is chosen; otherwise types below
    // 2 give 1 and the rest 2.
    general[pair_in::Glycol] = m_pair.PercGlicole == 0 ? 0 : m_pair.TipoGlic < 2 ? 1 : 2;
    general[pair_in::GlycolShare] = m_pair.PercGlicole;
    const bool cooling = m_pair.WorksInCooling();
    // The heating coil's input goes before the cooling coil's, in the order in which Fetch
    // receives the results, so the sides swap with this section's role. The count is also stored
    // when it stands for an error.
    const int count = m_pair.candidateCount =
        TPSCalculateTW(general, TwinInput(cooling ? Side::Paired : Side::Own),
                       TwinInput(cooling ? Side::Own : Side::Paired), {}, kTwinDuty);
    m_pair.pairCandidates.clear();
    if (!IsTpsCount(count))
        return ReportCalcError(TpsErrorOf(count));

    int chosen = 1;
    int error = 0;
    // A lone candidate is fetched here only if alternatives are shown; otherwise the fetch below
    // suffices and the list stays empty.
    for (int number = 1; number <= count && (count > 1 || ShowsCoilAlternatives()); ++number) {
        const std::optional<PairCandidate> pair = Fetch(number, error);
        // A candidate that cannot be fetched still takes a place, because ApplyResult finds a pair
        // by its number.
        m_pair.pairCandidates.push_back(pair.value_or(PairCandidate{}));
        // The last candidate with a usable reserve wins: if 2 and 3 of four have one, 3 is chosen,
        // and if none has, the first stays.
        if (pair && pair->general.Number(pair_out::Reserve) > pair_out::kUnusable)
            chosen = number;
    }
    // The user's pick overrules that choice, but only where there is something to pick from.
    if (count > 1 && m_pair.SELPOS != -1)
        chosen = m_pair.SELPOS;
    m_pair.chosenCandidate = chosen;

    // The loop may not have run, and `error` may still be another candidate's, so the chosen one
    // is fetched by itself.
    const std::optional<PairCandidate> pair = Fetch(chosen, error);
    if (!pair) {
        m_pair.SELPOS = -1; // With no pair there is no list from which to pick another.
        return ReportCalcError(error);
    }
    ApplyRunAroundResult(*pair);
    return true;
}

bool RunAroundSelection::ReportCalcError(int code)
{
    return Refuse(TpsErrorText(code));
}

void RunAroundSelection::ApplyRunAroundResult(const PairCandidate& pair)
{
    StorePair(pair, m_pair);
    // Both sections must hold their new coils before ExchangeCoils, which copies each one's own
    // coil over the other's paired data.
    if (CBatteriaRecuperoSect* partner = m_pair.FindPartner()) {
        StorePair(pair, *partner);
        ExchangeCoils();
    }
    ShowCoilLists();
}

void RunAroundSelection::ApplyResult(int number)
{
    // Works from the stored pairs, numbered from one, without asking the library again.
    ApplyRunAroundResult(m_pair.pairCandidates.at(number - 1));
    ShowResults();
    Offer().SendHint(Hint::PairCalculated);
    Offer().SendHint(Hint::CoilOptionsChanged);
    PublishChange();
}

void RunAroundSelection::ShowResults()
{
    // Overall sizes are compared with the room, since the frame and manifold must fit too. Nothing
    // is tested until a pair has been calculated.
    const QSizeF room = m_pair.GetMaxCoilSize();
    if (m_pair.calculated && (m_pair.COILLENTOT > room.width() || m_pair.ALTFUORITUTTO > room.height()))
        Refuse(UiText(kLargerThanUnit));
}
