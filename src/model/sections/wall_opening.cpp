/*
 * Holds the measures of one opening in a module's wall and lays profiles around it. The
 * constructor collects them from the section, the holder and the damper record; the adding methods
 * then write to the chosen wall.
 */
#include "model/sections/wall_opening.h"

#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/base_sect.h"

namespace {

// Bits of infoSerranda::CONLAMIERA
constexpr int kSheetAlongX = 1;
constexpr int kSheetAlongY = 2;

infoOmega Marked(infoOmega profile, bool line, bool append)
{
    profile.soloDivisione = line;
    profile.aggiungi = append;
    return profile;
}

} // namespace

// The wall is kept by reference, so wallIndex must exist and the module's list of walls must not
// grow during this object's life. The start is the module's length so far, which must not yet
// include this section.
WallOpening::WallOpening(CBaseSect& section, infoPannelliSezione& module, int wallIndex, CBaseSect& holder,
                         infoSerranda record)
    : section(section), module(module), holder(holder), offer(section.Offer()), damper(std::move(record)),
      manual(holder.DamperState().POSSERR), omega(offer.GetOmega()), frame(offer.GetProf()), start(module.lunghezza),
      length(section.GetLength()), faceWidth(offer.GetBaseOmega(section.GetPosition())),
      faceHeight(offer.GetAltOmega(section.GetPosition())), width(WholePart(damper.width)),
      height(WholePart(damper.height)), m_wall(module.pareti[wallIndex]),
      m_endWall(IsOneOf(wallIndex, wall::Inlet, wall::Outlet))
{
    holder.Damper().split = false;
}

void WallOpening::AddAlongY(double x, double y, double span, bool line, bool append)
{
    // On an end wall a CONLAMIERA of 3 holds both bits and stops the profiles in both directions;
    // other walls ignore it.
    if (!m_endWall || !(damper.CONLAMIERA & kSheetAlongY))
        m_wall.AddOmega(Marked(infoOmega::Vertical(x, y, span), line, append));
}

void WallOpening::AddAlongX(double x, double y, double span, bool line, bool append)
{
    if (!m_endWall || !(damper.CONLAMIERA & kSheetAlongX))
        m_wall.AddOmega(Marked(infoOmega::Horizontal(x, y, span), line, append));
}

bool WallOpening::IsThreeWayBox() const
{
    return section.Is(SectionType::ThreeWayMixingBox);
}

bool WallOpening::HasUsableNext() const
{
    CBaseSect* next = section.Next();
    return next && !next->Is(SectionType::Junction) && next->GetModuleJoin(SectionEnd::Start) != ModuleJoin::Ring;
}
