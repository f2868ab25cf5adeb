// The pressure drops, the weight and the price of a wheel's section, and its rows in the price detail.

#include "sections/recovery/rotary/rotary_section.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/damper.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"

#include <algorithm>

namespace {

constexpr TextId kWheel{13189};
constexpr TextId kOutdoorSide{14632};
constexpr TextId kExhaustSide{14635};
constexpr TextId kWheelDrop{130810};
constexpr TextId kFilterDrop{100017};
constexpr TextId kOutdoorDamper{15000};
constexpr TextId kExhaustDamper{15020};
constexpr TextId kModel{14540};
constexpr TextId kCount{14570};

constexpr int kValueColumn = 11;
constexpr int kPriceColumn = 26;
constexpr int kNoteColumn = 32;
constexpr int kSecondNoteColumn = 38;
constexpr int kWheelCategory = 356033;

} // namespace

double CRecupRotativoSect::GetPressureDrop(AirLine line)
{
    if (!IsInitialized())
        return -1;
    const auto dropOf = [&](const CSerrandeSect& damper) { return damper.Exists() ? GetDamperDrop(damper) : 0; };
    // The fans must give their pressure all year: each side counts the larger of the wheel's seasons' drops.
    const SRecuResult& otherSeason = m_risultatoEstivo;
    if ((line == AirLine::Supply) == Offer().unit.INVERTIMANDATA) {
        m_dpEspulsa = dropOf(FirstDamper());
        return std::max<double>(m_dpRuotaEspulsa, otherSeason.exhaustPressureDrop) + m_dpEspulsa;
    }
    m_dpEsterna = dropOf(ThirdDamper());
    m_dpFiltro = dropOf(RecirculationDamper());
    // The cells' drop is their catalogue's at their own flow: they take the class chosen for them, so no curve is
    // picked by where an option stands in its list.
    return std::max<double>(m_dpRuotaEsterna, otherSeason.supplyPressureDrop) +
           (HasInnerFilter() ? m_filtroRec.GetPressureDrop() : 0) + m_dpEsterna +
           (GetConfigInt("CONSIDERADPSERRIC") == 1 ? m_dpFiltro : 0);
}

double CRecupRotativoSect::GetTechSheetValue()
{
    constexpr double kSealLeakage = 0.5;
    return m_leakage > 0 ? m_leakage + kSealLeakage : 0;
}

// Worked out afresh on each call from its parts; nothing needs a kept copy.
double CRecupRotativoSect::GetWeight()
{
    double weight = CBaseSect::GetWeight() + m_pesoRuota + (HasInnerFilter() ? m_filtroRec.GetWeight() : 0);
    for (CSerrandeSect* damper : m_serrande.All())
        weight += (damper->Exists() ? damper->Damper().weight : 0) + damper->GetSheetMetalWeight();
    return weight;
}

QString CRecupRotativoSect::ResolvePriceCode(const QString& placeholder)
{
    if (EqualsNoCase(placeholder, "@PRICERECROT@"))
        return Format("RECUPROT%d", Offer().unit.IDMacchina);
    return CRecuperatoreSect::ResolvePriceCode(placeholder);
}

void CRecupRotativoSect::ComputePrice()
{
    CRecuperatoreSect::ComputePrice();
    if (Prices().own.empty())
        return;
    // The suppliers quote in euros. A wheel without a price must not pass as one that costs nothing.
    const double price = SafeDivide(m_prezzoRuota, Offer().GetCambioListino()) * (1 + DeliverySurcharge());
    priceInfo& line = Prices().own[kExchangerLine];
    line.SetPrice(DoubleToCurrency(price > 0 ? price : -1));
    line.quantity = 1;
    elemdistbase& item = AddElemDistBase(Format("%s %s", UiText(kWheel), m_modello), line);
    item.family = QStringLiteral("REROT");
    item.category = kWheelCategory;
}

void CRecupRotativoSect::WriteOfferLines(OfferLines& lines)
{
    WriteCommonOfferLines(lines);
    if (!IsDimensionato()) {
        lines.Add("Recuperatore non dimensionato").Add("Previsto solo spazio");
        return;
    }
    const auto addDrop = [&](TextId text, double drop) {
        lines.Add(UiText(text)).Set(kValueColumn, FormatNumber(drop, 1) + " Pa");
    };
    lines.AddHeading(UiText(kOutdoorSide));
    addDrop(kWheelDrop, m_risultato.supplyPressureDrop);
    if (HasInnerFilter())
        addDrop(kFilterDrop, m_filtroRec.GetPressureDrop());
    if (ThirdDamper().Exists())
        addDrop(kOutdoorDamper, GetDamperDrop(ThirdDamper()));
    lines.AddHeading(UiText(kExhaustSide));
    addDrop(kWheelDrop, m_risultato.exhaustPressureDrop);
    if (FirstDamper().Exists())
        addDrop(kExhaustDamper, GetDamperDrop(FirstDamper()));

    lines.Add(UiText(kModel)).Set(kValueColumn, m_modello);
    if (!Prices().own.empty())
        lines.Set(kPriceColumn, Prices().own[kExchangerLine].price);
    const bool delivered = DeliverySurcharge() > 0;
    if (delivered)
        lines.Set(kNoteColumn, QStringLiteral("With delivery"));
    if (const double multiplier = GetConfigValue("MOLTPRICE_RECROT"); multiplier > 0 && multiplier != 1)
        lines.Set(delivered ? kSecondNoteColumn : kNoteColumn, Format("(with mult. X %.3f)", multiplier));
    lines.Add(UiText(kCount)).Set(kValueColumn, QStringLiteral("1"));
    CRecuperatoreSect::WriteOfferLines(lines);
}
