/*
 * Carries the advanced options of a coil between the tab's controls and the section's own fields,
 * and lists the candidates that the last calculation left there. A change handler first brings the
 * fields that depend on each other into agreement and then reports through CoilSelection.
 * FillResults turns the stored results into rows of text, and OnResultChosen takes a row back by
 * its number. A run-around pair keeps its candidates apart from those of a single coil, so the
 * code that reads results branches on Pair().
 */
#include "sections/coils/coil_options.h"

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "makers/coils/tps_twin.h"
#include "model/offer/offer.h"
#include "sections/coils/coil_selection.h"
#include "sections/coils/refrigerant_errors.h"
#include "sections/coils/refrigerant_section.h"
#include "sections/coils/run_around_section.h"
#include "sections/coils/tps_coil.h"

using namespace tps;

namespace {

constexpr TextId kCopper{48396};
constexpr TextId kSteel{48397};
constexpr TextId kAutomatic{48398};

} // namespace

CoilAdvancedOptions::CoilAdvancedOptions(CoilSelection& selection)
    : materials{{manifold::Copper, kCopper}, {manifold::Steel, kSteel}},
      directions(ListOfTexts({922520, 48390, 48395})), m_selection(selection), m_coil(selection.Coil())
{
    // The tab leaves SELPOS as it is: opening a unit keeps the user's pick, and with none the calculation chooses.
    Refresh();
}

// The pointer is the section itself, so nobody frees it. Null means that the section is no
// run-around coil, and the callers use it as that test.
CBatteriaRecuperoSect* CoilAdvancedOptions::Pair() const
{
    return dynamic_cast<CBatteriaRecuperoSect*>(&m_coil);
}

// A condenser fed with steam does not count: it gets the other list of connections, no outlet size
// of its own and a flow without the factor 1000.
bool CoilAdvancedOptions::HasRefrigerant() const
{
    return m_coil.IsEvaporator() || (m_coil.Is(SectionType::CondenserCoil) && m_coil.TipoLiq != kSteam);
}

void CoilAdvancedOptions::Refresh()
{
    // Id 0 is the automatic entry, and OnManifoldSizeToggled writes the same 0 when the custom
    // size is switched off.
    sizes = {{0, kAutomatic}};
    if (Pair()) {
        // The count so far becomes the id: after the automatic entry "1/2" gets 1, "3/4" gets 2
        // and "4" gets 9. A size put in the middle would shift the ids behind it.
        for (const char* thread : {"1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "4"})
            sizes.Add(sizes.Count(), thread);
        return;
    }
    for (const Choice& size : ListOfTpsConnections(HasRefrigerant()))
        sizes.Add(size.id, size.text);
}

bool CoilAdvancedOptions::IsEnabled() const
{
    // A run-around coil that works in cooling and has a partner is switched off here, as the
    // partner does the calculation. Without a partner it stays enabled.
    return m_coil.COSTRUTTORE == coil_maker::Tps && !(Pair() && Pair()->WorksInCooling() && Pair()->FindPartner());
}

int* CoilAdvancedOptions::OutletSize() const
{
    if (auto* condenser = dynamic_cast<CBatteriaCondSect*>(&m_coil); condenser && HasRefrigerant())
        return &condenser->COLLDIMENSIONEOUT;
    return Pair() ? &Pair()->COLLDIMENSIONEOUT : nullptr;
}

void CoilAdvancedOptions::OnOptionChanged()
{
    m_selection.OnInputChanged();
}

void CoilAdvancedOptions::OnFinnedSizeToggled()
{
    // Switching on starts from the present BASE and ALT; -1 stands for no size given.
    m_coil.customFinnedLength = m_coil.customFinnedSize ? m_coil.BASE : -1;
    m_coil.customFinnedHeight = m_coil.customFinnedSize ? m_coil.ALT : -1;
    // At most one of the two custom sizes is in force, so switching this one on clears the flag
    // and the numbers of the other.
    if (m_coil.customFinnedSize) {
        m_coil.customOverallSize = false;
        m_coil.FUORITUTTOL = m_coil.FUORITUTTOH = -1;
    }
    OnOptionChanged();
}

void CoilAdvancedOptions::OnOverallSizeToggled()
{
    // The start value is the largest size that GetMaxCoilSize gives, and switching off writes -1
    // to both fields.
    const QSizeF size = m_coil.customOverallSize ? m_coil.GetMaxCoilSize() : QSizeF(-1, -1);
    m_coil.FUORITUTTOL = size.width();
    m_coil.FUORITUTTOH = size.height();
    if (m_coil.customOverallSize) {
        m_coil.customFinnedSize = false;
        m_coil.customFinnedLength = m_coil.customFinnedHeight = -1;
    }
    OnOptionChanged();
}

void CoilAdvancedOptions::OnManifoldSizeToggled()
{
    // Only switching off changes the sizes. Switching on keeps them as they are until the user
    // picks one.
    if (!m_coil.customManifoldSize) {
        m_coil.COLLDIMENSIONE = 0;
        if (int* outlet = OutletSize())
            *outlet = 0;
    }
    OnOptionChanged();
}

// The three integers are places in the result, not values, because a single coil and a twin keep
// these numbers in different places.
QString CoilAdvancedOptions::Describe(const COILMULTIRESULT& coil, int circuits, int inlet, int outlet) const
{
    const bool water = IsOneOf(m_coil.GetSectType(), SectionType::ColdWaterCoil, SectionType::HotWaterCoil);
    const QString in = TpsConnectionText(coil.Number(inlet), HasRefrigerant());
    const QString out = TpsConnectionText(coil.Number(outlet), HasRefrigerant());
    // An empty outlet text repeats the inlet's. A water coil with 12 circuits, the inlet text 2,
    // no outlet text and hand 1 reads " A  12C IN 2 OUT 2 D".
    return Format(" %s %dC IN %s OUT %s %s",
                  water                   ? "A "
                  : m_coil.IsEvaporator() ? "ED"
                                          : "COND ",
                  WholePart(coil.Number(circuits)), in, out.isEmpty() ? in : out, CoilHandOf(m_coil) == 1 ? "D" : "S");
}

CoilAdvancedOptions::Alternative CoilAdvancedOptions::AlternativeOf(const COILMULTIRESULT& coil) const
{
    const bool condenser = m_coil.Is(SectionType::CondenserCoil);
    // The factor follows the fluid: a liquid flow of 0.5 becomes 1800, a refrigerant flow of 0.5
    // becomes 500, and steam stays as it is.
    const double flow = HasRefrigerant() ? coil.Number(out::RefrigerantFlow) * 1000
                        : condenser      ? coil.Number(out::SteamFlow)
                                         : coil.Number(out::LiquidFlow) * 3600;
    return {
        // Each candidate is told by its own circuits and manifolds, not by those of the coil chosen now.
        .description = coil.Text(out::Code) + Describe(coil, out::Circuits, out::InletSize, out::OutletSize),
        .price = m_selection.PriceTextOf(coil.Number(out::Price) * m_coil.GetPriceMultiplier()),
        .capacity = coil.Number(out::Capacity) * m_coil.NBatt,
        .airOutlet = Format("%.2f", coil.Number(out::AirTemperature)),
        .fluidTemperature = Format("%.2f", coil.Number(condenser ? out::CondensingTemperature : out::LiquidOut)),
        .airDrop = Format("%.2f", std::max(coil.Number(m_coil.IsCooling() ? out::WetAirDrop : out::DryAirDrop), 0.0)),
        .weight = Format("%.0f", coil.Number(out::Weight)),
        .surface = coil.Number(out::Surface),
        .fluidFlow = flow * m_coil.NBatt,
        .sensibleRatio = std::max(coil.Number(out::SensibleRatio), 0.0),
    };
}

CoilAdvancedOptions::Alternative CoilAdvancedOptions::AlternativeOf(const PairCandidate& pair) const
{
    using namespace twin_out;
    // The names bind by position, so they hold only while PairCandidate declares its members in
    // this order.
    const auto& [general, heating, cooling, heatingCode, coolingCode] = pair;
    const auto describe = [this](const COILMULTIRESULT& coil) {
        // Without circuits the description is the code alone. OutletSize needs its namespace here,
        // since the member function of that name would be found first.
        return coil.Number(Circuits) > 0 ? Describe(coil, Circuits, InletSize, twin_out::OutletSize) : QString();
    };
    // Capacity, fluid flow and sensible ratio come from the pair's general result, the other
    // numbers from its two coils.
    const double capacity = general.Number(pair_out::Capacity);
    return {
        .description = heatingCode + describe(heating) + '\n' + coolingCode + describe(cooling),
        .price = m_selection.PriceTextOf(std::max(heating.Number(Price), 0.0) * m_coil.GetPriceMultiplier()),
        .capacity = capacity,
        .airOutlet = Format("%.1f\n%.1f", heating.Number(AirTemperature), cooling.Number(AirTemperature)),
        .fluidTemperature = Format("%.2f", heating.Number(LiquidOut)),
        .airDrop =
            Format("%.1f\n%.1f", std::max(heating.Number(DryAirDrop), 0.0), std::max(cooling.Number(WetAirDrop), 0.0)),
        .weight = Format("%.0f\n%.0f", heating.Number(Weight), cooling.Number(Weight)),
        .surface = heating.Number(Surface),
        .fluidFlow = general.Number(pair_out::LiquidFlow) * 3600,
        .sensibleRatio = m_coil.IsHeating() ? 1 : SafeDivide(general.Number(pair_out::SensibleCapacity), capacity),
    };
}

std::vector<CoilAdvancedOptions::Alternative> CoilAdvancedOptions::FillResults() const
{
    std::vector<Alternative> rows;
    // An empty list is the answer when alternatives are not shown, the options are off or the coil
    // is not initialised.
    if (!ShowsCoilAlternatives() || !IsEnabled() || !m_coil.IsInitialized())
        return rows;
    if (Pair()) {
        for (const PairCandidate& pair : Pair()->pairCandidates) {
            if (!pair.general.HasCoil())
                break;
            // Stopping at a failed candidate, rather than skipping it, keeps the place of a row
            // equal to the number that OnResultChosen expects.
            rows.push_back(AlternativeOf(pair));
        }
    }
    // A failed candidate ends the list quietly, as the tab refreshes often; picking it tells why.
    for (const COILMULTIRESULT& coil : m_coil.candidates) {
        if (!coil.HasCoil())
            break;
        rows.push_back(AlternativeOf(coil));
    }
    return rows;
}

void CoilAdvancedOptions::OnResultChosen(int number)
{
    const auto count = Pair() ? std::ssize(Pair()->pairCandidates) : std::ssize(m_coil.candidates);
    // The number counts from 1, and this check keeps the index number - 1 inside the list.
    if (number < 1 || number > count)
        return;
    const COILMULTIRESULT& result = Pair() ? Pair()->pairCandidates[number - 1].general : m_coil.candidates[number - 1];
    // A failed candidate is only reported; the earlier choice and its price stay.
    if (!result.HasCoil()) {
        ShowWarning(TpsErrorText(WholePart(result.Number(out::Error))));
        return;
    }
    // The choice is stored before ApplyResult runs. OnInputChanged is not called on this path, as
    // the result is already there.
    m_coil.SELPOS = m_coil.chosenCandidate = number;
    m_coil.Offer().ResetPrice(); // another candidate has another price
    m_selection.ApplyResult(number);
}
