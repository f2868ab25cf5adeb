#pragma once

#include "model/catalogue/series.h"

#include <QString>

#include <array>
#include <vector>

/// What the walls of a casing are made of: frame profiles, sandwich panels, their insulation and their skins.
/// Lengths are in mm. A `machine` argument is the size's rank, the unit's `IDMacchina`.
namespace catalogue {

/// A row of PROFILI. A unit keeps its id as `Serie`.
struct Profile {
    /// Index of a component's price code in `codes`.
    enum Code { Frame, Omega, Corner, OmegaEnd, Gasket };

    int id = -1;
    double size = 0;
    double omegaSize = 0; ///< the profile that divides a wall
    TextId nameText{};
    TextId printText{};
    int series = kAny;
    int belowMachine = kAny; ///< offered for the sizes below this rank
    int aboveMachine = 0;    ///< and above this one; 99 sets no lower bound
    int type = kAny;
    int seriesKind = 0;   ///< 1: the panels cover the frame; 3: no frame
    double extraBase = 0; ///< added to the outer width, besides the walls and the panel's own
    double extraHeight = 0;
    int step = 0;
    int thermalBreak = 0;
    std::array<QString, 5> codes;
    bool eurovent = false;
    bool euroventDefault = false;
};

/// What a panel is cut smaller than its opening.
struct PanelReduction {
    double x = 0;
    double y = 0;
};

/// A row of PANNELLI. A unit keeps its id as `SpessorePannelli`.
struct Panel {
    int id = -1;
    double thickness = 0;
    double materialThickness = 0; ///< the thickness under which the material summary lists it
    TextId nameText{};
    TextId printText{};
    int series = kAny; ///< minus 100 times a series id: that series gets these panels and no others
    int belowMachine = kAny;
    int profile = -1;
    bool ownLabourCode = false; ///< otherwise it is timed as a generic panel
    PanelReduction reduction;
    PanelReduction doorReduction;
    PanelReduction secondKindReduction;
    double extraBase = 0; ///< added to the outer width, besides the walls
    double extraHeight = 0;
    EuroventColumn eurovent;
};

/// A row of ISOLANTE. A unit keeps its id as `Isolante`.
struct Insulation {
    enum Kind { Polyurethane = 1, MineralWool = 2, GlassWool = 3 };

    int id = -1;
    int kind = 0;
    TextId nameText{};
    TextId printText{};
    int profile = kAny;
    int panel = kAny;
    bool visible = true;
    double weight = 0;  ///< kg/m² of panel
    double density = 0; ///< kg/m³
    double thickness = 0;
    QString priceCode; ///< two components are joined by "+"
    EuroventColumn eurovent;
};

enum class Skin { Inner, Outer };

/// A row of PANNELLIMAT. Its id is the sheet material.
struct PanelMaterial {
    int id = -1;
    int side = 0; ///< 0 both skins, 1 inner only, -1 outer only
    TextId nameText{};
};

/// A row of [SPESSORE LAMIERE PANNELLI]. A unit keeps the ids as `SpessViteria` (outer) and `SpessViteriaInt`.
struct SkinSheet {
    int id = -1;
    double thickness = 0;
    int panel = -1;
    int material = -1;
    int side = 0; ///< 0 both skins, 1 inner only, 2 outer only
    bool isDefault = false;
};

/// A row of PANNELLICOMB: a sandwich that the factory makes.
struct PanelCombination {
    int id = -1;
    int innerMaterial = -1;
    int outerMaterial = -1;
    int panel = -1;
    int insulationKind = 0;
};

const Profile* FindProfile(int id);
std::vector<Profile> ProfilesFor(int machine, int series, int type = 0);

const Panel* FindPanel(int id);
/// A series whose own panels are given for the profile gets only those. A unit's Eurovent flag, where given, leaves
/// out the rows marked for the other kind.
std::vector<Panel> PanelsFor(int machine, int series, int profile, std::optional<bool> euroventUnit = {});

const Insulation* FindInsulation(int id);
/// The insulation of a kind in a panel (`kAny`: in any panel), of that thickness where there is a choice.
const Insulation* FindInsulationOfKind(int kind, int panel, double thickness = kAny);
std::vector<Insulation> InsulationsFor(int profile, int panel, std::optional<bool> euroventUnit = {});

const PanelMaterial* FindPanelMaterial(int id);
std::vector<PanelMaterial> PanelMaterialsFor(Skin skin);

const std::vector<SkinSheet>& AllSkinSheets();
const SkinSheet* FindSkinSheet(int id);
/// Thinnest first.
std::vector<SkinSheet> SkinSheetsFor(int panel, int material, Skin skin);

/// The first combination that matches; `kAny` as a material matches every one.
const PanelCombination* FindPanelCombination(int innerMaterial, int outerMaterial, int panel, int insulationKind);

} // namespace catalogue
