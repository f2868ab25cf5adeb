// The price and the weight of a mixing box, and its rows in the price detail.

#include "sections/other/mixing/mixing_box.h"

#include "core/format.h"
#include "core/numbers.h"
#include "core/text_tools.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "model/sections/offer_lines.h"

namespace {

using enum SectionType;

constexpr TextId kTightDamperNote{11591};
constexpr TextId kRecirculatedAir{11765};
constexpr TextId kExhaustAir{11766};
constexpr TextId kOutdoorAir{11768};
constexpr TextId kDamper{15010};
constexpr TextId kVelocity{914012};
constexpr TextId kCasing{356058};
constexpr TextId kAllGrilles{914001};

/// The largest damper, m², that each size of actuator drives.
using ServoLimits = std::initializer_list<double>;
// SizeClass counts an area equal to a limit as still within it: 0.8 m² gives class 1, 0.81 gives
// 2, 3.5 gives 3, and 10.5 gives 0.
constexpr ServoLimits kOnOffLimits{0.8, 2, 3.5, 10};
// One class fewer than the on/off list, so one damper can carry two different numbers: 5 m² is
// class 4 on/off but class 3 modulating.
constexpr ServoLimits kModulatingLimits{0.8, 2, 10};
constexpr ServoLimits kTwoWayOutdoorLimits{0.8, 1.7, 10};
constexpr ServoLimits kRecirculationLimits{1, 2, 10};

/// From 1; 0 beyond the last limit.
int SizeClass(ServoLimits limits, double area)
{
    // The binary search finds the first limit that is not below the area, so each list has to stay
    // in ascending order.
    const auto found = std::ranges::lower_bound(limits, area);
    return found == limits.end() ? 0 : static_cast<int>(found - limits.begin()) + 1;
}

// The code that "@PRICEGSMM@" stands for. It follows the kind of box first, then, for a box that
// is neither one-way nor three-way, the side on which the air enters.
QString ChamberCode(const CCamereMiscela& box)
{
    constexpr DamperAccessories::Choice kSideEntry{34, 78};
    const int size = box.Offer().unit.IDMacchina;
    // A one-way box has a chamber to price only when its internal accessory is chosen.
    if (box.Is(OneWayMixingBox))
        return box.Has(box.OwnAccessories().internal) ? Format("DAMPERFRONTSEZ%d", size) : kNoPriceCode;
    if (box.Is(ThreeWayMixingBox))
        return Format("CAMERA3SERR%d", size);
    // Either the box's own choice or the place of its first sub-damper is enough for the side
    // code; the pointer is tested before use because a box may have no sub-damper.
    const bool fromSide =
        box.Has(kSideEntry) || (box.m_pCamera2 && box.m_pCamera2->DamperPosition() == val::SecondDamperOnSide);
    return Format(fromSide ? "CAMERA2SERRLAT%d" : "CAMERA2SERR%d", size);
}

// A box without the damper asked for yields the code ERROR instead of a null dereference.
QString ServoCodeOrError(const CCamereMiscela* holder)
{
    return holder ? ServoCodeOf(*holder) : QStringLiteral("ERROR");
}

/// Alone in its box the opening needs no name; else (V1) says which air it carries.
QString FaceText(const CCamereMiscela& holder, const QString& air)
{
    const auto text = [&](int alone, int named) {
        return air.isEmpty() ? UiText(TextId{alone}) : PrintText(TextId{named}).replace("(V1)", air.toLower());
    };
    // The box and its sub-dampers use separate position values for the same face, so both sets
    // lead to the same text.
    switch (holder.DamperPosition()) {
    case val::DamperOnTop:
    case val::SecondDamperOnTop: return text(11770, 11775);
    case val::DamperOnSide:
    case val::SecondDamperOnSide: return text(11780, 11785);
    case val::DamperOnEnd:
    case val::DamperOnWholeEnd:
    case val::SecondDamperOnEnd: return text(11790, 11795);
    // In any other position a sub-damper is still called a damper, while a box gets no text at
    // all.
    default: return holder.Is(MixingSubDamper) ? PrintText(kDamper) : QString();
    }
}

// Writes one damper in one of two layouts, chosen by whether an air name is given. The price comes
// from the holder's m_lines, which ComputePrice fills.
void WriteDamper(OfferLines& lines, const CCamereMiscela& holder, const QString& air)
{
    const infoSerranda& damper = holder.Damper();
    const catalogue::DamperMaterial* found = catalogue::FindDamperMaterial(holder.GetDamperMaterial());
    const QString material = found ? UiText(found->nameText) : QString();
    const QString face = FaceText(holder, air);
    const QString velocity = Format("%s - %s %.1f m/s", PrintText(kVelocity), face, holder.DamperVelocity());
    const auto addPriced = [&](const QString& text) {
        lines.Add(text, holder.m_lines.damper.Total());
        if (holder.Has(holder.OwnAccessories().tight))
            lines.Add(PrintText(kTightDamperNote));
    };

    // Alone, the damper is priced on the line with its face, count and size; under a heading, the
    // price moves to the line of its material.
    if (air.isEmpty()) {
        lines.Add(material);
        addPriced(Format("%s N. %d %s", face, damper.count, damper.sizeText));
        lines.Add(velocity);
    } else {
        lines.Add().AddHeading(air).Add(face + ' ' + damper.sizeText).Add(velocity);
        addPriced(material);
    }
    WriteDamperOptionLines(lines, holder, holder.m_lines);
}

} // namespace

// Starts from the standard codes and replaces them only where a size class exists, so a damper
// beyond the last limit keeps the standard ones. A recirculation sub-damper of 1.5 m² is class 2
// and gets SRVPROP2RIC and SRVONOFF2RIC.
ServoCodes CCamereMiscela::GetServoCodes()
{
    const double area = Damper().Area();
    ServoCodes codes = StandardServoCodes(area);
    if (Is(MixingSubDamper)) {
        if (const int size = SizeClass(kRecirculationLimits, area))
            codes = {Format("SRVPROP%dRIC", size), Format("SRVONOFF%dRIC", size), LeverCode(size) + "RIC"};
    } else if (!Box().Is(TwoWayMixingBox)) {
        // The lever follows the on/off class: 5 m² gives SRVPROP3, SRVONOFF4 and the lever code of
        // size 4. Both lists end at 10, so the modulating class cannot be 0 here.
        if (const int size = SizeClass(kOnOffLimits, area))
            codes = {Format("SRVPROP%d", SizeClass(kModulatingLimits, area)), Format("SRVONOFF%d", size),
                     LeverCode(size)};
    } else if (const int size = SizeClass(kTwoWayOutdoorLimits, area); size > 0 && IsSubDamper()) {
        // Only the modulating code differs for this sub-damper: 1.8 m² becomes SRVPROP3, and the
        // other codes stay standard.
        codes.modulating = Format("SRVPROP%d", size);
    }
    return codes;
}

void CCamereMiscela::ComputePrice()
{
    if (WantsDamperCosts())
        ExportCostiSerrande();
    SectionPrices& prices = Prices();
    for (CCamereMiscela* holder : Dampers()) {
        // Kept on the holder as well as copied into the box's prices, because WriteOfferLines
        // later prints each damper from its own lines.
        holder->m_lines = PriceDamper(*this, *holder, holder->GetServoCodes());
        std::ranges::copy(holder->m_lines.All(), std::back_inserter(prices.own));
        if (holder != this)
            PriceAccessoriesOf(*holder);
    }
    // Must stay the last entry of the list: WriteOfferLines reads the casing's price from the back
    // of it.
    prices.own.push_back(GetListPrice(Offer().unit.Viteria));
    prices.extraWeight = 0;
}

/// The accessories of a sub-damper that carry a price code count among those of the box.
void CCamereMiscela::PriceAccessoriesOf(CCamereMiscela& damper)
{
    // Not to be called with the box itself: the lists cleared here would then be the ones being
    // collected into.
    SectionPrices& theirs = damper.Prices();
    theirs.bom.clear();
    theirs.incomplete = false;
    damper.BuildPriceLines();
    // One sub-damper with an incomplete price is enough to mark the whole box incomplete.
    Prices().incomplete |= theirs.incomplete;
    // The exchange leaves the sub-damper's own list empty, so that its lines count once, with the
    // box.
    for (priceInfo& line : std::exchange(theirs.base, {})) {
        if (theirs.BomLineOf(line))
            AddElemDistBase(line.description, line);
        Prices().base.push_back(line);
    }
    // Cleared only after the loop, since BomLineOf still looks for the lines there.
    theirs.bom.clear();
}

// Placeholders are matched without regard to case. With IDMacchina 3, "@pricedamp@" becomes
// DAMPERFRONT3; a name not known here goes on to the base class as it was written.
QString CCamereMiscela::ResolvePriceCode(const QString& placeholder)
{
    constexpr std::pair<const char*, const char*> kBySize[] = {
        {"@PRICEDAMP@", "DAMPERFRONT%d"}, {"@FINALPANEL@", "FINALPANEL%d"}, {"@GIUNTO@", "GIUNTO%d"}};
    const QString name = placeholder.toUpper();
    for (const auto& [key, code] : kBySize)
        if (name == key)
            return Format(code, Offer().unit.IDMacchina);

    if (name == "@PRICEGSMM@" && !Is(MixingSubDamper))
        return ChamberCode(*this);
    if (name == "@SRVCODE1@")
        return ServoCodeOf(*this);
    // Asked through Box(), so that a sub-damper resolves this name to the same damper as its box
    // does.
    if (name == "@SRVCODE2@")
        return ServoCodeOrError(Box().OutdoorDamper());
    if (name == "@SRVCODE3@")
        return ServoCodeOrError(Box().m_pCamera2.get());
    return CBaseSect::ResolvePriceCode(placeholder);
}

QString CCamereMiscela::MapPriceCode(const QString& code)
{
    return code.startsWith(u'@') ? ResolvePriceCode(code) : code;
}

double CCamereMiscela::GetWeight()
{
    if (!IsInitialized())
        return 0;
    double weight = CBaseSect::GetWeight() + Prices().extraWeight;
    for (const CCamereMiscela* holder : Dampers())
        weight += holder->Damper().weight;
    return weight;
}

// Gives 0 where nothing recirculates, a fraction for a two-way box, and -1 otherwise. A two-way
// box with 5000 of the unit's 10000 gives 0.5; 9000 is cut to 0.85.
double CCamereMiscela::GetRecirculationShare()
{
    constexpr double kMostCounted = 0.85;
    if (m_pCamera2 && m_pCamera2->GetValAccessorio(acc::SecondDamperKind) == val::NoSecondDamper)
        return 0;
    // Equal air flows on both sides mean that nothing is recirculated; a missing second sub-damper
    // counts as a flow of 0.
    if (Is(ThreeWayMixingBox))
        return m_portata == (m_pCamera3 ? m_pCamera3->m_portata : 0) ? 0 : -1;
    return Is(TwoWayMixingBox) ? std::min(SafeDivide(m_portata, Offer().GetPortata(kWholeUnit)), kMostCounted) : -1;
}

void CCamereMiscela::WriteOfferLines(OfferLines& lines)
{
    if (Is(OneWayMixingBox))
        WriteDamper(lines, *this, {});
    if (m_pCamera2) {
        lines.Add();
        // With three dampers the box's own carries the exhaust air and the first sub-damper the
        // recirculated air; with two, the box's own takes over the recirculated air.
        if (m_pCamera3)
            WriteDamper(lines, *this, PrintText(kExhaustAir));
        WriteDamper(lines, m_pCamera3 ? *m_pCamera2 : *this, PrintText(kRecirculatedAir));
        WriteDamper(lines, *OutdoorDamper(), PrintText(kOutdoorAir));
        if (m_pCamera3) {
            lines.Add();
            // One line covers the grilles of both outer dampers, and is left out when they cost
            // nothing.
            if (const Money grilles = m_lines.grille.Total() + m_pCamera3->m_lines.grille.Total(); grilles > Money())
                lines.Add(UiText(kAllGrilles), grilles);
        }
        // The back of the list is the casing's price, which ComputePrice adds last.
        if (Offer().build.STAMPAMQCARPENTERIA && !Prices().own.empty())
            lines.Add(Format("%s mq %.2f", UiText(kCasing), GetPanelArea()), Prices().own.back().price);
    }
    WriteCommonOfferLines(lines);
}
