/*
 * Stores the sizes of the chosen machine in the unit and answers questions about width, height,
 * flow and velocity for a given position in it. Supply and return sizes stand side by side in
 * `unit`; catalogue and configuration data derived from them go into `build`. The getters first
 * settle whether a position takes the return sizes, through UsesReturnSizes, and then mostly fall
 * back to the supply value where the return one is not given. Flow goes by the air line of a
 * position instead, because with two lines a flow may pass through either row. The supply machine
 * has to be stored before the return one, which copies part of its data.
 */
#include "model/offer/offer.h"

#include "core/config.h"
#include "core/numbers.h"
#include "model/casing/casing_state.h"
#include "model/catalogue/construction.h"
#include "model/catalogue/panels.h"
#include "model/catalogue/series.h"
#include "model/offer/air_treatment.h"
#include "model/offer/section_roles.h"
#include "model/pricing/structure_prices.h"
#include "model/sections/attenuation.h"
#include "model/sections/base_sect.h"
#include "physics/atmosphere.h"

#include <algorithm>
#include <cmath>

namespace {

// The series kind whose profile takes no room: GetProf answers 0 for it, whatever size the
// catalogue gives.
constexpr int kFramelessProfile = 3;

/// What a coil's frame and bends add to its finned face, mm.
constexpr int kCoilFrame = 80;
/// Room under a coil, mm; a cooling coil has its tray there.
constexpr int kCoilFoot = 50;
constexpr int kCoolingCoilFoot = 150;

/// A return size of 0 has not been given.
int SizeOfSide(bool returnSide, int supply, int returnValue)
{
    // Supply 1200 with return 0 gives 1200; with return 900 it gives 900 on the return side and
    // 1200 on the supply side. A negative return value also counts as not given.
    return returnSide && returnValue > 0 ? returnValue : supply;
}

} // namespace

// The flag in the data decides which set of fields is written. The return branch reads the name,
// machine number and id from the supply fields, so a supply call made later does not reach the
// return copies.
void COffer::SetDatiMacchina(const MachineData& data)
{
    if (data.supplySide) {
        unit.sigla = data.description.trimmed(); // a series name may be padded in its table
        unit.Velgas = data.faceVelocity;
        unit.Altezza = data.height;
        unit.Base = data.base;
        unit.NumeroMacchina = data.machineNumber;
        unit.Alt1 = data.passageHeight;
        unit.Base1 = data.passageBase;
        // What was recorded for the former supply size no longer applies; a return machine leaves
        // it alone.
        build.grownForSections = {};
    } else {
        unit.siglaRip = unit.sigla;
        unit.VelgasRip = data.faceVelocity;
        unit.AltezzaRip = data.height;
        unit.Baserip = data.base;
        unit.NumeroMacchinaRip = unit.NumeroMacchina;
        unit.Alt1Rip = data.passageHeight;
        unit.Base1Rip = data.passageBase;
        unit.IDAhuRip = unit.IDMacchina;
    }
    // These follow the supply size after a return call too.
    unit.ALTEZZA2 = unit.Altezza;
    unit.BASE2 = unit.Base;
    // -1 leaves the present mark as it is; any other value, 0 included, replaces it.
    if (data.nonStandard != -1)
        unit.DIMNOSTD = data.nonStandard;
    // Both calls work from the offer and not from `data`, so they have to follow the assignments
    // above.
    ChooseModuleLength();
    pricing::LoadPrezziStruttura(*this);
}

// An argument equal to kWholeUnit leaves the stored value unchanged. The answer is false only when
// the return position lies beyond the last section; the new ids are already stored by then, but
// the sections have not been initialised for the machine.
bool COffer::SetMacchina(int machine, int returnMachine, int returnIndex)
{
    UpdateTreatmentInlet(*this);
    if (m_sections.empty())
        return true;
    if (machine != kWholeUnit)
        unit.IDMacchina = machine;
    if (returnMachine != kWholeUnit)
        unit.IDAhuRip = returnMachine;
    if (returnIndex != kWholeUnit)
        unit.PosRipresa = returnIndex;
    LoadTempoImballo();
    LoadAttenuazioni(*this);
    OttimizzaHRipresa();
    // With 5 sections a return position of 5 is accepted and 6 is refused.
    if (unit.PosRipresa > GetSectionCount())
        return false;

    // Id 0 is a valid machine here; a negative one means that there is nothing to initialise the
    // sections with.
    if (unit.IDMacchina > -1)
        for (CBaseSect* section : Sections())
            section->InitMachine(unit.IDMacchina);

    build.LENPORTA1 = GetConfigInt("LENPORTA1");
    build.LENPORTA2 = GetConfigInt("LENPORTA2");
    // The compact recovery series has this switched off. For the others the configured value is
    // imposed only while CHECKFILTRIMEDI is 0; otherwise the unit keeps its own.
    if (IsCompactRecoverySeries())
        unit.FILTRIMEDI = 0;
    else if (GetConfigInt("CHECKFILTRIMEDI") == 0)
        unit.FILTRIMEDI = GetConfigInt("CALCOLOFILTRIMEDI");
    return true;
}

void COffer::ChooseModuleLength()
{
    // A unit too wide to lie along a lorry is loaded across it, in shorter modules.
    const bool wide = GetConfigValue("MAXPROFMACCHINA") < GetBaseEsternaTot();
    // The upper and lower limits start out equal. A unit exactly as wide as MAXPROFMACCHINA is not
    // yet wide and takes MAXLENMODULO2.
    build.maxModuleLength = build.minModuleLength = GetConfigInt(wide ? "MAXLENMODULO1" : "MAXLENMODULO2");
}

// Has to run before LoadPannelliComb, which searches with the insulation kind found here.
void COffer::LoadDatiPannello()
{
    // An unknown series gives a default profile, so that nothing of the previous series stays in
    // `build`. The panel below is treated alike.
    const catalogue::Profile* knownProfile = catalogue::FindProfile(unit.Serie);
    const catalogue::Profile profile = knownProfile ? *knownProfile : catalogue::Profile{};
    build.profileSize = WholePart(profile.size);
    build.omegaSize = WholePart(profile.omegaSize);
    build.TIPOST = profile.seriesKind;
    build.profileStep = profile.step;
    build.thermalBreak = profile.thermalBreak;

    const catalogue::Panel* knownPanel = catalogue::FindPanel(unit.SpessorePannelli);
    const catalogue::Panel panel = knownPanel ? *knownPanel : catalogue::Panel{};
    build.wallThickness = WholePart(panel.thickness);
    // The whole structure is replaced, which also sets the pressure reductions back to their
    // defaults.
    m_casing->m_riduzioniPannello = {.door = {panel.doorReduction.x, panel.doorReduction.y},
                                     .general = {panel.reduction.x, panel.reduction.y},
                                     .removable = {panel.secondKindReduction.x, panel.secondKindReduction.y},
                                     .pressure = {}};

    const catalogue::Insulation* insulation = catalogue::FindInsulation(unit.Isolante);
    build.insulationKind = insulation ? insulation->kind : 0;
    build.insulationThickness = insulation ? insulation->thickness : 0;

    const catalogue::DamperMaterial* dampers = catalogue::FindDamperMaterial(unit.MATSERRANDE);
    // A material that is unknown, or whose length is 0, sets no limit of its own and takes the
    // configured one.
    build.maxDamperLength = dampers && dampers->maxLength != 0 ? dampers->maxLength : GetConfigValue("MAXLUNGSERR");
}

void COffer::LoadPannelliComb()
{
    const catalogue::PanelCombination* combination =
        catalogue::FindPanelCombination(unit.MatInterno, unit.MatEsterno, unit.SpessorePannelli, build.insulationKind);
    // -1 marks materials, thickness and insulation that the catalogue does not combine.
    build.panelCombination = combination ? combination->id : -1;
}

void COffer::LoadTempoImballo()
{
    const catalogue::Machine* machine = catalogue::FindMachine(unit.NumeroMacchina);
    build.packingTime = machine ? machine->TEMPOIMBALLO : 0;
}

void COffer::SetAltitude(double metres)
{
    // Has to be read before the next line overwrites it.
    air.previousAltitude = unit.ALTITUDINE;
    unit.ALTITUDINE = metres;
    unit.ATMPRESSSTD = PressureAtAltitude(metres);
}

// With `apply` false this is a plain question and changes nothing. A negative or unknown id is not
// a template.
bool COffer::IsSerieTemplate(int seriesId, bool apply)
{
    const catalogue::Series* series = seriesId >= 0 ? catalogue::FindSeries(seriesId) : nullptr;
    const bool isTemplate = series && series->IsTemplate();
    if (apply) {
        modes.m_isTemplateUnit = isTemplate;
        modes.BMPSTAMPA = series && seriesId != catalogue::kDuctedSeries ? series->picture : QString();
        if (series && GetConfigInt("TEMPLATE") == kModelTemplates)
            modes.templateMode = TemplateMode::None;
        // Comes after the test above so that a series offering copies only ends as
        // StartedFromCopy, even where None has just been set.
        if (isTemplate && series->templateKind == catalogue::kTemplateCopiesOnly)
            modes.templateMode = TemplateMode::StartedFromCopy;
    }
    return isTemplate;
}

void COffer::SetPortata(int flow, int position)
{
    // Any negative position means the return side; LineAt is asked only about the remaining
    // positions other than kWholeUnit.
    const bool returnSide = position < 0 || (position != kWholeUnit && LineAt(position) == AirLine::Return);
    (returnSide ? unit.Portatarip : unit.Portata) = flow;
}

int COffer::GetPortata(int position) const
{
    if (!HasReturnLine())
        return position == kReturnSide && !m_sections.empty() ? unit.Portatarip : unit.Portata;
    // A return line whose flow has not been given carries as much as the supply line.
    return SizeOfSide(LineAt(position) == AirLine::Return, unit.Portata, unit.Portatarip);
}

// With two lines the velocity is flow over passage area, with the flow per hour and the sides in
// mm: 3600 through 1000 x 500 mm is 1 m³/s over 0.5 m², so 2 m/s.
double COffer::GetVelAria(int position) const
{
    if (!HasReturnLine())
        return position == kReturnSide && unit.VelgasRip > 0 ? unit.VelgasRip : unit.Velgas;
    // With two lines, either flow may pass through either row.
    const double area = GetAlt1(position) / 1000.0 * GetBase1(position) / 1000.0;
    // The velocity chosen with the machine holds only where the supply flow meets the supply
    // passage. A template unit keeps it everywhere.
    const bool asChosen = !UsesReturnSizes(position) && GetPortata(position) == unit.Portata;
    return asChosen || modes.m_isTemplateUnit ? unit.Velgas : SafeDivide(GetPortata(position) / 3600.0, area);
}

// Flow and IsReturn go by the air line at the position, height by the row it stands in. IsReturn
// comes back as 1 or 0.
double COffer::GetDatoMandataRipresa(SideDatum datum, int position) const
{
    switch (datum) {
    case SideDatum::AirFlow: return GetPortata(position);
    case SideDatum::Height: return UsesReturnSizes(position) ? unit.AltezzaRip : unit.Altezza;
    case SideDatum::IsReturn: return LineAt(position) == AirLine::Return;
    }
    return 0;
}

int COffer::GetIdMacchina(int position) const
{
    return SizeOfSide(UsesReturnSizes(position), unit.IDMacchina, unit.IDAhuRip);
}

QString COffer::GetSigla(int position) const
{
    return UsesReturnSizes(position) && !unit.siglaRip.isEmpty() ? unit.siglaRip : unit.sigla;
}

// Without an upper row the return part is the start of the unit: with PosRipresa 3, positions 1 to
// 3 take the return sizes, 0 and 4 the supply ones. Of the negative positions kReturnSide always
// does, the others only when there is a return line.
bool COffer::UsesReturnSizes(int position) const
{
    if (position < 0)
        return position == kReturnSide || HasReturnLine();
    return layout.onTop ? IsInUpperRow(position) : position > 0 && position <= unit.PosRipresa;
}

int COffer::GetProf() const
{
    return build.TIPOST == kFramelessProfile ? 0 : build.profileSize;
}

int COffer::GetBaseInt(int position) const
{
    return SizeOfSide(UsesReturnSizes(position), unit.Base, unit.Baserip);
}

int COffer::GetAltInt(int position) const
{
    return SizeOfSide(UsesReturnSizes(position), unit.Altezza, unit.AltezzaRip);
}

int COffer::GetAltIntMonoblocco(int position) const
{
    return WholePart(GetAltEsterna(position)) - GetSpessPannPos();
}

int COffer::GetBase1(int position) const
{
    return SizeOfSide(UsesReturnSizes(position), unit.Base1, unit.Base1Rip);
}

int COffer::GetAlt1(int position) const
{
    return SizeOfSide(UsesReturnSizes(position), unit.Alt1, unit.Alt1Rip);
}

// An inner width of 1000 with a panel allowance of 50 and a profile of 40 gives 1000 + 50 - 80 =
// 970.
int COffer::GetBaseOmega(int position) const
{
    return GetBaseInt(position) + GetSpessPannPos() - 2 * GetProf();
}

int COffer::GetAltOmega(int position) const
{
    // A compartment is measured back from its outer height, not up from the inner height of a row.
    if (position == kCompartmentPosition)
        return WholePart(GetAltEsterna(position)) - 2 * GetProf();
    return GetAltInt(position) + GetSpessPannPos() - 2 * GetProf();
}

int COffer::GetBaseEsternaTot() const
{
    const int width = WholePart(GetBaseEsterna(kWholeUnit));
    // Only here do the widths of both rows add up: 1200 and 1000 give 2200, or 2150 in one block
    // with a profile of 50.
    if (!unit.FIANCO || !IsStacked())
        return width;
    // The rows of a one-block unit share the profile between them.
    return width + WholePart(GetBaseEsterna(kReturnSide)) - (IsMonoblock() ? GetProf() : 0);
}

double COffer::GetLargestKeptWidth() const
{
    const auto& kept = build.keptWidth;
    return std::max({kept.recovery, kept.supplyFan, kept.returnFan, kept.other});
}

int COffer::GetBaseMax() const
{
    return WholePart(GetLargestKeptWidth() + 2 * GetProf());
}

int COffer::GetAltezzaBasamento() const
{
    const catalogue::BaseFrame* frame = catalogue::FindBaseFrame(unit.Basamento);
    // Without a known frame the height is 0, even if the unit has been given its own.
    if (!HasBasamento() || !frame)
        return 0;
    return WholePart(unit.ALTBASAMENTO > 0 ? unit.ALTBASAMENTO : frame->height);
}

// The panel may be turned, so the shorter side is held against the height and the longer against
// the length. With limits 1200 and 2500, 2000 x 1000 fits and 1300 x 1300 does not.
bool COffer::ExceedsPanelSize(double a, double b) const
{
    return std::min(a, b) > build.maxPanelHeight || std::max(a, b) > build.maxPanelLength;
}

COffer::Face COffer::GetDimBatterie() const
{
    int width = unit.Base1;
    // From the return section on: a coil of the return line before it stands in another row.
    for (const CBaseSect* section : Sections(true)) {
        // CoilRole is not a base of CBaseSect, so the cast goes across to the section's other base
        // and gives null for a section that is no coil. The comparison of types relies on the
        // order of the enumeration.
        const auto* coil = dynamic_cast<const CoilRole*>(section);
        if (coil && section->GetSectType() <= SectionType::HotWaterCoil && section->GetPosition() > unit.PosRipresa)
            width = std::max(width, coil->CoilWidth());
    }
    // A passage of 1000 x 600 with a coil 1100 wide gives 1180 x 680. A coil not yet chosen has
    // width 0 and changes nothing.
    return {width + kCoilFrame, unit.Alt1 + kCoilFrame};
}

int COffer::GetRiduzioneBaseBatteria(const CBaseSect* coil) const
{
    return coil ? GetSpessPannPos() : 0;
}

// With a panel allowance of 50, a cold-water coil loses 200 and another coil 100. No coil at all
// counts as another coil here, whereas the width reduction is then 0.
int COffer::GetRiduzioneAltBatteria(const CBaseSect* coil) const
{
    if (modes.m_isTemplateUnit)
        return GetSpessPannPos();
    return GetSpessPannPos() + (coil && coil->Is(SectionType::ColdWaterCoil) ? kCoolingCoilFoot : kCoilFoot);
}
