/*
 * Gives a filter section of classes H10 to H14 its defaults, its weight and the texts of offers
 * and reports. The constructor hands the accessory ids in kRoles to CFiltri, and the methods read
 * the chosen class and frame back through ClassValue() and GetValAccessorio(). Those values are
 * the keys of the text tables, so a new class or frame needs an entry in each table that has to
 * name it.
 */
#include "sections/filters/absolute_filter.h"

#include "model/offer/offer.h"
#include "sections/filters/filter_fields.h"

using namespace cell_group;
using namespace filter_fields;

namespace {

// The numbers are accessory values and do not follow the grade: H13 is 33, but H11 is 1015.
// Compare them for equality only.
enum Class { H10 = 32, H13, H14 = 534, H12 = 576, H11 = 1015 };
// GetWeight() relies on this order: the plain frames run from 34 to 36 and the sealed ones from 37
// to 39, while Inox316 is a plain frame outside the run.
enum Frame { Zinc = 34, Aluminium, Inox, SealedZinc, SealedAluminium, SealedInox, Inox316 = 530 };

constexpr TextId kSealedFrames{100900};
constexpr double kFinalDrop = 450;
constexpr double kLightWall = 2.85; // kg/m²
constexpr double kSteelWall = 7.9;

constexpr FilterAccessories kRoles{
    .supply = 12,
    .withoutCells = 30,
    .filterClass = 13,
    .frameMaterial = 14,
    .gauge = {137, 356, 357, 358, 430, 498, 583, 614},
    .light = {138, 359, 361, 823},
    .microswitch = {139, 363},
    .porthole = {112, 295},
};

const Wordings kEfficiencies{{H10, ClassWithEfficiency("H10")},
                             {H13, ClassWithEfficiency("H13")},
                             {H14, ClassWithEfficiency("H14")},
                             {H12, ClassWithEfficiency("H12")},
                             {H11, ClassWithEfficiency("H11")}};
// A sealed frame shares the text of its plain material; ClassReportField() tells the two apart by
// choosing kSealedFrames or kFrames.
const TextNumbers kShortFrames{{Zinc, 98160}, {SealedZinc, 98160}, {Aluminium, 98170}, {SealedAluminium, 98170},
                               {Inox, 98150}, {SealedInox, 98150}, {Inox316, 98155}};
const TextNumbers kLongFrames{{Zinc, 168060}, {SealedZinc, 168060}, {Aluminium, 168070}, {SealedAluminium, 168070},
                              {Inox, 168050}, {SealedInox, 168050}, {Inox316, 168080}};

} // namespace

CFiltriAssoluti::CFiltriAssoluti(COffer& offer) : CFiltri(offer, SectionType::AbsoluteFilter, kRoles)
{
    TipoFiltro = filter_kind::Absolute;
    Efficienza = filter_grade::H10;
    m_nInspectionNeed = InspectionNeed::Before;
    m_finalDrop = kFinalDrop;
    DistanzaQuote = -DistanzaQuote; // the cells stand at the section's far end
}

// A sealed frame adds the weight of a wall over the face. At 2000 by 1000 mm that is 2 m², so
// sealed aluminium adds 2 × 2.85 = 5.7 kg, and sealed zinc or inox 2 × 7.9 = 15.8 kg.
double CFiltriAssoluti::GetWeight()
{
    const int frame = GetValAccessorio(kRoles.frameMaterial);
    // A section without the frame accessory (-1) has the plain frame too.
    if (!IsInitialized() || frame <= Inox || frame == Inox316)
        return CFiltri::GetWeight();
    const double area = Offer().GetBaseInt(GetPosition()) / 1e3 * Offer().GetAltInt(GetPosition()) / 1e3;
    return CFiltri::GetWeight() + area * (frame == SealedAluminium ? kLightWall : kSteelWall);
}

QString CFiltriAssoluti::GetClassTextOfValue(int value)
{
    return LookUp<QString>(kEfficiencies, value, "NN");
}

QStringList CFiltriAssoluti::GetDescriptionLines()
{
    if (SenzaFiltro)
        return {PrintText(TextId{102090})};
    return {PrintText(TextId{102100}) + " " + GetClassTextOfValue(ClassValue())};
}

FilterClassText CFiltriAssoluti::GetFilterClassText() const
{
    // Keeps what stands before the first space. The "NN" of GetClassTextOfValue() is not used
    // here, so it cannot pass for a class name.
    return ClassNamed(LookUp(kEfficiencies, ClassValue()).section(u' ', 0, 0));
}

QString CFiltriAssoluti::KindText() const
{
    return PrintText(TextId{168270});
}

std::optional<QString> CFiltriAssoluti::ClassReportField(int field)
{
    const int filterClass = ClassValue();
    const QString efficiency = GetClassTextOfValue(filterClass);
    const int frame = GetValAccessorio(kRoles.frameMaterial);
    const QString material = TextOf(kShortFrames, frame);
    const TextId frames = IsOneOf(frame, SealedZinc, SealedAluminium, SealedInox) ? kSealedFrames : kFrames;

    // An empty optional says that the field is not answered here, while an empty text is an
    // answer. Paired fields differ by cell group: field - 4 reads group 0 for field 4 and group 1
    // for field 5.
    switch (field) {
    case 4:
    case 5: {
        const TextId row{LookUp<int>({{H10, 100070}, {H11, 100070}, {H12, 100080}, {H13, 100080}, {H14, 100080}},
                                     filterClass, 100040)};
        return SenzaFiltro ? If(field == 4, PrintText(kWithoutCells)) : CellsRow(row, efficiency, Gruppi[field - 4]);
    }
    case 10:
    case 11: return FrameRow(frames, material, Gruppi[field - 10]);
    case 24:
    case 25: return CountOf(Gruppi[field - 24]);
    case 27:
    case 28: return CountOf(Gruppi[field - 27]);
    case 779: return LightText(*this);
    case 888: return Fill(kNameAndClass, {GetSectionName(true), efficiency});
    case 910: return If(Gruppi[Whole].NCelle > 0, Fill(kFrameMaterial, {material}));
    case 1004:
    case 1005:
    case 1006:
    case 1007: return Gruppi[field - 1004].NCelle > 0 ? LookUp(kEfficiencies, filterClass) : QString();
    case 1012:
    case 1013: return FrameSizeOf(Gruppi[field - 1012]);
    case 1014:
    case 1015: return Gruppi[field - 1014].NCelle > 0 ? OrBlank(TextOf(kLongFrames, frame)) : "-";
    case 1016:
    case 1017: return CountOf(Gruppi[field - 1016]);
    case 1100: return efficiency;
    case 102000: {
        if (SenzaFiltro)
            return PrintText(kWithoutCells);
        // H12 has no entry in this table, so its name comes back empty and the summary shows the
        // class name from kEfficiencies.
        const QString name = TextOf({{H10, 105120}, {H13, 105130}, {H14, 105135}, {H11, 105121}}, filterClass);
        // A class without a description of its own is named, so that the summary never leaves its class blank.
        return Fill(TextId{105110}, {name.isEmpty() ? GetFilterClassText().text : name, FramesOf(frames, material)});
    }
    default: return std::nullopt;
    }
}
