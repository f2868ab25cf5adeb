/*
 * Answers for one damper of a recovery or multizone section: whether it exists, how it is driven,
 * and what it contributes to prices, the parts list and the report. Its choices are read from its
 * own accessories, its dimensions from the damper record. What it does not handle itself goes on
 * to CBaseSect. The owner lends it the offer and, for the parts list, its section type, so it must
 * outlive the damper.
 */
#include "sections/recovery/damper_section.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper.h"
#include "model/sections/damper_lines.h"
#include "model/sections/damper_texts.h"
#include "model/sections/variable_table.h"
#include "sections/recovery/recovery_section.h"

namespace {

constexpr TextId kGalvanised{16810};
constexpr TextId kStainless{16820};
constexpr TextId kAluminium{16830};
constexpr TextId kOutdoorAir{15000};
constexpr TextId kRecirculation{15015};
constexpr TextId kExhaustAir{15020};

/// The second damper material has aluminium blades in a galvanised frame.
QString MaterialText(int material, bool blades)
{
    switch (material) {
    case 1:
    case 5:
    case 6: return PrintText(kAluminium);
    case 2: return PrintText(blades ? kAluminium : kGalvanised);
    case 3: return PrintText(kGalvanised);
    case 4: return PrintText(kStainless);
    default: return QStringLiteral(" ");
    }
}

/// The class by which the labour of fitting it is reckoned.
double SizeClass(CSerrandeSect& damper)
{
    const double area = damper.Damper().Area();
    // The limits belong to the lower class: 1.0 gives 1, 2.0 gives 2 and 2.1 gives 3.
    return area <= 1 ? 1 : area <= 2 ? 2 : 3;
}

} // namespace

CSerrandeSect::CSerrandeSect(CBaseSect& owner, SectionType type, TextId name) : CBaseSect(owner.Offer(), type)
{
    m_owner = &owner;
    m_nameId = name;
}

bool CSerrandeSect::IsRecirculation() const
{
    return Is(SectionType::RecirculationDamper);
}

int CSerrandeSect::KindValue() const
{
    return GetValAccessorio(IsRecirculation() ? acc::Recirculation : acc::RecoveryDamperKind);
}

bool CSerrandeSect::Exists() const
{
    // KindValue reads a different accessory for the recirculation damper, so the value is compared
    // with the "none" value of both kinds.
    return !IsOneOf(KindValue(), val::NoRecirculation, val::NoRecoveryDamper);
}

int CSerrandeSect::PositionValue() const
{
    return GetValAccessorio(acc::RecoveryDamperPosition);
}

bool CSerrandeSect::IsManual() const
{
    return AccessoriesOfDamper(GetSectType()).manual.IsChosenIn(*this);
}

ServoKind CSerrandeSect::Servo() const
{
    return ServoOf(*this);
}

double CSerrandeSect::FaceVelocity(double airFlow) const
{
    // Dividing by 3600 turns m³/h into m³/s. For 7200 m³/h through two dampers of 0.5 m² each,
    // this gives 2 / 1 = 2 m/s. A count of 0 is taken as one damper.
    return SafeDivide(airFlow / 3600, Damper().Area() * std::max(Damper().count, 1));
}

void CSerrandeSect::InitMachine(int)
{
    m_initialised = true;
}

void CSerrandeSect::OnAccessoryChanged(int accessory, int value)
{
    Accessories().SetAccessorioValue(accessory, value);
}

double CSerrandeSect::GetVariable(const QString& name)
{
    // The table is static and shared by all dampers, so its functions take the damper as a
    // parameter and must not capture one.
    static const VariableTable<CSerrandeSect> variables{
        {"HSERR1", [](CSerrandeSect& s) { return s.Damper().height; }},
        {"LSERR1", [](CSerrandeSect& s) { return s.Damper().width; }},
        {"NSERR1", [](CSerrandeSect& s) { return s.Damper().count; }},
        {"CONDTEMPI3", SizeClass},
    };
    if (const auto value = variables.Find(*this, name))
        return *value;
    return CBaseSect::GetVariable(name);
}

// Both outer dampers list the same accessories, so the placeholder's number does not tell which one is meant.
QString CSerrandeSect::ResolvePriceCode(const QString& placeholder)
{
    if (placeholder.startsWith("@SRVCODE", Qt::CaseInsensitive))
        return ServoCodeOf(*this);
    return CBaseSect::ResolvePriceCode(placeholder);
}

void CSerrandeSect::AddBomItems(std::vector<elemdistbase>& unitLines)
{
    // The items take the owner's section type before the base class adds them to the unit's lines.
    for (elemdistbase& item : Prices().bom)
        item.sectionType = m_owner->GetSectType();
    CBaseSect::AddBomItems(unitLines);
}

QString CSerrandeSect::GetReportField(int field)
{
    const int stream = Damper().heightReference;
    switch (field) {
    // The cast yields null for an owner that is no heat recovery, and the name then comes from the
    // stream in the damper record.
    case 1000:
        // A heat recovery's outer damper is named by the air it carries, which packs in series exchange.
        if (auto* recovery = dynamic_cast<CRecuperatoreSect*>(m_owner); recovery && !IsRecirculation())
            return PrintText(this == &recovery->OutdoorDamper() ? kOutdoorAir : kExhaustAir);
        return PrintText(stream == kOutdoorStream   ? kOutdoorAir
                         : stream == kExhaustStream ? kExhaustAir
                                                    : kRecirculation);
    case 1003: return Damper().sizeText;
    case 1006:
    // Field 1006 is the frame and 1007 the blades, so material 2 prints galvanised for the first
    // and aluminium for the second.
    case 1007: return MaterialText(Offer().unit.MATSERRANDE, field == 1007);
    case 1008: return Format("%d", Damper().airFlow);
    // Padding to one character turns an empty description into a single space.
    case 1014: return DescribeDamperDrive(*this).leftJustified(1);
    default: return CBaseSect::GetReportField(field);
    }
}
