/*
 * Prices a damper with its drive, screen and grille, enters them on the owner's bill and writes
 * the matching rows of the price detail. StandardServoCodes turns an area into article codes,
 * which the caller passes to PriceDamper. That runs a short-lived DamperPricer, whose Price method
 * calls one method per fitted part; the parts that are found go through Listed, which keeps the
 * weight and the bill in step. WriteDamperOptionLines comes last, because it reads the returned
 * lines and the screen text that pricing leaves in the damper's record.
 */
#include "model/sections/damper_lines.h"

#include "core/config.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/pricing/damper_prices.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper.h"
#include "model/sections/offer_lines.h"
#include "model/sections/section_kinds.h"

namespace {

constexpr TextId kGrille{11520};
constexpr TextId kHandLever{11560};
constexpr TextId kOpeningOnly{11680};
constexpr TextId kScreen{12235};
constexpr TextId kOnOffServo{12245};
constexpr TextId kModulatingServo{12246};
constexpr TextId kDamperArticle{560100};
constexpr TextId kGrilleArticle{560101};
constexpr TextId kScreenArticle{560102};

// The groups of the bill
constexpr int kDampers = 356000;
// Also serves as the id of the text that opens the damper's meshText.
constexpr int kScreens = 356002;
constexpr int kGrilles = 356003;

constexpr int kServoSizes = 6;
// Counted from 0 like the catalogue's classes, so Discounted reads entry 8 of the table.
constexpr int kGrilleDiscount = 7;

/// 0 when no actuator is large enough.
int ServoSize(double area)
{
    // The first setting that reaches the area wins, so the settings must rise with the size. With
    // 1, 2 and 3 m² for the first three, an area of 1.5 gives size 2, and so does exactly 2.
    for (int size = 1; size <= kServoSizes; ++size)
        if (GetConfigValue(Format("AREASERRSERVO%d", size)) >= area)
            return size;
    return 0;
}

/// The catalogue counts the discount classes from 0.
Money Discounted(Money price, int discountIndex)
{
    // The table holds fractions, not percentages: an entry of 0.25 turns a price of 200 into 150.
    return price * (1 - DiscountTable(discountIndex + 1));
}

// Keeps references to the owner, the holder and the holder's record, so it must not outlive them.
// Prices are looked up by whole millimetres, and a count below 1 is taken as 1.
class DamperPricer {
public:
    DamperPricer(CBaseSect& owner, CBaseSect& holder)
        : m_owner(owner), m_holder(holder), m_set(AccessoriesOfDamper(holder.GetSectType())), m_damper(holder.Damper()),
          m_width(WholePart(m_damper.width)), m_height(WholePart(m_damper.height)), m_count(std::max(m_damper.count, 1))
    {
    }

    DamperLines Price(const ServoCodes& codes, LeverCount levers)
    {
        // Listed only adds to the weight, so without this reset each new pricing would pile onto
        // the last. Clearing the text keeps a removed screen from being named.
        m_damper.weight = 0;
        m_damper.meshText.clear();
        DamperLines lines;
        // A bare opening has no blades and nothing to drive them, but may still carry a screen or
        // a grille.
        if (!m_set.openingOnly.IsChosenIn(m_holder)) {
            lines.damper = Blades();
            // Without a price for the damper, none of its parts is priced or billed either.
            if (lines.damper.IsMissing())
                return lines;
            // The quantity comes from the damper's line, so Blades has to run first. A damper of 3
            // pieces gets 3 levers, or 1 when the caller asks for one; actuators always follow the
            // pieces.
            if (m_set.manual.IsChosenIn(m_holder))
                lines.lever = Drive(codes.lever, levers == LeverCount::EachPiece ? lines.damper.quantity : 1);
            if (const ServoKind kind = ServoOf(m_holder); IsOneOf(kind, ServoKind::OnOff, ServoKind::Modulating))
                lines.servo = Drive(kind == ServoKind::OnOff ? codes.onOff : codes.modulating, lines.damper.quantity);
        }
        if (m_set.mesh.IsChosenIn(m_holder))
            lines.screen = Screen();
        if (m_set.grille.IsChosenIn(m_holder))
            lines.grille = Grille();
        return lines;
    }

private:
    pricing::FramePrice LookUpFrame(int priceList) const
    {
        // Height goes before width, and the material is passed one higher than the index that
        // Blades uses for the catalogue.
        return pricing::GetPrezzoSerranda(m_owner.Offer(), m_height, m_width, m_owner.GetDamperMaterial() + 1,
                                          priceList);
    }

    bool IsPriced(const pricing::FramePrice& frame) const
    {
        // Where the owner includes the price line, a price of zero is accepted and only a negative
        // one counts as not found. Otherwise the price must be above zero.
        return m_owner.IncludePriceLine() ? !frame.price.IsNegative() : frame.price > Money();
    }

    priceInfo FrameLine(const pricing::FramePrice& frame, int category) const
    {
        priceInfo line(frame.price);
        // The larger of the two, not their product: a frame in 2 pieces with a count of 1 gives 2,
        // a single piece with a count of 3 gives 3.
        line.quantity = std::max(frame.pieces, m_count);
        line.unitWeight = frame.weight;
        line.category = category;
        return line;
    }

    // Does not go through Listed, so a part that was not found changes neither the bill nor the
    // weight.
    static priceInfo NotFound(const char* message, TextId article)
    {
        ShowWarning(message);
        priceInfo line(Money::FromUnits(-1));
        line.description = UiText(article);
        return line;
    }

    priceInfo Blades()
    {
        using namespace pricing::frame_list;
        const pricing::FramePrice frame = LookUpFrame(m_set.tight.IsChosenIn(m_holder) ? StandardAlias : Standard);
        const catalogue::DamperMaterial* material = catalogue::FindDamperMaterial(m_owner.GetDamperMaterial());
        if (!material || !IsPriced(frame))
            return NotFound("Damper price not found", kDamperArticle);

        priceInfo line = FrameLine(frame, kDampers);
        // Goes by the height of the frame found, not that of the damper. It must happen before
        // Listed, which compares prices to find an equal article.
        if (frame.height <= material->maxDiscountHeight)
            line.price = Discounted(line.price, material->discountIndex);
        // A damper in several pieces is named by the size of one piece, a single one by its own
        // size.
        const int width = frame.pieces > 1 ? frame.width : m_width;
        const int height = frame.pieces > 1 ? frame.height : m_height;
        // The code gives width by height, padded to four digits, the description height by width:
        // 600 wide and 85 high become 0600x0085 and 85x600.
        line.code = Format("%s%.4dx%.4d", material->codePrefix, width, height);
        line.description = Format("%s %dx%d %s", UiText(kDamperArticle), height, width, UiText(material->offerText));
        return Listed(line, "SE0");
    }

    priceInfo Drive(const QString& code, double quantity)
    {
        priceInfo line = m_owner.LookUpPrice(code);
        line.quantity = quantity;
        // An article without a code or a price is returned as it is and stays off the bill.
        return line.code.isEmpty() || line.IsMissing() ? line : Listed(line, {});
    }

    /// Priced by the square metre.
    priceInfo Screen()
    {
        priceInfo line = m_owner.LookUpPrice("RETEANTI");
        if (line.IsMissing())
            return line;
        // Price and weight per square metre become those of one screen: at 40 per m² an area of
        // 0.5 gives 20, and the quantity then multiplies that.
        line.price = line.price * m_damper.Area();
        line.unitWeight *= m_damper.Area();
        line.quantity = m_count;
        line.category = kScreens;
        line.textId = {};
        // A heat recovery and a multizone section name their screens height by width, in the article code too; a
        // mixing box width by height.
        const SectionType type = m_owner.GetSectType();
        const bool heightFirst = IsHeatRecovery(type) || IsMultizone(type);
        // For 800 wide and 600 high the code ends in 0600x0800 in a heat recovery and in 0800x0600
        // in a mixing box.
        const int first = heightFirst ? m_height : m_width;
        const int second = heightFirst ? m_width : m_height;
        line.code = Format("RETEANTI%.4dx%.4d", first, second);
        line.description = Format("%s dim. BxH %dx%d mm", UiText(kScreenArticle), first, second);
        m_damper.meshText = Format("%s %dx%d", UiText(TextId{kScreens}), first, second);
        return Listed(line, "RA0");
    }

    priceInfo Grille()
    {
        const pricing::FramePrice frame = LookUpFrame(pricing::frame_list::Grilles);
        if (!IsPriced(frame))
            return NotFound("Grid price not found", kGrilleArticle);
        priceInfo line = FrameLine(frame, kGrilles);
        // Applies at any height, unlike the discount on the blades.
        line.price = Discounted(line.price, kGrilleDiscount);
        line.code = Format("GRIGLIAALL%.4dx%.4d", m_width, m_height);
        line.description = Format("%s dim. BxH %dx%d mm", UiText(kGrilleArticle), m_width, m_height);
        return Listed(line, "GR0");
    }

    /// Adds the part to the damper's weight and to the bill.
    priceInfo Listed(priceInfo line, const QString& family)
    {
        // Done before the search, so that a part merged into an existing item still counts towards
        // this damper's weight.
        m_damper.weight += line.quantity * line.unitWeight;
        std::vector<elemdistbase>& bom = m_owner.Prices().bom;
        // The price must match as well as the code; the same article at another price gets an item
        // of its own.
        const auto same = std::ranges::find_if(
            bom, [&](const elemdistbase& item) { return item.code == line.code && item.price == line.price; });
        if (same != bom.end()) {
            // Only the bill's item takes the sum. The returned line keeps its own quantity, so the
            // owner's price covers just this damper.
            same->quantity += line.quantity;
            line.bomIndex = static_cast<int>(same - bom.begin());
            return line;
        }
        elemdistbase& item = m_owner.AddElemDistBase(line.description, line);
        item.family = family;
        // An article code already filled in is kept.
        if (item.articleCode.isEmpty())
            item.articleCode = line.code;
        return line;
    }

    CBaseSect& m_owner;
    CBaseSect& m_holder;
    const DamperAccessories& m_set;
    // Must stay above the width, height and count, which are initialised from it.
    infoSerranda& m_damper;
    int m_width;
    int m_height;
    int m_count;
};

const char* ServoPrefix(ServoKind kind)
{
    switch (kind) {
    case ServoKind::OnOff: return "SRVONOFF";
    case ServoKind::SpringReturn: return "SRVPROP-R";
    case ServoKind::ThreePoint: return "SRV3POS";
    case ServoKind::OnOff230: return "SRVONOFF2-";
    case ServoKind::ThreePoint230: return "SRV3POS2-";
    // Covers the modulating actuator, and any kind not listed above.
    default: return "SRVPROP";
    }
}

} // namespace

QString LeverCode(int sizeClass)
{
    // Size 1 gives ACC05A and size 6 ACC05F. The size must be at least 1, which StandardServoCodes
    // checks before it calls.
    return QStringLiteral("ACC05") + QChar(u'A' + sizeClass - 1);
}

ServoCodes StandardServoCodes(double area)
{
    const int size = ServoSize(area);
    return size == 0 ? ServoCodes{}
                     : ServoCodes{Format("SRVPROP%d", size), Format("SRVONOFF%d", size), LeverCode(size)};
}

QString ServoCodeOf(const CBaseSect& holder)
{
    const int size = ServoSize(holder.Damper().Area());
    return size == 0 ? QString() : Format("%s%d", ServoPrefix(ServoOf(holder)), size);
}

DamperLines PriceDamper(CBaseSect& owner, CBaseSect& holder, const ServoCodes& codes, LeverCount levers)
{
    return DamperPricer(owner, holder).Price(codes, levers);
}

void WriteDamperOptionLines(OfferLines& lines, const CBaseSect& holder, const DamperLines& priced,
                            OfferLines::Amount drives)
{
    const DamperAccessories& set = AccessoriesOfDamper(holder.GetSectType());
    const infoSerranda& damper = holder.Damper();
    if (set.openingOnly.IsChosenIn(holder))
        lines.Add(UiText(kOpeningOnly));
    // The lever's and the actuator's rows depend on a code in the priced line, the other rows on
    // the holder's accessories.
    if (!priced.lever.code.isEmpty())
        lines.Add(UiText(kHandLever), priced.lever, drives);
    if (!priced.servo.code.isEmpty())
        lines.Add(UiText(ServoOf(holder) == ServoKind::OnOff ? kOnOffServo : kModulatingServo), priced.servo, drives);
    // The text is the one Screen stored, so PriceDamper must have run for this holder before.
    if (set.mesh.IsChosenIn(holder))
        lines.Add(UiText(kScreen) + ' ' + damper.meshText, priced.screen);
    if (set.grille.IsChosenIn(holder))
        lines.Add(UiText(kGrille) + ' ' + damper.sizeText, priced.grille);
}
