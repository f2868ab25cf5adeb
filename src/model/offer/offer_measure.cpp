#include "model/offer/offer.h"

#include "core/config.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/offer/catalogue_model.h"
#include "model/offer/section_roles.h"
#include "model/sections/base_sect.h"
#include "model/sections/section_layout.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace {

constexpr TextId kSizeNotChosen{902000};

/// Heights are made in steps of this many mm.
constexpr int kHeightStep = 10;

int RoundUpToStep(double height)
{
    return WholePart(std::ceil(height / kHeightStep)) * kHeightStep;
}

int KnownLength(CBaseSect& section)
{
    return std::max(section.GetLength(), 0);
}

/// How much shorter the unit is for having the sections after its split stand above the others.
int LengthSavedBySplit(const COffer& offer)
{
    const UnitLayout& layout = offer.layout;
    if (layout.splitIndex == kNoSection)
        return 0;
    int before = 0;
    int after = 0;
    for (int index = 0; index < offer.GetSectionCount(); ++index)
        if (index != layout.splitIndex)
            (index < layout.splitIndex ? before : after) += KnownLength(*offer.GetSection(index));
    // They run back over the first part, or start above the fan and run on.
    return std::min(after, layout.plenumSplit ? before : KnownLength(*offer.GetSection(layout.splitIndex)));
}

/// A unit of a standard series has the sizes of its catalogue model and options, whatever room its sections would
/// take: the two decks of a compact unit, each of its own height, share the casing of the size's inner height. Null
/// for other units.
const CatalogueModel* StandardModel(COffer& offer)
{
    return offer.modes.m_isTemplateUnit ? CurrentCatalogueModel(offer) : nullptr;
}

} // namespace

int COffer::CalcolaLunghezzaLinea(UnitRowLevel row) const
{
    int total = 0;
    for (CBaseSect* section : Sections()) {
        if (IsInUpperRow(section->GetPosition()) != (row == UnitRowLevel::Upper))
            continue;
        const int length = section->GetLength();
        if (length < 0)
            return -1;
        total += length;
    }
    return total;
}

int COffer::CalcolaLunghezzaMacchina()
{
    // Summed apart: a section may look at the kept lengths while it works out its own.
    UnitLayout sums;
    for (CBaseSect* section : Sections()) {
        SectionGroup* group = sums.GroupOf(section->GetPosition() - 1, section->IsOnTop(), unit.PosRipresa);
        (group ? group->length : sums.returnSectionLength) += KnownLength(*section);
    }
    layout.topBefore.length = sums.topBefore.length;
    layout.topAfter.length = sums.topAfter.length;
    layout.lowerBefore.length = sums.lowerBefore.length;
    layout.lowerAfter.length = sums.lowerAfter.length;
    layout.returnSectionLength = sums.returnSectionLength;

    const int before = std::max(sums.topBefore.length, sums.lowerBefore.length);
    const int after = std::max(sums.topAfter.length, sums.lowerAfter.length);
    const bool sameSide = unit.Verticale || IsRipresaSeparata();
    const int inside =
        sums.returnSectionLength + (sameSide ? std::max(before, after) : before + after) - LengthSavedBySplit(*this);
    if (const CatalogueModel* model = StandardModel(*this))
        layout.length = WholePart(model->baseLength + model->addedLength);
    else
        layout.length = inside > 0 ? inside + 2 * GetProf() : 0;
    NumberVisibleSections();
    return layout.length;
}

int COffer::CalcolaAltezzaMacchina()
{
    if (const CatalogueModel* model = StandardModel(*this)) {
        const int inside = model->decksHeight > 0 ? model->decksHeight : GetAltInt(kWholeUnit);
        return unit.AltezzaMacchina = WholePart(inside + GetSpessPannPos() + model->addedHeight);
    }
    const bool split = layout.splitIndex != kNoSection;
    const bool twoRows = layout.onTop || (unit.Verticale && unit.PosRipresa != kNoSection);
    int lower = unit.Altezza > 0 ? WholePart(GetAltEsterna(kWholeUnit)) : 0;
    int upper = twoRows ? WholePart(GetAltEsterna(kReturnSide)) : split ? lower : 0;
    int spanning = 0;
    const int tallestRow = std::max(lower, upper);
    for (CBaseSect* section : Sections()) {
        if (!section->IsInitialized())
            continue;
        const int index = section->GetPosition() - 1;
        // Beside the return section, a three-way box of a vertical unit stands as high as both rows together.
        const bool spans = index == unit.PosRipresa || index == layout.m_nDividingPlenumPos ||
                           (twoRows && !unit.FIANCO && section->GetHeight() > tallestRow);
        const bool above = IsInUpperRow(index + 1) || (split && index > layout.splitIndex);
        int& row = spans ? spanning : above ? upper : lower;
        row = std::max(row, section->GetHeight());
    }
    unit.AltezzaMacchina = std::max(spanning, unit.FIANCO ? std::max(lower, upper) : lower + upper);
    return unit.AltezzaMacchina;
}

double COffer::CalcolaPeso(bool withCasing)
{
    totals.m_peso = totals.area = 0;
    double weight = 0;
    double area = 0;
    for (CBaseSect* section : Sections()) {
        const double sectionWeight = section->IsInitialized() ? section->GetWeight() : -1;
        if (sectionWeight < 0)
            return -1;
        weight += sectionWeight;
        area += section->GetPanelArea();
    }
    if (withCasing && (modes.m_keepCasing || CalcolaProfili())) {
        CalcolaPannelli(false);
        for (const infoPannelliSezione& module : m_casing->m_moduli)
            weight += module.pesoPannelli + module.pesoStruttura + module.pesoBasamento + module.pesoCopertura;
    }
    totals.area = area;
    return totals.m_peso = weight;
}

void COffer::OttimizzaHRipresa()
{
    if (!unit.OTTIMIZZAHRIPRESA || !IsStacked() || unit.FIANCO || unit.Portata <= 0 || unit.Alt1 <= 0)
        return;
    const int margin = unit.Altezza - unit.Alt1;
    const auto setHeight = [&](int height) {
        unit.AltezzaRip = std::min(height, unit.Altezza);
        unit.Alt1Rip = unit.AltezzaRip - margin;
    };

    // First the height at which the upper row's air is as fast as the supply air...
    int flow = 0;
    for (const CBaseSect* section : Sections())
        if (IsInUpperRow(section->GetPosition()))
            flow = std::max(flow, GetPortata(section->GetPosition()));
    const double share = (flow > 0 ? flow : GetPortata(kReturnSide)) / static_cast<double>(unit.Portata);
    setHeight(RoundUpToStep(unit.Alt1 * share + margin));

    // ...then what its sections need beyond that. A coil is chosen to fit the air passage, unless it already is.
    const QScopedValueRollback pass(modes.clearancePass, ClearancePass::Return);
    int lacking = 0;
    for (CBaseSect* section : Sections(true)) {
        const bool inRow = IsInUpperRow(section->GetPosition()) || section == GetReturnSection();
        if (!inRow || !section->IsInitialized())
            continue;
        const auto* coil = dynamic_cast<const CoilRole*>(section);
        lacking = std::max(lacking, coil ? coil->CoilHeight() - unit.Alt1Rip : section->GetUpperClearance());
    }
    setHeight(RoundUpToStep(unit.AltezzaRip + lacking + std::max(unit.EXTRAYRIPRESA, 0.0)));
    unit.VelgasRip = GetVelAria(kReturnSide);
}

bool COffer::VerificaUnita()
{
    build.atex = false;
    if (unit.IDMacchina < 0 || unit.Base <= 0 || unit.Altezza <= 0) {
        if (!session.quiet && !session.unattended && !modes.m_bLoading)
            ShowWarning(UiText(kSizeNotChosen));
        return false;
    }
    if (modes.m_isTemplateUnit)
        build.construction = ConstructionType::Monoblock;
    build.TIPODIVISIONEMONOBLOCCO = GetConfigInt("TIPODIVISIONEMONOBLOCCO");
    OttimizzaHRipresa();

    // The widths of sections that are gone no longer count; fans state theirs again when asked.
    build.keptWidth.supplyFan = build.keptWidth.returnFan = 0;
    if (!GetReturnSection() && !FindSection(SectionType::Multizone))
        build.keptWidth.recovery = 0;
    build.coilWidth = build.coilHeight = 0;
    for (CBaseSect* section : Sections(true)) {
        section->Layout().stackedUnit = IsMonoblock() && IsStacked();
        if (section->Is(SectionType::Fan) && section->IsInitialized())
            section->CheckRequiredWidth(true);
        if (const auto* coil = dynamic_cast<const CoilRole*>(section); coil && IsBatteria(section)) {
            build.coilWidth = std::max(build.coilWidth, coil->CoilWidth());
            build.coilHeight = std::max(build.coilHeight, coil->CoilHeight());
        }
    }
    CalcolaLunghezzaMacchina();
    CalcolaAltezzaMacchina();
    return true;
}
