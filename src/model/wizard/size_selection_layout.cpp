/*
 * Decides what the size page shows for the present state: visible and enabled fields, note,
 * picture and catalogue. A field is visible when three independent tests agree, those of the
 * series, of the settings and of the brand's hidden numbers; whether it can be edited is a
 * separate answer. The methods change nothing and keep no result, so they have to be asked again
 * after an edit to the casing, the plant or the unit.
 */
#include "model/wizard/size_selection.h"

#include "core/config.h"
#include "core/format.h"
#include "core/paths.h"
#include "core/user.h"
#include "model/catalogue/construction.h"
#include "model/offer/offer.h"

#include <QFileInfo>

using enum SizeField;

namespace {

constexpr TextId kStandardSeriesNote{1607253};
constexpr TextId kGuidedSeriesNote{1607254};

constexpr int kLevelForJunctions = 10;

/// The numbers by which the setting SETAHU_CTRLSTOHIDE names the fields.
constexpr std::pair<int, SizeField> kFieldNumbers[] = {
    {1009, SupplyFlow},
    {1010, SecondSupplyFlow},
    {1011, MaxVelocity},
    {1014, Profile},
    {1015, Panel},
    {1016, Insulation},
    {1018, OuterMaterial},
    {1020, InnerMaterial},
    {1022, Roof},
    {1024, Compartment},
    {1026, ReturnFlow},
    {1028, SecondReturnFlow},
    {1038, Carpentry},
    {1040, PassageVelocity},
    {1041, Altitude},
    {1042, Series},
    {1044, CoilType},
    {1045, OuterThickness},
    {1046, InnerThickness},
    {1049, BaseFrameHeight},
    {1050, CompartmentSize},
    {1053, ReturnHeightList},
    {1054, TemplateType},
    {1055, ColdCoil},
    {1081, Passage},
    {1082, Margins},
    {1083, ExternalSize},
    {1084, ReturnHeight},
    {1085, Catalogue},
    {1099, NoAutomaticJunctions},
    {1100, SideBySide},
    {1101, NoAutomaticInspections},
    {1102, Eurovent},
    {1103, HalfDirtyFilters},
    {1104, InvertFlows},
    {1105, OptimiseReturnHeight},
    {1106, Packing},
    {1138, FixedDimensions},
    {1139, OverallDimensions},
    {1145, SizeSteps},
    {1146, SizeSteps},
    {1210, BaseFrame},
    {1211, InspectionSide},
    {1212, ConnectionSide},
    {1215, TrayMaterial},
    {1217, DamperMaterial},
    {1219, EuroventType},
    {1238, Passage},
    {1243, Margins},
    {1246, ExternalSize},
    {1252, SupplyPressure},
    {1254, ReturnPressure},
    {1256, ReturnBase},
    {1498, SeriesNote},
    {1513, SizeSteps},
    {1514, SizeSteps},
    {1570, Picture},
    {1609, Modular},
    {1662, SoundDistance},
    {1694, FlowUnit},
};

bool IsHiddenByBrand(SizeField field)
{
    const QList<int> hidden = GetConfigList("SETAHU_CTRLSTOHIDE");
    // One hidden number is enough to hide the field: 1146 alone hides SizeSteps, which 1145, 1513
    // and 1514 name as well. SizeFigures has no number here and is out of the setting's reach.
    return std::ranges::any_of(
        kFieldNumbers, [&](const auto& entry) { return entry.second == field && hidden.contains(entry.first); });
}

bool IsOn(const char* setting)
{
    return GetConfigInt(setting) == 1;
}

/// An absent setting is not off.
bool IsOff(const char* setting)
{
    return GetConfigInt(setting) == 0;
}

} // namespace

bool SizeSelection::IsVisible(SizeField field) const
{
    return IsShownBySeries(field) && IsShownBySettings(field) && !IsHiddenByBrand(field);
}

bool SizeSelection::IsShownBySettings(SizeField field) const
{
    // IsOn() and IsOff() are not opposites: at 2 both are false, so Packing is shown and
    // ReturnHeightList is not. UMPORTCONFIG shows either the flow unit or the second flows, never
    // both.
    switch (field) {
    // StoreSeries() presets the series when it goes on to a catalogue model, and the choice of
    // series is then gone.
    case Series: return m_offer.session.m_nSeriePreset <= 0;
    case FlowUnit: return !IsOff("UMPORTCONFIG");
    case SecondSupplyFlow:
    case SecondReturnFlow: return IsOff("UMPORTCONFIG");
    case HalfDirtyFilters: return IsOn("CHECKFILTRIMEDI");
    case InvertFlows: return IsOn("INVERTIMANDATA");
    case OptimiseReturnHeight: return IsOn("CHECKOTTIMIZZAHRIPRESA");
    case SideBySide: return !IsOn("HIDEMACAFFIANCATE");
    case BaseFrameHeight: return IsOn("BASAMENTOALTMOD");
    case Packing: return !IsOff("TIPOIMBALLO");
    case NoAutomaticInspections: return !IsOff("CHECKAUTOISPEZIONE");
    case ReturnHeightList: return IsOn("ALTEZZARIPDACOMBO");
    case FixedDimensions: return !IsOff("SHOWDIMFISSE");
    case SizeSteps: return !IsOff("MODDIMMAC");
    case Eurovent: return m_euroventShown;
    case EuroventType: return m_euroventTypeShown;
    default: return true;
    }
}

bool SizeSelection::IsShownBySeries(SizeField field) const
{
    const catalogue::Series& series = casing.Series();
    const bool modular = series.id == catalogue::kModularSeries;
    const bool ducted = series.guided && series.id == catalogue::kDuctedSeries;

    // Fields missing from this switch are left to the settings and the brand.
    switch (field) {
    // A guided series comes with its casing.
    case MaxVelocity:
    case Altitude:
    case ExternalSize:
    case SizeSteps:
    case Passage:
    case Margins:
    case PassageVelocity:
    case ReturnBase:
    case ReturnHeight:
    case OverallDimensions:
    case Profile:
    case Panel:
    case InnerMaterial:
    case InnerThickness:
    case OuterMaterial:
    case OuterThickness:
    case Roof:
    case Compartment:
    case Carpentry:
    case InspectionSide:
    case TrayMaterial:
    case SideBySide: return !series.guided;
    case CompartmentSize: return !series.guided && casing.compartment.GetSelectedID() == catalogue::kCustomCompartment;
    case Insulation: return !series.guided && modular;
    case SoundDistance: return !series.guided && !modular;
    case NoAutomaticJunctions:
        // A modular series shows this to everyone; others need all three: an unguided series, a
        // user level of at least 10 and the WizardRules option.
        return modular ||
               (!series.guided && InternalUseLevel() >= kLevelForJunctions && IsOptionEnabled(UserOption::WizardRules));
    case SizeFigures: return !series.IsTemplate();
    case SupplyPressure: return series.guided || !modular;
    case ReturnPressure: return (series.guided || !modular) && !ducted;
    case Picture: return series.guided;
    case SeriesNote: return series.guided && !ducted;
    case BaseFrameHeight: return !ducted;
    // A guided series shows its frames unless it is ducted; elsewhere a list of one entry offers
    // no choice and stays hidden.
    case BaseFrame: return series.guided ? !ducted : casing.baseFrame.Count() > 1;
    case ConnectionSide: return !series.guided || ducted;
    case ReturnFlow:
    case SecondReturnFlow:
    case Catalogue: return !ducted;
    case CoilType:
    case ColdCoil:
    case TemplateType:
    case Modular: return ducted;
    default: return true;
    }
}

bool SizeSelection::IsEnabled(SizeField field) const
{
    const UnitRow& unit = Unit();
    const bool resizable = !IsOff("MODDIMMAC");

    switch (field) {
    // Take MODDIMMAC at 1, SHOWDIMFISSE at 1 and a unit opened with neither fixed nor overall
    // dimensions: the passage can be edited, the external size and the margins cannot. Choosing
    // fixed dimensions frees both, through MISUREFISSATE and OnFixedDimensions().
    case ExternalSize: return resizable && (unit.MISUREFISSATE || IsOff("SHOWDIMFISSE"));
    case Passage:
    case FixedDimensions: return resizable && !unit.FUORITUTTO;
    case Margins: return resizable && !unit.FUORITUTTO && !m_marginsLocked;
    case OverallDimensions: return resizable;
    case ReturnBase: return false;
    case ReturnHeight: {
        // The unit's own choice counts only where both settings are on, so one left from elsewhere
        // does not lock a height whose option is hidden.
        const bool optimised = IsOn("OTTIMIZZAHRIPRESA") && IsOn("CHECKOTTIMIZZAHRIPRESA") && unit.OTTIMIZZAHRIPRESA;
        return dimensions.HasReturnRow() && !optimised;
    }
    case SideBySide: return !unit.Verticale && !m_offer.HasSectionType8();
    // Only a base frame that has a height has one to change, whatever height the unit kept from an earlier frame.
    case BaseFrameHeight: return casing.CatalogueBaseFrameHeight() > 0;
    case ConnectionSide: return !casing.Series().guided || plant.HasCoil();
    case CoilType: return plant.HasCoil();
    case ColdCoil: return plant.CanChooseColdCoil();
    case TemplateType: return plant.CanChooseTemplateType();
    default: return true;
    }
}

QString SizeSelection::Note() const
{
    const int series = casing.Series().id;
    return UiText(series == catalogue::kCompactSeries || series == catalogue::kDuctedSeries ? kStandardSeriesNote
                                                                                            : kGuidedSeriesNote);
}

QString SizeSelection::PictureName() const
{
    const QString& name = m_offer.modes.BMPSTAMPA;
    if (name.isEmpty() || !casing.Series().guided)
        return {};
    // With a name of X12 the floor-standing frame gives X12BAS and the suspended one X12; any
    // other selection has no picture.
    switch (casing.baseFrame.GetSelectedID()) {
    case kFloorStandingFrame: return name + "BAS";
    case kSuspendedFrame: return name;
    default: return {};
    }
}

QString SizeSelection::CatalogueFile()
{
    const QString name = Format("Dravikon_%s.pdf", InterfaceLanguage().Name());
    // A file in the work folder takes precedence over the supplied one.
    if (const QString own = FindFile(Folder::Work, name); !own.isEmpty())
        return own;
    const QString supplied = ResolvePath("documents/" + CleanFileName(name), SuppliedDataFolder());
    // Tested here, so that a language without a catalogue gives an empty name and not a path to
    // nothing.
    return QFileInfo::exists(supplied) ? supplied : QString();
}
