// The "Calcola" command of a refrigerant coil.

#include "core/config.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_request.h"
#include "sections/coils/refrigerant_builtin.h"
#include "sections/coils/refrigerant_errors.h"
#include "sections/coils/refrigerant_selection.h"

#include <QScopeGuard>

namespace {

constexpr TextId kNoCoilFits{30315};
constexpr TextId kNoCoil{47410};
constexpr TextId kTubeChanged{47485};
constexpr TextId kCoilTooLarge{700130};
constexpr int kBestGeometry = 1;

} // namespace

// Clears the last result, selects a coil, checks it and publishes the change, whether or not a
// coil was found. `Ranghi` carries the state: positive for a coil, zero or negative for none.
bool RefrigerantCoilSelection::OnCalcola()
{
    m_coil.Ranghi = 0;
    m_coil.COILLENTOT = m_coil.ALTFUORITUTTO = m_coil.tubeThickness = m_coil.finThickness = m_coil.shownDpAir = 0;
    m_note.clear();
    if (m_coil.IsEvaporator() && IsBareTemplate()) {
        NotifyChanged();
        return false;
    }

    ResetStatus();
    // A pressure written by the last calculation is not a request. Left in place, it would be sent
    // instead of the condensing temperature.
    if (std::exchange(m_section.pressureIsResult, false))
        m_coil.Tlout = 0;
    m_coil.SetSeparator(m_coil.Separatore);
    m_calculatedSeparator = m_coil.Separatore;
    m_sizedFor = {Offer().GetBase(m_coil.GetPosition()), Offer().GetAlt(m_coil.GetPosition())};

    const Outcome outcome = m_coil.IsEvaporator() ? SelectEvaporator() : CalculateWithMaker();
    if (outcome == Outcome::Calculated) {
        AcceptCoil();
    } else if (outcome == Outcome::NoCandidateFits) {
        // The last candidate tried may have left its rows in the coil.
        m_coil.Ranghi = 0;
        SetStatus(kNoCoilFits);
    }
    // Comes after the acceptance checks, which can still take the coil away, and runs after a
    // failure as well.
    verification.Repeat();
    PublishChange();
    return m_coil.IsInitialized();
}

// Takes the catalogue's coils for this unit size, fewest rows first. A target of 4 rows leaves out
// those with fewer; any other target starts from zero.
RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::SelectEvaporator()
{
    const SqlValues size{Code(m_coil.GetSectType()), Offer().GetIdMacchina(m_coil.GetPosition())};
    const QString ofSize = "SELECT * FROM [SEZIONE BATTERIA] WHERE SECTTYPE = ? AND IDMACCHINA = ?";
    const double fewestRows = m_coil.TargetKind() == coil_target::Rows ? RoundDecimals(m_coil.target, 0) : 0;
    const Rows candidates =
        CDBMacchine().OpenQuery(ofSize + " AND RANGHI >= ? ORDER BY RANGHI", {size[0], size[1], fewestRows});
    if (!candidates.empty())
        return TryCandidates(candidates);
    // The size is in the catalogue but no entry has enough rows, or `RANGHI` is null and fails the
    // comparison: the maker calculates freely. A size not listed gets no coil.
    return CDBMacchine().QueryRow(ofSize, size) ? CalculateWithMaker() : Outcome::NoCandidateFits;
}

// Keeps the first candidate that meets the user's request, which is one with the fewest rows
// because of the query's order.
RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::TryCandidates(const Rows& candidates)
{
    const CoilRequest request(m_coil);
    // `ApplyCandidate` can replace the target with the candidate's rows, so the user's request is
    // restored on every way out, and before each candidate too.
    const auto putBack = qScopeGuard([&] { request.PutBack(m_coil); });
    Outcome outcome = Outcome::NoCandidateFits;
    for (const Row& candidate : candidates) {
        request.PutBack(m_coil);
        ApplyCandidate(candidate);
        outcome = CalculateWithMaker(&candidate, &request);
        // A maker with a library of its own calculates them all, and the last one stays.
        if (CalculatesEveryCandidate())
            continue;
        if (outcome == Outcome::EndOfCandidates)
            return Outcome::Failed;
        const bool roenEst = m_coil.COSTRUTTORE == coil_maker::RoenEst;
        // Bad input or a failure ends the search, except that a ROEN EST failure only moves on to
        // the next candidate.
        if (outcome != Outcome::Calculated && !(roenEst && outcome == Outcome::Failed))
            return outcome;
        // ROEN EST rates the rows of a candidate that fixes them, which must then be those asked for.
        const int rows = candidate.Int("RANGHI");
        // For an outlet temperature request, a candidate fixed at 4 rows and answered with 5 is
        // passed over.
        const bool otherRows = roenEst && rows > 0 && m_coil.Ranghi != rows &&
                               request.kind - m_coil.FirstTargetKind() == coil_target::OutletTemperature;
        if (outcome != Outcome::Calculated || otherRows || !request.IsMetBy(m_coil)) {
            // Replaces a `Calculated` outcome, so that a list that runs out is not reported as a
            // success.
            outcome = Outcome::NoCandidateFits;
            continue;
        }
        // The catalogue's price and code replace the maker's only where they are filled in.
        if (candidate.Double("PREZZO") > 0)
            m_coil.coilPrice = candidate.Double("PREZZO");
        if (!candidate.Text("SIGLA").isEmpty())
            m_coil.coilCode = candidate.Text("SIGLA");
        break;
    }
    return outcome;
}

/// What the catalogue leaves empty stays as the user chose it; without rows, the maker finds those for the request.
void RefrigerantCoilSelection::ApplyCandidate(const Row& candidate)
{
    // A candidate with 4 rows turns the request into "4 rows"; `TryCandidates` then compares the
    // result with what the user asked.
    if (candidate.Double("RANGHI") > 0) {
        m_coil.TipoPotenza = m_coil.FirstTargetKind() + coil_target::Rows;
        m_coil.target = candidate.Double("RANGHI");
    }
    if (candidate.Int("CIRCUITI") > 0) {
        m_coil.NCircuiti = candidate.Int("CIRCUITI");
        m_section.NCGAS = 1;
    }
    TakeCatalogueConstruction(candidate, m_coil);
    ShowConstruction();
}

// Both pointers are null outside the catalogue search, and only the ROEN EST calculation receives
// them.
RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::CalculateWithMaker(const Row* candidate,
                                                                               const CoilRequest* asked)
{
    // Rows start at zero so that a failed calculation does not show the previous coil, and the
    // finned size starts as the passage.
    m_coil.Ranghi = 0;
    m_coil.ALTBATT = m_coil.ALT;
    m_coil.BASEBATT = m_coil.BASE;
    if (IsTps())
        return !CheckCalcInput() ? Outcome::BadInput : CalcolaTPS();
    // ROEN EST and KFL are called for evaporators only; their other coils go on to the built-in
    // calculation below.
    if (m_coil.COSTRUTTORE == coil_maker::RoenEst && m_coil.IsEvaporator())
        return !CheckCalcInput() ? Outcome::BadInput : CalcolaRoenEst(candidate, asked);
    if (m_coil.COSTRUTTORE == coil_maker::ThreeS)
        return !CheckCalcInput() ? Outcome::BadInput : Calcola3S();
    if (m_coil.COSTRUTTORE == coil_maker::HcCoils)
        return !CheckCalcInput() ? Outcome::BadInput : CalcolaHCCoils();
    if (m_coil.COSTRUTTORE == coil_maker::Hidria)
        return !CheckCalcInput() ? Outcome::BadInput : CalcolaHidria();
    if (m_coil.COSTRUTTORE == coil_maker::Faco)
        return !CheckCalcInput() ? Outcome::BadInput : CalcolaFACO();
    if (m_coil.COSTRUTTORE == coil_maker::Kfl && m_coil.IsEvaporator())
        return !CheckCalcInput() ? Outcome::BadInput : CalcolaKFL();
    // A maker without an adapter of its own is answered by the built-in calculation.
    return m_coil.TIPOSELEZIONE == kBestGeometry ? CalculateCheapestGeometry() : CalculateBuiltIn();
}

dbm::Input RefrigerantCoilSelection::PrepareDbmInput()
{
    // Below freezing, frost would soon close narrower gaps.
    constexpr double kLeastPitchWithFrost = 3;
    // `Tlin` is the evaporating temperature here: at -5 a pitch of 2.5 becomes 3, while at 0 it
    // stays.
    if (m_coil.IsEvaporator() && m_coil.Tlin < 0 && m_coil.PassoAlette < kLeastPitchWithFrost)
        construction.pitches.SelectNumber(kLeastPitchWithFrost);
    OnConstructionChanged();
    return FillDbmInput(m_section);
}

RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::CalculateBuiltIn()
{
    if (!CheckCalcInput())
        return Outcome::BadInput;
    dbm::Output output;
    if (!dbm::CalculateRefrigerant(PrepareDbmInput(), output)) {
        // The output table is read after a failure too, as it then carries the error code.
        ShowCalcError(WholePart(output[dbm::out::Error]));
        return Outcome::Failed;
    }
    TakeDbmResult(output);
    return Outcome::Calculated;
}

// Calculates every geometry allowed for the fluid and keeps the cheapest answer. A geometry that
// fails is skipped, but input refused for one ends the whole search.
RefrigerantCoilSelection::Outcome RefrigerantCoilSelection::CalculateCheapestGeometry()
{
    using namespace coil_geometry;
    std::optional<dbm::Output> best;
    int bestGeometry = 0;
    CoilConstruction bestConstruction;
    construction.pitches.SelectNumber(2.5);
    for (const int geometry : m_section.IsSteam() ? std::vector{P60, P40} : std::vector{P3012, P60, P40}) {
        m_coil.TipoBatt = geometry;
        OnGeometryChanged();
        if (!CheckCalcInput())
            return Outcome::BadInput;
        dbm::Output output;
        // On equal prices the earlier geometry stays: 300, 280 and 280 keep the second.
        if (dbm::CalculateRefrigerant(PrepareDbmInput(), output) &&
            (!best || output[dbm::out::Price] < (*best)[dbm::out::Price])) {
            best = output;
            bestGeometry = geometry;
            bestConstruction = construction;
        }
    }
    if (!best) {
        Refuse(UiText(kNoCoil));
        return Outcome::Failed;
    }
    // The loop leaves the coil on the last geometry tried. The winner's has to be back before the
    // answer is stored, because storing reads `TipoBatt` for the header spacings.
    m_coil.TipoBatt = bestGeometry;
    construction = bestConstruction;
    construction.StoreInto(m_coil);
    TakeDbmResult(*best);
    return Outcome::Calculated;
}

void RefrigerantCoilSelection::TakeDbmResult(const dbm::Output& output)
{
    const double askedWall = CoilMaterial::FromId(m_coil.SELTUBO).Thickness();
    StoreDbmResult(output, m_section);
    // Compared to two decimals: 0.35 asked and 0.40 answered leaves a note, while a difference of
    // 0.004 does not.
    if (m_coil.IsEvaporator() && RoundDecimals(m_coil.tubeThickness - askedWall, 2) != 0)
        m_note = UiText(kTubeChanged);
}

// The order of the tests decides whose texts explain the code. KFL's text does not use the code,
// and HC Coils gives an empty text, so nothing is shown here.
void RefrigerantCoilSelection::ShowCalcError(int code) const
{
    const int maker = m_coil.COSTRUTTORE;
    const bool evaporator = m_coil.IsEvaporator();
    const QString message = IsTps()                                   ? TpsErrorText(code)
                            : maker == coil_maker::Hidria             ? HidriaErrorText(code)
                            : maker == coil_maker::HcCoils            ? QString()
                            : evaporator && maker == coil_maker::Kfl  ? KflErrorText()
                            : evaporator && maker == coil_maker::Faco ? EvaporatorErrorOfKind(code)
                            : evaporator                              ? DbmEvaporatorError(code)
                                                                      : DbmCondenserError(code);
    if (!message.isEmpty())
        Refuse(message);
}

// The construction is matched to the thicknesses the maker answered with before it is stored and
// shown. The two checks come last because they can void the rows.
void RefrigerantCoilSelection::AcceptCoil()
{
    m_coil.MatchTubeFinCombos(m_coil.COSTRUTTORE, construction.tubes, construction.fins, m_coil.tubeThickness,
                              m_coil.finThickness);
    construction.StoreInto(m_coil);
    MostraRisultati();
    CheckFit();
    CheckOutlet();
}

void RefrigerantCoilSelection::CheckOutlet()
{
    constexpr double kHottestWithSteam = 100;
    const bool steamLimit = m_section.IsSteam() && !IsOneOf(m_coil.COSTRUTTORE, coil_maker::Dbm, coil_maker::Faco);
    const double limit = steamLimit ? kHottestWithSteam : GetConfigValue("MAXTEMPOUT");
    // Reaching the limit is enough: with steam, exactly 100 is refused. Coils that are not
    // upstream of the fan are not held to it.
    if (!m_coil.IsEvaporator() && m_coil.Tgout >= limit && m_coil.IsUpstreamOfFan()) {
        m_coil.Ranghi = 0;
        RefuseHotOutlet();
    }
    // Outside the type's own range the coil is marked as an error but keeps its rows; this holds
    // for evaporators too.
    if (m_coil.Tgout > m_coil.TypeInfo().TMAX || m_coil.Tgout < m_coil.TypeInfo().TMIN)
        m_coil.SetError(true);
}

void RefrigerantCoilSelection::CheckFit()
{
    const COffer& offer = Offer();
    QSizeF room = m_coil.GetMaxCoilSize();
    // In the upper row of a monoblock the height allowed comes from the whole unit's outer height,
    // less the coil's reduction.
    if (offer.IsMonoblock() && offer.IsInUpperRow(m_coil.GetPosition()))
        room.setHeight(offer.GetAltEsterna(kWholeUnit) - offer.GetRiduzioneAltBatteria(&m_coil));
    // A coil already without rows is not judged again, and one exactly as large as the room fits.
    if (m_coil.Ranghi <= 0 || (m_coil.COILLENTOT <= room.width() && m_coil.ALTFUORITUTTO <= room.height()))
        return;
    m_coil.Ranghi = -1;
    SetStatus(kCoilTooLarge);
}
