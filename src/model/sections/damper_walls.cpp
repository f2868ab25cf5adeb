// The division of any wall around an opening, and the rules of the side walls, where x runs along the unit and y
// upwards.

#include "model/sections/damper_walls.h"

#include "core/config.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"
#include "model/sections/wall_opening.h"

namespace {

/// The opening's `width` runs up the wall, and its `height` along the unit.
class SideOpening : WallOpening {
public:
    using WallOpening::WallOpening;

    void Divide(double offset, int extraHeight);
    void DivideOverWholeHeight(int offset);

private:
    bool NeedsNearUpright(double offset) const;
    void AddFarUpright(double offset, int extraHeight);
    void AddEdges(double offset, int extraHeight);

    /// How the three-way box of a vertical unit is divided: 1 always, 2 when tall; else 0.
    int BoxDivision() const { return offer.unit.Verticale && IsThreeWayBox() ? offer.build.TIPODIVISIONE3SERR : 0; }
    bool IsInParts() const { return section.GetMonoblocco() == Monoblocco::Split; }
};

void SideOpening::Divide(double offset, int extraHeight)
{
    if (damper.rotated)
        std::swap(width, height);
    if (const double x = start + offset - omega; x > 0 && NeedsNearUpright(offset))
        AddAlongY(x, extraHeight, section.GetAltOmega(&holder));
    AddFarUpright(offset, extraHeight);
    AddEdges(offset, extraHeight);
}

bool SideOpening::NeedsNearUpright(double offset) const
{
    CBaseSect* before = section.Prev();
    return offset > 0 ||
           (before && !before->Is(SectionType::Junction) &&
            before->GetModuleJoin(SectionEnd::End) == ModuleJoin::None &&
            // The return section begins the vertical unit's lower line; the section before it stands above.
            !(offer.unit.Verticale && offer.GetReturnSection() == &section));
}

void SideOpening::AddFarUpright(double offset, int extraHeight)
{
    const bool endsItsPart =
        GetConfigInt("TIPO3SERRORIZ") == 1 && IsThreeWayBox() && OwnsDamper() && !offer.unit.Verticale;
    if (endsItsPart || (!HasUsableNext() && length - offset - height - omega <= 0))
        return;

    double x = start + offset + height;
    double y = extraHeight;
    if (BoxDivision() > 0 && !OwnsDamper() && module.tipoModulo > 0) {
        x = offset + height;
    } else if (BoxDivision() > 0 && OwnsDamper() && IsInParts()) {
        // The upper part is measured from its other end. Either way of dividing sets the upright just before the
        // opening, where the edges below start it; at length - height it would stand over the opening's edge.
        x = start + length - height - omega;
        y = 0;
    }
    AddAlongY(x, y, section.GetAltOmega(&holder));
}

void SideOpening::AddEdges(double offset, int extraHeight)
{
    const bool line = damper.arrangement == arrangement::LinesAlong;
    const double wallHeight = section.GetAltOmega(&holder);
    const double smallest = GetConfigValue("DIFFPANNELLOMINIMO");

    double x = start + offset;
    if (BoxDivision() > 0 && IsInParts() && OwnsDamper())
        x = start + length - height;
    else if (BoxDivision() == 1 && IsInParts())
        x = 0;
    const int profile = line || (BoxDivision() == 1 && IsInParts() && OwnsDamper()) ? 0 : omega;

    if (damper.count > 1) {
        // The dampers stand at the foot and the head of the wall; the two profiles close the strip between them.
        AddAlongX(x, width + extraHeight, height, line);
        AddAlongX(x, wallHeight - width - profile + extraHeight, height, line);
        return;
    }
    double sill = (wallHeight - width) / 2;
    if (manual)
        sill = damper.posY.front();
    else if (damper.vertical == DamperAlong::Near || sill < smallest)
        sill = 0;
    if (sill > smallest)
        AddAlongX(x, sill - profile + extraHeight, height, line);
    if (sill + width < wallHeight && wallHeight - sill - width >= smallest)
        AddAlongX(x, sill + width + extraHeight, height, line);
}

void SideOpening::DivideOverWholeHeight(int offset)
{
    constexpr int kSeriesWithLip = 2;
    constexpr double kLip = 10;
    constexpr double kEndMargin = 50;
    const double span = width - (offer.unit.Serie == kSeriesWithLip ? kLip : 0);
    const double wallHeight = offer.GetAltOmega(kWholeUnit);
    const double along = offset > 0 ? offset : span;

    const CBaseSect* next = section.Next();
    if ((next && !next->Is(SectionType::Junction)) || along < length - kEndMargin)
        AddAlongY(start + along, 0, wallHeight);
    if (offset > 0 && along + span < length - kEndMargin)
        AddAlongY(start + along + span + omega, 0, wallHeight);
}

} // namespace

void DividiPannelliSerranda(CBaseSect& section, infoPannelliSezione& module, infoSerranda damper, int wallIndex,
                            CBaseSect& holder, double offset, int extraHeight)
{
    // In a one-block unit the roof belongs to the upper row, if there is one.
    const COffer& offer = section.Offer();
    const bool underUpperRow = offer.IsMonoblock() && offer.layout.onTop && !section.IsOnTop();
    if (damper.width < 1 || damper.height < 1 || (wallIndex == wall::Top && underUpperRow))
        return;

    if (IsOneOf(wallIndex, wall::Top, wall::Bottom))
        DivideRoofWall(section, module, wallIndex, holder, damper, offset);
    else if (IsOneOf(wallIndex, wall::Inlet, wall::Outlet))
        DivideEndWall(section, module, wallIndex, holder, damper, offset, extraHeight);
    else if (IsOneOf(wallIndex, wall::SideB, wall::SideD))
        SideOpening(section, module, wallIndex, holder, std::move(damper)).Divide(offset, extraHeight);
}

void DividiPannelliSerrandaFianco(CBaseSect& section, infoPannelliSezione& module, CBaseSect& holder,
                                  infoSerranda damper, int offset)
{
    const int inspectionWall = wall::OfSide(section.Offer().unit.latoispezione);
    SideOpening(section, module, inspectionWall, holder, std::move(damper)).DivideOverWholeHeight(offset);
}
