// What is checked and said about the chosen plate exchanger.

#include "sections/recovery/plate/selection/plate_selection.h"

#include "model/ratings/ecodesign.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "sections/fans/fan_section.h"
#include "sections/recovery/plate/selection/plate_suppliers.h"

#include <algorithm>

namespace {

constexpr TextId kFrostAddBypass{14665};
constexpr TextId kFrostNoBypassOffered{14666};
constexpr TextId kPressureTooHigh{19520};
constexpr TextId kReinforcePlates{19530};
constexpr TextId kNoFilterFits{29525};
constexpr TextId kNoSummerRating{29535};
constexpr TextId kBelowEcodesign{941003};
constexpr TextId kBypassRequired{148061};
constexpr TextId kAllowedDifference{157000};
constexpr TextId kDifference{157001};
constexpr TextId kTemperatureOutOfRange{919500};

/// The static pressure that a fan gives its stream at the exchanger.
struct StreamPressure {
    // Signed: below zero when the fan sucks the air through the exchanger, above zero when it
    // blows.
    double value = 0;
    bool upper = false;
};

// Without a fan on the line the pressure stays 0. With several, the last one sets the value, while
// upper stays true once one of them is on top.
StreamPressure PressureOf(const COffer& offer, AirLine line)
{
    StreamPressure stream;
    const bool returning = line == AirLine::Return;
    for (CBaseSect* section : offer.Sections()) {
        const auto* fan = dynamic_cast<CVentMandata*>(section);
        if (!fan || fan->duty.ripresa != returning)
            continue;
        const double inUnit = fan->duty.deltaPLinee;
        const double ducts = fan->request.pressAgg + fan->request.staUtile;
        const bool upperSupply = !returning && fan->IsOnTop();
        // With 300 Pa in the unit and 200 Pa of ducts, an inv fan gives -500, or -300 as an upper
        // supply fan. Without inv it gives 300, or 500 as an upper supply fan.
        stream.value = fan->request.inv ? -inUnit - (upperSupply ? 0 : ducts) : inUnit + (upperSupply ? ducts : 0);
        stream.upper |= fan->IsOnTop();
    }
    return stream;
}

/// The larger of the differences at the two ends of the exchanger.
double DifferentialPressure(CRecupStaticoSect& section)
{
    // The drop moves the pressure towards zero from either side: 150 Pa turns 500 into 350 and
    // -500 into -350. A drop larger than the pressure carries it across zero.
    const auto past = [](double pressure, double drop) { return pressure >= 0 ? pressure - drop : pressure + drop; };
    const auto [supply, supplyUpper] = PressureOf(section.Offer(), AirLine::Supply);
    const auto [exhaust, exhaustUpper] = PressureOf(section.Offer(), AirLine::Return);
    const SRecuResult& pack = section.m_risultato;

    // First and second must mean the same end of the exchanger in both pairs, so an upper fan
    // turns its pair round. With supply 400 and drop 150 against exhaust -500 and drop 100,
    // neither fan on top, the pairs are 400, 250 and -400, -500. The differences are 800 and 750,
    // and 800 counts.
    std::pair exhaustEnds{past(exhaust, pack.exhaustPressureDrop), exhaust};
    if (exhaustUpper)
        std::swap(exhaustEnds.first, exhaustEnds.second);
    std::pair supplyEnds{supply, past(supply, pack.supplyPressureDrop)};
    // An upper supply fan at positive pressure is reckoned with the drop of the whole section
    // instead of the pack's alone.
    if (supplyUpper)
        supplyEnds = {past(supply, supply < 0 ? pack.supplyPressureDrop : section.GetPressureDrop()), supply};
    return std::max(std::abs(supplyEnds.first - exhaustEnds.first), std::abs(supplyEnds.second - exhaustEnds.second));
}

// Decides both whether the pressure check runs and whether its figures appear in the caption.
bool StatesPressureLimit(const CRecupStaticoSect& section)
{
    return IsOneOf(section.m_marca, PlateMaker::Recuperator, PlateMaker::Hoval);
}

// The sign is dropped and the number rounded to a whole one before it replaces the placeholder.
QString WithNumber(TextId text, double number)
{
    QString line = UiText(text);
    ReplacePlaceholder("(V1)", line, Format("%.0f", RoundDecimals(std::abs(number), 0)));
    return line;
}

QString BelowTierInForce()
{
    // Minimum and year come from one tier record, so the two numbers in the text belong together.
    const TierInForce tier = CurrentErpTier();
    QString line = WithNumber(kBelowEcodesign, tier.exchangerMinimum);
    ReplacePlaceholder("(V2)", line, QString::number(tier.year));
    return line;
}

} // namespace

// Tests the section's two temperatures together with two from the unit row, so one value outside
// the limits of the exchanger type is enough to fail. The limits themselves are allowed.
bool PlateSelection::AreTemperaturesAllowed() const
{
    const UnitRow& unit = Offer().unit;
    const auto [lowest, highest] =
        std::minmax({m_plate.m_tempEsterna, m_plate.m_tempEspulsa, unit.TEMPESTESTERNA, unit.TEMPESTRICIR});
    return lowest >= m_plate.TypeInfo().TMIN && highest <= m_plate.TypeInfo().TMAX;
}

// Needs a chosen result and up-to-date fans. Makers without a stated limit pass at once, and a
// difference equal to the limit passes too.
bool PlateSelection::CheckPressioneDifferenziale()
{
    if (!StatesPressureLimit(m_plate))
        return true;
    m_plate.m_pressureCheckPassed = true;
    // Stored even when the check passes, because CaptionNotes() shows it beside the limit.
    m_plate.m_maxDifferentialPressure = DifferentialPressure(m_plate);
    if (m_plate.m_maxDifferentialPressure > m_plate.m_risultato.maxDifferentialPressure) {
        m_plate.m_pressureCheckPassed = false;
        // A pack that fails loses the price of the offer, although it stays the chosen one.
        Offer().ResetPrice();
        m_plate.RequestUnitRefresh();
    }
    NotifyChanged();
    return m_plate.m_pressureCheckPassed;
}

bool PlateSelection::FailsEcodesign(const SRecuResult& candidate) const
{
    // Against the tier in force: the first tier's 67 % no longer admits a unit to the market.
    return Offer().unit.ECODESIGN && candidate.ecodesignEfficiency < CurrentErpTier().exchangerMinimum;
}

std::optional<double> PlateSelection::ShownPrice(const SRecuResult& candidate) const
{
    // A negative price marks a candidate without one and shows nothing; zero is shown as a price.
    if (candidate.unitPrice < 0)
        return {};
    return ListPriceOf(candidate.unitPrice);
}

// Collects the texts in the order they are shown. Refusal, temperatures and supplier's remark can
// appear without a chosen pack; the rest describe the chosen result and are left out when there is
// none.
QStringList PlateSelection::Warnings() const
{
    QStringList lines;
    const auto say = [&](bool condition, TextId text) {
        if (condition)
            lines += UiText(text);
    };
    if (!m_refusal.isEmpty())
        lines += m_refusal;
    say(!AreTemperaturesAllowed(), kTemperatureOutOfRange);
    say(m_remark != TextId{}, m_remark);
    if (ChosenRow() < 0)
        return lines;

    const SRecuResult& chosen = m_plate.m_risultato;
    const bool lacksBypass = Offer().unit.ECODESIGN && !m_plate.HasBypass() && !m_plate.m_bypassDampers;
    say(lacksBypass, kBypassRequired);
    // The missing filter is mentioned only when the bypass is not already the complaint, so one
    // unsuitable setup does not give both lines.
    say(!lacksBypass && m_plate.HasInnerFilter() && m_plate.m_filtroRec.AreaFiltri <= 0, kNoFilterFits);
    say(m_plate.m_risultatoEstivo.exchangerCount == 0, kNoSummerRating);
    // A frost report matters while the section has no bypass, and the text depends on whether that
    // accessory can be chosen. In the remaining cases Recutech's own flag is put into words.
    if (chosen.bypassState > SRecuResult::kNoBypassReport && !m_plate.HasBypass())
        say(true, Accessories().IsAccessorioEnabled(acc::PlateBypass) ? kFrostAddBypass : kFrostNoBypassOffered);
    else if (m_plate.m_marca == PlateMaker::Recutech)
        say(chosen.supplierFlag > 0, plate_suppliers::RecutechText(chosen.supplierFlag));
    // Standard plates can still be exchanged for stronger ones, so the advice is to reinforce
    // them; with other plates the text just says the pressure is too high.
    say(!m_plate.m_pressureCheckPassed,
        m_plate.GetValAccessorio(acc::PlateStrength) == val::StandardPlates ? kReinforcePlates : kPressureTooHigh);
    if (FailsEcodesign(chosen))
        lines += BelowTierInForce();
    return lines;
}

// Joins the whole and half cell banks that have cells, as in "N.4 ... + N.2 ...", and adds the
// pressure drops behind them. Stays empty without an inner filter or a chosen pack.
QString PlateSelection::FilterLabel() const
{
    CFiltriACellaRec* cells = m_plate.GetFiltroInterno();
    if (!cells || ChosenRow() < 0)
        return {};
    QStringList banks;
    for (cell_group::Index group : {cell_group::Whole, cell_group::Half})
        if (const GruppoCelle& bank = cells->Gruppi[group]; bank.NCelle > 0)
            banks += Format("N.%d %s", bank.NCelle, bank.Dimensioni());
    QString label = banks.join(" + ");
    // The drops are added only to a label that names a bank, so they never stand alone.
    if (const double drop = cells->GetPressureDrop(); drop > 0 && !label.isEmpty())
        label += Format(" - %.1f Pa - I: %.1f Pa - F: %.1f Pa", drop, cells->DpInizialeFiltro, cells->DpFinaleFiltro);
    return label;
}

QStringList PlateSelection::CaptionNotes() const
{
    // The notes are an option of the configuration, and makers without a stated limit have nothing
    // to compare with.
    if (GetConfigInt("RECUPERATOR_PRESSDIFF") != 1 || !StatesPressureLimit(m_plate))
        return {};
    return {WithNumber(kDifference, m_plate.m_maxDifferentialPressure),
            WithNumber(kAllowedDifference, m_plate.m_risultato.maxDifferentialPressure)};
}
