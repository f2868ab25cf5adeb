/*
 * Turns the candidates of a calculation into the list from which a fan is chosen. FillResultList
 * drops those that exceed the casing or the limits, MakeRow names and measures the rest, and
 * TryOut applies each to the section to learn its motor, price and effect on the unit. The rows
 * are then sorted by efficiency and one of them is applied: the row already chosen or, failing
 * that, the one that changes the casing least. Trying a fan writes to the section itself, so
 * TryOut puts the request, mounts and drive back each time, and m_bFilling marks that phase.
 */
#include "sections/fans/selection/fan_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/user.h"
#include "makers/fans/comefri.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/offer.h"
#include "model/ratings/ecodesign.h"
#include "sections/fans/fan_section.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

/// Around a fan that is mounted on a wall, mm.
constexpr double kMountingPlay = 20;

// Builds the text for the list. Fans other than plug fans go by their description; for plug fans
// each maker is known by another field of the candidate.
QString NameOf(CVentMandata& fan, const RISVENT& candidate)
{
    const QString description = candidate.description.trimmed();
    if (!fan.WantsPlugFan())
        return description;
    const int series = fan.request.serie;
    // Series 4 and 5, and series 2 under one parameter, go by article code, though for one maker
    // only. The name is returned before the count of a wall is put in front.
    const bool byArticle = series == 4 || series == 5 || (series == 2 && fan.GetParameter("TIPOFANRHV") == 1);
    if (fan.IsMadeBy(FanMaker::ZiehlAbegg) && byArticle)
        return candidate.fanCode.trimmed();
    if (fan.IsMadeBy(FanMaker::Gebhardt))
        return description;

    // For a wall of four this gives "4 x "; a single fan gets no prefix.
    const QString count = fan.IsFanWall() ? Format("%.0f x ", candidate.fanCount) : QString();
    const QString model = candidate.modelName.trimmed();
    switch (fan.request.marca) {
    case FanMaker::EbmPapst: // a fan from the unit's own curves has neither
        // The pattern matches any text that is not empty, so an empty part is dropped together
        // with its dash: "A" and "B" give "A - B", "B" alone gives "B".
        return count + QStringList{model, description}.filter(QRegularExpression(".")).join(" - ");
    case FanMaker::Punker: return count + candidate.fanCode.trimmed();
    case FanMaker::Comefri:
        if (candidate.fanCode.contains("CL1") || candidate.fanCode.contains("CL2"))
            return count + description;
        [[fallthrough]];
    default: return count + model;
    }
}

/// Sorts the lettered sizes of Comefri's drawing.
FanDrawing ReadDrawing(const ComefriDataReply& reply, bool plugFan, int fanSize)
{
    FanDrawing drawing;
    // A plug fan starts with its own size as outlet, which stands unless the reply brings a size
    // for it.
    drawing.outlet = plugFan ? fanSize : 0;
    for (const auto& [name, exact] : reply) {
        // Rounded before it is made whole: 349.6 becomes 350, not 349.
        const int value = WholePart(RoundDecimals(exact, 0));
        // The first match wins. The tests for a name that merely contains a letter must stay below
        // the exact names they could swallow, and names that match nothing are passed over.
        if (name == "a" || name == "D")
            drawing.height = value;
        else if (name == "b" || name == "B")
            drawing.length = value;
        else if (name == "e" || (plugFan && name == "K"))
            drawing.outlet = value;
        else if (plugFan && name == "L")
            drawing.width = drawing.widthOverShaft = value;
        else if (name == "c")
            drawing.shaftFromFront = value;
        else if (plugFan && name == "R")
            drawing.inletRoom = value;
        else if (name == "n")
            drawing.width = value;
        else if (name == "q1")
            drawing.feet = value;
        else if (name.contains('f'))
            drawing.neck = value;
        else if (!plugFan && name.contains('p'))
            drawing.widthOverShaft = value;
        else if (name == "j")
            drawing.shaftFromTop = value;
    }
    return drawing;
}

} // namespace

void FanSelection::FillResultList(const std::vector<RISVENT>& candidates)
{
    // The new rows go behind any that m_rows already holds, and the sort takes in both.
    FanRequest& request = m_fan.request;
    const QScopedValueRollback quiet(m_fan.fillingList, true);
    {
        // Ends with this block, before the final ApplyRow: by then messages must be shown again
        // and CheckErpComefri may write to the list. The guard on fillingList lasts to the end of
        // the method.
        const QScopedValueRollback filling(m_bFilling, true);
        for (const RISVENT& candidate : candidates) {
            if (!FitsInCasing(candidate) || !IsWithinLimits(candidate) || !CheckCandidateSize(candidate))
                continue;
            // A row is kept only when its sizes were found and the fan can be sold.
            if (std::optional<FanRow> row = MakeRow(candidate); row && TryOut(*row))
                m_rows.push_back(*row);
        }
    }
    // Row numbers count from this order, so nothing may be chosen before it. The later search for
    // the smallest change returns the first of equal rows, which is the most efficient one.
    // Widening is compared before heightening, so a fan that only heightens the unit goes before
    // one that only widens it.
    std::ranges::stable_sort(m_rows, std::greater(), &FanRow::efficiency);

    if (ChosenRow() < 0)
        ReturnsToSettledChoice();
    // Asked again, because the call above may have brought a choice back.
    if (ChosenRow() >= 0) {
        ApplyRow(ChosenRow());
    } else if (m_rows.empty() || Offer().modes.m_bLoading) {
        request.selPos = FanRequest::kNoRow;
    } else {
        // The most efficient of those that change the casing least.
        const auto fitting = std::ranges::min_element(
            m_rows, {}, [](const FanRow& row) { return std::pair(row.widensUnit, row.heightensUnit); });
        // The poles were chosen for another fan, so a fan picked here need not respect them.
        const QScopedValueRollback newFan(m_keepMotorType, false);
        ApplyRow(static_cast<int>(fitting - m_rows.begin()));
    }
}

bool FanSelection::IsWithinLimits(const RISVENT& candidate) const
{
    // The built-in selections have no true outlet velocity or dynamic pressure to judge.
    const bool builtIn = m_fromCoefficients || m_fan.IsMadeBy(FanMaker::Ferrari);
    // Rounded to one decimal before it is compared: 60 Pa gives 9.98 m/s, which counts as 10.0 and
    // passes a minimum of 10.
    const double velocity =
        builtIn ? candidate.outletVelocity : RoundDecimals(VelocityOf(candidate.dynamicPressure), 1);
    // The speed must stay below the maximum, while a dynamic pressure equal to its limit still
    // passes.
    return candidate.speed < candidate.maxSpeed && candidate.dynamicPressure <= GetConfigValue("MAXDYNPRESSURE") &&
           velocity >= GetConfigValue("MINVELFAN");
}

bool FanSelection::CheckCandidateSize(const RISVENT& candidate) const
{
    // A fan wall is judged by its layout.
    if (m_fan.IsFanWall() || candidate.fanSize <= 0)
        return true;
    // A unit of a standard series keeps the casing of its catalogue model, which grows to no fan larger than the
    // catalogue allows.
    const bool fixedCasing = Offer().modes.m_isTemplateUnit && CurrentCatalogueModel(Offer());
    const ImpellerRange allowed = m_fan.AllowedImpellers();
    // A fixed casing enforces the largest size whatever the setting says; the smallest is checked
    // by setting alone.
    const bool checksLargest = fixedCasing || GetConfigInt("CHECKDIAMVENTMAX") == 1;
    const bool checksSmallest = GetConfigInt("CHECKDIAMVENTMIN") == 1;
    // A limit of 0 means no limit. With 630 as the largest, a 710 fan is refused and a 630 fan
    // passes.
    return !(checksLargest && allowed.largest > 0 && candidate.fanSize > allowed.largest) &&
           !(checksSmallest && allowed.smallest > 0 && candidate.fanSize < allowed.smallest);
}

bool FanSelection::FitsInCasing(const RISVENT& candidate) const
{
    // Fans that are not EC are not measured here: they pass, unless a wall is asked for, which
    // they cannot make.
    if (!IsSelectedFanEC())
        return !m_fan.IsFanWall();
    // The larger of the fan itself and its mounting with play: size 560 and width 600 need 620 mm,
    // while without a width the 560 counts.
    const double space = std::max<double>(candidate.fanSize, std::max(0.0, candidate.installWidth) + kMountingPlay);
    FanWallGrid grid{1, 1};
    if (m_fan.IsFanWall())
        grid = m_fan.GetFanWallGrid(WholePart(candidate.fanCount), candidate.fanSize, &candidate);
    else if (candidate.fanSize <= 0 || Offer().modes.m_isTemplateUnit)
        return true;
    const int position = m_fan.GetPosition();
    // Two columns of 620 mm need a base of at least 1240 mm, and the rows are held against the
    // height in the same way.
    return grid.Fits() && grid.columns * space <= Offer().GetBase(position) &&
           grid.rows * space <= Offer().GetAlt(position);
}

std::optional<FanRow> FanSelection::MakeRow(const RISVENT& candidate) const
{
    FanRow row{candidate, NameOf(m_fan, candidate)};
    // Rounding here makes fans that differ only beyond two decimals equal in the sort, where they
    // keep the order of the candidates.
    row.efficiency = RoundDecimals(m_fan.EfficiencyOf(candidate), 2);
    row.velocity = RoundDecimals(VelocityOf(candidate.dynamicPressure), 1);
    if (m_fan.IsMadeBy(FanMaker::Comefri)) {
        ComefriDataReply reply;
        const int status = Comefri().GetDimensions({candidate.fanCode, m_fan.IsPlugFan() ? "LG" : "RD0"}, reply);
        if (status < 0) {
            // Not listed half-filled: without its sizes the fan could be neither applied nor drawn.
            ShowWarning(Format("Unable to find Fans data - Err %d", status));
            return std::nullopt;
        }
        row.drawing = ReadDrawing(reply, m_fan.IsPlugFan(), candidate.fanSize);
    }
    return row;
}

/// Applies the row to see what it comes to, leaving the user's choices as they were. False for a fan that cannot be
/// sold: Comefri's range lists fans whose article the price list lacks.
bool FanSelection::TryOut(FanRow& row)
{
    const QScopedValueRollback request(m_fan.request);
    // The guard covers only the request; mounts and drive are accessories and have to be kept and
    // put back by hand.
    const int mounts = m_fan.GetValAccessorio(acc::FanMounts);
    const int drive = m_fan.GetValAccessorio(acc::FanDrive);
    // From here on the section describes this fan, so all that is read below belongs to this row.
    OnApplicaVentilatore(row);

    const UnitRow& unit = Offer().unit;
    row.widensUnit = m_fan.GetLowerClearance() > 0;
    row.heightensUnit = m_fan.GetAltezzaNecessaria() > Offer().GetAltInt(m_fan.GetPosition());
    // The missing width is noted only for a unit whose measures are held, and only under this
    // setting.
    if (GetConfigInt("MODDIMMAC") == 1 && (unit.MISUREFISSATE || unit.FUORITUTTO))
        row.missingWidth = m_fan.GetLowerClearance();
    row.fan.erpYear = m_fan.m_RisVent.erpYear;
    row.motorPower = m_fan.HasMotor() ? m_fan.infoMotore.kw : 0;
    if (ArePricesShown())
        row.price = std::max(m_fan.GetPrezzoCatalogo(), Money::FromDouble(-1));
    row.sfp = RoundDecimals(CalcolaSFP(m_fan) * SfpUnit().factor, 2);
    // Must be asked while the fan is still applied, before its mounts and drive are put back.
    const bool sold = !m_fan.IsMadeBy(FanMaker::Comefri) || m_fan.HasPricedArticle();
    Set(acc::FanMounts, mounts);
    Set(acc::FanDrive, drive);
    return sold;
}

void FanSelection::CheckErpComefri()
{
    if (!m_fan.IsMadeBy(FanMaker::Comefri))
        return;
    RISVENT& chosen = m_fan.m_RisVent;
    // A plug fan counts as running on an inverter even when none is chosen as an accessory.
    const bool onInverter = !m_fan.Has(acc::FanInverter, val::NoInverter) || m_fan.IsPlugFan();
    // The section holds efficiencies as fractions and the check takes percentages: 0.9 is passed
    // as 90.
    const ComefriErpReply reply =
        Comefri().CheckErp(chosen, {.motorEfficiency = m_fan.infoMotore.efficiency * 100,
                                    .inverterEfficiency = onInverter ? m_fan.infoMotore.inverterEfficiency * 100 : 0,
                                    .arrangement = m_fan.WantsPlugFan() ? 2 : 1,
                                    .speed = static_cast<double>(chosen.speed),
                                    .motorPower = m_fan.infoMotore.kw});
    chosen.erpYear = (onInverter ? reply.compliantWithInverter : reply.compliant) ? kCurrentErpTier : 0;
    // During filling the chosen row is not the one being tried; TryOut copies the year into its
    // own row instead.
    if (!m_bFilling && ChosenRow() >= 0)
        m_rows[ChosenRow()].fan.erpYear = chosen.erpYear;
}
