/*
 * Finds a coil for the request and leaves its results in the section. OnCalcola clears the last
 * result and calls SelectCoil, which hands the inputs straight to the maker's calculation or tries
 * the catalogue's coils in order of rows. CalculateWithMaker turns each maker's answer into an
 * Outcome, on which the search and the message to the user depend. A coil found then passes
 * AcceptCoil, which adjusts, shows and may still reject it. Ranghi is the shared mark of success:
 * 0 means that there is no coil.
 */
#include "sections/coils/water_coil_selection.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_request.h"

#include <QScopeGuard>

namespace {

constexpr TextId kNoCoilFits{30315};
/// Its units have one coil each, whatever that gives.
constexpr int kStandardSeries = 9;
// The value of TIPOSELEZIONE with which the built-in calculation compares geometries by price.
constexpr int kBestGeometry = 1;
constexpr double kTargetTolerance = 0.05; // K, as the calculation rounds

// The result is compared with the column PREZZO in SelectCoil, where a row with 0 fits either
// class. The second class needs all three conditions; otherwise it is the first.
int PriceClass(const COffer& offer)
{
    constexpr int kSecondClassPlant = 40;
    constexpr int kFirstClassOption = 42;
    const bool second = offer.unit.TIPOMACTEMPLATE == 1 && offer.unit.TIPOBATTERIA == kSecondClassPlant &&
                        offer.m_accessori[kFirstClassOption].value == 0;
    return second ? 2 : 1;
}

CoilCoefficients CoefficientsOf(const Row& row)
{
    // Builds the column names from a letter and a suffix: "SECCO" reads ASECCO, BSECCO, CSECCO and
    // DSECCO.
    const auto set = [&](const QString& name) {
        return CoilCoefficients::Set{row.Double("A" + name), row.Double("B" + name), row.Double("C" + name),
                                     row.Double("D" + name)};
    };
    return {row.Double("COEFF1"), row.Double("COEFF2"), row.Double("COEFF5"), row.Double("F1"),      row.Double("F2"),
            set("SECCO"),         set("UMIDO"),         set("SECCOHC"),       row.Int("TUBISALTATI")};
}

} // namespace

bool WaterCoilSelection::OnCalcola()
{
    // Cleared before the early return below, so that a template or an inlet of 0 does not keep the
    // rows of an earlier coil.
    m_warningCode = m_coil.Ranghi = 0;
    m_coil.COILLENTOT = m_coil.ALTFUORITUTTO = m_coil.tubeThickness = m_coil.finThickness = 0;
    if (IsBareTemplate() || m_coil.Tlin == 0) {
        NotifyChanged();
        return false;
    }

    ResetStatus();
    m_coil.SetSeparator(m_coil.Separatore);
    m_calculatedSeparator = m_coil.Separatore;
    const Outcome outcome = SelectCoil();
    // A coil with too many rows ends like no coil at all: with NMAXRANGHI at 8, one of 10 rows is
    // dropped and the status says that none fits. Only Refused leaves the status alone.
    if (outcome == Outcome::Calculated && m_coil.Ranghi <= GetConfigInt("NMAXRANGHI")) {
        AcceptCoil();
        RateOtherSeason();
    } else {
        m_coil.Ranghi = 0;
        if (outcome != Outcome::Refused)
            SetStatus(kNoCoilFits);
    }
    verification.Repeat();
    PublishChange();
    return m_coil.IsInitialized();
}

WaterCoilSelection::Outcome WaterCoilSelection::SelectCoil()
{
    // The catalogue holds no coils of a maker that chooses its own.
    if (IsOneOf(m_coil.COSTRUTTORE, coil_maker::Tps, coil_maker::Intersam, coil_maker::ThreeS, coil_maker::HcCoils,
                coil_maker::Kfl, coil_maker::Hidria, coil_maker::Faco))
        return CalculateWithMaker();
    const SqlValues size{Code(m_coil.GetSectType()), Offer().GetIdMacchina(m_coil.GetPosition())};
    const QString ofSize = "SELECT * FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ?";
    // A request for rows is a lower limit here: a target of 4 admits coils of 4 rows and more. For
    // other targets the limit is 0 and filters nothing; TryCandidates judges the result instead.
    const double fewestRows = m_coil.TipoPotenza == coil_target::Rows ? RoundDecimals(m_coil.target, 0) : 0;
    const Rows candidates =
        CDBMacchine().OpenQuery(ofSize + " AND RANGHI >= ? AND (PREZZO = 0 OR PREZZO = ?) ORDER BY RANGHI",
                                {size[0], size[1], fewestRows, PriceClass(Offer())});
    if (!candidates.empty())
        return TryCandidates(candidates);
    // No candidate was left by the filter. If the size has coils at all, the answer is that none
    // fits; only a size unknown to the catalogue is calculated freely.
    return CDBMacchine().QueryRow(ofSize, size) ? Outcome::NoCoil : CalculateWithMaker();
}

WaterCoilSelection::Outcome WaterCoilSelection::TryCandidates(const Rows& candidates)
{
    const CoilRequest request(m_coil);
    // Each candidate overwrites the target, the circuits and the construction that the user asked
    // for. The guard puts the request back on every way out, and the call at the top of the loop
    // does so before the next candidate.
    const auto putBack = qScopeGuard([&] { request.PutBack(m_coil); });
    for (const Row& candidate : candidates) {
        request.PutBack(m_coil);
        ScambiaCandidato(candidate);
        const Outcome outcome = CalculateWithMaker(&candidate, &request);
        // The calculation has said that further candidates are pointless, so the search stops
        // instead of going on to the next row.
        if (outcome == Outcome::EndOfCandidates)
            return Outcome::NoCoil;
        // What is wrong with the inputs is wrong for every coil, and so is a duty that the table lacks: say it once.
        if (outcome == Outcome::BadInput || (outcome == Outcome::NoCoil && m_coil.UsesPerformanceTable()))
            return outcome;
        // The candidate was calculated for its own rows, so only now is it compared with the real
        // request. A miss moves on to the next row, which has as many rows or more.
        if (outcome == Outcome::NoCoil || !(request.IsMetBy(m_coil) || Offer().unit.SERIEMAC == kStandardSeries))
            continue;
        // A price or code in the catalogue replaces the calculated one; 0 or an empty text leaves
        // that in place.
        if (candidate.Double("PREZZO") > 0)
            m_coil.coilPrice = candidate.Double("PREZZO");
        if (!candidate.Text("SIGLA").isEmpty())
            m_coil.coilCode = candidate.Text("SIGLA");
        return Outcome::Calculated;
    }
    return Outcome::NoCoil;
}

/// What the catalogue leaves empty stays as the user chose it.
void WaterCoilSelection::ScambiaCandidato(const Row& candidate)
{
    // The candidate's rows become the target, so the maker rates this very coil instead of
    // designing another. The request itself is kept in CoilRequest.
    m_coil.TipoPotenza = coil_target::Rows;
    m_coil.target = candidate.Double("RANGHI");
    if (candidate.Int("CIRCUITI") > 0) {
        m_coil.TipoCircuiti = 1;
        m_coil.CIRCUITIDPMAX = candidate.Int("CIRCUITI");
    }
    TakeCatalogueConstruction(candidate, m_coil);
    m_coil.DIMCOLL = candidate.Int("HEADERDIAM", m_coil.DIMCOLL);
    m_coil.safety = candidate.Double("COEFF1");
    m_coefficients = CoefficientsOf(candidate);
    ShowConstruction();
}

// Both pointers come from TryCandidates; SelectCoil calls without them when the maker calculates
// freely.
WaterCoilSelection::Outcome WaterCoilSelection::CalculateWithMaker(const Row* candidate, const CoilRequest* asked)
{
    // Rows left from an earlier candidate would otherwise pass for a result in the tests of Ranghi
    // below.
    m_coil.Ranghi = 0;
    m_coil.ALTBATT = m_coil.ALT;
    m_coil.BASEBATT = m_coil.BASE;
    // A maker without an adapter of its own is answered by the built-in calculation.
    switch (m_coil.COSTRUTTORE) {
    case coil_maker::Tps: return CalcolaTPS();
    case coil_maker::Intersam:
        if (!ControllaDati())
            return Outcome::BadInput;
        return CalcolaIntersam() ? Outcome::Calculated : Outcome::NoCoil;
    case coil_maker::ThreeS:
        if (!ControllaDati())
            return Outcome::BadInput;
        if (!Calcola3S())
            return Outcome::Refused;
        return m_coil.Ranghi > 0 ? Outcome::Calculated : Outcome::NoCoil;
    case coil_maker::Faco:
        if (!ControllaDati())
            return Outcome::BadInput;
        return CalcolaFaco() ? Outcome::Calculated : Outcome::NoCoil;
    case coil_maker::Hidria:
        if (!ControllaDati())
            return Outcome::BadInput;
        return CalcolaHidria() ? Outcome::Calculated : Outcome::NoCoil;
    case coil_maker::Kfl:
        if (!ControllaDati())
            return Outcome::BadInput;
        return CalcolaKFL(candidate) ? Outcome::Calculated : Outcome::NoCoil;
    case coil_maker::HcCoils:
        if (!ControllaDati())
            return Outcome::BadInput;
        // CalcolaHCCoils clears the warning code first and sets it only with a text from the
        // maker, so a code here means a refusal that the user has already been told of.
        return CalcolaHCCoils() ? Outcome::Calculated : m_warningCode != 0 ? Outcome::Refused : Outcome::NoCoil;
    case coil_maker::RoenEst:
        switch (CalcolaRoenEst(candidate, asked)) {
        case kRoenEstCalculated: return Outcome::Calculated;
        case kRoenEstNotCalculated: return Outcome::NoCoil;
        default: return Outcome::EndOfCandidates;
        }
    default: return CalculateBuiltIn();
    }
}

WaterCoilSelection::Outcome WaterCoilSelection::CalculateBuiltIn()
{
    const bool best = m_coil.TIPOSELEZIONE == kBestGeometry;
    // The comparison starts from a fixed geometry and a pitch of 2.5, whatever was chosen before.
    if (best) {
        m_coil.TipoBatt = coil_geometry::P3012;
        ImpostaListeGeometria();
        construction.pitches.SelectNumber(2.5);
        construction.StoreInto(m_coil);
    }
    if (!ControllaDati()) {
        m_coil.coilCode.clear();
        return Outcome::BadInput;
    }
    OnConstructionChanged();

    BuiltInCoil calculation(m_coil, m_coefficients);
    const std::optional<dbm::Output> output = best ? DesignCheapestGeometry() : calculation.Design();
    if (!output)
        return Outcome::NoCoil;
    calculation.Store(*output);
    m_warningCode = WholePart((*output)[dbm::out::Warning]);
    return m_coil.Ranghi > 0 ? Outcome::Calculated : Outcome::NoCoil;
}

/// Leaves the section with the geometry that won.
std::optional<dbm::Output> WaterCoilSelection::DesignCheapestGeometry()
{
    std::optional<dbm::Output> best;
    // These starting values are put back if no geometry gives a coil.
    int bestGeometry = m_coil.TipoBatt;
    CoilConstruction bestConstruction = construction;
    for (const int geometry : {coil_geometry::P3012, coil_geometry::P60, coil_geometry::P40}) {
        m_coil.TipoBatt = geometry;
        OnGeometryChanged();
        if (!ControllaDati())
            return std::nullopt;
        const std::optional<dbm::Output> output = BuiltInCoil(m_coil, m_coefficients).Design();
        // Only a lower price replaces the best, so the earlier geometry wins a tie: prices of 500,
        // 480 and 480 choose P60.
        if (output && (!best || (*output)[dbm::out::Price] < (*best)[dbm::out::Price])) {
            best = output;
            bestGeometry = geometry;
            bestConstruction = construction;
        }
    }
    // The loop ends with the last geometry tried in the section, so the winner and its
    // construction lists are put back together.
    m_coil.TipoBatt = bestGeometry;
    construction = bestConstruction;
    construction.StoreInto(m_coil);
    return best;
}

// A heater chosen for its outlet temperature rarely lands on it: its valve holds the water back to the least flow that
// heats the air just so far. The coil is shown as it then performs, at that flow and with the water leaving it cooler
// than the circuit's outlet asked, as its check at that flow gives it.
void WaterCoilSelection::HeatJustToTarget()
{
    // For a target of 20 °C, an outlet of 20.04 counts as reached and is left alone, while 20.3
    // leads to a search for a smaller flow.
    if (!HoldsWaterBack(m_coil) || m_coil.Tgout <= m_coil.target + kTargetTolerance || m_coil.PortataLiq <= 0)
        return;
    CoilOperatingPoint point = DesignPoint(m_coil);
    point.liquidOut = m_coil.PortataLiq;
    const std::optional<ReachingFlow> reaching = LeastFlowReaching(point, m_coil.target);
    if (!reaching)
        return;
    BuiltInCoil(m_coil, m_coefficients).StorePerformance(reaching->output);
    m_coil.PORTATALIQKG = reaching->output[dbm::out::LiquidMassFlow];
}

bool WaterCoilSelection::HoldsWaterBack(const CBatteriaSect& coil)
{
    // The flow can be lowered only where the request leaves it open, hence the test for
    // TipoPortLiq 0; with another value the user has fixed the flow.
    return coil.IsHeating() && coil.COSTRUTTORE == coil_maker::Dbm &&
           coil.TipoPotenza == coil_target::OutletTemperature && coil.TipoPortLiq == 0 && !coil.UsesPerformanceTable();
}

bool WaterCoilSelection::ShowsWaterHeldBack(const CBatteriaSect& coil)
{
    // With 40 °C asked for the water's outlet, 39.9 counts as held back and 39.97 does not.
    return coil.Ranghi > 0 && HoldsWaterBack(coil) && coil.TLOUT1 < coil.Tlout - kTargetTolerance;
}

void WaterCoilSelection::AcceptCoil()
{
    // Must come first: it changes the performance that is shown and tested against the limits
    // below.
    HeatJustToTarget();
    m_coil.MatchTubeFinCombos(m_coil.COSTRUTTORE, construction.tubes, construction.fins, m_coil.tubeThickness,
                              m_coil.finThickness);
    MostraRisultati();
    // Air this hot must not reach the fan, so the coil is withdrawn by setting its rows to 0. The
    // limits of the coil's type below only mark an error and keep the coil.
    if (m_coil.Tgout >= GetConfigValue("MAXTEMPOUT") && m_coil.IsUpstreamOfFan()) {
        m_coil.Ranghi = 0;
        RefuseHotOutlet();
    }
    if (m_coil.Tgout > m_coil.TypeInfo().TMAX || m_coil.Tgout < m_coil.TypeInfo().TMIN)
        m_coil.SetError(true);
    RefuseWarmOutlet();
}
