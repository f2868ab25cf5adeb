// The weight and the price of a plate exchanger, and its rows in the price detail.

#include "sections/recovery/plate/plate_section.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"

namespace {

constexpr TextId kOutdoorSide{14632};
constexpr TextId kExhaustSide{14635};
constexpr TextId kPackDrop{130810};
constexpr TextId kFilterDrop{918500}; // the cells' own name; 10010 is the fans' tab here
constexpr TextId kOutdoorDamper{15000};
constexpr TextId kExhaustDamper{15020};
constexpr TextId kEliminator{102380};
constexpr TextId kModel{14540};
constexpr TextId kPackCount{14570};

constexpr int kValueColumn = 11;
constexpr int kPriceColumn = 26;
constexpr int kNoteColumn = 32;
constexpr int kExchangerCategory = 356032;

/// The start of the name of a model that is made of two packs.
const QString kTwinPrefix = QStringLiteral("2 x ");

} // namespace

bool CRecupStaticoSect::CountsAllPacks() const
{
    // When this holds, the result's weight and price already stand for all the packs together, so
    // GetWeight and PricedPacks must not multiply them by exchangerCount.
    return m_marca == PlateMaker::Recutech || (m_marca != PlateMaker::Hoval && HasUprightPack());
}

int CRecupStaticoSect::PricedPacks(const SRecuResult& candidate) const
{
    // Recuperator quotes the whole exchanger.
    return m_marca == PlateMaker::Recuperator || CountsAllPacks() ? 1 : candidate.exchangerCount;
}

double CRecupStaticoSect::GetWeight()
{
    // A section that is not initialised weighs nothing, not even its casing.
    if (!IsInitialized())
        return 0;
    // Klingenburg weighs one pack, the others the whole exchanger.
    const bool perPack = IsOneOf(m_marca, PlateMaker::Klingenburg, PlateMaker::KlingenburgSecond) && !CountsAllPacks();
    // Two Klingenburg packs of 80 count as 160; for a maker that weighs the whole exchanger the
    // figure is taken once.
    double weight = m_risultato.packWeight * (perPack ? m_risultato.exchangerCount : 1);
    weight += CBaseSect::GetWeight() + Prices().extraWeight + (HasInnerFilter() ? m_filtroRec.GetWeight() : 0);
    // The sheet metal is asked of every damper, even one that does not exist; only the damper's
    // own weight depends on Exists.
    for (CSerrandeSect* damper : m_serrande.All())
        weight += (damper->Exists() ? damper->Damper().weight : 0) + damper->GetSheetMetalWeight();
    // The factor covers the whole sum, with casing, filter and dampers, not just the packs.
    return HasPacksInSeries() ? 2 * weight : weight;
}

QString CRecupStaticoSect::ResolvePriceCode(const QString& placeholder)
{
    // Placeholders match in either case, and those not handled here go on to the base class. A
    // unit with IDMacchina 7 gives RECUPSTATICO7.
    if (EqualsNoCase(placeholder, "@PRICERECSECT@"))
        return Format("RECUPSTATICO%d", Offer().unit.IDMacchina);
    if (EqualsNoCase(placeholder, "@BRANCH45@"))
        return Format("BRANCH45_%d", Offer().unit.IDMacchina);
    if (EqualsNoCase(placeholder, "@PRICEBYPASS@"))
        return GetCodiceBypass(m_risultato);
    return CRecuperatoreSect::ResolvePriceCode(placeholder);
}

QString CRecupStaticoSect::GetCodiceBypass(const SRecuResult& candidate) const
{
    // NOCODE stands for a bypass that has no price code of its own, which is the case for makers
    // other than Recutech.
    if (m_marca != PlateMaker::Recutech || !HasBypass())
        return QStringLiteral("NOCODE");
    const QString& model = candidate.modelName;
    // Only the part before the first hyphen enters the code: model AB-12-C with a bypass of 150
    // gives AB-BP-150. A name without a hyphen leaves that part empty.
    return Format("%s-BP-%d", model.contains(u'-') ? model.section(u'-', 0, 0) : QString(), candidate.bypassWidth);
}

void CRecupStaticoSect::ComputePrice()
{
    // The base class goes first, and the check after it keeps kExchangerLine from indexing an
    // empty list.
    CRecuperatoreSect::ComputePrice();
    if (Prices().own.empty())
        return;

    // All makers quote in euros.
    const bool twin = m_marca != PlateMaker::Recuperator && m_risultato.modelName.startsWith(kTwinPrefix);
    priceInfo& line = Prices().own[kExchangerLine];
    // The euro price is divided by the offer's list rate: 500 at a rate of 1.25 becomes 400.
    line.SetPrice(DoubleToCurrency(SafeDivide(m_risultato.unitPrice, Offer().GetCambioListino())));
    // Packs in series are two exchangers, one after the other.
    const int inSeries = HasPacksInSeries() ? 2 : 1;
    line.quantity = PricedPacks(m_risultato) * inSeries;
    // The prefix goes because the item's quantity below tells the two packs: "2 x AB" becomes
    // "AB".
    line.description = m_risultato.modelName.mid(twin ? kTwinPrefix.size() : 0);

    elemdistbase& item = AddElemDistBase(line.description, line);
    item.family = QStringLiteral("RE0");
    item.category = kExchangerCategory;
    if (twin) {
        item.quantity = 2 * inSeries;
        // The line's total is spread over the single packs, so a total of 1000 becomes two at 500,
        // or four at 250 in series. The quantity is 2 or 4 here, so the division is sound.
        item.price = line.Total() / item.quantity;
    }
}

void CRecupStaticoSect::WriteOfferLines(OfferLines& lines)
{
    const auto addDrop = [&](TextId text, double drop) {
        lines.Add(UiText(text) + ":").Set(kValueColumn, FormatNumber(drop, 1) + " Pa");
    };
    WriteCommonOfferLines(lines);
    // The results are not used here. Both calls stay ahead of the rows below, which read the drops
    // from the section's members.
    GetPressureDrop(AirLine::Supply);
    GetPressureDrop(AirLine::Return);

    // Each side shows the damper that its air passes, which packs in series exchange.
    lines.AddHeading(UiText(kOutdoorSide));
    addDrop(kPackDrop, m_risultato.supplyPressureDrop);
    if (HasInnerFilter())
        addDrop(kFilterDrop, m_filtroRec.GetPressureDrop());
    if (OutdoorDamper().Exists())
        addDrop(kOutdoorDamper, m_dpEsterna);

    lines.AddHeading(UiText(kExhaustSide));
    addDrop(kPackDrop, m_risultato.exhaustPressureDrop);
    if (ExhaustDamper().Exists())
        addDrop(kExhaustDamper, m_dpEspulsa);
    // A drop of zero gets no row.
    if (const double drop = GetEliminatorDrop(); drop > 0)
        addDrop(kEliminator, drop);

    lines.Add(UiText(kModel)).Set(kValueColumn, m_risultato.modelName);
    // The model's row is written even when there are no price lines; only its price is left out.
    if (!Prices().own.empty())
        lines.Set(kPriceColumn, Prices().own[kExchangerLine].price);
    // A multiplier of 1, or one that is not positive, gets no note; 1.1 is shown as 1.100.
    if (const double multiplier = GetConfigValue("MOLTPRICE_RECSTAT"); multiplier > 0 && multiplier != 1)
        lines.Set(kNoteColumn, Format("(with mult. X %.3f)", multiplier));
    // This is the real number of packs, which can exceed the priced quantity: an exchanger of two
    // packs quoted as a whole is priced once but shows 2 here, or 4 in series.
    lines.Add(UiText(kPackCount) + ":")
        .Set(kValueColumn, QString::number(m_risultato.exchangerCount * (HasPacksInSeries() ? 2 : 1)));
    CRecuperatoreSect::WriteOfferLines(lines);
}
