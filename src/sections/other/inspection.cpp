/*
 * Gives the door section its length, its joins to the neighbours, its door opening and its
 * drawings. The length follows from the standard door unless a custom one is set, and the door
 * opening is derived from that length. The joins depend on what stands before and after the
 * section, so a change in a neighbour can change the results here.
 */
#include "sections/other/inspection.h"

#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"
#include "model/sections/symbol_parts.h"

namespace {

constexpr TextId kSafetySwitch{12900};
constexpr TextId kHingedDoor{100093};
constexpr TextId kRemovableDoor{100094};
constexpr TextId kDoorWithPorthole{100100};
constexpr TextId kDescription{102340};

/// A neighbour up to this length, in mm, has no room for a profile of its own.
constexpr int kSlimSection = 80;

} // namespace

CIspezione::CIspezione(COffer& offer) : PlainSection(offer, SectionType::Inspection, "Ispezione.ogl", 40)
{
    m_pressureDropId = 0;
    Door().PriceHardware(true);
}

int CIspezione::GetLength()
{
    // This path leaves m_length as it was, while the two below store what they return.
    if (Offer().modes.productionChanges)
        return LunghezzaIntera(Layout().productionLength);
    if (!m_initialised)
        return m_length = 0;
    // A LENCUSTOM of -1 means that none is set; any other value is taken as it is, without
    // rounding.
    return m_length = LENCUSTOM != -1 ? LENCUSTOM : RoundLengthUp(GetLenPortinaStd());
}

double CIspezione::GetFreeLength(bool counted)
{
    // The last section adds a profile on both sides: LENPORTA1 600 with a profile of 50 gives 700.
    // A negative sum counts as 0.
    return counted ? std::max(Offer().build.LENPORTA1 + (IsUltima() ? 2 * Offer().GetProf() : 0), 0) : 0;
}

ModuleJoin CIspezione::GetModuleJoin(SectionEnd end)
{
    const bool profile = end == SectionEnd::Start ? NeedsProfileAtStart() : IsFollowedInModule();
    return profile ? ModuleJoin::Profile : CBaseSect::GetModuleJoin(end);
}

bool CIspezione::NeedsProfileAtStart()
{
    CBaseSect* before = Prev();
    if (before && !before->Is(SectionType::Junction)) {
        const int length = before->GetLength();
        // A slim neighbour is passed over and the section before it decides. A cell filter with a
        // length is the exception: at 60 mm it is still judged itself, at 0 it is skipped.
        if (length <= kSlimSection && !(before->Is(SectionType::CellFilter) && length != 0))
            before = Prev(2);
    }
    return before && !before->Is(SectionType::Junction) && before->GetModuleJoin(SectionEnd::End) == ModuleJoin::None;
}

void CIspezione::BuildWalls(infoPannelliSezione& module)
{
    BuildWallsInOnePart(module);
}

bool CIspezione::HasDoorAccessory()
{
    return GetValAccessorio(acc::InspectionPorthole) == val::InspectionPorthole;
}

// The door gives up the width of a profile on each side where the neighbour does not bring one.
double CIspezione::GetDoorOpeningWidth(const infoPannelliSezione&)
{
    if (!Door().automatic)
        return Door().width;
    // With a length of 700, no extra length and an omega of 30, the opening is 640 if both sides
    // give up a profile, and 670 if a filter that follows brings its own.
    double width = GetLength() - Layout().extraLength;
    if (IsFollowedInModule() &&
        !(COffer::IsFiltro(Next()) && Next()->GetModuleJoin(SectionEnd::Start) != ModuleJoin::None))
        width -= Offer().GetOmega();
    if (Prev() && Prev()->GetModuleJoin(SectionEnd::End) == ModuleJoin::None && Prev()->GetLength() > 0)
        width -= Offer().GetOmega();
    return width;
}

QStringList CIspezione::GetDescriptionLines()
{
    return {PrintText(kDescription)};
}

QString CIspezione::GetReportField(int field)
{
    constexpr Lights kLights{acc::InspectionLight, 420, 422, 839, 840};
    // The mapped number replaces `field`, so the default case hands the base class the mapped one.
    switch (field = MapReportField("ISPEZIONE", field)) {
    case -1: return " ";
    case 1: return TextIf(acc::InspectionPorthole, val::InspectionPorthole, kDoorWithPorthole);
    case 2: return LightText(kLights, true);
    case 3: return TextIf(acc::InspectionMicroswitch, val::InspectionMicroswitch, kSafetySwitch);
    case 4: return PrintText(Door().narrow ? kRemovableDoor : kHingedDoor);
    case 111: return LightText(kLights, false);
    default: return CBaseSect::GetReportField(field);
    }
}

void CIspezione::LoadSymbolPicture()
{
    QString name = "Ispezione";
    if (Offer().unit.FIANCO)
        name += Offer().IsInUpperRow(GetPosition()) ? "AFFiancSx" : "AFFiancDx";
    Symbol().picture.Load(name + (StandsAboveFan(*this) ? "vert.emf" : ".emf"));
}

double CIspezione::DrawSymbol(const SymbolCell& cell)
{
    // The picture and the door mark must be set before the base class draws with them.
    LoadSymbolPicture();
    Symbol().doorMark = GetValAccessorio(acc::InspectionPorthole) != val::NoInspectionPorthole;
    return CBaseSect::DrawSymbol(cell);
}

void CIspezione::DrawProduction(infoPannelliSezione& module)
{
    // A further part of a module shipped in parts has no door of its own.
    if (module.tipoModulo > 0)
        return;
    DrawDoor(module, true, 0);
    CBaseSect::DrawProduction(module);
}
