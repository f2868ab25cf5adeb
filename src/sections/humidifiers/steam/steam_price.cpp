// The price of a steam humidifier, and its rows in the price detail.

#include "sections/humidifiers/steam/steam_humidifier.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_list.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"

namespace {

namespace txt {
constexpr TextId SteamFlow{10510};
constexpr TextId Distributors{32000};
constexpr TextId SteamHose{32010};
constexpr TextId CondensateHose{32020};
constexpr TextId Producer{32030};
constexpr TextId NetworkSteam{101160};
constexpr TextId OwnProducers{102240};
} // namespace txt

constexpr int kFogDiscount = 20;
// PriceSteam applies it to the steam hose and to the condensate hose alike.
constexpr int kHoseMetres = 2; // for each distributor
constexpr int kValueColumn = OfferLines::kAmountColumn;

// Used both for the bill of materials and for the offer, so the two name the kit alike.
QString KitText(const FogOptions& options)
{
    return options.tipokit != 0 ? "Kit di colleg. 2 tubo flex, 1 INOX: " : "Kit di colleg. 1 tubo flex: ";
}

} // namespace

// Returns the index and not a reference, because a later line may make the vector move its
// elements. The quantity goes to the price line and, when there is one, to its line in the bill of
// materials; an empty unit leaves the bill's own.
int CUmidifVapore::AddPriceLine(const QString& code, double quantity, const QString& unit)
{
    priceInfo& line = Prices().own.emplace_back(LoadPriceLines({code}).front());
    line.quantity = quantity;
    if (elemdistbase* item = Prices().BomLineOf(line)) {
        item->quantity = quantity;
        if (!unit.isEmpty())
            item->unit = unit;
    }
    return static_cast<int>(Prices().own.size()) - 1;
}

void CUmidifVapore::PriceDistributors(const SteamCircuit& circuit, CircuitLines& lines)
{
    // Network distributors are priced by their article code, which the circuit carries as its
    // name. The others get a code made of length and diameter.
    if (Kind() == SteamKind::Network) {
        lines.distributor = AddPriceLine(circuit.name, circuit.distributors);
        return;
    }
    // For another maker than Carel the distributors are priced only when the setting is 1.
    // Otherwise the line index stays -1 and the offer skips them.
    if (costruttore != Carel && GetConfigInt("DISTRIBUTOREVAPOREELSTEAM") != 1)
        return;
    lines.distributor =
        AddPriceLine(Format("DISTRIBUTOREVAPORE-%d-%d", circuit.length, circuit.diameter), circuit.distributors);

    priceInfo& line = Prices().own.back();
    elemdistbase* item = Prices().BomLineOf(line);
    if (costruttore == Carel || !item)
        return;
    // These are cut to the unit's width, and charged by the whole metre.
    const double metres = std::max(1.0, RoundDecimals(circuit.length / 1000.0 + 0.5, 0) - 1);
    // The price, the code and the description are changed in the bill as well, so that it agrees
    // with the price line.
    item->price = line.price = line.price * metres;
    item->code = line.code = Format("DISTVAP%dD40ELST", circuit.length);
    item->description = Format("%s L=%d", item->description, circuit.length);
}

void CUmidifVapore::PriceSteam()
{
    const bool hasProducers = Kind() == SteamKind::Producers;
    // Stops at the first circuit without distributors, so circuits must be filled from the front.
    for (size_t i = 0; i < circuits.size() && circuits[i].distributors > 0; ++i) {
        const SteamCircuit& circuit = circuits[i];
        CircuitLines& lines = m_circuitLines[i];
        PriceDistributors(circuit, lines);
        // Each circuit's hoses go by its own distributors, whether or not a distributor line is priced.
        const int hose = kHoseMetres * circuit.distributors;
        // Network steam gets no hoses. The condensate hose is further limited to Carel.
        if (hasProducers)
            lines.steamHose = AddPriceLine(Format("TUBOVAPORE-%d-%d", circuit.diameter, costruttore), hose, "MT");
        if (hasProducers && costruttore == Carel)
            lines.condensateHose = AddPriceLine(Format("TUBOCONDENSA-7-%d", costruttore), hose, "MT");
    }
    // A separate pass, which puts the producers after all distributors and hoses in the price
    // lines. It goes by the producer's id, not by the number of distributors.
    for (size_t i = 0; hasProducers && i < circuits.size() && circuits[i].producerId > 0; ++i) {
        const QString code =
            GetValAccessorio(acc::ProducerRange) == val::ResistanceProducer
                ? Format("PRODUTTORE-%s", circuits[i].name)
                : Format("PRODUTTORE-%s-%s", circuits[i].name, TipoProduttore == SinglePhase ? "M" : "T");
        m_circuitLines[i].producer = AddPriceLine(code, 1);
    }
}

/// An article that is offered as an addition keeps its line, at no charge and off the bill.
Money CUmidifVapore::PriceFogArticle(const fog::Article& article, const QString& billText)
{
    // The reference stays valid only while no further line is added, so this method adds just the
    // one. A quantity of 2 becomes 4 in a unit with two systems.
    priceInfo& line = Prices().own[AddPriceLine(QString::fromStdString(article.code), article.quantity * FogSystems())];
    elemdistbase* item = Prices().BomLineOf(line);
    if (!item)
        return {};
    // The discount is a fraction: 0.3 turns a price of 100 into 70.
    item->price = line.price = line.price * (1 - DiscountTable(kFogDiscount));
    if (!billText.isEmpty())
        item->description = billText;
    // Read before the line is set to zero below, so that the offer can still show the amount of an
    // addition.
    const Money amount = line.Total();
    if (fogOptions.pricesAsAdditional) {
        line.price = Money();
        item->quantity = 0;
    }
    return amount;
}

void CUmidifVapore::PriceFog()
{
    FogAmounts& amounts = m_fogAmounts;
    // Only the last article of the frame gets the bill text; for the pump it is the first. The
    // comparison is by address, so the loop variable has to remain a reference.
    for (const fog::Article& article : fogResult.frame)
        amounts.frame += PriceFogArticle(article, &article == &fogResult.frame.back() ? "Telaio sistema HUMIFOG" : "");
    const QString pump = "Pompa sistema HUMIFOG " + QString::fromStdString(fogResult.pumpModel);
    for (const fog::Article& article : fogResult.pump)
        amounts.pump += PriceFogArticle(article, &article == &fogResult.pump.front() ? pump : "");
    // Here every article gets the same text.
    for (const fog::Article& article : fogResult.preassembly)
        amounts.preassembly += PriceFogArticle(article, "Telaio semiassemblato");

    const bool fullRange = fogOptions.tipoSonda != 0;
    const char* probe = fullRange ? "ASDH200000" : "ASDH100000";
    // Two probes for each system, so four in a wide unit.
    amounts.probes = PriceFogArticle({probe, 2}, Format("Sonde umidità %s %s", fullRange ? "0-100%" : "10-90%", probe));
    amounts.kit = PriceFogArticle({fogOptions.tipokit != 0 ? "UAKT200000" : "UAKT100000"}, KitText(fogOptions));
}

void CUmidifVapore::ComputePrice()
{
    // The indices point into the section's price lines, so those of an earlier calculation must
    // not remain. Parts that are not priced this time keep -1 and are left out of the offer.
    m_circuitLines = {};
    m_fogAmounts = {};
    m_separatorLine = -1;
    // Network steam is priced only when the setting is 1. A section that is merely prepared gets
    // none of these lines, but still the separator and the last line below.
    if (Kind() == SteamKind::Fog)
        PriceFog();
    else if (Kind() == SteamKind::Producers ||
             (Kind() == SteamKind::Network && GetConfigInt("TIPOCALCOLOVAPORERETE") == 1))
        PriceSteam();

    if (const auto separator = SeparatorLine(SeparatorType())) {
        // The size before the push is the index that the new line is about to get.
        m_separatorLine = static_cast<int>(Prices().own.size());
        Prices().own.push_back(*separator);
    }
    // Has to stay the last line, because WriteOfferLines hands the last one to WritePanelArea.
    Prices().own.push_back(GetListPrice(Offer().unit.Viteria));
}

QString CUmidifVapore::ResolvePriceCode(const QString& placeholder)
{
    // For IDMacchina 5 the code becomes HUMIDIFIER5. Other placeholders go to the base class.
    if (EqualsNoCase(placeholder, "@PRICEGSMM@"))
        return Format("HUMIDIFIER%d", Offer().unit.IDMacchina);
    return CBaseSect::ResolvePriceCode(placeholder);
}

void CUmidifVapore::WriteSteamLines(OfferLines& lines)
{
    const std::vector<priceInfo>& prices = Prices().own;
    // Writes two rows, the hose with its amount and then its price for one metre. The count in the
    // text is that of the distributors, not the metres. A negative index means that the hose was
    // not priced, and nothing is written.
    const auto writeHose = [&](TextId text, int count, int line) {
        if (line < 0)
            return;
        lines.Add(Format(UiText(text), count), prices[line]);
        lines.Add(Format("%s %s/m", FormatCurrency(prices[line].price), Offer().GetSiglaValutaPrezzi()));
    };
    for (size_t i = 0; i < circuits.size(); ++i) {
        const SteamCircuit& circuit = circuits[i];
        if (const int line = m_circuitLines[i].distributor; line >= 0)
            lines.Add(Format(UiText(txt::Distributors), circuit.distributors, circuit.length, circuit.diameter),
                      prices[line]);
        writeHose(txt::SteamHose, circuit.distributors, m_circuitLines[i].steamHose);
        writeHose(txt::CondensateHose, circuit.distributors, m_circuitLines[i].condensateHose);
    }
    // A second loop, so that the producers follow the distributors and hoses of both circuits.
    for (size_t i = 0; i < circuits.size(); ++i)
        if (const int line = m_circuitLines[i].producer; line >= 0)
            lines.Add(Format(UiText(txt::Producer), circuits[i].name), prices[line]).ShowPriceMultiplier(prices[line]);
}

void CUmidifVapore::WriteFogLines(OfferLines& lines)
{
    const FogOptions& options = fogOptions;
    const int position = GetPosition();
    // The chamber's length is the m_length stored by GetLength, not a new calculation.
    const std::pair<const char*, QString> data[] = {
        {"Smorzatore", options.smorzpompa == 1 ? "Compreso" : "Escluso"},
        {"Materiale Pompa", options.matpompa == 0 ? "Ottone" : "Inox"},
        {"Condizioni ingresso", Format("%.2f°C - %.2f %%", TempIn, UmRel)},
        {"DX (g/kg)", FormatNumber(DeltaX, 2)},
        {"Circuiti indipendenti", QString::number(options.ncircuiti)},
        {"Portata ugelli", options.portataind == 1 ? "4 kg/h" : "2.8 kg/h"},
        {"Sovrapposizione curve ", FormatNumber(options.sovrCurve, 2)},
        {"Dimensioni interne camera ",
         Format("%dx%dx%d mm", Offer().GetBase(position), Offer().GetAlt(position), m_length)},
    };
    // These rows carry text in the column that otherwise holds the amounts.
    for (const auto& [caption, value] : data)
        lines.Add(caption).Set(kValueColumn, value);

    // Included in the price, the articles are in the section's amount and are not listed again.
    if (!options.pricesAsAdditional)
        return;
    // The amounts come from m_fogAmounts, since the price lines themselves were set to zero in
    // PriceFogArticle.
    lines.AddHeading("Prezzi aggiuntivi");
    lines.Add("Prezzo telaio", m_fogAmounts.frame);
    lines.Add("Prezzo pompa " + QString::fromStdString(fogResult.pumpModel), m_fogAmounts.pump);
    lines.Add(options.tipoSonda != 0 ? "N°2 sonde umidità 0-100%: " : "N° 2 sonde umidità 10-90%: ",
              m_fogAmounts.probes);
    lines.Add(KitText(options), m_fogAmounts.kit);
    lines.Add("Telaio semiassemblato: ", m_fogAmounts.preassembly);
    lines.Add("Codice telaio: ").Set(kValueColumn, QString::fromStdString(fogResult.frameCode));
}

void CUmidifVapore::WriteSeparatorLines(OfferLines& lines)
{
    // This row gives the size of the separator and does not depend on its being priced. Plastic
    // blades are measured in metres and metal sheet in m². With a width and a height of 1000,
    // pitch 33 gives 30 blades and 30 m, pitch 25 gives 40 blades and 40 m.
    switch (GetValAccessorio(acc::SteamSeparator)) {
    case val::GalvanisedSeparator: lines.Add(Format("Sep. gocce 2 pieghe PVC %.2f m", SeparatorBladeLength(33))); break;
    case val::AluminiumSeparator:
        lines.Add(Format("Sep. gocce 3 pieghe alluminio %.2f mq", SeparatorSheetArea()));
        break;
    case val::StainlessSeparator:
        lines.Add(Format("Sep. gocce 3 pieghe Inox 304 %.2f mq", SeparatorSheetArea()));
        break;
    case val::Stainless316Separator:
        lines.Add(Format("Sep. gocce 3 pieghe Inox 316 %.2f mq", SeparatorSheetArea()));
        break;
    case val::PlasticSeparator: lines.Add(Format("Sep. gocce 4 pieghe PVC %.2f m", SeparatorBladeLength(25))); break;
    case val::PvcInGalvanisedFrame:
        lines.Add(Format("Sep. gocce 1 pieghe PVC %.2f m", SeparatorBladeLength(25)));
        break;
    default: break;
    }
    // The amount gets a row of its own, and only if ComputePrice added a separator line.
    if (m_separatorLine >= 0)
        lines.Add(UiText(Accessories().Chosen(acc::SteamSeparator).description), Prices().own[m_separatorLine]);
}

void CUmidifVapore::WriteOfferLines(OfferLines& lines)
{
    WriteCommonOfferLines(lines);
    const TextId title = Kind() == SteamKind::Producers ? txt::OwnProducers
                         : Kind() == SteamKind::Network ? txt::NetworkSteam
                                                        : SteamKindTitle(Kind());
    // A kind without a title gets no row. The version marks are cut from the text that the offer
    // shows.
    if (title != TextId{})
        lines.Add(UiText(title).remove("(V2)").remove("(V3)"));
    if (AddsWater())
        lines.Add(Format("%s %.2f kg/h", UiText(txt::SteamFlow), portataVapore));
    // Without price lines the offer ends here. This also guards the call of back() below, which
    // needs at least one line.
    if (Prices().own.empty())
        return;

    if (Kind() == SteamKind::Fog)
        WriteFogLines(lines);
    else
        WriteSteamLines(lines);
    WriteSeparatorLines(lines);
    // The last price line is the one that ComputePrice adds at its end.
    WritePanelArea(lines, Prices().own.back());
}
