// What the fan section writes into the price detail.

#include "sections/fans/fan_section.h"

#include "core/config.h"
#include "core/format.h"
#include "core/numbers.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "output/printing/field_table.h"
#include "sections/fans/report/fan_fields.h"

namespace {

namespace txt {
constexpr TextId FixedPulleys{12790};
constexpr TextId AdjustablePulleys{12800};
constexpr TextId RubberMounts{130760};
constexpr TextId SpringMounts{130770};
constexpr TextId FanWall{12441};
constexpr TextId ListPrice{27400};
constexpr TextId Discount{17010};
constexpr TextId Motor{167700};
constexpr TextId OutletDamper{12953};
constexpr TextId SecondDamper{12142};
constexpr TextId Insulation{367005};
constexpr TextId InnerJoint{355999};
constexpr TextId OuterJoint{355998};
constexpr TextId SecondJoint{12143};
constexpr TextId ReturnFan{102300};
constexpr TextId SupplyFan{102310};
constexpr TextId ForwardBlades{12130};
constexpr TextId BackwardBlades{12140};
} // namespace txt

/// The price lines that every fan has, in their order; those that depend on accessories follow.
enum PriceLine {
    // Line() uses these values as indexes into Prices().own, so the order here decides which price
    // a line shows: moving Slide above Motor would print the slide's price beside the motor. A new
    // fixed line goes before FirstOptional, which comes out as 10 and is where m_next starts.
    Motor,
    Slide,
    Thermistors,
    MotorPulley,
    FanPulley,
    Mounts,
    MotorBush,
    FanBush,
    Fan,
    Belts,
    FirstOptional
};

constexpr int kListLabelColumn = 22;
constexpr int kListPriceColumn = 25;
constexpr int kDiscountLabelColumn = 30;
// The fan's and the motor's discounts go to neighbouring columns of their own, while both share
// the label column, so WriteDiscounted takes the column as a parameter.
constexpr int kFanDiscountColumn = 34;
constexpr int kMotorDiscountColumn = 35;
constexpr int kMultiplierColumn = 37;

// The tests run from the special case to the general one, and the first match decides. A plug fan
// of a maker not named in the first two tests falls through to the airfoil test and then to the
// plain name.
QString FanText(CVentMandata& fan)
{
    const RISVENT& chosen = fan.m_RisVent;
    const QString version = chosen.seriesCode.trimmed();
    if (fan.WantsPlugFan() && (fan.IsMadeBy(FanMaker::Gebhardt) || fan.IsMadeBy(FanMaker::Comefri))) {
        return Format("Plug Fan: %s %d %s RD MOT.%d", chosen.circuitCode, fan.diametro, version,
                      LeadingNumber(fan.infoMotore.code));
    }
    if (fan.WantsPlugFan() && fan.IsMadeBy(FanMaker::ZiehlAbegg)) {
        QString text = chosen.modelName;
        // With a motor bought apart the fan's name carries neither the ATEX mark nor an efficiency
        // class. Otherwise a class that is neither MotorIe1 nor MotorIe2 adds nothing.
        if (!fan.IsMotorBoughtApart()) {
            text += fan.Has(acc::FanMotorKind, val::AtexMotor) ? " ATEX" : "";
            text += fan.Has(acc::FanMotorClass, val::MotorIe1)   ? " IE1 EFF2"
                    : fan.Has(acc::FanMotorClass, val::MotorIe2) ? " IE2 EFF1"
                                                                 : "";
        }
        return Format("%s (%s)", text, fan.GetCodiceVentilatore());
    }
    if (fan.Has(acc::FanType, val::AirfoilFan)) {
        if (fan.IsMadeBy(FanMaker::Gebhardt))
            return "Mod. " + chosen.modelName.trimmed();
        // Keeps the model name up to and including its first F, so "ABF 40" gives "ABF". Without
        // an F, indexOf returns -1 and left(0) gives an empty string.
        return Format("Mod. %s  %d %s FF", chosen.modelName.left(chosen.modelName.indexOf('F') + 1), fan.diametro,
                      version);
    }
    return fan.IsMadeBy(FanMaker::Punker) ? chosen.fanCode : chosen.modelName + ' ' + chosen.seriesCode;
}

// Holds references to the fan and the lines, so both must outlive it. m_next moves on while
// writing and is not set back, so one writer serves for one call of Write.
class FanLineWriter {
public:
    FanLineWriter(CVentMandata& fan, OfferLines& lines) : m_fan(fan), m_lines(lines) {}

    // The order of calls sets the order on paper and also the pricing: WriteSwitchgear and then
    // WriteDampers take the optional prices one by one through m_next, and the insulation takes
    // the one after them. Swapping these steps would put prices beside the wrong texts.
    void Write()
    {
        const BeltDrive& drive = m_fan.datiTrasmissione;
        // Counts the sets of drive parts: "x 1" when request.doppio is 0, "x 2" when it is 1. It
        // goes behind the pulleys' codes but not the bushes' or the belts'.
        const QString times = Format("x %d", 1 + m_fan.request.doppio);
        if (m_fan.Has(acc::FanMotorProtection, val::FanThermistors))
            m_lines.Add(Format("Sensor PTC power %.2f kw", m_fan.infoMotore.kw), Line(Thermistors));
        // A heading without a price, for belt drives; the priced pulleys follow from
        // WriteDrivePart, which makes the same test for a direct drive.
        if (!m_fan.IsTrasmissioneDiretta())
            m_lines.Add(
                UiText(m_fan.Has(acc::FanDrive, val::AdjustablePulleys) ? txt::AdjustablePulleys : txt::FixedPulleys));
        WriteDrivePart(drive.motor.code, drive.motor.code + ' ' + times, MotorPulley);
        WriteDrivePart(drive.fan.code, drive.fan.code + ' ' + times, FanPulley);
        WriteMounts();
        // Each bush is named as one, the fan's too when the motor's has none.
        WriteDrivePart(drive.motor.bush, "BUSH " + drive.motor.bush, MotorBush);
        WriteDrivePart(drive.fan.bush, "BUSH " + drive.fan.bush, FanBush);
        WriteFan();
        WriteDrivePart(drive.codCinghia, drive.codCinghia, Belts);
        WriteSwitchgear();
        WriteMotor();
        WriteDampers();
        // Uses m_next as the optional lines left it: with an inverter at 10 and an outlet damper
        // at 11 the insulation reads 12, with no accessory it reads 10. Nothing priced follows, so
        // the index need not advance.
        m_lines.Add(Format("%s mq %.2f", PrintText(txt::Insulation), m_fan.GetPanelArea()), Line(m_next));
        WriteJoints();
    }

private:
    // An index past the end gives an empty priceInfo instead of reading outside the list, so a
    // text still prints when its price was not worked out. std::ssize is signed, which keeps the
    // comparison with an int free of conversions.
    priceInfo Line(int index) const
    {
        const auto& own = m_fan.Prices().own;
        return index < std::ssize(own) ? own[index] : priceInfo();
    }

    // The code decides whether the line appears, not the text. Callers can therefore pass "BUSH "
    // joined to an empty code, and nothing is written.
    void WriteDrivePart(const QString& code, const QString& text, PriceLine line)
    {
        if (!m_fan.IsTrasmissioneDiretta() && !code.isEmpty() && code != kNoPriceCode)
            m_lines.Add(text, Line(line));
    }

    // Without a code for the first mount, its size stands in: hAmm 50 and lAmm 40 give "H50L40".
    // The two counts of nAmm print as a sum, such as "4+2", for one fan, and " x 2" follows for a
    // double or twin fan.
    void WriteMounts()
    {
        const FanBaseFrame& frame = m_fan.frame;
        if (m_fan.IsECFan() || frame.senzaBasamento || frame.ammDaLamierati || GetConfigInt("PREZZOBASAMENTOVENT") != 0)
            return;
        // The mounts' price stands among the amounts, as every priced line of the section's does, so that the lines
        // add up to its total.
        m_lines.Add(Format("%s %s N° %d+%d%s",
                           UiText(m_fan.Has(acc::FanMounts, val::RubberMounts) ? txt::RubberMounts : txt::SpringMounts),
                           frame.codAmm[0].isEmpty() ? Format("H%.0fL%.0f", frame.hAmm, frame.lAmm) : frame.codAmm[0],
                           frame.nAmm[0], frame.nAmm[1], m_fan.request.doppio || m_fan.IsTwinFan() ? " x 2" : ""),
                    Line(Mounts));
    }

    // Works back from the price after discount to the list price: a total of 80 at a discount of
    // 0.2 gives 80 / 0.8 = 100, printed with 20.00. The discount is a fraction and must stay below
    // 1, since 1 would make the divisor zero.
    void WriteDiscounted(const QString& text, PriceLine line, double discount, int discountColumn)
    {
        m_lines.Add(text, Line(line))
            .Set(kListLabelColumn, PrintText(txt::ListPrice))
            .Set(kListPriceColumn, Line(line).Total() / (1 - discount))
            .Set(kDiscountLabelColumn, PrintText(txt::Discount))
            .Set(discountColumn, Format("%.2f%", discount * 100));
    }

    void WriteFan()
    {
        // The heading comes before the fan's own line and has no price. A double fan takes
        // precedence, so the fan wall's count is not printed for it.
        if (m_fan.request.doppio)
            m_lines.Add("DOUBLE FAN");
        else if (m_fan.IsFanWall())
            m_lines.Add(Format("%s: N°%d", PrintText(txt::FanWall).toUpper(), m_fan.nVentTot));
        WriteDiscounted(FanText(m_fan), Fan, m_fan.GetFanDiscount(), kFanDiscountColumn);
        // A multiplier of 1 changes no price, and zero or less counts as none, so neither is
        // mentioned. The note follows directly after WriteDiscounted and uses Set without Add, so
        // it starts no line of its own.
        if (const double multiplier = GetConfigValue("MOLTPRICE_FAN"); multiplier > 0 && multiplier != 1)
            m_lines.Set(kMultiplierColumn, Format("(with mult. X %.3f)", multiplier));
    }

    void WriteSwitchgear()
    {
        const FanElectrics& electrics = m_fan.electrics;
        if (!m_fan.Has(acc::FanInverter, val::NoInverter)) {
            // The index advances only inside the branches that write a line. An inverter takes 10
            // and the main switch 11; without the inverter the main switch takes 10. The list of
            // prices has to be built by the same conditions and in the same order.
            const priceInfo line = Line(m_next++);
            // The power is that of the inverter found, or the motor's own when none was found.
            const double power = electrics.inverterTrovato ? electrics.potenzaInverter : m_fan.infoMotore.kw;
            m_lines.Add(Format("Inverter %.2f kW", power), line).ShowPriceMultiplier(line);
        }
        if (!m_fan.Has(acc::FanMainSwitch, val::NoMainSwitch))
            m_lines.Add("Mainswitch Sezionatore", Line(m_next++));
    }

    void WriteMotor()
    {
        // A plug fan gets a motor line of its own only when its motor is bought apart and has a
        // price code; for the other fans the line is always written.
        if (!m_fan.WantsPlugFan() || (m_fan.IsMotorBoughtApart() && m_fan.GetCodiceMotore() != kNoPriceCode)) {
            m_lines.Add(Line(Motor).description);
            WriteDiscounted(UiText(txt::Motor), Motor, m_fan.GetMotorDiscount(), kMotorDiscountColumn);
        }
        const DATIMOTORE& motor = m_fan.infoMotore;
        // The slide needs both an id and a length, and a belt drive. It has no discount to show,
        // so its code goes into the discount's label column.
        if (motor.slideId != DATIMOTORE::kNone && motor.lunSlitta != DATIMOTORE::kNone &&
            !m_fan.IsTrasmissioneDiretta())
            m_lines.Add("Motor slide", Line(Slide)).Set(kDiscountLabelColumn, "COD " + Line(Slide).code);
    }

    void WriteDampers()
    {
        // Reads the price once for both the quantity and the amounts, so the two agree, and moves
        // m_next on. The outlet damper must come before the second one, because each call takes
        // the next price.
        const auto write = [this](TextId label, const infoSerranda& damper) {
            const priceInfo line = Line(m_next++);
            m_lines.Add(Format("%s - %s N° %.0f", UiText(label), damper.sizeText, line.quantity), line);
        };
        if (m_fan.HasOutletDamper())
            write(txt::OutletDamper, m_fan.outlet.serrBocca);
        if (m_fan.HasSecondOutletDamper())
            write(txt::SecondDamper, m_fan.outlet.serrBocca2);
    }

    void WriteJoints()
    {
        // Joints are written with their sizes but without a price, and so leave m_next alone.
        const auto write = [this](TextId label, double height, double width) {
            m_lines.Add(Format("%s - %.0fx%.0f", UiText(label), height, width));
        };
        const FanDimensions& size = m_fan.dimensions;
        const FanOutlet& outlet = m_fan.outlet;
        if (!m_fan.IsECFan())
            write(txt::InnerJoint, size.aBocca, size.lBocca);
        // The outer joint takes the fan outlet's size when there is no damper, and the damper's
        // size when there is one, as the two may differ.
        if (m_fan.Has(acc::FanJoint, val::WithFanJoint)) {
            if (m_fan.Has(acc::FanDamper, val::NoFanDamper))
                write(txt::OuterJoint, size.aBocca, size.lBocca);
            else
                write(txt::OuterJoint, outlet.serrBocca.height, outlet.serrBocca.width);
        }
        if (m_fan.Has(acc::PlugFanOutletParts, val::PlugOutletJoint) ||
            m_fan.Has(acc::PlugFanOutletParts, val::PlugOutletDamperAndJoint))
            write(txt::SecondJoint, outlet.serrBocca2.height, outlet.serrBocca2.width);
    }

    CVentMandata& m_fan;
    OfferLines& m_lines;
    int m_next = FirstOptional;
};

} // namespace

// The common lines come first; the temporary writer then adds the fan's lines and is gone when the
// call ends.
void CVentMandata::WriteOfferLines(OfferLines& lines)
{
    WriteCommonOfferLines(lines);
    FanLineWriter(*this, lines).Write();
}

QStringList CVentMandata::GetDescriptionLines()
{
    // Whatever is not a ForwardFan is described with the BackwardBlades text, airfoil fans
    // included.
    return {PrintText(duty.ripresa ? txt::ReturnFan : txt::SupplyFan) + " - " +
                PrintText(Has(acc::FanType, val::ForwardFan) ? txt::ForwardBlades : txt::BackwardBlades),
            print_fields::Text(102390, {fan_fields::PoleText(*this), Format("%.2f", infoMotore.kw)})};
}
