/*
 * Derives the unit's outer width and height at a position from the inner sizes plus the allowances
 * for frame and panels, and answers questions about its construction from the stored unit, the
 * layout and the settings.
 */
#include "core/config.h"
#include "model/casing/house_rules.h"
#include "model/casing/split_rules.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"

namespace {

/// Whether a position is in the lower row of a two-row unit, and not right after a section of the upper one.
bool IsWithinLowerRow(const COffer& offer, int position)
{
    if (position < 0 || (offer.unit.Verticale && position <= offer.unit.PosRipresa))
        return false;
    if (position == kWholeUnit)
        return true;
    // Positions count sections from 1, so position 1 is section 0; position 0 has no section and
    // gives false.
    const CBaseSect* section = position >= 1 ? offer.GetSection(position - 1) : nullptr;
    const CBaseSect* before = section ? section->Prev() : nullptr;
    return section && !section->IsOnTop() && !(before && before->IsOnTop());
}

} // namespace

double COffer::GetBaseEsterna(int position) const
{
    if (build.TIPOST == casing::kCoveredFrame)
        return GetBaseInt(position) + GetSpessPannPos();
    return GetBaseOmega(position) + 2 * GetProf();
}

double COffer::GetAltEsterna(int position) const
{
    if (position == kCompartmentPosition && unit.VanoTecnico == catalogue::kCustomCompartment)
        return unit.HVANO;

    double height = GetAltInt(position) + GetSpessPannPos();
    // The rows of a single block meet at one omega profile instead of two frame profiles.
    if (IsMonoblock() && !unit.FIANCO && GetReturnSection() && layout.onTop) {
        // With a profile of 40 and an omega of 30, the upper row loses 40, while positions within
        // the lower row get 30 back and lose only 10.
        height -= GetProf();
        if (IsWithinLowerRow(*this, position))
            height += GetOmega();
    }
    return height;
}

bool COffer::HasBasamento() const
{
    return unit.Basamento != catalogue::kNoBaseFrame;
}

bool COffer::IsCoperturaConLamiera() const
{
    return GetConfigValue("CADRIDOTTO") != 1 && GetConfigValue("COPERTURACONLAMIERA") == 1;
}

int COffer::GetTipoDivisioneRec() const
{
    return GetConfigInt("TIPODIVISONEREC");
}

bool COffer::IsDivisione3Serr() const
{
    const CBaseSect* box = GetReturnSection();
    // All these conditions must hold for the box to stay whole, and a width equal to the limit
    // still does. Without a return section the answer is true.
    const bool staysWhole = unit.FIANCO && layout.onTop && !unit.Verticale && box &&
                            box->Is(SectionType::ThreeWayMixingBox) &&
                            IsOneOf(Division{build.TIPODIVISIONE3SERR}, Division::Never, Division::WhenTall) &&
                            GetBaseEsternaTot() <= build.ALTMONOBLOCCO3SERRANDE;
    return !staysWhole;
}
