#include "production/model3d/components.h"

#include "core/format.h"
#include "core/paths.h"

#include <algorithm>

namespace {

constexpr double q = 1.57075; // the program's quarter turn
using Axis = SolidPlacement::Axis;

SolidPlacement At(double x, double y, double z)
{
    return SolidPlacement{x / 10, y / 10, z / 10, {}};
}

// Model texts come from the catalogue and may hold a "/": they name files only once cleaned.
QString Clean(const QString& text)
{
    return CleanFileName(text);
}

std::vector<infoPar> Parameters(const C3DComponent& c, std::initializer_list<const char*> names)
{
    std::vector<infoPar> list;
    for (const char* name : names)
        list.push_back({{}, {}, name, c[name]});
    return list;
}

struct Module {
    double M0, M1, M2, M3, M4, M5, M6, M7, M8, U, Q;
};

Module ValuesOf(const MyModule& m)
{
    return {m.L, m.H, m.P, m.x, m.y, m.z, m.profili[0], m.profili[1], m.profili[2], m.info.offsetTelaio, m.info.serie};
}

SolidPlacement DamperPlacement(const C3DComponent& c, const Module& m, int face, double x, double y)
{
    const double W = c["LSERR"], H = c["HSERR"], D = c["CASSA"], A = c.A, B = c.B;
    switch (face) {
    case 0: return At(m.M2 - W - m.M8 - A, m.M7 + B, x).Rotate(q, Axis::X).Rotate(q, Axis::Z);
    // The template is the damper's box without its flanges: at the far end it stands across in its opening as at the
    // start, where the left flange counted in would put it that much into the joint beside the opening.
    case 2: return At(m.M2 - W - m.M8 - A, m.M7 + B, m.M6 + x).Rotate(q, Axis::X).Rotate(q, Axis::Z);
    case 1:
        if (c.given)
            return At(m.M6 + x, m.M7 + y, c.outside ? -(m.U + D) : 0).Rotate(q, Axis::X);
        return At(m.M6 + A, c.outside ? m.M7 + B : -(m.M7 + B + H), c.outside ? -(m.U + D) : 0)
            .Rotate(q, Axis::X)
            .Rotate(-q, Axis::Y);
    case 3:
        if (c.given)
            return At(m.M6 + x, m.M7 + y, c.outside ? -m.M2 : -(m.U + m.M2 + D)).Rotate(q, Axis::X);
        return SolidPlacement{}.Rotate(q, Axis::X);
    // A roof damper stands as high as its own module is: the module's place across the unit, which a module widened
    // past the others takes out of line, is no height in it.
    case 4: return At(m.M6 + y, -(x + H), m.M1 - (c.outside ? D + m.U : 0)).Rotate(q, Axis::Z);
    case 5: return At(m.M6 + y, -(x + H), c.outside ? m.U : 0).Rotate(q, Axis::Z);
    default: return {};
    }
}

} // namespace

double C3DComponent::operator[](const QString& name) const
{
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

namespace component_part {

ComponentPart Damper(const QString& templ, const C3DComponent& c, const MyModule& module, int face, double x, double y)
{
    return {"SERRANDA", Clean(templ), Format("%s_%.0fX%.0fX%.0f", Clean(templ), c["LSERR"], c["HSERR"], c["CASSA"]),
            Parameters(c, {"LSERR", "HSERR", "CASSA", "SPALLALEFT", "SPALLARIGHT", "SPALLATOP", "SPALLABOTTOM"}),
            DamperPlacement(c, ValuesOf(module), face, x, y)};
}

namespace {

// A coil and an electric heater share their template's folder, name pattern and frame parameters.
ComponentPart CoilBlock(const C3DComponent& c, const QString& name)
{
    ComponentPart part;
    part.family = "BATTERIA";
    part.templ = name;
    part.file = Format("%s_%.0fX%.0fX%.0f-%.0f-%.0f", name, c["BASE"], c["ALT"], c["SPESSORE"], c["DIAMCOLLDX"],
                       c["DIAMCOLLSX"]);
    return part;
}

// A coil with its side flag set stands mirrored: a quarter turn the other way about Z, shifted by its width and
// depth.
SolidPlacement MirroredCoil(const C3DComponent& c, double U)
{
    return At(-(c.Z + c["BASE"] + U), c.Y + U, -(c.X + c["SPESSORE"] + U)).Rotate(q, Axis::X).Rotate(-q, Axis::Z);
}

} // namespace

ComponentPart Coil(const C3DComponent& c, const MyModule& module)
{
    const double U = ValuesOf(module).U;
    ComponentPart part = CoilBlock(c, "BATTERIA");
    part.parameters = Parameters(c, {"BASE", "ALT", "SPESSORE", "LENATTSX", "LENATTDX", "LENCOLLSX", "LENCOLLDX",
                                     "DIAMCOLLSX", "DIAMCOLLDX", "IX", "IY"});
    part.parameters.push_back({{}, {}, "POSXCSX", (c["SPESSORE"] - c["IX"]) * 0.5});
    part.parameters.push_back({{}, {}, "POSYCSX", (c["ALT"] - c["IY"]) * 0.5});
    for (const infoPar& each : Parameters(c, {"QUOTAD", "SPALLA_ALTO", "SPALLA_BASSO", "PIASTRA_CURVE"}))
        part.parameters.push_back(each);
    part.placement = c.flag ? MirroredCoil(c, U) : At(c.Z + U, c.Y + U, c.X + U).Rotate(q, Axis::X).Rotate(q, Axis::Z);
    return part;
}

ComponentPart ElectricHeater(const C3DComponent& c, const MyModule& module)
{
    const double U = ValuesOf(module).U;
    ComponentPart part = CoilBlock(c, "BATTERIAEL");
    part.parameters = Parameters(c, {"BASE", "ALT", "SPESSORE", "SPALLA_ALTO", "SPALLA_BASSO", "PIASTRA_CURVE"});
    part.placement = c.flag ? MirroredCoil(c, U)
                            : At(c.Z + U, c.Y + U, c.X - c["SPESSORE"] + U).Rotate(q, Axis::X).Rotate(q, Axis::Z);
    return part;
}

bool LosesFilterFrame(const C3DComponent& c)
{
    return c["TELX"] == -1 && c.model != "PIEG";
}

ComponentPart Filter(const C3DComponent& c, const MyModule&)
{
    const bool framed = c["TELX"] != -1;
    ComponentPart part{
        "FILTRI", Clean(c.model),
        Format("%s_%.0fX%.0fX%.0f-%.0f", Clean(c.model), c["BASE"], c["ALT"], c["SPESSORE"], framed ? c["TELZ"] : 0.0),
        Parameters(c, {"SPESSORE", "ALT", "BASE"})};
    if (framed && c.model != "PIEG")
        for (const infoPar& each : Parameters(c, {"TELX", "TELY", "TELZ"}))
            part.parameters.push_back(each);
    const double F = framed ? std::max(c["BASE"], c["TELX"]) : c["BASE"];
    const double G = framed ? (c["TELX"] - c["BASE"]) * 0.5 : 0;
    switch (c.flag) {
    case filter_placement::LaidAlong: part.placement = At(c.X, c.Z, c.Y); break;
    case filter_placement::Leaning:
        part.placement = MovedBy(SolidPlacement{}.Rotate(filter_placement::kLeaningTurn, Axis::Y), {c.X, c.Z, c.Y});
        break;
    default: part.placement = At(-(c.Z + F - G), c.Y, -c.X).Rotate(q, Axis::X).Rotate(-q, Axis::Z);
    }
    return part;
}

namespace {

// A separator and a pack stand across the air the same way, their part's near side `beside` past the record's Z
// and its bottom `rise` above its Y.
SolidPlacement AcrossTheAir(const C3DComponent& c, double beside, double rise)
{
    return At(-(beside + c["BASE"] + c.Z), c.Y + rise, -(c.X + c["SPESSORE"])).Rotate(q, Axis::X).Rotate(-q, Axis::Z);
}

QString SizedName(const C3DComponent& c)
{
    return Format("%s_%.0fX%.0fX%.0f", Clean(c.model), c["BASE"], c["ALT"], c["SPESSORE"]);
}

} // namespace

// Across the unit the part's near side is the record's Z and its two frames past it; up, its bottom frame above Y.
ComponentPart Separator(const C3DComponent& c, const MyModule&)
{
    return {"SEPARATORI", Clean(c.model), SizedName(c),
            Parameters(c, {"TELR", "TELL", "TELUP", "TELDOWN", "PASSO", "SPESSORE", "ALT", "BASE"}),
            AcrossTheAir(c, c["TELL"] + c["TELR"], c["TELDOWN"])};
}

ComponentPart Humidifier(const C3DComponent& c, const MyModule&)
{
    return {"UMIDIFICATORI", Clean(c.model), SizedName(c),
            Parameters(c, {"BASE", "ALT", "SPESSORE", "TELUP", "TELDOWN", "TELL", "TELR"}),
            AcrossTheAir(c, c["TELL"] + c["TELR"], 0)};
}

ComponentPart Silencer(const C3DComponent& c, const MyModule&)
{
    return {"SILENZIATORI", Clean(c.model), Format("%s_%.0fX%.0fX%.0f", Clean(c.model), c["LEN"], c["ALT"], c["SETTO"]),
            Parameters(c, {"LEN", "ALT", "SETTO"}), At(c.X, c.Y, -(c.Z + c["SETTO"])).Rotate(q, Axis::X)};
}

ComponentPart Fan(const C3DComponent& c, const MyModule& module)
{
    const double U = ValuesOf(module).U;
    return {"VENTILATORI", "VENT", Format("VENT_%s", Clean(c.model)),
            Parameters(c, {"LALTO", "LARGHEZZA", "LARGHEZZATOT", "LHORZ", "DIAMETRO", "IXFORI", "IYFORI", "POSXALBERO",
                           "POSYALBERO", "LBOCCA", "ABOCCA", "Q1", "QUOTAF"}),
            At(c.X + U, c.Z + U, c.Y + U)};
}

ComponentPart Motor(const C3DComponent& c, const MyModule& module)
{
    const double U = ValuesOf(module).U;
    return {"MOTORI", "MOTORE", Format("MOTORE_%s", Clean(c.model)), Parameters(c, {"LEN", "HALBERO", "LALBERO"}),
            At(c.X + U, c.Y + U, -(c.Z + U + c["LEN"])).Rotate(q, Axis::X)};
}

ComponentPart Slide(const C3DComponent& c, const MyModule& module)
{
    const double U = ValuesOf(module).U;
    return {"VENTILATORI", "SLITTA", Format("SLITTA_%.0f", c["LSLITTA"]),
            Parameters(c, {"LSLITTA", "PSLITTA", "ALTSLITTA", "PERNO"}), At(c.X + U, c.Z + U, c.Y + U)};
}

ComponentPart FanLengthPart(const C3DComponent& c, const MyModule& module)
{
    const double U = ValuesOf(module).U;
    // The second number is the side offset, which with the length tells the parts apart.
    ComponentPart part{"VENTILATORI", Clean(c.model), Format("%s_%.0fX%.0f", Clean(c.model), c["LEN"], c.sideOffset),
                       Parameters(c, {"LEN"})};
    if (c.flag == 0)
        part.placement = At(-(c.Y + U + c.sideOffset), c.Z + U, c.X + U).Rotate(q, Axis::Y);
    else if (c.flag == 1)
        part.placement = At(c.X + U, c.Y + U, -(c.Z + U + c["LEN"])).Rotate(q, Axis::X);
    return part;
}

ComponentPart FanOutlet(const C3DComponent& c, const MyModule& module)
{
    const double U = ValuesOf(module).U;
    // The third number repeats the height, so that the name keeps its three.
    return {"VENTILATORI", Clean(c.model),
            Format("%s_%.0fX%.0fD%.0f", Clean(c.model), c["ALTEZZA"], c["DIAMETRO"], c["ALTEZZA"]),
            Parameters(c, {"ALTEZZA", "DIAMETRO"}), At(c.X + U, c.Z + U + c["DIAMETRO"] / 2, c.Y + U)};
}

ComponentPart Joint(const C3DComponent& c, const MyModule& module)
{
    const double U = ValuesOf(module).U;
    // The fourth number is the joint's section, height times length over 1000.
    return {"GIUNTI", Clean(c.model),
            Format("%s_%.0fX%.0fx%.0fx%.0f", Clean(c.model), c["LGIUNTO"], c["HGIUNTO"], c["SPESGIUNTO"],
                   c["LGIUNTO"] * c["HGIUNTO"] / 1000),
            Parameters(c, {"HGIUNTO", "LGIUNTO", "SPESGIUNTO"}),
            At(-(c.Y + U + c["HGIUNTO"]), c.Z + U, c.X + U).Rotate(q, Axis::Y)};
}

ComponentPart PlateRecuperator(const C3DComponent& c, const MyModule& module)
{
    const Module m = ValuesOf(module);
    const double E = c["LATOREC"] * 1.4142 * 0.5; // half the pack's diagonal, with the constant as written
    return {"RECUPERATORI", "PIASTRE", Format("PIASTRE_%.0fX%.0f", c["LENREC"], c["LATOREC"]),
            Parameters(c, {"LENREC", "LATOREC"}),
            c.flag ? At(c.X - E + m.M6, m.M8 + c.Z + E, c.Y)
                   : At(c.X - E + m.M6, c.Y, c.Z - m.M2 + m.M8).Rotate(q, Axis::X)};
}

ComponentPart RotaryRecuperator(const C3DComponent& c, const MyModule& module)
{
    const Module m = ValuesOf(module);
    const double frame = c["TELAIO"];
    return {"RECUPERATORI", "ROTATIVO", Format("ROTATIVO_%.0fX%.0fX%.0f", frame, c["DIAMETRO"], c["SPESSORE"]),
            Parameters(c, {"SPESSORE", "DIAMETRO", "TELAIO"}),
            c.flag ? At(c.X + frame / 2 + m.Q, m.M8 + c.Z + frame / 2, c.Y)
                   : At(-(c.Y + m.M7 + frame / 2), c.Z + frame / 2, m.M6 + c.X).Rotate(q, Axis::Y)};
}

ComponentPart Burner(const C3DComponent& c, const MyModule& module)
{
    const double U = ValuesOf(module).U;
    // A block of the burner's length, width and height, standing on its base profiles.
    return {"BRUCIATORI", "BRUCIATORE", Format("BRUCIATORE_%.0fX%.0fX%.0f", c["LEN"], c["BASE"], c["ALT"]),
            Parameters(c, {"LEN", "BASE", "ALT"}), At(c.X + U, c.Z + U, c.Y + U)};
}

ComponentPart Flue(const C3DComponent& c, const MyModule& module)
{
    const double U = ValuesOf(module).U;
    // The template's pipe runs along its own z from its axis at the origin; turned back about x it runs across.
    return {"BRUCIATORI", "CAMINO", Format("CAMINO_%.0fX%.0f", c["DIAMETRO"], c["LEN"]),
            Parameters(c, {"DIAMETRO", "LEN"}), At(c.X + U, -(c.Y + U), c.Z + U).Rotate(-q, Axis::X)};
}

} // namespace component_part
