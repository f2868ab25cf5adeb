#include "sections/coils/water_coil_selection.h"

#include "model/catalogue/series.h"
#include "model/offer/offer.h"
#include "model/wizard/plant_choices.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

// The unit's options that bring a coil with them.
constexpr int kWaterCoilOption = 29; ///< the compact unit's change-over or hot-water reheating coil
constexpr int kHeatingCoilOption = 40;
/// Of the coil that a compact model brings with its coil options, as its table of performances rates it.
constexpr int kCompactModelCoilRows = 4;
/// Of the hot-water reheating coil that a compact model brings with that option.
constexpr int kCompactReheaterRows = 1;

void TakeDesign(CoilData& coil, const CoilCondition& condition)
{
    coil.Tgin = condition.air.temperature;
    coil.Umgin = condition.air.humidity;
    coil.Tlin = condition.liquidIn;
    coil.Tlout = condition.liquidOut;
}

/// The coil that an option of a compact unit brings is its model's own, rated as built: no unit target can make the
/// catalogue choose another.
void TakeModelCoil(CBatteriaSect& coil, const HintMessage& message)
{
    const auto* placed = message.As<SectionHint>();
    if (!placed || placed->section != &coil || coil.IDACCHRH != kWaterCoilOption ||
        coil.Offer().unit.SERIEMAC != catalogue::kCompactSeries)
        return;
    coil.TipoPotenza = coil.FirstTargetKind() + coil_target::Rows;
    coil.target = coil.IsHeating() ? kCompactReheaterRows : kCompactModelCoilRows;
}

} // namespace

void WaterCoilSelection::OnUpdate(const HintMessage& message)
{
    switch (message.hint) {
    case Hint::Recalculated: OnReload(); break;
    case Hint::SizeChanged: OnFirstReheatPass(); break;
    case Hint::SecondReheatPass: OnSecondReheatPass(); break;
    case Hint::SectionPlaced: TakeModelCoil(m_coil, message); break;
    case Hint::RecalculateAll:
        if (message.As<RecalculateHint>())
            UseTestValues();
        OnCalcola();
        break;
    case Hint::CoilOptionsChanged:
        m_coil.MatchTubeFinCombos(m_coil.COSTRUTTORE, construction.tubes, construction.fins, m_coil.tubeThickness,
                                  m_coil.finThickness);
        PublishChange();
        break;
    default: break;
    }
    CoilSelection::OnUpdate(message);
}

void WaterCoilSelection::UseTestValues()
{
    const bool frostGuard = m_coil.Tgin < -25;
    m_coil.TipoPotenza = coil_target::OutletTemperature;
    m_coil.target = m_coil.IsCooling() ? 17 : frostGuard ? -15 : 25;
}

void WaterCoilSelection::OnReload()
{
    const COffer& offer = Offer();
    FollowAirFlow();
    if (m_coil.Ranghi > 0 && RefuseWarmOutlet())
        return;

    if (offer.modes.m_bLoading)
        ImpostaListe();
    if (!OffersPredisp())
        m_coil.PREDISP = 0;
    ResetStatus();
    // The coil's price and face are not stored, so a unit that is opened selects it again.
    const bool opening = offer.modes.m_bLoading && offer.modes.m_bSectionsLoaded;
    if (offer.modes.m_isTemplateUnit || opening)
        OnCalcola();
    if (opening && !offer.session.m_bTemplateEditing)
        KeepDesignConditions();
    m_coil.RequestUnitRefresh();
}

/// A heating coil's design is the unit's winter, a cooling coil's its summer, whichever of them comes first.
void WaterCoilSelection::KeepDesignConditions()
{
    COffer& offer = Offer();
    auto& kept = offer.air.CondizioniBatterie;
    const CoilCondition design{{m_coil.Tgin, m_coil.Umgin}, m_coil.Tlin, m_coil.Tlout};
    const bool ducted = offer.unit.SERIEMAC == catalogue::kDuctedSeries;
    // A coil taken from the gallery, not brought by a unit option, says by its type what it does.
    const bool byOption = IsOneOf(m_coil.IDACCHRH, kWaterCoilOption, kHeatingCoilOption);
    if (ducted || !byOption ? m_coil.IsHeating() : m_coil.IDACCHRH == kHeatingCoilOption || m_coil.IsHeating()) {
        kept.winter = design;
        return;
    }
    kept.summer = design;
    // Without a heating coil of its own, a two-pipe unit heats with the cooling coil: its check case is the winter. A
    // ducted unit of a four-pipe plant heats with a coil of its own.
    const bool twoPipes = !ducted || offer.unit.TIPOBATTERIA < plant::kFourPipes;
    const bool heater = std::ranges::any_of(
        offer.Sections(true), [](const CBaseSect* section) { return section->Is(SectionType::HotWaterCoil); });
    if (twoPipes && !heater) {
        // A coil that has not been checked yet holds the outdoor air; it heats the air that reaches it.
        kept.winter.air = m_coil.VERIFICA ? AirCondition{m_coil.TGINVER, m_coil.UMGINVER} : offer.air.winterInlet;
        kept.winter.liquidIn = m_coil.TLINVER;
        kept.winter.liquidOut = m_coil.TLOUTVER;
    }
}

void WaterCoilSelection::OnFirstReheatPass()
{
    COffer& offer = Offer();
    const auto& kept = offer.air.CondizioniBatterie;
    if (offer.unit.SERIEMAC == catalogue::kDuctedSeries) {
        TakeDesign(m_coil, m_coil.IsCooling() ? kept.summer : kept.winter);
    } else if (m_coil.IDACCHRH == kWaterCoilOption && m_coil.IsHeating()) {
        // The compact unit's hot-water reheating coil heats the winter air that leaves the plates.
        TakeDesign(m_coil, kept.winter);
    } else if (m_coil.IDACCHRH == kWaterCoilOption) {
        TakeDesign(m_coil, kept.summer);
        m_coil.TGINVER = kept.winter.air.temperature;
        m_coil.UMGINVER = kept.winter.air.humidity;
        m_coil.TLINVER = kept.winter.liquidIn;
        m_coil.TLOUTVER = kept.winter.liquidOut;
    } else if (m_coil.IDACCHRH == kHeatingCoilOption) {
        TakeDesign(m_coil, kept.winter);
    } else if (m_coil.IsCooling() || (m_coil.reheater && !offer.unit.CALCOLATRATTAMENTI)) {
        m_coil.SetInletAirConditions(true, false);
        OnCalcola();
        offer.air.reheat = {m_coil.Tgout, m_coil.Umgout};
    } else if (RatesOtherSeason()) {
        RateOtherSeason();
    } else if (m_coil.reheater && offer.unit.CALCOLOPOST) {
        // Sized for the winter, the re-heater is only checked on the summer air: its result stays that of its own
        // inlet, which a unit that is opened calculates again.
        const QScopedValueRollback designTemperature(m_coil.Tgin);
        const QScopedValueRollback designHumidity(m_coil.Umgin);
        m_coil.SetInletAirConditions(true, false);
        UpdateCheckConditions(true);
    }
}

void WaterCoilSelection::OnSecondReheatPass()
{
    COffer& offer = Offer();
    if (m_coil.IsHeating()) {
        if (m_coil.reheater && !offer.unit.CALCOLATRATTAMENTI)
            return;
        m_coil.SetInletAirConditions(false, false);
        OnCalcola();
        offer.air.secondReheat = {m_coil.Tgout, m_coil.Umgout};
    } else if (offer.unit.CALCOLOPOST2) {
        m_coil.SetInletAirConditions(false, false);
        UpdateCheckConditions(false);
    } else {
        m_coil.VERIFICA = 0;
    }
}
