// The layouts of the filters' pages, and the fields that all kinds answer alike.

#include "sections/filters/filter_section.h"

#include "core/format.h"
#include "core/numbers.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_report.h"
#include "sections/filters/filter_fields.h"

#include <QScopeGuard>

#include <algorithm>

using namespace cell_group;
using namespace filter_fields;

namespace {

// Answers the numbered fields of a filter section's printed pages from its accessories, cell
// groups and pressure drops. GetReportField translates the page's number through the kind's own
// map and lets the kind answer first. What the kind leaves open is translated through the map
// shared by the filters and goes to PressureDropField, then to CommonReportField, and at last to
// the base class. The six drops are members that GetPressureDrop refreshes, so they are read after
// that call.
constexpr int kEmptyLabel = 71;
constexpr int kFirstTypeName = 80521; // plus the section type
constexpr int kRigidBagPrefilter = 8; // the accessory

constexpr TextId kCleanDrop{80210};
constexpr TextId kDesignDrop{80220};
constexpr TextId kFinalDrop{80230};
constexpr TextId kFilterDrops{80223};
constexpr TextId kPrefilterDrops{80238};
constexpr TextId kThreeDrops{90863};
constexpr TextId kCells{90864};
constexpr TextId kPrefilterCells{90866};
constexpr TextId kProvisionFor{167690};
constexpr TextId kAnnualEnergy{190565};
constexpr TextId kAnnualEnergyFigure{932002};

QString Pa(double drop)
{
    return Format("%.0f", drop);
}

QString GaugeText(const CFiltri& section)
{
    // A gauge with dial and switch gets the same text as a plain dial here; field 18 adds the
    // switch, with the text that a pressure switch alone has in this table.
    const auto& gauge = section.Roles().gauge;
    return OrBlank(TextOf({{gauge.liquid, 131160},
                           {gauge.dial, 131170},
                           {gauge.dialAndSwitch, 131170},
                           {gauge.pressureSwitch, 131150},
                           {gauge.transmitter, 131151},
                           {gauge.dialWithContact, 131175}},
                          section.GetValAccessorio(gauge.accessory)));
}

/// The panel filter's own door is not worth a mention.
QString WithdrawalText(const CFiltri& section, bool alsoFromTheFront)
{
    const FilterAccessories& roles = section.Roles();
    const int value = section.GetValAccessorio(roles.withdrawal);
    if (value == kNoAccessory || section.Is(SectionType::CellFilter))
        return kBlank;
    // Side withdrawal means that the value is either `ownDoor` or `farDoor`, so whatever is not
    // the own door is the far one.
    if (section.HasSideWithdrawal())
        return PrintText(TextId{value == roles.ownDoor ? 130870 : 130872});
    return If(alsoFromTheFront, PrintText(TextId{130860}));
}

/// Of one whole cell at its rated flow, over 6000 hours.
QString AnnualEnergy(const CFiltri& section)
{
    using namespace filter_grade;
    // Fixed mean drops in Pa, so the energy does not follow the section's own drops or air flow. A
    // pair that is not listed, such as a cell and bag filter of class F8, prints blank.
    static const std::map<std::pair<SectionType, int>, double> meanDrops{
        {{SectionType::BagFilter, M5}, 165},        {{SectionType::BagFilter, M6}, 150},
        {{SectionType::BagFilter, F7}, 182.5},      {{SectionType::BagFilter, F8}, 335},
        {{SectionType::BagFilter, F9}, 335},        {{SectionType::CellAndBagFilter, F7}, 180},
        {{SectionType::CellAndBagFilter, F9}, 200}, {{SectionType::CellFilter, M6}, 150}};
    constexpr double kRatedFlow = 3400.0 / 3600; // m³/s
    constexpr double kHours = 6000;
    constexpr double kFactor = 0.5;
    const auto drop = meanDrops.find({section.GetSectType(), section.Efficienza});
    if (drop == meanDrops.end())
        return kBlank;
    // Pa times m³/s gives W, and the hours over 1000 make it kWh: a cell filter M6 has 150 ×
    // 0.9444 × 6 × 0.5 = 425. The second text is itself the format string, so its translations
    // must keep the placeholder for the number.
    return PrintText(kAnnualEnergy) +
           Format(PrintText(kAnnualEnergyFigure), drop->second * kRatedFlow * kHours / 1000 * kFactor);
}

} // namespace

bool CFiltri::SelectReportTemplate()
{
    // Chosen again here because `IsPrefiltro` may have changed since the constructor set the plain
    // layout.
    Report().technical = TechnicalLayout();
    return CBaseSect::SelectReportTemplate();
}

QString CFiltri::TechnicalLayout() const
{
    return IsPrefiltro ? "FiltroGenericoPre.ogl" : "FiltroGenerico.ogl";
}

QString CFiltri::GetReportLabel(ReportTag tag)
{
    return tag.number == kEmptyLabel ? QString() : CBaseSect::GetReportLabel(tag);
}

QString CFiltri::GetReportField(int field)
{
    const int own = MapReportField(ReportBlock(), field);
    // A field that the kind's own map lacks is blank at once, even if the common map has a number
    // for it.
    if (own == -1)
        return kBlank;
    // An empty text is still an answer; a kind passes a field on by returning nullopt.
    if (const auto text = ClassReportField(own))
        return *text;
    // Translated from the page's `field`, not from `own`: the two maps number their fields
    // independently.
    const int common = MapReportField("FILTRI", field);
    if (const auto text = PressureDropField(common))
        return *text;
    return common == -1 ? kBlank : CommonReportField(common);
}

std::optional<QString> CFiltri::PressureDropField(int field)
{
    constexpr int kOnSupplySide = 10000;
    const int position = GetPosition();
    // The guard puts the position back on each way out, after the returned text has been built.
    // Without it, field 10000 would leave the section standing at the whole unit.
    const auto restore = qScopeGuard([&] { CBaseSect::SetPosition(position); });
    if (field == kOnSupplySide)
        CBaseSect::SetPosition(kWholeUnit);
    // Needed even for fields that do not print `total`, because the call refreshes the drops read
    // below. It has to follow the change of position.
    const double total = GetPressureDrop();

    // With drops of 80 and 45 Pa this fills in "80 + 45", or just "80" without a pre-filter.
    const auto both = [this](TextId text, double filter, double prefilter) {
        return Fill(text, {Pa(filter) + (IsPrefiltro ? " + " + Pa(prefilter) : QString())});
    };
    switch (field) {
    case 100: return both(kCleanDrop, DpInizialeFiltro, DpInizialePrefiltro);
    case 110: return both(kDesignDrop, DpMedioFiltro, DpMedioPrefiltro);
    case 120: return both(kFinalDrop, DpFinaleFiltro, DpFinalePrefiltro);
    // This text takes the design drop first, then the clean and the final one, whereas
    // `kThreeDrops` starts with the clean drop.
    case 105: return Fill(kFilterDrops, {Pa(DpMedioFiltro), Pa(DpInizialeFiltro), Pa(DpFinaleFiltro)});
    case 106: return Fill(kFilterDrops, {Pa(DpInizialeFiltro)});
    case 107: return Fill(kFilterDrops, {Pa(DpMedioFiltro)});
    case 108: return Fill(kFilterDrops, {Pa(DpFinaleFiltro)});
    case 205:
        return If(IsPrefiltro,
                  Fill(kPrefilterDrops, {Pa(DpMedioPrefiltro), Pa(DpInizialePrefiltro), Pa(DpFinalePrefiltro)}));
    case 206: return If(IsPrefiltro, Fill(kPrefilterDrops, {Pa(DpInizialePrefiltro)}));
    case 207: return If(IsPrefiltro, Fill(kPrefilterDrops, {Pa(DpMedioPrefiltro)}));
    case 208: return If(IsPrefiltro, Fill(kPrefilterDrops, {Pa(DpFinalePrefiltro)}));
    case 889: return Fill(kThreeDrops, {Pa(DpInizialeFiltro), Pa(DpMedioFiltro), Pa(DpFinaleFiltro)});
    case 894: return Fill(kThreeDrops, {Pa(DpInizialePrefiltro), Pa(DpMedioPrefiltro), Pa(DpFinalePrefiltro)});
    // The sum is rounded, not its parts: 80.4 and 45.3 Pa give 126 here, but "80 + 45" in field
    // 100.
    case 2001: return Pa(DpInizialeFiltro + DpInizialePrefiltro);
    case 2101: return Pa(total);
    case 2201: return Pa(DpFinaleFiltro + DpFinalePrefiltro);
    case kOnSupplySide: return Fill(kCleanDrop, {Pa(DpInizialeFiltro)});
    case 10001: return Fill(kCleanDrop, {Pa(DpInizialePrefiltro)});
    default: return std::nullopt;
    }
}

double CFiltri::FaceArea() const
{
    // Through a standard unit's cross-section the unit's face velocity is reckoned.
    if (Offer().modes.m_isTemplateUnit) {
        constexpr double kSecondsPerHour = 3600;
        // The flow is in m³/h and the velocity in m/s: 7200 m³/h at 2.5 m/s need 7200 / (3600 ×
        // 2.5) = 0.8 m².
        return SafeDivide(Offer().GetPortata(GetPosition()), kSecondsPerHour * Offer().unit.Velgas);
    }
    return std::max(AreaFiltri, 0.0);
}

double CFiltri::FaceVelocity()
{
    // The returned sum is dropped; the call is made for what it refreshes before `m_faceVelocity`
    // is read.
    GetPressureDrop();
    return Offer().modes.m_isTemplateUnit ? std::max(Offer().unit.Velgas, 0.0) : m_faceVelocity;
}

QString CFiltri::FaceAreaText() const
{
    return If(FaceArea() > 0, Format("%.2f", FaceArea()));
}

QString CFiltri::CommonReportField(int field)
{
    const auto chosen = [this](const auto& fitting) { return GetValAccessorio(fitting.accessory) == fitting.fitted; };
    const int gauge = GetValAccessorio(m_roles.gauge.accessory);
    const bool automatic = Offer().build.SelFiltriAuto;
    const int prefilter = GetValAccessorio(kRigidBagPrefilter);

    switch (field) {
    case 1: return IdTesto1 == TextId{} ? kBlank : Fill(IdTesto1);
    case 13: return If(chosen(m_roles.porthole), PrintText(TextId{100100}));
    case 14: return LightText(*this);
    case 15: return If(chosen(m_roles.microswitch), PrintText(TextId{100150}));
    case 16: return GaugeText(*this);
    case 17: return WithdrawalText(*this, false);
    case 18: return If(gauge == m_roles.gauge.dialAndSwitch, PrintText(TextId{131150}));
    case 19: return If(!IsOneOf(gauge, kNoAccessory, m_roles.gauge.none), "1");
    case 20: return If(gauge == m_roles.gauge.dialAndSwitch, "1");
    case 52:
    case 53: return GetSectionName(true);
    // The names must stay in the order of the section type codes: code 4 would print text 80525.
    case 54: return PrintText(TextId{kFirstTypeName + Code(GetSectType())});
    case 55: return (SenzaFiltro ? PrintText(kProvisionFor) + " " : QString()) + GetSectionName(true);
    case 122: return SenzaFiltro ? kBlank : AnnualEnergy(*this);
    case 171: return WithdrawalText(*this, true);
    case 530: return PrintText(TextId{Efficienza == filter_grade::F7 ? 3000836 : 3000837});
    case 775: return FaceAreaText();
    case 776: return GroupedNumber(Offer().GetPortata(GetPosition()));
    // Four of these pre-filters share one text here, while field 778 gives each of the six its
    // own. Both fields read accessory 8 directly, not through `m_roles`.
    case 777:
        return OrBlank(TextOf({{19, 167991}, {434, 167991}, {578, 167991}, {907, 167991}, {433, 167993}, {439, 167992}},
                              prefilter));
    case 778:
        return OrBlank(TextOf({{19, 168020}, {433, 168000}, {434, 168031}, {439, 168010}, {578, 168040}, {907, 168032}},
                              prefilter));
    case 790: return GetFilterClassText().text;
    // The arithmetic relies on the order of `cell_group`: 891 is `Half` and 893 is `PreHalf`. The
    // extra groups do not follow on, so 897 and 898 name theirs.
    case 890:
    case 891: return CountAndSize(kCells, Gruppi[Whole + field - 890]);
    case 892:
    case 893: return CountAndSize(kPrefilterCells, Gruppi[PreWhole + field - 892]);
    case 897: return CountAndSize(kCells, Gruppi[Extra]);
    case 898: return CountAndSize(kPrefilterCells, Gruppi[PreExtra]);
    case 895: return If(automatic, GetFilterClassText().text);
    case 896: return If(automatic, UiText(TextId{47535}));
    case 1000:
    case 1001:
    case 1002:
    // Fields 1000 to 1003 are the first four groups, from `Whole` to `PreHalf`; a group without
    // cells prints no size. Fields 1008 to 1011 count the same groups.
    case 1003: return Gruppi[field - 1000].NCelle > 0 ? Gruppi[field - 1000].Dimensioni() : QString();
    case 1008:
    case 1009:
    case 1010:
    case 1011: return CountOf(Gruppi[field - 1008]).trimmed();
    case 1018: return KindText();
    case 1790: return " F9";
    case 4567: return PrintPicture().isEmpty() ? kBlank : Format("/bpr_filter_%s.bmp", PrintPicture());
    case 9001: return OrBlank(Marca);
    // The base class receives the number from the common map, not the one that the page asked for.
    default: return CBaseSect::GetReportField(field);
    }
}
