/*
 * Turns a holder's damper record and accessory choices into wording in the print language. One
 * path fills the numbered placeholders of a template, which is passed by value, so the caller's
 * own text stays as it was. The other picks a single text for the drive, and neither needs the
 * other to run first.
 */
#include "model/sections/damper_texts.h"

#include "core/format.h"
#include "core/text_tools.h"
#include "core/units.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/base_sect.h"
#include "model/sections/damper.h"
#include "model/sections/damper_accessories.h"

namespace {

constexpr TextId kInRoof{131480};
constexpr TextId kInSide{131490};
constexpr TextId kInEnd{131500};
constexpr TextId kInFloor{914000};
constexpr TextId kHandLever{168180};

constexpr std::pair<ServoKind, TextId> kServoTexts[] = {
    {ServoKind::OnOff, TextId{168190}},       {ServoKind::Modulating, TextId{168200}},
    {ServoKind::SpringReturn, TextId{12242}}, {ServoKind::ThreePoint, TextId{12243}},
    {ServoKind::OnOff230, TextId{12244}},     {ServoKind::ThreePoint230, TextId{12248}},
};

QString FaceText(int position)
{
    // The floor positions come first because their face is also DamperFace::Top, so the switch
    // below would print them as in the roof.
    if (position == val::DamperOnBottom || position == val::SecondDamperOnBottom)
        return PrintText(kInFloor);
    switch (FaceOfDamperPosition(position)) {
    case DamperFace::Top: return PrintText(kInRoof);
    case DamperFace::Side: return PrintText(kInSide);
    case DamperFace::End: return PrintText(kInEnd);
    default: return {};
    }
}

} // namespace

QString DamperCountText(int count)
{
    constexpr TextId kDamperCount{932063};
    return Format(PrintText(kDamperCount), count);
}

QString DescribeDamper(const CBaseSect& holder, QString text, double airFlow)
{
    const infoSerranda& damper = holder.Damper();
    // A count of zero is taken as one, which keeps the division below valid and also prints as one
    // damper.
    const int count = std::max(damper.count, 1);
    const catalogue::DamperMaterial* material = catalogue::FindDamperMaterial(holder.GetDamperMaterial());
    // Each damper gets an equal share before conversion: 6000 m³/h over two dampers is converted
    // as 3000. A failed conversion falls back to a default ConvertedValue.
    const ConvertedValue flow =
        ConvertiUnita(-1, holder.Offer().unit.UMPORTATA, airFlow / count).value_or(ConvertedValue{});
    const int position = holder.GetValAccessorio(AccessoriesOfDamper(holder.GetSectType()).position);

    // A material that isn't found empties its placeholder.
    ReplacePlaceholder("(V1)", text, material ? PrintText(material->reportText) : QString());
    ReplacePlaceholder("(V2)", text, Format("L%.0fxH%.0f", damper.width, damper.height));
    ReplacePlaceholder("(V7)", text, DamperCountText(count));
    ReplacePlaceholder("(V4)", text, GroupedNumber(flow.value, flow.decimals));
    ReplacePlaceholder("(V5)", text, flow.label);
    ReplacePlaceholder("(V6)", text, FaceText(position));
    return text;
}

QString DescribeDamperDrive(const CBaseSect& holder)
{
    // The hand lever takes precedence: once chosen, the actuator isn't looked at.
    if (AccessoriesOfDamper(holder.GetSectType()).manual.IsChosenIn(holder))
        return PrintText(kHandLever);
    for (const auto& [kind, text] : kServoTexts)
        if (kind == ServoOf(holder))
            return PrintText(text);
    return {};
}
