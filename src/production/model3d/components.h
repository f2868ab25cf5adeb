#pragma once

#include "formats/solids/solid_assembly.h"
#include "production/model3d/model_records.h"

#include <QString>

#include <map>
#include <vector>

// The components that the sections add to their module's assembly: what each one's part is made from, what it is
// called and where it lands. Sizes in mm, placements in cm.

enum class ComponentKind {
    Damper,
    Coil,
    ElectricHeater,
    Filter,
    Separator,
    Humidifier,
    Silencer,
    Fan,
    Motor,
    Slide,
    FanLengthPart,
    FanOutlet,
    Joint,
    PlateRecuperator,
    RotaryRecuperator,
    // The gas heater's burner with its combustion chamber.
    Burner,
};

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

/// What a builder makes: the library template, the part file, its parameters and its placement.
struct ComponentPart {
    QString family; ///< the library's folder: "BATTERIA", "FILTRI", ...
    QString templ;  ///< the template's name
    QString file;   ///< the part file's name, without folder and extension
    std::vector<infoPar> parameters;
    SolidPlacement placement;
    bool suppressFrame = false; ///< a filter without its frame
};

/// `face`, `x` and `y` place a damper only.
ComponentPart MakeComponentPart(ComponentKind kind, const C3DComponent& component, const MyModule& module, int face = 0,
                                double x = 0, double y = 0);
