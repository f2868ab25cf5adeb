/*
 * Prices a fan section as a list of price lines, running from motor, belt parts and mounts to the
 * fan, its electrical extras, its outlet dampers and the list price. ComputePrice empties the
 * section's own lines and then runs FanPricer, which appends to that same vector and carries
 * quantities and prices over to the matching bill of materials items. A negative amount stands for
 * a missing price and is kept negative instead of being scaled. GetPrezzoCatalogo works apart from
 * those lines, straight from the catalogue and without the discounts.
 */
#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "core/user.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/pricing/damper_prices.h"
#include "model/pricing/multipliers.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "sections/fans/fan_section.h"

namespace {

// Zero is a valid price, so a missing one is negative and is tested with IsNegative.
constexpr Money kNoPrice = Money::FromUnits(-1);
constexpr TextId kDamperArticle{560100};
constexpr int kDamperGroup = 356000;

// Columns of the discount table
constexpr int kMotorDiscount = 1;
constexpr int kTwoSpeedMotorDiscount = 2;
constexpr int kFanDiscount = 4;
constexpr int kGebhardtNicotraDiscount = 19;
constexpr int kSpecialTwoSpeedMotorDiscount = 21;
constexpr int kSpecialMotorDiscount = 22;

// A setting of zero or less counts as 1, so it cannot cancel the fan's price or turn it negative.
double FanMultiplier()
{
    const double multiplier = GetConfigValue("MOLTPRICE_FAN");
    return multiplier > 0 ? multiplier : 1;
}

/// Builds the fan section's own price lines. Each part has its line, in a fixed order, whether it is fitted or not.
class FanPricer {
public:
    explicit FanPricer(CVentMandata& fan)
        : m_fan(fan), m_lines(fan.Prices().own), m_belts(!fan.IsTrasmissioneDiretta()),
          m_drives(fan.request.doppio ? 2 : 1), m_fans(fan.IsFanWall() ? fan.nVentTot : m_drives)
    {
    }

    void Price()
    {
        const BeltDrive& drive = m_fan.datiTrasmissione;
        const bool ownMotor = !m_fan.WantsPlugFan() || m_fan.IsMotorBoughtApart();
        Add(m_fan.GetCodiceMotore(), ownMotor ? m_drives : 0, 1 - m_fan.GetMotorDiscount());
        AddBeltPart(m_fan.infoMotore.lunSlitta == -1 ? kNoPriceCode : m_fan.infoMotore.codSlitta);
        Add(ThermistorCode(), 1);
        AddBeltPart(drive.motor.code);
        AddBeltPart(drive.fan.code);
        AddMounts();
        AddBush(1, drive.motor.bush);
        AddBush(2, drive.fan.bush);

        // Clears the indices of an earlier run; the inverter and switch rows below are set again
        // only when those parts are fitted.
        FanPriceRows& rows = m_fan.priceRows = {};
        // With a multiplier of 1.2 and a discount of 0.3 the factor is 1.2 * 0.7 = 0.84.
        rows.rigaVentilatore =
            Add(m_fan.GetCodiceVentilatore().trimmed(), m_fans, FanMultiplier() * (1 - m_fan.GetFanDiscount()));
        AddBeltPart(drive.codCinghia, drive.nCinghie);
        if (!m_fan.Has(acc::FanInverter, val::NoInverter))
            rows.rigaInverter = Add(m_fan.GetInverterCode(), m_drives);
        if (!m_fan.Has(acc::FanMainSwitch, val::NoMainSwitch))
            rows.rigaSezionatore = Add(m_fan.GetSwitchCode(), m_fans);

        // A failed damper ends the list at its negative line: a second damper is not tried and the
        // list price line is left out.
        if ((m_fan.HasOutletDamper() && !AddDamper(m_fan.outlet.serrBocca)) ||
            (m_fan.HasSecondOutletDamper() && !AddDamper(m_fan.outlet.serrBocca2)))
            return;
        m_lines.push_back(m_fan.GetListPrice(m_fan.Offer().unit.Viteria));
    }

private:
    /// Returns the line's index.
    int Add(const QString& code, double quantity, double factor = 1)
    {
        // The reference holds until the next line is appended, which may move the vector's
        // elements.
        priceInfo& line = m_lines.emplace_back(m_fan.LoadPriceLines({code}).front());
        line.quantity = quantity;
        if (!line.price.IsNegative())
            line.price = ConvertCurrency(line.price, factor);
        // Not all lines have an item in the bill of materials; where there is one, it takes the
        // converted price.
        if (elemdistbase* item = m_fan.Prices().BomLineOf(line)) {
            item->quantity = quantity;
            item->price = line.price;
        }
        return static_cast<int>(m_lines.size()) - 1;
    }

    // With direct drive the line is still added, without a code and with quantity 0, so the order
    // of the lines stays the same.
    void AddBeltPart(const QString& code, int perDrive = 1)
    {
        Add(m_belts ? code : kNoPriceCode, m_belts ? perDrive * m_drives : 0);
    }

    // The last two characters of the bush's name are its bore: a name ending in 28 adds "Diam. 28
    // mm" and the suffix "-28" to the article code. The item is looked up through the last line,
    // so nothing may be added between the two steps.
    void AddBush(int which, const QString& bush)
    {
        AddBeltPart(m_fan.GetCodiceBussola(which));
        elemdistbase* item = m_fan.Prices().BomLineOf(m_lines.back());
        if (!item || bush.isEmpty())
            return;
        const QString bore = bush.right(2);
        item->description += Format(" Diam. %s mm", bore);
        item->articleCode = (item->articleCode.isEmpty() ? item->code : item->articleCode) + '-' + bore;
        item->family = "TRBS";
    }

    void AddMounts()
    {
        const FanBaseFrame& frame = m_fan.frame;
        if (GetConfigValue("PREZZOBASAMENTOVENT") != 0 || m_fan.IsECFan() || frame.senzaBasamento ||
            frame.ammDaLamierati) {
            Add(kNoPriceCode, 0);
            return;
        }
        // The first mount code serves for both counts. Without one, the code is built from the
        // sizes: rubber mounts with hAmm 50 and lAmm 40 give AMM-GOMMA-5040.
        QString code = frame.codAmm[0].trimmed();
        if (code.isEmpty())
            code = Format("AMM-%s-%.0f%.0f", m_fan.Has(acc::FanMounts, val::RubberMounts) ? "GOMMA" : "MOLLA",
                          frame.hAmm, frame.lAmm);
        Add(code, (frame.nAmm[0] + frame.nAmm[1]) * (m_fan.IsTwinFan() ? 2 : m_drives));
    }

    QString ThermistorCode() const
    {
        const double power = m_fan.infoMotore.kw;
        if (!m_fan.Has(acc::FanMotorProtection, val::FanThermistors) || power > 55)
            return kNoPriceCode;
        // Upper limits belong to the smaller size: 3 kW still takes PTC1 and 9.2 kW PTC2.
        return power <= 3 ? "PTC1" : power <= 9.2 ? "PTC2" : "PTC3";
    }

    /// False, with a line that spoils the price, when the lists have no such damper.
    bool AddDamper(infoSerranda& damper)
    {
        const int width = WholePart(damper.width);
        const int height = WholePart(damper.height);
        const pricing::FramePrice piece = pricing::GetPrezzoSerranda(
            m_fan.Offer(), height, width, m_fan.GetDamperMaterial() + 1, pricing::frame_list::Standard);
        const catalogue::DamperMaterial* material = catalogue::FindDamperMaterial(m_fan.GetDamperMaterial());
        // Added before the checks, so that a failure leaves this negative price in the list.
        priceInfo& line = m_lines.emplace_back(kNoPrice);
        line.description = UiText(kDamperArticle);
        if (!material || piece.price.IsNegative())
            return false;

        const double discount = height > material->maxDiscountHeight ? 0 : DiscountTable(material->discountIndex + 1);
        line.price = ConvertCurrency(piece.price, 1 - discount);
        // Two fans with dampers in 2 pieces and a count of 1 give 2 * 2 = 4.
        line.quantity = m_fans * std::max({piece.pieces, damper.count, 1});
        line.category = kDamperGroup;

        // Two pieces share the width, so 1500 becomes 750. From three pieces on the height is
        // reduced in whole steps of 300: 1000 / 300 gives 3, hence 3 * 100 + 110 = 410.
        const int pieceWidth = piece.pieces == 2 ? width / 2 : width;
        const int pieceHeight = piece.pieces >= 3 ? height / 300 * 100 + 110 : height;
        damper.sizeText = Format("%dx%d", pieceHeight, pieceWidth);
        // The code puts width first, padded to four digits, while the size text puts height first:
        // 750 wide and 410 high give 0750x0410 and 410x750.
        line.code = Format("%s%.4dx%.4d", material->codePrefix, pieceWidth, pieceHeight);
        line.description += Format(" %s %s", damper.sizeText, UiText(material->offerText));
        elemdistbase& item = m_fan.AddElemDistBase(line.description, line);
        item.articleCode = line.code;
        item.family = "SE0";
        return true;
    }

    CVentMandata& m_fan;
    std::vector<priceInfo>& m_lines;
    const bool m_belts;
    // Must stay declared before m_fans, whose initialiser reads it.
    const int m_drives;
    const int m_fans;
};

} // namespace

double CVentMandata::GetFanDiscount() const
{
    const bool ownDiscount = IsOneOf(request.marca, FanMaker::Gebhardt, FanMaker::Nicotra);
    return DiscountTable(ownDiscount ? kGebhardtNicotraDiscount : kFanDiscount);
}

double CVentMandata::GetMotorDiscount() const
{
    const bool twoSpeeds = motor_type::HasTwoSpeeds(request.motore);
    if (!Has(acc::FanMotorKind, val::ClassedMotor))
        return DiscountTable(twoSpeeds ? kTwoSpeedMotorDiscount : kMotorDiscount);
    // A classed motor is discounted only in class IE1; other classes keep their full price.
    if (!Has(acc::FanMotorClass, val::MotorIe1))
        return 0;
    return DiscountTable(twoSpeeds ? kSpecialTwoSpeedMotorDiscount : kSpecialMotorDiscount);
}

void CVentMandata::ComputePrice()
{
    Door().PriceHardware(true);
    SetDoorHardware();
    // Without this, pricing the section again would append a second set of lines.
    Prices().own.clear();
    FanPricer(*this).Price();
    Prices().extraWeight = 0;
}

Money CVentMandata::GetPrezzoCatalogo()
{
    const auto priceOf = [](const QString& code) {
        const CPrezziAccessor* article = CPrezzi::Seek(code);
        return article ? article->price : kNoPrice;
    };
    const Money fanPrice = priceOf(GetCodiceVentilatore());
    const QString motorCode = GetCodiceMotore();
    const Money motorPrice = motorCode == kNoPriceCode ? Money() : priceOf(motorCode);
    // Tested before the user's option, so a missing article is reported even to a user who may not
    // see prices.
    if (fanPrice.IsNegative() || motorPrice.IsNegative())
        return kNoPrice;
    if (!IsOptionEnabled(UserOption::Prices))
        return {};
    // The fan multiplier leaves the motor alone, and the motor counts once even in a fan wall: 4
    // fans at 500 with multiplier 1.2 and a motor at 300 give 2400 + 300 = 2700 before the list
    // multiplier.
    return ConvertCurrency(fanPrice * ((IsFanWall() ? nVentTot : 1) * FanMultiplier()) + motorPrice,
                           pricing::GetMoltiplicatore(Offer(), pricing::Multiplier::List));
}
