// The pages of a steam humidifier.

#include "sections/humidifiers/steam/steam_humidifier.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/section_report.h"

#include <QHash>

namespace {

using enum SteamKind;
using Steam = CUmidifVapore;
using Field = std::optional<QString>;

// A single space stands for "nothing to print" in a field that is known. It differs from an empty
// `Field`, which sends the search in `GetReportField` on to the next group.
const QString kBlank = QStringLiteral(" ");

/// The text with its placeholders (V1), (V2)... filled in; empty for the number 0.
QString Text(int number, const QStringList& values = {})
{
    // Lookups that miss give the number 0, so an unlisted value ends here as an empty text and no
    // phrase is looked up.
    QString text = number > 0 ? PrintText(TextId{number}) : QString();
    // An empty value erases its placeholder, while a placeholder beyond the end of the list stays
    // in the text. The replacements run one after another, so a value that itself contained "(V2)"
    // would be filled in by the next round.
    for (qsizetype i = 0; i < values.size(); ++i)
        text.replace(Format("(V%d)", i + 1), values[i]);
    return text;
}

/// A length of hose, "mt 4".
QString Metres(int metres)
{
    constexpr TextId kMetres{932065};
    return Format(PrintText(kMetres), metres);
}

QString Whole(int value)
{
    return QString::number(value);
}

QString OnlyIf(bool condition, const QString& text)
{
    // Both arguments are evaluated before the call, so the text is built even when it is then
    // dropped. Building it must therefore work for circuits that hold no selection.
    return condition ? text : kBlank;
}

QString MakerName(const Steam& s)
{
    // Any maker other than Carel prints as ELSTEAM.
    return s.costruttore == Steam::Carel ? "CAREL" : "ELSTEAM";
}

/// "33.8", or "90.0/22.5" for two producers.
QString OfProducers(const Steam& s, double SteamCircuit::*value)
{
    // The pointer to member picks the figure, so power, current and capacity share one format,
    // with the first producer ahead of the slash.
    return s.HasTwoProducers() ? Format("%.1f/%.1f", s.circuits[0].*value, s.circuits[1].*value)
                               : Format("%.1f", s.circuits[0].*value);
}

/// Both circuits' distributors are named alike: "DP085D40".
QString DistributorText(const SteamCircuit& c)
{
    // The code holds the length in whole centimetres: 850 mm with diameter 40 gives DP085D40, and
    // 855 mm gives the same code because the division drops the rest.
    return Text(131260, {Format("DP%03dD%d", c.length / 10, c.diameter), Whole(c.length), Whole(c.diameter)});
}

QString DistributorSummary(const SteamCircuit& c)
{
    return Format("N°%d distr. L.%dmm, diam.%dmm", c.distributors, c.length, c.diameter);
}

QString NetworkText(const Steam& s, const QString& flow)
{
    // Without a steam flow, or in a template unit, there is no selection to describe, so a text
    // without figures is used.
    if (s.portataVapore <= 0 || s.Offer().modes.m_isTemplateUnit)
        return Text(101113);
    // A control type that is not a key here yields 0, which `Text` turns into an empty string.
    static const QHash<int, int> byControl{{0, 101110}, {1, 101111}, {3, 101112}};
    const SteamCircuit& c = s.circuits[0];
    // The position in the list is the placeholder's number: the flow is (V1), the distributor's
    // name (V6), their count (V7) and the diameter (V11). The empty entries wipe (V3) to (V5) and
    // must stay to keep the later ones in place.
    return Text(byControl.value(s.tipoControllo),
                {flow, kBlank, "", "", "", c.name, Whole(c.distributors), Whole(c.length), c.description,
                 FormatNumber(c.capacity, 1), Whole(c.diameter)});
}

QString KindText(const Steam& s, const QString& trayMaterial)
{
    const QString flow = Format("%.2f", s.portataVapore);
    switch (s.Kind()) {
    case Prepared: return Text(101070, {"", trayMaterial, ""});
    case Network: return NetworkText(s, flow);
    case Producers:
        return Text(s.TipoProduttore == Steam::SinglePhase ? 101121 : 101120,
                    {flow, Text(90375), Text(101140), kBlank});
    case Fog:
        return Text(507391, {Text(s.fogOptions.tipoSonda != 0 ? 507393 : 507392),
                             Text(s.fogOptions.tipokit != 0 ? 507395 : 507394), flow});
    }
    return kBlank;
}

QString CommercialText(const Steam& s)
{
    if (s.Kind() == Producers)
        return Text(105330);
    // Producers have already returned, so the last number is left for fog.
    const int kind = s.Kind() == Network ? 105320 : s.Kind() == Prepared ? 105310 : 923001;
    return Text(105300, {Text(kind)});
}

/// The catalogue's own wording for the separator, else the one for its material.
QString SeparatorText(const Steam& s)
{
    // Without the accessory the result is an empty string, not the blank that other fields print.
    if (!s.HasAccessorio(acc::SteamSeparator))
        return {};
    static const QHash<int, int> byValue{{val::AluminiumSeparator, 100211},
                                         {val::StainlessSeparator, 100200},
                                         {val::PlasticSeparator, 20081},
                                         {val::Stainless316Separator, 100201}};
    // A positive VAL3 of the chosen row wins over the material. With VAL3 at 0, a stainless
    // separator gives 100200, and a material outside the map gives 100205.
    const int listed = WholePart(s.Accessories().Chosen(acc::SteamSeparator).VAL3);
    return Text(listed > 0 ? listed : byValue.value(s.GetValAccessorio(acc::SteamSeparator), 100205));
}

QString TextByValue(const Steam& s, int accessory, const QHash<int, int>& texts)
{
    const int text = texts.value(s.GetValAccessorio(accessory));
    return text > 0 ? Text(text) : kBlank;
}

Field ProducerField(const Steam& s, int field)
{
    // The first circuit's fields print for any producer section, the second's only when there are
    // two producers. Numbers not handled here return no value, so that the next group is asked.
    const auto& [first, second] = s.circuits;
    const bool one = s.Kind() == Producers;
    const bool two = one && s.HasTwoProducers();
    switch (field) {
    case 4: return OnlyIf(one, Text(131250, {first.name}));
    case 5: return OnlyIf(two, Text(131250, {second.name}));
    case 8: return OnlyIf(one, Text(131270, {Whole(first.diameter)}));
    case 9: return OnlyIf(two, Text(131270, {Whole(second.diameter)}));
    case 10: return OnlyIf(one, Text(131280));
    case 41: return OnlyIf(one, first.name);
    case 51: return OnlyIf(two, second.name);
    // Two metres are counted for each distributor: 3 distributors print 6 m.
    case 81: return OnlyIf(one, Metres(2 * first.distributors));
    case 91: return OnlyIf(two, Metres(2 * second.distributors));
    // 400 V needs a producer that is not single-phase; every other kind of section prints 230 V.
    case 108: return one && s.TipoProduttore != Steam::SinglePhase ? "400V/3f/50Hz" : "230V/1f/50Hz";
    case 189: return OnlyIf(one, OfProducers(s, &SteamCircuit::power) + " kW");
    case 1890: return OnlyIf(one, OfProducers(s, &SteamCircuit::power));
    case 190: return OnlyIf(one, OfProducers(s, &SteamCircuit::current) + " A");
    case 191: return OnlyIf(one, s.GetSupplyText());
    // One metre per distributor of the first circuit, doubled for a pair: 3 distributors print 3
    // m, or 6 m with two producers.
    case 1010: return OnlyIf(one, Metres(first.distributors * (two ? 2 : 1)));
    // Fields 1013 to 1016 have no condition on the kind, unlike 189 to 191, which are blank
    // without producers.
    case 1013: return OfProducers(s, &SteamCircuit::power);
    case 1014: return s.GetSupplyText();
    case 1015: return OfProducers(s, &SteamCircuit::current);
    case 1016: return OfProducers(s, &SteamCircuit::capacity);
    case 1030: return Text(19160, {MakerName(s)});
    case 1031: return Text(19161, {s.TipoProduttore == Steam::SinglePhase ? "MONOFASE" : "TRIFASE"});
    // The producers' maker, which may be ELSTEAM; distributors alone are CAREL's.
    case 9002: return OnlyIf(s.Kind() != Prepared, one ? MakerName(s) : "CAREL");
    case 9003: return OnlyIf(two, MakerName(s));
    default: return std::nullopt;
    }
}

Field DistributorField(const Steam& s, int field)
{
    const auto& [first, second] = s.circuits;
    // This condition is wider than the one in `ProducerField`: it holds for network steam and fog
    // as well as for producers.
    const bool one = s.Kind() != Prepared;
    const bool two = one && s.HasTwoProducers();
    switch (field) {
    case 6: return OnlyIf(one, DistributorText(first));
    case 7: return OnlyIf(two, DistributorText(second));
    case 61: return OnlyIf(one, Whole(first.distributors));
    case 71: return OnlyIf(two, Whole(second.distributors));
    case 661:
    // Both numbers print the total over the two circuits, so 2 and 2 give 4; they differ only in
    // the phrase around it.
    case 662: return OnlyIf(one, Text(field == 661 ? 25951 : 25952, {Whole(first.distributors + second.distributors)}));
    case 1032: return DistributorSummary(first) + ";";
    case 1033: return OnlyIf(s.HasTwoProducers(), DistributorSummary(second));
    case 1034: return Text(170002);
    default: return std::nullopt;
    }
}

/// The figures are those of one system.
Field FogField(const Steam& s, int field)
{
    const fog::Result& result = s.fogResult;
    const FogOptions& options = s.fogOptions;
    switch (field) {
    case 100: return QString::fromStdString(result.pumpModel);
    // The absorption is kept as a fraction, so 0.85 is printed as a percentage of 85.
    case 101: return FormatNumber(result.absorption * 100, 1);
    case 102: return FormatNumber(result.sprayedWater, 1);
    // One to four circuits map to 507353 to 507356. The clamp keeps other counts inside these
    // texts: 0 prints as one circuit and 6 as four.
    case 103: return Text(507352 + std::clamp(options.ncircuiti, 1, 4));
    case 104: return Whole(result.nozzles);
    case 105: return Text(options.portataind == 1 ? 507358 : 507357);
    case 106: return FormatNumber(result.pumpCapacity, 1);
    // Any nonzero material selects 507360, whereas the options in 105 and 109 must be exactly 1 to
    // get their second text.
    case 107: return Text(options.matpompa != 0 ? 507360 : 507359);
    case 109: return Text(options.smorzpompa == 1 ? 507362 : 507361);
    case 112: return Whole(s.FogSystems());
    default: return std::nullopt;
    }
}

Field DutyField(const Steam& s, int field)
{
    switch (field) {
    case 13:
    case 110: return GroupedNumber(s.Offer().GetPortata(s.GetPosition()));
    case 559: return Format("%.1f kg/h", s.portataVapore);
    case 1002: return FormatNumber(s.TempIn, 2);
    case 1003: return FormatNumber(s.UmRel, 2);
    case 1004: return FormatNumber(s.TempOut, 2);
    case 1005: return FormatNumber(s.UmOut, 2);
    // A section that is only prepared has no steam of its own to state, so flow and moisture stay
    // blank.
    case 1006: return OnlyIf(s.Kind() != Prepared, FormatNumber(s.portataVapore, 2));
    case 1007: return OnlyIf(s.Kind() != Prepared, FormatNumber(s.DeltaX, 2));
    default: return std::nullopt;
    }
}

} // namespace

TextId SteamKindTitle(SteamKind kind)
{
    switch (kind) {
    case Prepared: return TextId{101070};
    case Network: return TextId{20310};
    case Producers: return TextId{20315};
    case Fog: return TextId{356025};
    }
    // A value outside the enumeration gets the empty id; field 1001 casts the result to a number
    // for `Text`.
    return {};
}

bool CUmidifVapore::SelectReportTemplate()
{
    // A prepared section has no suffix and uses umidifvapore.ogl, while network steam uses
    // umidifvaporerete.ogl. `pricesAsAdditional` drops the suffix whatever the kind.
    const char* suffix = Kind() == Producers ? "prod" : Kind() == Network ? "rete" : Kind() == Fog ? "fog" : "";
    Report().technical = Format("umidifvapore%s.ogl", fogOptions.pricesAsAdditional ? "" : suffix);
    return CUmidificatore::SelectReportTemplate();
}

QString CUmidifVapore::GetReportField(int field)
{
    // From here on the mapped number counts, not the one that was asked for; -1 marks a field to
    // leave blank.
    const int printed = MapReportField("UMIDIFVAPORE", field);
    const double drop = GetPressureDrop();
    switch (printed) {
    case -1: return kBlank;
    case 1: return KindText(*this, TrayMaterialName());
    case 2: return SeparatorText(*this);
    case 111: return TextByValue(*this, acc::SteamLight, {{379, 12101}, {829, 12102}, {830, 12103}});
    // The section's own drop without its separator: 60 Pa in all with 25 Pa for the separator
    // prints 35.00 here and 35 in field 560, while 1012 prints the full 60.
    case 188: return Format("%.2f Pa", drop - PerditaSeparatore);
    case 555: return TemperatureText(TempIn) + " °C";
    case 556: return TemperatureText(TempOut) + " °C";
    case 557: return HumidityText(UmRel) + " %";
    case 558: return HumidityText(UmOut) + " %";
    case 560: return Format("%.0f", drop - PerditaSeparatore);
    case 1001: return Text(static_cast<int>(SteamKindTitle(Kind())), {"", "", ""});
    case 1012: return Format("%.0f", drop);
    case 8888:
        return TextByValue(
            *this, acc::SteamSeparator,
            {{val::PvcInGalvanisedFrame, 18042}, {val::PvcInAluminiumFrame, 18043}, {val::PvcInStainlessFrame, 18044}});
    case 102000: return CommercialText(*this);
    case 102001: {
        // Plastic has its own wording in this sentence; the other materials share the text of
        // field 2. The separator's part, when there is one, comes before the tray's.
        const bool isPlastic = GetValAccessorio(acc::SteamSeparator) == val::PlasticSeparator;
        const QString separator = isPlastic ? Text(100210) : SeparatorText(*this);
        return " " + (HasSeparator() ? separator + ". " : QString()) + Text(105340, {TrayMaterialName()});
    }
    default: break;
    }
    // The first group that returns a value ends the search, and a blank counts as a value. A
    // number handled by two groups is therefore answered by the earlier one, and numbers in the
    // switch above never get here.
    for (const auto group : {ProducerField, DistributorField, FogField, DutyField})
        if (const Field value = group(*this, printed))
            return *value;
    if (const Field value = CommonReportField(printed))
        return *value;
    return CBaseSect::GetReportField(printed);
}

QString CUmidifVapore::GetReportLabel(ReportTag tag)
{
    // A label whose number is one of the section's accessories takes the accessory's text; the
    // rest go to the base class.
    return Accessories().Find(tag.number) ? GetAccessorioText(tag) : CBaseSect::GetReportLabel(tag);
}

QStringList CUmidifVapore::GetDescriptionLines()
{
    static const QHash<int, int> materials{{val::GalvanisedSeparator, 98160},
                                           {val::AluminiumSeparator, 98170},
                                           {val::StainlessSeparator, 98150},
                                           {val::PlasticSeparator, 98180},
                                           {val::Stainless316Separator, 98155}};
    // Fog gets 0 and so no title line.
    const int title = Kind() == Network ? 101160 : Kind() == Prepared ? 102230 : Kind() == Producers ? 102240 : 0;
    const int material = materials.value(GetValAccessorio(acc::SteamSeparator));
    QStringList lines;
    if (title > 0)
        lines << Text(title);
    // A listed material is put into the phrase 102400; for any other the separator's report text
    // stands in.
    if (HasSeparator())
        lines << (material > 0 ? Text(102400, {Text(material)}) : SeparatorText(*this));
    return lines;
}
