/*
 * Holds the behaviour that the kinds of bag filter inherit: defaults, sound attenuation and the
 * texts of descriptions and reports. The code can be shared because the words and accessory ids
 * come from the derived class through the constructor, and the current accessory values are the
 * keys into them. Descriptions, summary and attenuation test SenzaFiltro first, and then
 * IsPrefiltro decides whether the pre-filter adds its part.
 */
#include "sections/filters/bag_filters.h"

#include "model/sections/section_symbol.h"
#include "sections/filters/filter_fields.h"

using namespace cell_group;
using namespace filter_fields;

namespace {

constexpr TextId kWithPrefilter{102050};
constexpr TextId kNameClassAndWithdrawal{90861};

} // namespace

// Keeps a reference to the wordings, not a copy, so the derived class must pass an object that
// outlives the section.
BagFilter::BagFilter(COffer& offer, SectionType type, const FilterAccessories& roles, const BagWordings& wordings)
    : CFiltri(offer, type, roles), m_wordings(wordings)
{
    Symbol().widthPercent = 50;
    Efficienza = filter_grade::F8;
    TipoPrefiltro = filter_kind::Panel48;
    EfficienzaPrefiltro = filter_grade::G4;
    m_nInspectionNeed = InspectionNeed::Before;
    m_updateViewsOnAccessory = true;
}

// Ignores both arguments and starts from an empty result, so repeated calls do not pile up. The
// first base call uses the key of the section's own type; the second passes true to add the
// pre-filter, which is treated as a CellFilter section. The CBaseSect:: qualifier is needed, since
// a plain call would come back to this override.
void BagFilter::CalcSoundAttenuation(double, bool)
{
    m_attenuation = {};
    if (SenzaFiltro)
        return;
    CBaseSect::CalcSoundAttenuation(Code(GetSectType()), false);
    if (IsPrefiltro)
        CBaseSect::CalcSoundAttenuation(Code(SectionType::CellFilter), true);
}

QString BagFilter::PrefilterClassName() const
{
    return LookUp(m_wordings.prefilterNames, GetValAccessorio(Roles().prefilter));
}

QStringList BagFilter::GetDescriptionLines()
{
    if (SenzaFiltro)
        return {PrintText(m_wordings.describedWithoutCells)};
    QString line = PrintText(m_wordings.described) + LookUp(m_wordings.describedClasses, ClassValue());
    if (IsPrefiltro)
        line += PrintText(kWithPrefilter) + LookUp(m_wordings.describedPrefilters, GetValAccessorio(Roles().prefilter));
    return {line};
}

FilterClassText BagFilter::GetFilterClassText() const
{
    return ClassNamed(LookUp(m_wordings.efficiencies, ClassValue()).section(u' ', 0, 0));
}

QString BagFilter::KindText() const
{
    return PrintText(m_wordings.kind);
}

QString BagFilter::Summary() const
{
    if (SenzaFiltro)
        return PrintText(kWithoutCells);
    // A class without an entry in summaryClasses comes back empty and is then shown by its bare
    // class name.
    const QString filterClass = TextOf(m_wordings.summaryClasses, ClassValue());
    const QString prefilter = TextOf(m_wordings.shortPrefilters, GetValAccessorio(Roles().prefilter));
    return Fill(m_wordings.summary, {filterClass.isEmpty() ? GetFilterClassText().text : filterClass,
                                     TextOf(m_wordings.shortFrames, GetValAccessorio(Roles().frameMaterial)),
                                     IsPrefiltro ? Fill(kPrefilter, {prefilter}) : QString()});
}

std::optional<QString> BagFilter::ClassReportField(int field)
{
    const BagWordings& words = m_wordings;
    const int prefilter = GetValAccessorio(Roles().prefilter);
    const int frame = GetValAccessorio(Roles().frameMaterial);
    const QString efficiency = LookUp(words.efficiencies, ClassValue());
    // Cells that are withdrawn sideways count as unframed, so the fields that ask this show no
    // frame for them even when the group has cells.
    const auto framed = [this](int group) { return Gruppi[group].NCelle > 0 && !HasSideWithdrawal(); };

    switch (field) {
    case 1:
    // The pre-filter's groups start at PreWhole: field 1 reads that group and field 2 the one
    // after it.
    case 2: return PrefilterRow(TextOf(words.shortPrefilters, prefilter), Gruppi[PreWhole + field - 1]);
    case 4:
    case 5:
        // Without cells only the first of the two fields carries the notice, so that it is not
        // printed again for the second group.
        return SenzaFiltro ? If(field == 4, PrintText(kWithoutCells))
                           : CellsRow(words.cellsRow, efficiency, Gruppi[field - 4]);
    case 10:
    case 11: return FrameRow(kFrames, TextOf(words.shortFrames, frame), Gruppi[field - 10]);
    case 509:
    case 510: return FrameRow(kFramesShort, TextOf(words.shortFrames, frame), Gruppi[field - 509]);
    case 21:
    case 22: return CountOf(Gruppi[PreWhole + field - 21]);
    case 24:
    case 25: return CountOf(Gruppi[field - 24]);
    case 27:
    case 28:
    case 29: return If(framed(field - 27), CountOf(Gruppi[field - 27]));
    case 779: return LightText(*this);
    case 885:
        return CertifiedClass(*this, TextOf(words.certifiedClasses, ClassValue()),
                              TextOf(words.certifiedPrefilters, prefilter));
    case 887: return If(IsPrefiltro, PrefilterName(TextOf(words.shortPrefilters, prefilter)));
    case 888: {
        // Any value other than the two doors, a missing accessory included, takes text 130871.
        const int withdrawal = LookUp<int>({{Roles().ownDoor, 130870}, {Roles().farDoor, 130872}},
                                           GetValAccessorio(Roles().withdrawal), 130871);
        return Fill(kNameClassAndWithdrawal, {GetSectionName(true), efficiency, PrintText(TextId{withdrawal})});
    }
    case 910: return If(framed(Whole), Fill(kFrameMaterial, {TextOf(words.shortFrames, frame)}));
    case 1004:
    case 1005: return Gruppi[field - 1004].NCelle > 0 ? efficiency : QString();
    case 1006:
    case 1007: return Gruppi[field - 1004].NCelle > 0 ? TextOf(words.longPrefilters, prefilter) : QString();
    case 1012:
    case 1013: return If(framed(field - 1012), Gruppi[field - 1012].FrameSize());
    case 1014:
    case 1015:
        // An unframed group gets a dash in a section of type BagFilter and an empty text in the
        // other kind.
        if (framed(field - 1014))
            return OrBlank(TextOf(words.longFrames, frame));
        return If(Is(SectionType::BagFilter), "-");
    case 1016:
    case 1017: return If(framed(field - 1016), CountOf(Gruppi[field - 1016]));
    case 1100: return OrBlank(efficiency);
    case 1101: return If(IsPrefiltro, TextOf(words.longPrefilters, prefilter));
    case 102000: return Summary();
    default: return std::nullopt;
    }
}
