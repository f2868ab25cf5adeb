// Which pages a coil prints, and the values on them.

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/units.h"
#include "core/user.h"
#include "model/offer/offer.h"
#include "model/sections/section_report.h"
#include "model/wizard/unit_accessories.h"
#include "output/printing/print_settings.h"
#include "output/printing/report_templates.h"
#include "sections/coils/coil_materials.h"
#include "sections/coils/coil_section.h"
#include "sections/coils/water_coil_selection.h"

namespace {

using enum SectionType;
using coil_text::Filled;
using coil_text::Wording;
using Coil = CBatteriaSect;
using Field = std::optional<QString>;

// Specific gas constant of dry air, J/(kg K); field 42 needs it for the density.
constexpr double kAirGasConstant = 287;
// Stands for a known field that has nothing to show. It counts as a value, unlike std::nullopt,
// which sends GetReportField on to the next group.
const QString kBlank = QStringLiteral(" ");

QString Text(int number)
{
    return PrintText(TextId{number});
}

QString TextIf(bool condition, int number)
{
    return condition ? Text(number) : kBlank;
}

/// With the decimals that the user has chosen for such values.
QString Shown(double value, DecimalsOf kind, int decimals)
{
    return FormatNumber(value, GetDecimals(decimals, kind));
}

QString Temperature(double value)
{
    return Shown(value, DecimalsOf::Temperature, 1);
}

QString Humidity(double value)
{
    return Shown(value, DecimalsOf::Humidity, 1);
}

QString Capacity(double kcal)
{
    return Shown(kcal / kKcalPerKw, DecimalsOf::Power, 2);
}

// Rounds first and then writes a fixed number of decimals, so trailing zeros stay: 2.5 with two
// decimals gives 2.50. QString::number uses the C locale, so the decimal sign is a point whatever
// the print language.
QString Fixed(double value, int decimals)
{
    return QString::number(RoundDecimals(value, decimals), 'f', decimals);
}

/// A figure that the rating did not give, such as the construction of a coil rated from a table, stays blank.
QString Given(double value, int decimals)
{
    // Only an exact zero counts as not given; 0.001 with two decimals still prints as 0.00.
    return value == 0 ? kBlank : Fixed(value, decimals);
}

QString KindText(const Coil& coil)
{
    switch (coil.GetSectType()) {
    case DirectExpansionCoil: return Text(98014);
    case CondenserCoil: return Text(coil.TipoLiq == kSteam ? 98017 : 98018);
    case HotWaterCoil: return Text(98000);
    case RunAroundCoil: return Text(98005);
    case ColdWaterCoil:
        if (coil.UsesPerformanceTable())
            return Text(3000651);
        // Three, four and six rows have titles of their own. The test leaves six as the last
        // alternative, and a coil of, say, five rows goes on to the general title.
        if (coil.UsesExtendedResult() && IsOneOf(coil.Ranghi, 3, 4, 6))
            return Text(coil.Ranghi == 3 ? 3000942 : coil.Ranghi == 4 ? 3000930 : 3000943);
        return Text(98010);
    default: return {};
    }
}

/// The title of the coil's pages; those of a multizone's coils name the multizone first.
QString Title(const Coil& coil)
{
    constexpr int kMultizoneName = 105770;
    const QString title = coil.PREDISP ? Text(167690) + ' ' + KindText(coil) : KindText(coil);
    const bool inMultizone = coil.m_owner && IsMultizone(coil.m_owner->GetSectType());
    return inMultizone ? Format("%s : %s", Text(kMultizoneName), title) : title;
}

QString SeparatorMaterial(const Coil& coil)
{
    // The catalogue's text goes first. SetSeparator leaves the id at TextId{} for a type that its
    // table does not know, and the fixed texts below then serve the codes they cover.
    if (coil.separatorTextId > TextId{})
        return PrintText(coil.separatorTextId);
    switch (coil.Separatore) {
    case 1: return Text(98181);
    case 2: return Text(98150);
    case 4: return Text(98170);
    default: return {};
    }
}

QString TrayMaterial(int material)
{
    switch (material) {
    case 1: return Text(98160);
    case 2: return Text(98170);
    case 3: return Text(98150);
    case 6: return Text(98155);
    case 16: return Text(98156);
    default: return {};
    }
}

QString CalculationMode(const Coil& coil)
{
    // The texts of the modes lie ten apart: mode 2 gives 168150 + 20 = 168170. Another mode leaves
    // the caption with nothing after the colon, so field 888 tests the mode before it calls this.
    return Text(47701) + ": " + (IsOneOf(coil.MODOCALCOLO, 0, 1, 2) ? Text(168150 + 10 * coil.MODOCALCOLO) : QString());
}

// Like the groups after it, returns std::nullopt for a number it does not know, which tells
// GetReportField to try the next group. An empty text would end the search instead.
Field AirField(Coil& coil, int field)
{
    const UnitRow& unit = coil.Offer().unit;
    switch (field) {
    case 4: return Capacity(coil.Potenza);
    case 5: return Temperature(coil.Tgin);
    case 6: return Temperature(coil.Tgout);
    case 7: return FormatNumber(coil.Velgas, 2);
    case 8: return Fixed(coil.DpAir, 0);
    case 21: return Humidity(coil.UMGIN1);
    case 22: return Humidity(coil.Umgout);
    case 25:
    case 1010: return Fixed(coil.FaceVelocity(), 2);
    case 27:
    case 271: return Fixed(coil.RappST, 2);
    case 34: return coil.PORT > 0 ? AirFlowFigure(coil.PORT, unit.UMPORTATA) : kBlank;
    case 340: {
        const UnitOfMeasure* measure = FindUnitOfMeasure(unit.UMPORTATA);
        return measure ? measure->label : kBlank;
    }
    // Density from the ideal gas law, p / (R T), with the inlet air in kelvin: 101325 Pa at 20 °C
    // gives 101325 / (293.15 * 287) = 1.204 kg/m³. The pressure must therefore be in pascal.
    case 42: return Fixed(SafeDivide(unit.ATMPRESSSTD, (coil.Tgin + 273.15) * kAirGasConstant), 3);
    case 43: return Fixed(coil.dryDpAir, 0);
    case 44: return Fixed(coil.Condensa, 2);
    case 58: return Fixed(coil.shownDpAir, 1);
    case 187:
        // SeparatorPressureDrop only hands back what the last GetPressureDrop worked out, so this
        // call must come first although its result is not used; otherwise the page could show the
        // drop of an earlier state of the coil.
        coil.GetPressureDrop();
        return coil.SeparatorPressureDrop() > 0 ? Filled(95865, Fixed(coil.SeparatorPressureDrop(), 1)) : kBlank;
    // An inlet humidity of 0 is treated as none given: the caption loses its H, and field 1005
    // leaves out the percentage. Fields 1006 and 1007 do the same for the outlet.
    case 1004: return coil.UMGIN1 == 0 ? "T" : "T/H";
    case 1005: return coil.UMGIN1 == 0 ? kBlank : Fixed(coil.UMGIN1, 0) + '%';
    case 1006: return coil.Umgout == 0 ? "T" : "T/H";
    case 1007: return coil.Umgout == 0 ? kBlank : Fixed(coil.Umgout, 0) + '%';
    default: return std::nullopt;
    }
}

Field LiquidField(Coil& coil, int field)
{
    switch (field) {
    case 13: return FormatNumber(coil.Tlin, 2) + '/' + FormatNumber(coil.TLOUT1, 2);
    case 14: return Fixed(coil.PORTATALIQKG, 2);
    case 15: return coil.PercGlicole == 0 ? QString() : Fixed(coil.PercGlicole, 0);
    case 16: return Given(coil.Velliq, 2);
    case 17: return FormatNumber(coil.DpLiq, 1);
    case 28:
    // Field 160 prints the same volume unscaled, so 0.012 shows as 12.0 here and as 0.01 there.
    case 281: return Given(coil.liquidVolume * 1000, 1);
    case 31: return Fixed(coil.PortataLiq, 0);
    case 32: return FormatNumber(coil.DpLiq, 2);
    case 33:
    case 331:
        return coil.PercGlicole == 0 ? kBlank
                                     : Format(" + %s %.0f%%", Text(47300 + 10 * coil.TipoGlic), coil.PercGlicole);
    case 131: return Temperature(coil.Tlin);
    case 132: return Temperature(coil.TLOUT1);
    case 160: return Fixed(coil.liquidVolume, 2);
    default: return std::nullopt;
    }
}

Field ConstructionField(Coil& coil, int field)
{
    const CLanguage& language = PrintLanguage();
    const QString face = Format("%.0fx%.0f", coil.BASEBATT, coil.ALTBATT);
    // A coil without an outlet size on record is described with its inlet's. Field 26 prints
    // Collout as it is, without this fallback.
    const QString& outlet = coil.Collout.isEmpty() ? coil.Collin : coil.Collout;
    switch (field) {
    case 1: {
        const QString name = coil_text::Geometry(coil.TipoBatt, coil_maker::Dbm);
        return name.isEmpty() ? "Invalid Coil" : name;
    }
    case 2: return FormatNumber(coil.PassoAlette, 1);
    case 3: return Given(coil.Superficie, 2);
    case 10: return QString::number(coil.Ranghi);
    case 11: // the size without its inch sign; one in mm keeps its unit
        return coil.Collin.endsWith('"') ? coil.Collin.chopped(1) : coil.Collin;
    case 12: return QString::number(coil.NCircuiti);
    case 26: return coil.Collout;
    case 35:
    case 889: return coil.GetCoilCode();
    case 37:
        return Format("%s - %s - %s", coil_text::Frame(coil, language, Wording::Sentence),
                      coil_text::Tube(coil, language, Wording::Sentence),
                      coil_text::Fin(coil, language, Wording::Sentence));
    case 38: return QString::number(coil.skippedTubes);
    case 50: return coil.Collin;
    case 51: return outlet;
    case 55:
        // An electric heater is described by the passage of its place in the unit, not by a coil
        // geometry and the measures of a chosen coil.
        if (coil.Is(ElectricHeater))
            return Format("%dx%d mm", coil.Offer().GetBase1(coil.GetPosition()),
                          coil.Offer().GetAlt1(coil.GetPosition()));
        return Format("%s/%s mm", coil_text::Geometry(coil.TipoBatt, coil.COSTRUTTORE), face);
    case 56:
        // The marks are replaced by name, so a translation may put them in any order, and a text
        // that lacks one of them is left unchanged by that step.
        return Filled(coil.IsEvaporator() ? 167567 : 167565, QString::number(coil.Ranghi))
            .replace("(V2)", QString::number(coil.NCircuiti))
            .replace("(V3)", Fixed(coil.PassoAlette, 1))
            .replace("(V4)", coil.Collin)
            .replace("(V5)", outlet);
    case 57: return face;
    case 100:
    case 8890: return coil.Separatore != 0 ? SeparatorMaterial(coil) : kBlank;
    case 101: return TextIf(coil.TERMOSTATO, 90890);
    case 102: return Filled(100910, TrayMaterial(coil.Offer().unit.matBacinella));
    case 104:
        // The missed target goes before the remark on held-back water: a coil to which both apply
        // prints only the first, with the reached and the asked temperature.
        if (const std::optional<double> asked = coil.MissedOutletTarget())
            return Filled(92335, Fixed(coil.Tgout, 1)).replace("(V2)", Fixed(*asked, 1));
        return TextIf(WaterCoilSelection::ShowsWaterHeldBack(coil), 92330);
    // Claims the number with an empty text, so that the base class is not asked for it.
    case 103: return QString();
    case 370: return coil_text::Frame(coil, language, Wording::Sentence);
    case 371: return coil_text::Tube(coil, language, Wording::Sentence);
    case 372: return coil_text::Fin(coil, language, Wording::Sentence);
    case 1001: return coil_text::Tube(coil, language, Wording::Value);
    case 1002: return coil_text::Fin(coil, language, Wording::Value);
    case 1003: return coil_text::Frame(coil, language, Wording::Value);
    case 1008: return QString::number(coil.NBatt);
    case 1009: return coil_text::TubeNote(coil, language);
    case 1011: return coil.NBatt >= 2 ? Format("%s: %d", Text(106020), coil.NBatt) : kBlank;
    case 8888: return coil.separatorTextId > TextId{} ? PrintText(coil.separatorTextId) : QString();
    default: return std::nullopt;
    }
}

Field VerificationField(Coil& coil, int field)
{
    // The argument is formatted before the test, so the verification's fields are read even when
    // none was made; only the printing depends on VERIFICA.
    const auto verified = [&coil](const QString& value) { return coil.VERIFICA ? value : kBlank; };
    switch (field) {
    case 18: return Fixed(coil.verification.airPressureDrop, 0);
    case 19: return FormatNumber(coil.verification.liquidPressureDrop, 1);
    case 200: return TextIf(coil.VERIFICA, coil.reheater && coil.Offer().unit.CALCOLOPOST ? 92320 : 92310);
    case 201: return TextIf(coil.VERIFICA, 92060);
    case 202: return TextIf(coil.VERIFICA, 92190);
    case 203: return TextIf(coil.VERIFICA, 92050);
    case 204: return TextIf(coil.VERIFICA, 92070);
    case 205: return TextIf(coil.VERIFICA, 92200);
    case 206: return TextIf(coil.VERIFICA, 92140);
    case 210: return verified(Temperature(coil.TGINVER));
    case 211: return verified(Humidity(coil.UMGINVER));
    case 212: return verified(Capacity(coil.POTENZAVER));
    case 213: return verified(Temperature(coil.TGOUTVER));
    case 214: return verified(Humidity(coil.UMGOUTVER));
    case 215: return verified(Temperature(coil.TLINVER));
    case 216:
        // A Kfl evaporator goes on to the test below and prints blank, being neither a cold nor a
        // hot water coil.
        if (coil.IsEvaporator() && coil.COSTRUTTORE != coil_maker::Kfl)
            return verified(Temperature(coil.TEMPUSCITAFREDDAVER));
        // A hot-water re-heater prints its verification page too, with its water's outlet.
        return IsOneOf(coil.GetSectType(), ColdWaterCoil, HotWaterCoil) ? verified(Temperature(coil.TLOUTVER)) : kBlank;
    case 217: return verified(FormatNumber(coil.verification.liquidFlow, 0));
    case 218: return TextIf(coil.VERIFICA && coil.verification.heldBack, 92330);
    case 400: return Fixed(coil.verification.refrigerantResult, 1);
    default: return std::nullopt;
    }
}

/// Titles, captions and remarks.
Field TextField(Coil& coil, int field)
{
    const bool certified = coil.Offer().unit.EUROVENT;
    const bool water = coil.Is(ColdWaterCoil);
    const bool tps = coil.COSTRUTTORE == coil_maker::Tps;
    switch (field) {
    case 9: return Text(97130);
    case 20: return Text(100510);
    case 23: return Text(100190);
    case 24: return Text(100520);
    case 36: return Title(coil);
    case 39: return Text(167570);
    case 48: return TextIf(coil.PREDISP, 167690);
    case 49: return KindText(coil);
    case 52:
    case 53: return PrintText(coil.m_nameId);
    case 180: return TextIf(coil.PREDISP, 102165);
    case 188: return TextIf(certified && coil.m_noEurovent, 65530);
    case 401: return Text(48350);
    case 402: return Text(48380);
    case 555: return CalculationMode(coil);
    case 888: return IsOneOf(coil.MODOCALCOLO, 0, 1, 2) ? CalculationMode(coil) : kBlank;
    case 900: return coil.GetDescriptionLines().join(". ");
    case 1000: return coil.resultTexts[0];
    case 10001: return coil.resultTexts[1];
    case 10002: return coil.resultTexts[2];
    case 3500: return certified ? coil.GetCoilCode() : kBlank;
    // Only Tps and Dbm have a text here; a coil of another maker prints blank even in a certified
    // unit.
    case 3501: return TextIf(certified && (tps || coil.COSTRUTTORE == coil_maker::Dbm), tps ? 5555836 : 5555835);
    case 3502: return TextIf(certified && tps, 5555837);
    case 8889: return Text(170000);
    case 98072: return Text(coil.IsCooling() ? 98072 : 98073);
    case 98111: return water ? "l/h" : "kg/h";
    case 98120: return Text(water ? 98120 : 47120);
    case 98130: return TextIf(water, 98130);
    case 98131: return water ? "C°" : kBlank;
    default: return std::nullopt;
    }
}

// Three things must agree: the type has such a page, the page is asked for and a verification
// exists. SelectReportTemplate and DesignLayout both ask here, so the data sheet and the extra
// page follow one rule.
bool PrintsVerification(const Coil& coil)
{
    // A re-heater's check is the season it does not re-heat in.
    const bool hasPage = coil.Is(ColdWaterCoil) || (coil.Is(HotWaterCoil) && coil.reheater) ||
                         (coil.IsEvaporator() && GetConfigInt("BATTERIAVERED") == 1);
    return hasPage && coil.STAMPAVERIFICA && coil.VERIFICA;
}

/// The data sheet that holds the verification too; empty when the brand has none.
QString CombinedLayout(const Coil& coil)
{
    const QString name = coil.IsEvaporator() ? "BatteriaEDVerUnico.ogl" : "BRaffreddamentoVerUnico.ogl";
    return GetReportTemplate(coil.Offer(), name, true).isEmpty() ? QString() : name;
}

QString DesignLayout(const Coil& coil)
{
    switch (coil.GetSectType()) {
    case RunAroundCoil: return "BRecupero.ogl";
    case DirectExpansionCoil: return "BatteriaRaffreddamentoEspDiretta.ogl";
    case HotWaterCoil: return "bRiscaldamento.ogl";
    case ColdWaterCoil: {
        const bool winterCheck = coil.Offer().m_accessori[unit_option::kWinterCheck].value != 0;
        // The layout for the winter check is taken only when there is neither an extended result
        // nor a verification to print; either of them brings back the common layout even with the
        // accessory chosen.
        return winterCheck && !coil.UsesExtendedResult() && !PrintsVerification(coil) ? "BRaffreddamentoVerBAE.ogl"
                                                                                      : "bRaffreddamento.ogl";
    }
    // Other types, such as the condenser coil, keep the template that is already set.
    default: return coil.Report().technical;
    }
}

} // namespace

QStringList CBatteriaSect::GetDescriptionLines()
{
    // Below two rows the singular text is used: 1 row takes 102160, 2 rows take 98140.
    QStringList lines{
        Format("%s %d %s", Text(IsHeating() ? 102140 : 102150), Ranghi, Text(Ranghi < 2 ? 102160 : 98140))};
    if (IsCooling() && Separatore != 0)
        lines << coil_text::SeparatorLine(*this);
    return lines;
}

// The technical template is set before the base class runs, and the coil's extra pages are added
// after it. When the base class fails, the result is false and no extra page is added.
bool CBatteriaSect::SelectReportTemplate()
{
    const bool verifying = PrintsVerification(*this);
    const QString combined = verifying ? CombinedLayout(*this) : QString();
    Report().technical = combined.isEmpty() ? DesignLayout(*this) : combined;
    if (!CBaseSect::SelectReportTemplate())
        return false;
    if (Offer().OfferState<PrintSettings>().commercial)
        return true;

    const QString separatorPage = "SeparatoreRpt.ogl";
    if (Separatore != 0 && !GetReportTemplate(Offer(), separatorPage, true).isEmpty())
        Report().pages << separatorPage;
    // With a combined sheet the verification already stands on the data sheet, and a page of its
    // own would print it twice.
    if (verifying && combined.isEmpty())
        Report().pages << "bRaffreddamentoVer.ogl";
    return true;
}

QString CBatteriaSect::GetReportField(int field)
{
    // A number mapped to -1 prints blank, and neither the groups nor the base class see it.
    const int printed = MapReportField("BATTERIA", field);
    if (printed == -1)
        return kBlank;
    // The first group that returns a value wins, so a number should stand in one group only: an
    // entry for it in a later group would never be reached. The functions must share one signature
    // to stand in this list.
    for (const auto group : {AirField, LiquidField, ConstructionField, VerificationField, TextField})
        if (const Field value = group(*this, printed))
            return *value;
    return CBaseSect::GetReportField(field);
}
