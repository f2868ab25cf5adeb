#pragma once

#include "formats/solids/solid_assembly.h"
#include "production/model3d/model_records.h"

#include <QString>

#include <map>
#include <vector>

// The components that the sections add to their module's assembly: what each one's part is made from, what it is
// called and where it lands. Sizes in mm, placements in cm.

/// A component as a section describes it: its position in the module, its sizes by their parameter names, and the
/// model or template text that names its part.
struct C3DComponent {
    double X = 0, Y = 0, Z = 0;
    std::map<QString, double> values; ///< LSERR, BASE, DIAMETRO, ...
    QString model;         ///< a filter, separator, pack, silencer, fan or motor model; a fan part's template
    int flag = 0;          ///< a coil's side, a filter's or exchanger's direct placement, a fan part's orientation
    double sideOffset = 0; ///< of a fan length part
    // A damper's first positions along the wall and its two placement flags.
    double A = 0, B = 0;
    bool given = false;
    bool outside = false;

    double operator[](const QString& name) const;
};

/// How a filter cell stands, its `flag`: across the air through its frame, or laid along the unit on its face, or so
/// laid and then turned half a right angle up about its lower edge across the unit, leaning on a plate pack.
namespace filter_placement {
inline constexpr int Across = 0, LaidAlong = 1, Leaning = 2;
/// The turn of a leaning cell about the unit's width, radians: its length runs up and downstream, its depth
/// upstream.
inline constexpr double kLeaningTurn = -0.7853993;
} // namespace filter_placement

/// What a builder makes: the library template, the part file, its parameters and its placement.
struct ComponentPart {
    QString family; ///< the library's folder: "BATTERIA", "FILTRI", ...
    QString templ;  ///< the template's name
    QString file;   ///< the part file's name, without folder and extension
    std::vector<infoPar> parameters;
    SolidPlacement placement;
};

/// The part of each component that a builder of `C3DIntegrator` makes, from the component and its module.
namespace component_part {
/// A damper from the template of that name, on the module's wall `face` (0 to 5, numbered as the section's walls) at
/// the caller's `x`, `y` where it has them.
ComponentPart Damper(const QString& templ, const C3DComponent& damper, const MyModule& module, int face, double x,
                     double y);
ComponentPart Coil(const C3DComponent& coil, const MyModule& module);
ComponentPart ElectricHeater(const C3DComponent& heater, const MyModule& module);
ComponentPart Filter(const C3DComponent& filter, const MyModule& module);
/// A filter keeps its frame unless it has no frame sizes (TELX -1); a pleated one always does.
bool LosesFilterFrame(const C3DComponent& filter);
ComponentPart Separator(const C3DComponent& separator, const MyModule& module);
ComponentPart Humidifier(const C3DComponent& pack, const MyModule& module);
ComponentPart Silencer(const C3DComponent& baffle, const MyModule& module);
ComponentPart Fan(const C3DComponent& fan, const MyModule& module);
ComponentPart Motor(const C3DComponent& motor, const MyModule& module);
ComponentPart Slide(const C3DComponent& slide, const MyModule& module);
ComponentPart FanLengthPart(const C3DComponent& part, const MyModule& module);
ComponentPart FanOutlet(const C3DComponent& outlet, const MyModule& module);
ComponentPart Joint(const C3DComponent& joint, const MyModule& module);
ComponentPart PlateRecuperator(const C3DComponent& pack, const MyModule& module);
ComponentPart RotaryRecuperator(const C3DComponent& wheel, const MyModule& module);
/// The gas heater's burner with its combustion chamber.
ComponentPart Burner(const C3DComponent& burner, const MyModule& module);
/// The burner's flue: a pipe across the unit, its axis at X along and Y up, from Z across for its length.
ComponentPart Flue(const C3DComponent& flue, const MyModule& module);
} // namespace component_part
