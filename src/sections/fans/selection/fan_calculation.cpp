/*
 * Runs a fan calculation, from the unit's air data to the rows that the user picks from.
 * `Calculate` drops the old candidates, has `UpdateDuty` work out the design pressure, settles
 * single or double fans and the accessory locks, then has `AskMaker` collect candidates from
 * coefficients or the maker's adapter. A choice made on estimated drops is provisional and is
 * forgotten at the next calculation. One made on known drops is remembered with its pressure and
 * flow, so that `ReturnsToSettledChoice` can find it when the same duty comes back.
 */
#include "sections/fans/selection/fan_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/profile.h"
#include "core/program_state.h"
#include "makers/fans/ebmpapst.h"
#include "model/offer/offer.h"
#include "sections/fans/adapters/fan_adapters.h"
#include "sections/fans/fan_section.h"
#include "sections/fans/selection/built_in_selection.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

namespace txt {
constexpr TextId NoFanFound{917001};
constexpr TextId PressureDropUnknown{917002};
constexpr TextId EstimatedDrops{917003};
} // namespace txt

/// Names the sections whose drops the fan took from the catalogue, and what each counted.
QString EstimatedDropsText(const std::vector<EstimatedDrop>& estimates)
{
    QStringList sections;
    // A section "Coil" with a drop of 84.6 Pa is listed as "Coil 85 Pa".
    for (const EstimatedDrop& estimate : estimates)
        sections << Format("%s %.0f Pa", estimate.section, estimate.drop);
    return Format(UiText(txt::EstimatedDrops), sections.join(", "));
}

// A type that is not listed gives the fallback. `Calculate` passes the present kind, which then
// stays unchanged.
FanKind KindOf(int fanType, FanKind fallback)
{
    switch (fanType) {
    case val::ForwardFan: return FanKind::Forward;
    case val::BackwardFan: return FanKind::Backward;
    case val::AirfoilFan: return FanKind::Airfoil;
    case val::PlugFan: return FanKind::Plug;
    default: return fallback;
    }
}

} // namespace

bool FanSelection::OnCalcola()
{
    // With this setting at 1, a successful `TestPrezzi` takes the place of the calculation; if it
    // fails, the calculation runs as usual.
    if (GetProfileInt("Options", "KEYTESTPRICEFAN") == 1 && TestPrezzi())
        return m_fan.IsInitialized();
    return Calculate(true);
}

void FanSelection::OnInputChanged()
{
    ClearCandidati();
    m_fan.RequestUnitRefresh();
    NotifyChanged();
}

// `request.selPos` is left alone: callers that also give up the choice reset it themselves.
void FanSelection::ClearCandidati()
{
    m_rows.clear();
    m_Motori.clear();
    m_fan.selezioneValida = false;
}

bool FanSelection::Calculate(bool verifyUnit)
{
    // The hints that a calculation sends may come back as a request for another.
    if (!g_bRecalcEnabled || m_calculating)
        return false;
    const QScopedValueRollback calculating(m_calculating, true);
    WriteLog("ONCALCOLA VENTILVIEW %d", m_fan.GetPosition());
    ClearCandidati();
    m_fan.SetError(false);
    ShowMessage({});
    // A fan chosen on the catalogue's drops is chosen afresh, as though none had been.
    const bool provisional = std::exchange(m_chosenOnEstimates, false);
    if (provisional)
        m_fan.request.selPos = FanRequest::kNoRow;
    // A provisional choice does not keep its motor type either: with the flag off,
    // `SelezionaMotore` may choose the poles afresh. The flag gets its old value back on leaving.
    const QScopedValueRollback freshMotor(m_keepMotorType, m_keepMotorType && !provisional);

    if (UpdateDuty(verifyUnit)) {
        m_fan.tipoVentola = KindOf(m_fan.GetValAccessorio(acc::FanType), m_fan.tipoVentola);
        InitDoppioVentilatore();
        ApplyCalculationLocks();
        m_fan.noFanReason.clear();
        if (std::vector<RISVENT> candidates; AskMaker(candidates)) {
            m_fan.selezioneValida = m_bCalculated = true;
            FillResultList(candidates);
        }
        // Set after `FillResultList`, because the chosen row can be read just when the rows are
        // there.
        m_chosenOnEstimates = !m_fan.duty.estimatedDrops.empty() && ChosenRow() >= 0;
        KeepSettledChoice();
        // The filter drops an empty reason, which would otherwise leave a space before the text.
        if (m_rows.empty())
            ShowMessage(
                QStringList{m_fan.noFanReason, UiText(txt::NoFanFound)}.filter(QRegularExpression(".")).join(' '));
        else if (!m_fan.duty.estimatedDrops.empty())
            ShowMessage(EstimatedDropsText(m_fan.duty.estimatedDrops));
        // The other branch leaves this flag set, so after unknown drops the next calculation still
        // counts as a refresh.
        m_bRefreshing = false;
    } else {
        m_unsettled = true; // nothing chosen on drops that are not known
    }
    Offer().ResetPrice();
    m_fan.RequestUnitRefresh();
    NotifyChanged();
    return m_fan.IsInitialized();
}

void FanSelection::KeepSettledChoice()
{
    // An unsettled calculation leaves `m_settled` as it was, so the last choice made on known
    // drops can still be found.
    const int row = ChosenRow();
    if (!m_fan.duty.estimatedDrops.empty() || row < 0) {
        m_unsettled = true;
        return;
    }
    m_settled = SettledChoice{m_rows[static_cast<size_t>(row)].name, m_fan.duty.perditeInterne, m_fan.duty.portata};
    m_unsettled = false;
}

bool FanSelection::ReturnsToSettledChoice()
{
    // Pressure and flow must match exactly: a choice settled at 250 Pa does not come back at 251
    // Pa.
    if (!m_unsettled || !m_settled || !m_fan.duty.estimatedDrops.empty() ||
        m_fan.duty.perditeInterne != m_settled->pressure || m_fan.duty.portata != m_settled->flow)
        return false;
    // The row is sought by name, as its place in the new list may differ. `selPos` counts from
    // one: index 2 gives 3.
    const auto same = std::ranges::find(m_rows, m_settled->name, &FanRow::name);
    if (same == m_rows.end())
        return false;
    m_fan.request.selPos = static_cast<int>(same - m_rows.begin()) + 1;
    return true;
}

bool FanSelection::UpdateDuty(bool verifyUnit)
{
    COffer& offer = Offer();
    FanRequest& request = m_fan.request;
    FanDuty& duty = m_fan.duty;
    m_fan.UpdateAirData();
    // Without an air flow the chosen row is dropped even during a refresh; unknown drops, below,
    // keep it then.
    if (offer.GetIdMacchina(m_fan.GetPosition()) == -1 || duty.portata <= 0) {
        request.selPos = FanRequest::kNoRow;
        return false;
    }
    m_fan.electrics.operatingFrequency = m_fan.electrics.maxFrequency = 0;
    if (m_fan.CalcPerditeCaricoUnita(verifyUnit) < 0) {
        duty.perditeInterne = 0;
        if (!m_bRefreshing)
            request.selPos = FanRequest::kNoRow;
        ShowMessage(UiText(txt::PressureDropUnknown));
        offer.SendHint(Hint::PressureDropUnknown);
        return false;
    }

    // A refresh leaves the unit's pressures alone. Otherwise the fan's useful pressure goes to its
    // own line, return or supply, before the hints tell the other sections.
    if (!m_bRefreshing)
        (duty.ripresa ? offer.unit.PRESSRIPRESA : offer.unit.PRESSMANDATA) = request.staUtile;
    offer.SendHint(Hint::PressuresChanged);
    // The plates bend under the difference between the two lines.
    if (const CBaseSect* joint = offer.GetReturnSection(); joint && joint->Is(SectionType::PlateExchanger))
        offer.SendHint(Hint::RecalculatePlateRecovery);
    // Drops of 300 Pa, a useful pressure of 200 and an addition of 50 give 550 Pa.
    duty.designPressure = duty.perditeInterne + request.staUtile + request.pressAgg;
    return true;
}

void FanSelection::InitDoppioVentilatore()
{
    m_fan.LoadVentilatoriCatalogo();
    const std::vector<infoVentTabella>& prescribed = m_fan.limits.ventTabella;
    // A model that lists no fans of its own leaves single or double to the user, not double at every calculation.
    if (prescribed.empty())
        return;
    // One entry with a single fan from the chosen maker is enough for a single fan at 100 percent;
    // otherwise the fan is double, at 50 percent each.
    m_fan.request.doppio = std::ranges::none_of(
        prescribed, [this](const infoVentTabella& entry) { return entry.count == 1 && m_fan.IsMadeBy(entry.maker); });
    m_fan.request.perc = m_fan.request.doppio ? 50 : 100;
}

bool FanSelection::AskMaker(std::vector<RISVENT>& candidates)
{
    // A wall request of 0 still counts as one fan. Makers that do not make plug fans alone get one
    // here, whatever was asked.
    m_fan.nVentTot = MakesOnlyPlugFans() ? std::max(1, m_fan.request.nVentParete) : 1;
    m_fromCoefficients = m_fan.IsMadeBy(FanMaker::EbmPapst) && !m_fan.IsFanWall() && HasUnitFanCurves(m_fan);
    if (m_fromCoefficients) {
        if (const std::optional<RISVENT> found = SelectFromCoefficients(m_fan))
            candidates.push_back(*found);
        return !candidates.empty();
    }
    switch (m_fan.request.marca) {
    case FanMaker::Gebhardt: return CalcolaGebhardt(m_fan, candidates);
    case FanMaker::Comefri: return CalcolaComefri(m_fan, candidates);
    case FanMaker::Nicotra: return CalcolaNicotra(m_fan, candidates);
    case FanMaker::Punker: return CalcolaPunker(m_fan, candidates);
    case FanMaker::ZiehlAbegg:
        return GetConfigInt("ZIEHL2014") == 1 ? CalcolaZiehlJson(m_fan, candidates) : CalcolaZiehl(m_fan, candidates);
    case FanMaker::EbmPapst:
        // The library draws the curves of each fan that it describes.
        if (!Offer().modes.m_bLoading)
            DeleteFolderFiles(EbmPapstChartFolder());
        return CalcolaEbmPapst(m_fan, candidates);
    case FanMaker::Ferrari: return CalcolaFerrari(m_fan, candidates);
    // A maker without an adapter succeeds with no candidates, so the user gets the message that no
    // fan was found.
    default: return true;
    }
}
