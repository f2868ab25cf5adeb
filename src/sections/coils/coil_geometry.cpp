// How a coil, its drain tray and its droplet separator sit in the casing.

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/module.h"
#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"
#include "model/sections/symbol_parts.h"
#include "sections/coils/coil_connections.h"
#include "sections/coils/coil_section.h"

namespace {

using enum SectionType;

constexpr double kDefaultSidePlate = 40;
constexpr double kBendsAndPlay = 65 + 30 + 10; // beside the manifolds
constexpr int kFrameAbove = 65 + 5;
constexpr int kFrameBelow = 65 + 5;
constexpr int kFrameOverTray = 110 + 5;
constexpr double kEndPlay = 20;
constexpr double kBladePitch = 33;
constexpr int kBuiltInCoilAccessory = 203;
constexpr int kPlantWithHeatingCoil = 40;

// Values of the setting POSXBATTERIADWG.
constexpr int kCentred = -1;
constexpr int kBanked = -2;

bool InRange(int value, int from, int to)
{
    return value >= from && value <= to;
}

/// In a bank, each coil stands against its neighbour. From the section's start; nothing for a coil on its own.
std::optional<double> BankedPosition(CBatteriaSect& coil)
{
    const double fixed = GetConfigValue("POSXBANCOBATTERIE");
    // Measured from this section's start, so the length of the section before is taken off again.
    // With `fixed` 50, a coil 200 deep without separator and a section of 300, the result is -50:
    // this coil reaches back over the joint to touch its neighbour.
    if (auto* before = dynamic_cast<CBatteriaSect*>(coil.Prev()); COffer::IsBatteria(before))
        return fixed == -1 ? 0 : fixed + before->Spessore + before->GetSepDepth() - before->GetLength();
    // The first coil of a bank. With -1 it is pushed to the end of its section, where the next
    // coil, placed at 0, meets it.
    if (COffer::IsBatteria(coil.Next()))
        return fixed == -1 ? coil.GetLength() - coil.Spessore : fixed;
    return std::nullopt;
}

} // namespace

double CBatteriaSect::GetQuotaDMax()
{
    // Starts from 0 at each call, so that a coil that has since become narrower or been removed no
    // longer counts.
    QUOTADMAX = 0;
    for (const CBaseSect* section : Offer().Sections(true))
        if (const auto* coil = dynamic_cast<const CBatteriaSect*>(section); COffer::IsBatteria(coil))
            QUOTADMAX = std::max(QUOTADMAX, coil->QUOTAD);
    return QUOTADMAX;
}

double CBatteriaSect::GetSpalla(int side) const
{
    const bool atBends = IsOneOf(side, 1, 4);
    // Sides 1 and 4 share one width. This maker gives its own plates with the coil; for the others
    // a negative setting means the default, while 0 is kept as 0.
    if (COSTRUTTORE == coil_maker::Hidria && InRange(side, 1, 4))
        return atBends ? spallaCurve : side == 2 ? spallaB : spallaTop;
    const double width = GetConfigValue(atBends ? "SPALLACURVEE" : "SPALLABATT");
    return width < 0 ? kDefaultSidePlate : width;
}

double CBatteriaSect::GetDiametroCollettore(bool inlet)
{
    if (inlet && IsEvaporator())
        return 0; // fed through its distributor
    // This fills the stored outlet text for good, not just for this call.
    if (Collout.isEmpty())
        Collout = Collin;
    // These refrigerant connections are written as diameter x wall: "22x1.5" must give 22. Read as
    // a count, it would leave "1.5", which the size table lacks, and give -1.
    const bool keepCount = COSTRUTTORE == coil_maker::Tps && IsOneOf(GetSectType(), DirectExpansionCoil, CondenserCoil);
    return ConnectionDiameter(inlet ? Collin : Collout, keepCount);
}

QSizeF CBatteriaSect::GetMaxCoilSize() const
{
    const COffer& offer = Offer();
    return {offer.GetBaseEsterna(GetPosition()) - offer.GetRiduzioneBaseBatteria(this),
            offer.GetAltEsterna(GetPosition()) - offer.GetRiduzioneAltBatteria(this)};
}

double CBatteriaSect::GetPosXDwg()
{
    const double setting = GetConfigValue("POSXBATTERIADWG");
    // 0 stands for no position set, and `Export3D` tests for it; a real position includes the
    // section's start.
    if (setting == 0)
        return 0;
    const double start = Layout().start;
    if (setting == kCentred || setting == kBanked) {
        // A coil on its own has no banked position and is centred instead.
        const std::optional<double> banked = setting == kBanked ? BankedPosition(*this) : std::nullopt;
        return start + banked.value_or((GetLength() - Spessore) / 2);
    }
    const bool framed = GetModuleJoin(SectionEnd::Start) != ModuleJoin::None;
    // A negative setting is a distance too, with the play added behind a frame or at the start of
    // the unit: -30 in an unframed first section gives 30 + 20 = 50 from its start.
    const double play = setting < 0 && (framed || IsPrima()) ? kEndPlay : 0;
    return start + std::abs(setting) + (framed ? Offer().GetOmega() : 0) + play;
}

double CBatteriaSect::GetSepPosition(double offset)
{
    const double setting = GetConfigValue("POSSEPARATOREBATT");
    // 1 is a mode, not a millimetre: the separator stands directly behind the coil, whose own
    // place comes in as `offset`. The other settings ignore `offset`.
    if (setting == 1)
        return Spessore + offset;
    if (setting >= 0)
        return setting;
    // A negative setting counts back from the section's end. With -20, a length of 600 and a depth
    // of 100, the separator starts at 480 plus `GetProf()`, less the frame where one follows.
    const bool framed = !IsUltima() && GetModuleJoin(SectionEnd::End) != ModuleJoin::None;
    return Offer().GetProf() + GetLength() + setting - GetSepDepth() - (framed ? Offer().GetOmega() : 0);
}

int CBatteriaSect::GetLowerClearance()
{
    if (const std::optional<double> fixed = GetSideOffset(ClearanceSide::Lower))
        return WholePart(*fixed);
    // Goes up to the next ten, also from an exact one: a `QUOTAD` of 120 gives 225 and so 230,
    // while 125 gives 230 and so 240.
    const int clearance = (WholePart(QUOTAD + kBendsAndPlay) / 10 + 1) * 10;
    // Changes the coil itself: `GetSepOffsetX` and `Export3D` read the same `QUOTAD` later.
    if (Is(ElectricHeater))
        QUOTAD = std::max(GetQuotaDMax(), kLeastHeaterSideRoom);

    const COffer& offer = Offer();
    // With fixed measures, the clearance is only what the coil needs beyond the width that the
    // section already has; it is negative where there is room to spare.
    if (offer.unit.MISUREFISSATE)
        return BASE + clearance - offer.GetBase(GetPosition());
    return offer.unit.OTTIMIZZAHRIPRESA && offer.modes.clearancePass != ClearancePass::None ? 0 : clearance;
}

int CBatteriaSect::GetUpperClearance()
{
    if (const std::optional<double> fixed = GetSideOffset(ClearanceSide::Upper))
        return WholePart(*fixed);
    const COffer& offer = Offer();
    if (offer.unit.OTTIMIZZAHRIPRESA) {
        const bool lowered = offer.IsInUpperRow(GetPosition()) && ALT != offer.unit.Alt1;
        return lowered ? offer.GetRiduzioneAltBatteria(this) - 2 * offer.GetProf() : 0;
    }
    if (offer.unit.MISUREFISSATE)
        return WholePart(ALTFUORITUTTO - offer.GetAlt(GetPosition()));
    // With `GetProf()` 50 and `GetPannLam()` 25, a heating coil gets 50 + 70 + 70 = 190 and a
    // cooling one, which stands over its tray, 50 + 70 + 115 = 235.
    const int frameStep = std::abs(offer.GetProf() - offer.GetPannLam());
    return 2 * frameStep + kFrameAbove + (IsHeating() ? kFrameBelow : kFrameOverTray);
}

// A long module ends where the wet sections do, or before they begin, so that no drain tray is cut in two.
bool CBatteriaSect::CanEndModule(double moduleLength, int sectionCount)
{
    const CBaseSect* next = Next();
    const CBaseSect* previous = Prev();
    if (next && !next->Is(Junction)) {
        const bool longEnough = moduleLength > Offer().build.minModuleLength;
        const bool wetBefore = COffer::IsSezioneUmida(previous);
        // This coil closes a run of wet sections, and the next one is dry.
        if (sectionCount > 7 && longEnough && wetBefore && !COffer::IsSezioneUmida(next))
            return true;
        const bool coolerNext = IsOneOf(next->GetSectType(), ColdWaterCoil, DirectExpansionCoil);
        // Only a cooler next depends on the module's length here. `!previous` has to be tested
        // before `previous->Is`, as the first section has none.
        if (sectionCount > 8 && ((longEnough && coolerNext) || !previous || (!wetBefore && !previous->Is(Junction))))
            return true;
    }
    return CBaseSect::CanEndModule(moduleLength, sectionCount);
}

double CBatteriaSect::BottomInfill() const
{
    // The coils are stacked, so the height left over is split evenly: 1000 with two coils of 450
    // leaves 50 below. A stack that is too high gives 0.
    return std::max((Offer().GetAlt(GetPosition()) + GetCorrezioneAltezza() - ALTBATT * NBatt) / 2, 0.0);
}

void CBatteriaSect::CutConnectionHoles(infoPannelliSezione& module)
{
    const COffer& offer = Offer();
    const int wall = wall::OfSide(offer.unit.latoattacchi);
    const double middle = GetPosXDwg() + Spessore / 2.0 - offer.GetProf();
    // Without a given height the two connections are centred on the fins: a face of 600 with a
    // spacing of 400 puts them at 100 and 500, before the infill is added.
    const double lower = (manifoldHeight != 0 ? manifoldHeight : (ALTBATT - manifoldSpacingHeight) / 2) +
                         GetInfillHeight() + offer.GetSpessPannPos() / 2.0 - offer.GetProf();

    // The liquid enters below, at the face that the air leaves.
    for (const bool inlet : {true, false}) {
        const int diameter = WholePart(GetDiametroCollettore(inlet));
        const double x = middle + (inlet ? manifoldSpacingDepth : -manifoldSpacingDepth) / 2;
        const double y = inlet ? lower : lower + manifoldSpacingHeight;
        for (svilPann& panel : module.pareti[wall].pannelli) {
            // The pipe passes through the panel that holds its centre; a cut-out is placed by its corner.
            const double centreX = x - panel.posx, centreY = y - panel.posy;
            const lavPann hole{.tipo = machining::CutOut,
                               .x = centreX - diameter / 2.0,
                               .y = centreY - diameter / 2.0,
                               .sx = diameter,
                               .sy = diameter};
            const bool inside = centreX >= 0 && centreX < panel.lucex && centreY >= 0 && centreY < panel.lucey;
            // A diameter of 0 or below is an evaporator's inlet or a size that the table lacks.
            // The search for an equal hole lets this run again on the same module without cutting
            // twice.
            if (diameter <= 0 || !inside || panel.bEmpty || std::ranges::count(panel.lavorazioni, hole) > 0)
                continue;
            panel.lavorazioni.push_back(hole);
            OnDoorPanel(panel, wall);
        }
    }
}

void CBatteriaSect::SetDoorPanels(infoPannelliSezione& module)
{
    // The holes are cut before the base class sets the doors, so it works on panels that already
    // have them.
    if (module.tipoModulo == 0)
        CutConnectionHoles(module);
    CBaseSect::SetDoorPanels(module);
}

CBaseSect* CBatteriaSect::GetDrainTraySection(bool second)
{
    // Asking also writes the layout: `hasTray` follows the latest call, and a call for the second
    // tray clears it.
    Layout().hasTray = !second && Separatore != 0 && IsOneOf(GetSectType(), DirectExpansionCoil, ColdWaterCoil);
    return Layout().hasTray ? this : nullptr;
}

double CBatteriaSect::GetLenBac()
{
    return GetConfigInt("VASCAUNICA") != 0 ? 0 : GetLength();
}

double CBatteriaSect::GetAltBac()
{
    const double height = GetConfigValue("ALTBACINELLABATTERIA");
    return height == -1 ? CBaseSect::GetAltBac() : height;
}

QString CBatteriaSect::GetTrayMaterialText()
{
    switch (Separatore) {
    case 2:
    case 41: return "INOX304";
    case 3: return "Zincato";
    case 4: return "Alluminio";
    case 6:
    case 42: return "INOX316";
    // The last digit counts within the tens: 21 is PVC, 15 has no text.
    default: return Separatore == 40 || (InRange(Separatore, 10, 33) && Separatore % 10 <= 3) ? "PVC" : "";
    }
}

double CBatteriaSect::GetSepOffsetX()
{
    const double spare = Offer().GetBase(GetPosition()) + GetCorrezioneBase() - BASEBATT;
    if (GetConfigInt("POSSEPARATOREBATT") != 1)
        return spare / 2;
    // In line with the fins, which leave the manifolds their room on the connection side.
    const double sideInfill = std::clamp(QUOTAD, 0.0, std::max(spare, 0.0));
    // The offset is from one fixed side, so the hand decides which part of the spare width comes
    // first: 200 spare and a `QUOTAD` of 120 give 120 or 80. The inner `max` above keeps the
    // clamp's limits in order when the coil is wider than the section.
    return Offer().unit.latoattacchi == 1 ? sideInfill : spare - sideInfill;
}

double CBatteriaSect::GetSepOffsetY()
{
    return COffer::kSheetGap + GetInfillHeight();
}

int CBatteriaSect::GetSepKind()
{
    // Codes not named in this method, 0 among them, end as kind 1.
    if (IsOneOf(Separatore, 2, 3, 4, 6, 41, 42) || InRange(Separatore, 20, 23))
        return 3;
    if (InRange(Separatore, 30, 33))
        return 5;
    return Separatore == 1 ? 2 : Separatore == 5 ? 4 : 1;
}

int CBatteriaSect::GetNElemCV()
{
    const bool cools = IsOneOf(GetSectType(), DirectExpansionCoil, ColdWaterCoil) || (Is(RunAroundCoil) && IsCooling());
    // One less than the whole pitches that fit: 1000 mm holds 30, which gives 29.
    return Separatore != 0 && cools ? WholePart(BASEBATT / kBladePitch) - 1 : 0;
}

double CBatteriaSect::DrawSymbol(const SymbolCell& cell)
{
    // The coils of the standard series are drawn as any other, rather than as empty boxes; a ducted unit's
    // humidifier keeps its reheating coil inside its own symbol.
    if (IsPresetSeries(Offer()) && IDACCHRH == kBuiltInCoilAccessory)
        return Symbol().Hide(cell);
    const QString name = !IsCooling() ? "battCalda" : Separatore != 0 ? "battFreddaSep" : "battFredda";
    // The parts join into a file name, such as "battFreddaSepvert.emf" for a cooler with a
    // separator above the fan.
    Symbol().picture.Load(name + (StandsAboveFan(*this) ? "vert.emf" : ".emf"));
    return CBaseSect::DrawSymbol(cell);
}

QString CBatteriaSect::GetSymbolLabel()
{
    switch (GetSectType()) {
    case ColdWaterCoil: return Offer().unit.TIPOBATTERIA == kPlantWithHeatingCoil ? "SBC-SBF" : "SBF";
    case DirectExpansionCoil: return "SBF";
    case ElectricHeater: return "BEL";
    default: return "SBC";
    }
}
