// The fields of the unit's fans, its energy class and its Ecodesign figures.

#include "core/config.h"
#include "core/numbers.h"
#include "model/catalogue/series.h"
#include "model/ratings/ecodesign.h"
#include "model/ratings/energy_class.h"
#include "model/ratings/rated_sections.h"
#include "output/printing/field_table.h"
#include "sections/filters/bag_filters.h"
#include "sections/filters/cell_filter.h"

namespace print_fields {
namespace {

using S = const Source&;

/// The first on that line; null for none.
CVentMandata* FanOn(S s, bool returnLine)
{
    for (CVentMandata* fan : FansOf(s.offer)) {
        if (fan->duty.ripresa == returnLine)
            return fan;
    }
    // Callers must expect null, since a unit may have no fan on one of its lines.
    return nullptr;
}

QString FanPressure(S s, bool ofReturn)
{
    // With INVERTIMANDATA set and no return part, the two lines trade places: the supply fields
    // then read the fan marked as return, and the other way round.
    const bool isSwapped = s.unit.INVERTIMANDATA && !s.HasReturnPart();
    const CVentMandata* fan = FanOn(s, ofReturn != isSwapped);
    // Fields 125 and 126 give the static pressure from the fan's result; the others sharing this
    // function give the pressure that was requested.
    const bool isStatic = IsOneOf(s.field, 125, 126);
    const double pressure = !fan       ? 0
                            : isStatic ? RoundDecimals(fan->m_RisVent.staticPressure, 0)
                                       : fan->request.staUtile;
    // A missing fan was given a pressure of 0 above, so this return also protects the use of the
    // fan below.
    if (pressure == 0)
        return QString(kNoFigure);
    return ofReturn && fan->request.pressAgg != 0 ? Format("%d+%d", pressure, fan->request.pressAgg)
                                                  : Format("%.0f", pressure);
}

QString UnitSfp(S s)
{
    // Each bound belongs to the class below it: 500 is SFP1, 750 is SFP2, 1300 falls in SFP4 and
    // anything above 2000 is SFP5.
    constexpr double kUpperBounds[] = {500, 750, 1250, 2000};
    const double sfp = CalcolaSFP(s.offer);
    // Rounding to three decimals first keeps floating-point noise from lifting a figure that lies
    // on a bound into the next class. The class comes from the figure before unit.factor, so the
    // printed unit cannot change it.
    const auto category = 1 + (std::ranges::lower_bound(kUpperBounds, RoundDecimals(sfp * 1000, 3)) - kUpperBounds);
    const SfpUnit unit;
    return sfp > 0 ? Format("SFP%d %.2f %s", category, sfp * unit.factor, unit.label) : QString();
}

bool HasEcFan(S s)
{
    return std::ranges::any_of(FansOf(s.offer), [](const CVentMandata* fan) { return fan->IsECFan(); });
}

/// The Ecodesign figures count an inverter that such a fan is not offered with.
bool LacksDrive(const CVentMandata* fan)
{
    return LacksSpeedDrive(*fan);
}

/// An EC motor carries its own drive; any other motor of the unit is to be fed by an inverter.
bool ShowsDriveRule(S s)
{
    // One fan without an EC motor is enough, even beside EC fans, but an Ecodesign level of 0
    // switches the rule off.
    const auto needsInverter = [](const CVentMandata* fan) { return !fan->IsECFan(); };
    return std::ranges::any_of(FansOf(s.offer), needsInverter) && s.offer.GetLivelloErp() != 0;
}

void AddFans(FieldTable& t)
{
    t.Add({11, 118, 126}, [](S s) { return FanPressure(s, false); });
    t.Add({12, 124, 125}, [](S s) { return FanPressure(s, true); });
    // One rule serves both fields and tells them apart by s.field: the higher number is the return
    // fan. The same pattern returns in the pairs below.
    t.Add({1555, 1556}, [](S s) {
        const CVentMandata* fan = FanOn(s, s.field == 1556);
        const double sfp = fan ? CalcolaSFP(*fan) : 0;
        return sfp > 0 ? Format("%.2f", sfp) : kNoFigure;
    });
    t.Add(155, UnitSfp);
    t.Add({9112, 9113}, [](S s) {
        const CVentMandata* fan = FanOn(s, s.field == 9113);
        // Asked before the fan: without a return part the field is empty, while a part that lacks
        // its fan shows a dash.
        if (s.field == 9113 && !s.HasReturnPart())
            return QString();
        if (!fan)
            return QString("-");
        // The missing drive takes precedence over the motor type, so the EC text appears only for
        // a fan that LacksDrive does not report.
        return Text(LacksDrive(fan) ? 932016 : fan->IsECFan() ? 911106 : 911107);
    });
    t.Add({9126, 9127}, [](S s) {
        const std::vector<CVentMandata*> fans = FansOf(s.offer);
        // Searches for an EC fan on the line instead of taking the first fan as FanOn does, so an
        // EC fan behind another type is still found.
        const auto fan = std::ranges::find_if(
            fans, [&](const CVentMandata* fan) { return fan->duty.ripresa == (s.field == 9127) && fan->IsECFan(); });
        if (fan == fans.end())
            return QString();
        return Text((*fan)->Has(acc::FanInverter, val::NoInverter) ? 2000027 : 2000026);
    });
    t.Add(9130, [](S s) { return TextIf(HasEcFan(s), 2000028); });
    t.Add(9131, [](S s) { return TextIf(ShowsDriveRule(s), 30320); });
    // Beside the figures that count an inverter, and after the rule, whether the offer has what they count.
    t.Add(932013,
          [](S s) { return TextIf(ShowsDriveRule(s) && std::ranges::any_of(FansOf(s.offer), LacksDrive), 932013); });
    t.Add(932014, [](S s) {
        // Once the rule applies, one of the two texts is printed: 932015 if any fan lacks its
        // drive, otherwise 932014.
        if (!ShowsDriveRule(s))
            return QString();
        return Text(std::ranges::any_of(FansOf(s.offer), LacksDrive) ? 932015 : 932014);
    });
}

// Null when the return section is of another type, so each use below checks it first.
const CRecuperatoreSect* Exchanger(S s)
{
    return dynamic_cast<const CRecuperatoreSect*>(s.offer.GetReturnSection());
}

template <typename Filter>
QString ReferenceClass(S s, int accessory, int value)
{
    // A filter built only for this question: it is given the wanted class, asked for its text and
    // dropped on return. The class printed is thus that of the reference, not of a filter chosen
    // in the unit.
    Filter reference(s.offer);
    reference.SetValAccessorio(accessory, value);
    const QString text = reference.GetFilterClassText().text;
    return text.isEmpty() ? "-" : text;
}

void AddRecoveryAndFilters(FieldTable& t)
{
    constexpr int kBagF7 = 15;
    constexpr int kPanelM5 = 566;
    t.Add(9109, [](S s) {
        const double efficiency = Exchanger(s) ? Exchanger(s)->GetEfficienza() : 0;
        return efficiency > 0 ? Format("%.2f", efficiency) : "-";
    });
    // Without an exchanger this field is empty, unlike 9109, which shows a dash.
    t.Add(49107, [](S s) { return Exchanger(s) ? FormatNumber(Exchanger(s)->m_risultato.efficiency, 3) : QString(); });
    t.Add(9106, [](S s) {
        // A dash means the question does not arise for a one-way unit; text 911108 means a
        // bidirectional unit without an exchanger.
        if (!IsUnitaBidirezionale(s.offer))
            return QString("-");
        return Exchanger(s) ? Exchanger(s)->GetSectionName(true) : Text(911108);
    });
    t.Add(9103,
          [](S s) { return Format("%s;%s", Text(911101), Text(IsUnitaBidirezionale(s.offer) ? 911103 : 911102)); });
    t.Add(9107, [](S s) {
        return IsUnitaBidirezionale(s.offer) ? Format("%.1f", VerificaEcodesign2018(s.offer).recoveryEfficiency) : "-";
    });
    t.Add(9128, [](S s) { return ReferenceClass<CFiltriATasca>(s, acc::BagFilterClass, kBagF7); });
    t.Add(9129, [](S s) {
        return s.HasReturnPart() ? ReferenceClass<CFiltriACella>(s, acc::CellFilterClass, kPanelM5) : QString();
    });
    t.Add(9132, [](S) { return Text(168033); });
    t.Add(9133, [](S s) { return TextIf(s.HasReturnPart(), 168031); });
    // The regulation counts a unit with a heat recovery as bidirectional, even where the unit moves no exhaust air.
    t.Add(911120, [](S s) { return TextIf(Exchanger(s) && FanOn(s, false) && !FanOn(s, true), 911120); });
}

void AddEnergyClass(FieldTable& t)
{
    t.Add({56, 13161}, [](S s) {
        // Field 56 gets two decimals and 13161 one. Without a lowest temperature, 0 is printed.
        return Format("%.*f", s.field == 56 ? 2 : 1,
                      CalcoloClasseEnergetica(s.offer).inputs.lowestTemperature.value_or(0));
    });
    t.Add({57, 9116}, [](S s) { return Format("%.2f", CalcoloClasseEnergetica(s.offer).inputs.supply.faceVelocity); });
    t.Add({58, 9117}, [](S s) {
        const double velocity = CalcoloClasseEnergetica(s.offer).inputs.exhaust.faceVelocity;
        // Field 58 prints the exhaust velocity in any case, 9117 only for a unit with a return
        // part.
        return s.field == 58 || s.HasReturnPart() ? Format("%.2f", velocity) : QString();
    });
    t.Add(490, [](S s) {
        return TextOf(static_cast<int>(CalcoloClasseEnergetica(s.offer).kind), {{1, 180150}, {2, 180155}}, 90796);
    });
}

void AddInternalSfp(FieldTable& t)
{
    // One row for each figure: the supply field, with the exhaust field at the next number, the
    // member to read, and how to print it.
    struct Row {
        int supplyField;
        double SfpSide::*figure;
        const char* format;
        double factor;
    };
    // The factor of 100 turns the efficiency from a fraction into a percentage: 0.625 prints as
    // 62.5.
    constexpr Row kRows[] = {{9114, &SfpSide::fanPower, "%.1f", 1},
                             {9118, &SfpSide::fanPressure, "%.0f", 1},
                             {9120, &SfpSide::internalDrop, "%.0f", 1},
                             {9122, &SfpSide::fanEfficiency, "%.1f", 100}};
    for (const Row& row : kRows) {
        // The row is captured by value because the rules stay in the table after this function,
        // and with it kRows, is gone.
        t.Add({row.supplyField, row.supplyField + 1}, [row](S s) {
            const InternalSfp sfp = CalcolaSFPint(s.offer);
            const SfpSide& side = s.field == row.supplyField ? sfp.supply : sfp.exhaust;
            // The fan power decides for all four figures: a side without it leaves its whole
            // column empty.
            return side.fanPower > 0 ? Format(row.format, side.*row.figure * row.factor) : QString();
        });
    }

    // Numbers below 9124 print figures and the others a text; within each pair the first is for
    // 2016 and the second for 2018. A value of 812 against a limit of 1100 prints "812 / 1100".
    t.Add({9104, 9105, 9124, 9125}, [](S s) {
        const bool is2016 = IsOneOf(s.field, 9104, 9124);
        const double limit2016 = VerificaEcodesign2016(s.offer).limit;
        const double limit = is2016 ? limit2016 : VerificaEcodesign2018(s.offer).limit;
        const double sfp = CalcolaSFPint(s.offer).value;
        if (sfp <= 0)
            return QString();
        // A recovery too poor for a tier gives no limit; the figure that the regulation asks for stays, on one row.
        if (limit2016 <= 0)
            return !is2016 ? QString() : s.field < 9124 ? Format("%.0f", sfp) : Text(911119);
        // The 2016 limit is known to be positive here, so only the 2018 fields can still end
        // empty.
        if (limit <= 0)
            return QString();
        return s.field < 9124 ? Format("%.0f / %.0f", sfp, limit) : Text(is2016 ? 911088 : 911089);
    });
}

/// The unit is for a use that the rules leave out; the first two uses are the ordinary ones.
bool IsExempt(S s)
{
    return !s.unit.ECODESIGN && s.unit.ECO_TIPOUTA > 1;
}

void AddVerdict(FieldTable& t)
{
    t.Add(911099, [](S) { return Text(GetConfigInt("CFGBRAND") == 1 ? 911100 : 911099); });
    t.Add(911112, [](S s) { return TextIf(ErpTierMet(s.offer) == ErpTier::Of2018, 911112); });
    t.Add(911113, [](S s) {
        // Without the ECODESIGN flag no tier is worked out: the field gives the exemption text or
        // stays empty.
        if (!s.unit.ECODESIGN)
            return TextIf(IsExempt(s), 34007);
        const ErpTier met = ErpTierMet(s.offer);
        // Short of every tier, the page says which rule of the tier in force the unit misses.
        const QString shortfall = met == ErpTier::None ? ErpShortfall(s.offer, PrintLanguage()) : QString();
        return shortfall.isEmpty() ? TextOf(static_cast<int>(met), {{1, 911111}, {2, 911112}}, 911113) : shortfall;
    });
    t.Add({911114, 911117}, [](S s) {
        const auto& uses = catalogue::Applications();
        // IsExempt has already ruled out values below 2, so only the upper end of the list needs
        // checking before it is indexed.
        return IsExempt(s) && s.unit.ECO_TIPOUTA < std::ssize(uses) ? PrintText(uses[s.unit.ECO_TIPOUTA].printText)
                                                                    : QString();
    });
    t.Add(911115, [](S s) { return Text(IsExempt(s) ? 34007 : 911113); });
    t.Add(911116, [](S s) { return TextIf(ErpTierMet(s.offer) == ErpTier::Of2018, 911114); });
    t.Add(911118, [](S s) { return Text(!s.unit.ECODESIGN && s.unit.ECO_TIPOUTA == 1 ? 911078 : 911079); });
    t.Add({9108, 9188}, [](S) { return "-"; });
}

} // namespace

void AddRatingFields(FieldTable& table)
{
    AddFans(table);
    AddRecoveryAndFilters(table);
    AddEnergyClass(table);
    AddInternalSfp(table);
    AddVerdict(table);
}

} // namespace print_fields
