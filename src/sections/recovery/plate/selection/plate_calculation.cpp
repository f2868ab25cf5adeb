// The run of a plate exchanger's selection, and the choice of a candidate.

#include "sections/recovery/plate/selection/plate_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/log.h"
#include "core/messages.h"
#include "model/offer/air_treatment.h"
#include "model/offer/offer.h"
#include "sections/recovery/plate/selection/plate_suppliers.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr TextId kEqualTemperatures{30070};
constexpr TextId kNoDropGiven{30080};
constexpr TextId kBadHumidity{30090};
constexpr TextId kNoEfficiencyGiven{30100};
constexpr TextId kBadBypassWidth{30110};
constexpr TextId kDropTooHigh{30150};
constexpr TextId kNoneFits{1140390};

// The step defaults to nothing, and trimming then drops the space left at the end of the prefix.
void Trace(const QString& step = {})
{
    WriteLog(("ONCALCOLA RECUP STATICO " + step).trimmed());
}

} // namespace

bool PlateSelection::OnCalcola()
{
    return Calculate(Run::Commanded);
}

// Gives nullopt when the calculation may go on. A string means refusal, and an empty one refuses
// without a text of its own, as for a section not yet initialised or without one of its two air
// flows.
std::optional<QString> PlateSelection::CheckInput() const
{
    const CRecupStaticoSect& s = m_plate;
    if (!s.m_initialised || s.m_portEsterna == 0 || s.m_portEspulsa == 0)
        return QString();

    const int highestDrop = s.m_marca == PlateMaker::Recutech ? 400 : 450;
    // The first fault found is the one reported, so the order of this table decides what the user
    // reads when several inputs are wrong.
    const std::pair<bool, TextId> faults[]{{s.m_tempEsterna == s.m_tempEspulsa, kEqualTemperatures},
                                           {s.m_dpMax <= 0, kNoDropGiven},
                                           {s.m_dpMax > highestDrop, kDropTooHigh},
                                           {s.m_urEsterna < 0 || s.m_urEsterna > 100, kBadHumidity},
                                           {s.m_minRend <= 0, kNoEfficiencyGiven},
                                           {s.m_larghBypass < 0, kBadBypassWidth}};
    // The stored text names 450, so the limit in force is put in its place. A drop of 420 passes
    // for most makers, but with Recutech it is refused with a text that says 400.
    for (const auto& [found, text] : faults)
        if (found)
            return UiText(text).replace("450", QString::number(highestDrop));
    // Refused without a text here, because Warnings() tests the temperatures itself and would
    // otherwise say it twice.
    return AreTemperaturesAllowed() ? std::nullopt : std::optional(QString());
}

// Empties the old result, checks the input, asks the supplier and then chooses a candidate.
// Returns true when one is chosen at the end.
bool PlateSelection::Calculate(Run run)
{
    // The cheapest was not the user's choice, and gives way to the cheapest of the new list.
    const bool keeps = run == Run::Reloading || (run == Run::Following && ChosenRow() > 0);
    // Position and outlet are read before ClearResults(), which wipes the position and the list
    // they depend on.
    const int kept = keeps ? m_plate.m_posizione : CRecupStaticoSect::kNoCandidate;
    const Outlet before = CurrentOutlet();
    m_room = m_plate.GetMaxDimPiastre();
    m_plate.m_daRicalcolare = false;
    ClearResults();
    if (const std::optional<QString> fault = CheckInput())
        return Refuse(run, *fault);

    Trace();
    plate_suppliers::Offered offered = m_plate.m_marca == PlateMaker::Recuperator
                                           ? plate_suppliers::SelectFromServer(m_plate)
                                           : plate_suppliers::SelectFromLibrary(m_plate);
    m_remark = offered.remark;
    // A supplier that gives no reason of its own for an empty list gets the general text that
    // nothing fits.
    if (offered.candidates.empty())
        return Refuse(run, UiText(offered.refusal == TextId{} ? kNoneFits : offered.refusal));

    Trace("FillResultGrid - INIZIO");
    m_candidates = std::move(offered.candidates);
    WriteLog("FILLRESULTGRID. N result: %d", static_cast<int>(m_candidates.size()));
    Trace("FillResultGrid - FINE");

    // A kept choice is recognised by its index alone. With index 3 kept and three candidates in
    // the new list it is gone, and the cheapest row takes its place unless the run is a reload.
    const bool stillOffered = kept >= 0 && kept < std::ssize(m_candidates);
    // A reload puts back the stored choice without touching the fans or checking the pressure, and
    // chooses no other candidate when the stored index has gone.
    if (run != Run::Reloading) {
        OnSelectResult(stillOffered ? kept : Rows().front());
        KeepCoilsOnOutlet(before);
    } else if (stillOffered) {
        SelectRecuperatore(kept);
        NotifyChanged();
    }
    return m_plate.m_posizione != CRecupStaticoSect::kNoCandidate;
}

// Returns false throughout, so that Calculate() can return the call itself. The message box is
// kept for a commanded run outside a quiet session; in other runs the reason is read through
// Warnings().
bool PlateSelection::Refuse(Run run, const QString& reason)
{
    // Has to come before the reason is stored, since clearing also empties m_refusal.
    ClearResults();
    m_refusal = reason;
    Offer().ResetPrice();
    m_plate.RequestUnitRefresh();
    NotifyChanged();
    if (run == Run::Commanded && !reason.isEmpty() && !Offer().session.quiet)
        ShowInformation(reason);
    return false;
}

void PlateSelection::ClearResults()
{
    m_candidates.clear();
    m_refusal.clear();
    m_plate.SetRisultato({}, CRecupStaticoSect::kNoCandidate);
    m_plate.m_risultatoEstivo.Reset();
    m_plate.m_pressureCheckPassed = true;
    // The section counts as faulty until SelectRecuperatore() has set a result and worked out the
    // error state again.
    m_plate.SetError(true);
}

// Gives indices into m_candidates in the order shown, and leaves the list itself unsorted because
// m_posizione refers to its indices.
std::vector<int> PlateSelection::Rows() const
{
    std::vector<int> rows(m_candidates.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Cheapest first, by what the section is charged for its packs; one without a price last, never first.
    std::ranges::stable_sort(rows, {}, [this](int index) {
        const SRecuResult& candidate = m_candidates[index];
        // False sorts before true, so a negative price goes last whatever its product. Prices of
        // -1, 900 and 700 for one charged pack each give rows 2, 1, 0; equal ones keep the
        // supplier's order.
        return std::pair(candidate.unitPrice < 0, m_plate.PricedPacks(candidate) * candidate.unitPrice);
    });
    return rows;
}

// Turns the chosen index into its row, where 0 is the cheapest, and gives -1 when the position is
// not in the list.
int PlateSelection::ChosenRow() const
{
    const std::vector<int> rows = Rows();
    const auto row = std::ranges::find(rows, m_plate.m_posizione);
    return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

// Expects an index into m_candidates, not a row of the sorted list; one out of range changes
// nothing.
void PlateSelection::OnSelectResult(int candidate)
{
    if (candidate < 0 || candidate >= std::ssize(m_candidates))
        return;
    // Within a calculation the last candidate is gone already, and the calculation hands its air on.
    const Outlet before = CurrentOutlet();
    SelectRecuperatore(candidate);
    Trace("UpdateVentilatore");
    UpdateFans();
    // Only now have the fans counted this pack's drop.
    CheckPressioneDifferenziale();
    KeepCoilsOnOutlet(before);
    m_plate.RequestUnitRefresh();
    NotifyChanged();
}

// Does no range check, so callers must pass a valid index. The result is set first because the
// summer verification, the recalculation and the shared air data all work from it.
void PlateSelection::SelectRecuperatore(int candidate)
{
    Trace("SelectRecuperatore");
    m_plate.SetRisultato(m_candidates[candidate], candidate);
    // Provisional: OnSelectResult() runs the real check once the fans are up to date.
    m_plate.m_pressureCheckPassed = true;
    Offer().ResetPrice();
    Trace("OnVerifica");
    OnVerifica();
    Trace("CalcolaNumeroFiltri");
    // Set ahead of Recalculate(), so that the recalculation runs with the flag of the new choice.
    m_plate.m_filtroObliquo = GetConfigValue("ESECFILTROREC") != 0 && m_plate.HasInnerFilter();
    m_plate.Recalculate();
    m_plate.UpdateErrorState();
    Trace("CalcoloMiscele");
    ShareDesignCase();
}

// Recuperator and Hoval take the summer case from the chosen result itself; for other makers the
// library is asked again. A failed verification leaves an empty result, which Warnings() looks for
// by its pack count.
void PlateSelection::OnVerifica()
{
    const SRecuResult& chosen = m_plate.m_risultato;
    m_plate.m_risultatoEstivo = IsOneOf(m_plate.m_marca, PlateMaker::Recuperator, PlateMaker::Hoval)
                                    ? plate_suppliers::SummerCopy(chosen)
                                    : plate_suppliers::VerifyInLibrary(m_plate, chosen).value_or(SRecuResult{});
}

/// The outdoor air of the unit is what passes the exchanger; the rest of the supply air is recirculated.
void PlateSelection::ShareDesignCase()
{
    UnitRow& unit = Offer().unit;
    // While an offer is loading, the values already in the unit row stay as they are; the
    // treatment inlet is updated in either case.
    if (!Offer().modes.m_bLoading) {
        if (!m_plate.m_calcEstivo) {
            unit.TEMPINVRICIR = m_plate.m_tempEspulsa;
            unit.UMINVRICIR = m_plate.m_urEspulsa;
        }
        ShareRecoveryFlows(m_plate, m_plate.m_portEsterna);
    }
    UpdateTreatmentInlet(Offer());
}

// Must run before CheckPressioneDifferenziale(), which reads the pressures from the fans' duties.
// During loading the fans are left alone.
void PlateSelection::UpdateFans()
{
    if (Offer().modes.m_bLoading)
        return;
    Offer().UpdateVentViewsPerLinea(AirLine::Return);
    Offer().UpdateVentViewsPerLinea(AirLine::Supply);
}
