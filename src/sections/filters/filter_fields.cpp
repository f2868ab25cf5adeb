/*
 * Builds the strings that filters print in their reports, from a text looked up by its id and the
 * values of a cell group or an accessory. The helpers for cell groups get their wording from
 * `Fill` or `Format` and hand it to `If`, which swaps it for the one-space `kBlank` when the group
 * has no cells. Nothing here keeps state between calls.
 */
#include "sections/filters/filter_fields.h"

#include "core/format.h"
#include "core/text_tools.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"

namespace filter_fields {

QString Fill(TextId text, const QStringList& values)
{
    QString filled = PrintText(text);
    // Runs over at least three places, and `value()` gives an empty string past the end of the
    // list, so unused placeholders vanish: with one value, (V2) and (V3) are replaced by nothing.
    for (int place = 1; place <= std::max<int>(3, values.size()); ++place)
        ReplacePlaceholder(Format("(V%d)", place), filled, values.value(place - 1));
    return filled;
}

QString If(bool condition, const QString& text)
{
    // `text` has already been built by the caller, even when the condition fails and it is
    // dropped.
    return condition ? text : kBlank;
}

QString OrBlank(const QString& text)
{
    return If(!text.isEmpty(), text);
}

QString CountOf(const GruppoCelle& cells)
{
    return If(cells.NCelle > 0, QString::number(cells.NCelle));
}

QString FrameSizeOf(const GruppoCelle& cells)
{
    return If(cells.NCelle > 0, cells.FrameSize());
}

QString CellsRow(TextId text, const QString& filterClass, const GruppoCelle& cells)
{
    return If(cells.NCelle > 0, Fill(text, {filterClass, Format("%d  %s", cells.NCelle, cells.Dimensioni())}));
}

QString PrefilterRow(const QString& prefilterClass, const GruppoCelle& cells)
{
    return If(cells.NCelle > 0,
              Fill(kPrefilter, {prefilterClass}) + Format(" N°%d  %s  mm", cells.NCelle, cells.Dimensioni()));
}

QString FrameRow(TextId text, const QString& material, const GruppoCelle& cells)
{
    return If(cells.NCelle > 0 && cells.IsFramed(),
              Fill(text, {material, Format("N°%d  %s", cells.NCelle, cells.FrameSize())}));
}

QString CountAndSize(TextId text, const GruppoCelle& cells)
{
    return If(cells.NCelle > 0, Fill(text, {Format("%d ", cells.NCelle), cells.Dimensioni() + " mm"}));
}

QString FramesOf(TextId text, const QString& material)
{
    // The cut comes before (V1) is filled, so a material's name cannot affect it. A text without
    // (V2) is kept whole.
    QString frames = PrintText(text).section("(V2)", 0, 0).trimmed();
    ReplacePlaceholder("(V1)", frames, material);
    return frames;
}

QString PrefilterName(const QString& prefilterClass)
{
    return Fill(kNameAndClass, {PrintText(SectionTypeInfo(SectionType::CellFilter).IDDESCR), prefilterClass});
}

QString CertifiedClass(const CFiltri& section, const QString& filterClass, const QString& prefilterClass)
{
    constexpr TextId kClass{135059};
    constexpr TextId kPrefilterClass{135058};
    QString classes = filterClass;
    if (!prefilterClass.isEmpty())
        classes += " + " + Fill(kPrefilterClass, {prefilterClass});
    return section.Offer().unit.EUROVENT && !classes.isEmpty() ? Fill(kClass, {classes}) : QString();
}

QString LightText(const CFiltri& section)
{
    const auto& light = section.Roles().light;
    const int value = section.GetValAccessorio(light.accessory);
    if (IsOneOf(value, kNoAccessory, light.none))
        return kBlank;
    return PrintText(TextId{value == light.wired ? 12101 : value == light.withSwitch ? 12102 : 12103});
}

FilterClassText ClassNamed(const QString& name)
{
    // Drops one leading character: "H13" gives 13. If the rest is not a whole number, the value is
    // 0.
    return {name, name.mid(1).toInt()};
}

} // namespace filter_fields
