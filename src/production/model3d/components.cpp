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
    const double W = c["LSERR"], H = c["HSERR"], D = c["CASSA"], L = c["SPALLALEFT"], A = c.A, B = c.B;
    switch (face) {
    case 0: return At(m.M2 - W - m.M8 - A, m.M7 + B, x).Rotate(q, Axis::X).Rotate(q, Axis::Z);
    case 2: return At(-(W - m.M2 + A + L + m.M8), m.M7 + B, m.M6 + x).Rotate(q, Axis::X).Rotate(q, Axis::Z);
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
    case 4: return At(m.M6 + y, -(x + H), m.M4 + m.M1 - (c.outside ? D + m.U : 0)).Rotate(q, Axis::Z);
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

ComponentPart MakeComponentPart(ComponentKind kind, const C3DComponent& c, const MyModule& module, int face, double x,
                                double y)
{
    const Module m = ValuesOf(module);
    const double X = c.X, Y = c.Y, Z = c.Z, U = m.U;
    ComponentPart part;
    switch (kind) {
    case ComponentKind::Damper:
        part = {"SERRANDA", "SERRANDA", Format("SERRANDA_%.0fX%.0fX%.0f", c["LSERR"], c["HSERR"], c["CASSA"]),
                Parameters(c, {"LSERR", "HSERR", "CASSA", "SPALLALEFT", "SPALLARIGHT", "SPALLATOP", "SPALLABOTTOM"}),
                DamperPlacement(c, m, face, x, y)};
        break;
    case ComponentKind::Coil:
    case ComponentKind::ElectricHeater: {
        const bool coil = kind == ComponentKind::Coil;
        const QString name = coil ? "BATTERIA" : "BATTERIAEL";
        part.family = "BATTERIA";
        part.templ = name;
        part.file = Format("%s_%.0fX%.0fX%.0f-%.0f-%.0f", name, c["BASE"], c["ALT"], c["SPESSORE"], c["DIAMCOLLDX"],
                           c["DIAMCOLLSX"]);
        part.parameters = coil ? Parameters(c, {"BASE", "ALT", "SPESSORE", "LENATTSX", "LENATTDX", "LENCOLLSX",
                                                "LENCOLLDX", "DIAMCOLLSX", "DIAMCOLLDX", "IX", "IY"})
                               : Parameters(c, {"BASE", "ALT", "SPESSORE"});
        if (coil) {
            part.parameters.push_back({{}, {}, "POSXCSX", (c["SPESSORE"] - c["IX"]) * 0.5});
            part.parameters.push_back({{}, {}, "POSYCSX", (c["ALT"] - c["IY"]) * 0.5});
            part.parameters.push_back({{}, {}, "QUOTAD", c["QUOTAD"]});
        }
        for (const char* name : {"SPALLA_ALTO", "SPALLA_BASSO", "PIASTRA_CURVE"})
            part.parameters.push_back({{}, {}, name, c[name]});
        if (c.flag)
            part.placement =
                At(-(Z + c["BASE"] + U), Y + U, -(X + c["SPESSORE"] + U)).Rotate(q, Axis::X).Rotate(-q, Axis::Z);
        else
            part.placement =
                At(Z + U, Y + U, coil ? X + U : X - c["SPESSORE"] + U).Rotate(q, Axis::X).Rotate(q, Axis::Z);
        break;
    }
    case ComponentKind::Filter: {
        const bool framed = c["TELX"] != -1;
        part = {"FILTRI", Clean(c.model),
                Format("%s_%.0fX%.0fX%.0f-%.0f", Clean(c.model), c["BASE"], c["ALT"], c["SPESSORE"],
                       framed ? c["TELZ"] : 0.0),
                Parameters(c, {"SPESSORE", "ALT", "BASE"})};
        const bool pleated = c.model == "PIEG";
        if (framed && !pleated)
            for (const infoPar& each : Parameters(c, {"TELX", "TELY", "TELZ"}))
                part.parameters.push_back(each);
        part.suppressFrame = !framed && !pleated;
        const double F = framed ? std::max(c["BASE"], c["TELX"]) : c["BASE"];
        const double G = framed ? (c["TELX"] - c["BASE"]) * 0.5 : 0;
        part.placement = c.flag ? At(X, Z, Y) : At(-(Z + F - G), Y, -X).Rotate(q, Axis::X).Rotate(-q, Axis::Z);
        break;
    }
    case ComponentKind::Separator:
    case ComponentKind::Humidifier: {
        const bool separator = kind == ComponentKind::Separator;
        part = {separator ? "SEPARATORI" : "UMIDIFICATORI", Clean(c.model),
                Format("%s_%.0fX%.0fX%.0f", Clean(c.model), c["BASE"], c["ALT"], c["SPESSORE"]),
                separator ? Parameters(c, {"TELR", "TELL", "TELUP", "TELDOWN", "PASSO", "SPESSORE", "ALT", "BASE"})
                          : Parameters(c, {"BASE", "ALT", "SPESSORE", "TELUP", "TELDOWN", "TELL", "TELR"})};
        part.placement =
            At(-(c["TELL"] + c["BASE"] + c["TELR"] + Z), separator ? Y + c["TELDOWN"] : Y, -(X + c["SPESSORE"]))
                .Rotate(q, Axis::X)
                .Rotate(-q, Axis::Z);
        break;
    }
    case ComponentKind::Silencer:
        part = {"SILENZIATORI", Clean(c.model),
                Format("%s_%.0fX%.0fX%.0f", Clean(c.model), c["LEN"], c["ALT"], c["SETTO"]),
                Parameters(c, {"LEN", "ALT", "SETTO"}), At(X, Y, -(Z + c["SETTO"])).Rotate(q, Axis::X)};
        break;
    case ComponentKind::Fan:
        part = {"VENTILATORI", "VENT", Format("VENT_%s", Clean(c.model)),
                Parameters(c, {"LALTO", "LARGHEZZA", "LARGHEZZATOT", "LHORZ", "DIAMETRO", "IXFORI", "IYFORI",
                               "POSXALBERO", "POSYALBERO", "LBOCCA", "ABOCCA", "Q1", "QUOTAF"}),
                At(X + U, Z + U, Y + U)};
        break;
    case ComponentKind::Motor:
        part = {"MOTORI", "MOTORE", Format("MOTORE_%s", Clean(c.model)), Parameters(c, {"LEN", "HALBERO", "LALBERO"}),
                At(X + U, Y + U, -(Z + U + c["LEN"])).Rotate(q, Axis::X)};
        break;
    case ComponentKind::Slide:
        part = {"VENTILATORI", "SLITTA", Format("SLITTA_%.0f", c["LSLITTA"]),
                Parameters(c, {"LSLITTA", "PSLITTA", "ALTSLITTA", "PERNO"}), At(X + U, Z + U, Y + U)};
        break;
    case ComponentKind::FanLengthPart:
        // The second number is the side offset, which with the length tells the parts apart.
        part = {"VENTILATORI", Clean(c.model), Format("%s_%.0fX%.0f", Clean(c.model), c["LEN"], c.sideOffset),
                Parameters(c, {"LEN"})};
        if (c.flag == 0)
            part.placement = At(-(Y + U + c.sideOffset), Z + U, X + U).Rotate(q, Axis::Y);
        else if (c.flag == 1)
            part.placement = At(X + U, Y + U, -(Z + U + c["LEN"])).Rotate(q, Axis::X);
        break;
    case ComponentKind::FanOutlet:
        // The third number repeats the height, so that the name keeps its three.
        part = {"VENTILATORI", Clean(c.model),
                Format("%s_%.0fX%.0fD%.0f", Clean(c.model), c["ALTEZZA"], c["DIAMETRO"], c["ALTEZZA"]),
                Parameters(c, {"ALTEZZA", "DIAMETRO"}), At(X + U, Z + U + c["DIAMETRO"] / 2, Y + U)};
        break;
    case ComponentKind::Joint:
        // The fourth number is the joint's section, height times length over 1000.
        part = {"GIUNTI", Clean(c.model),
                Format("%s_%.0fX%.0fx%.0fx%.0f", Clean(c.model), c["LGIUNTO"], c["HGIUNTO"], c["SPESGIUNTO"],
                       c["LGIUNTO"] * c["HGIUNTO"] / 1000),
                Parameters(c, {"HGIUNTO", "LGIUNTO", "SPESGIUNTO"}),
                At(-(Y + U + c["HGIUNTO"]), Z + U, X + U).Rotate(q, Axis::Y)};
        break;
    case ComponentKind::PlateRecuperator: {
        const double E = c["LATOREC"] * 1.4142 * 0.5;
        part = {"RECUPERATORI", "PIASTRE", Format("PIASTRE_%.0fX%.0f", c["LENREC"], c["LATOREC"]),
                Parameters(c, {"LENREC", "LATOREC"})};
        part.placement =
            c.flag ? At(X - E + m.M6, m.M8 + Z + E, Y) : At(X - E + m.M6, Y, Z - m.M2 + m.M8).Rotate(q, Axis::X);
        break;
    }
    case ComponentKind::RotaryRecuperator: {
        const double frame = c["TELAIO"];
        part = {"RECUPERATORI", "ROTATIVO", Format("ROTATIVO_%.0fX%.0fX%.0f", frame, c["DIAMETRO"], c["SPESSORE"]),
                Parameters(c, {"SPESSORE", "DIAMETRO", "TELAIO"})};
        part.placement = c.flag ? At(X + frame / 2 + m.Q, m.M8 + Z + frame / 2, Y)
                                : At(-(Y + m.M7 + frame / 2), Z + frame / 2, m.M6 + X).Rotate(q, Axis::Y);
        break;
    }
    case ComponentKind::Burner:
        // A block of the burner's length, width and height, standing on its base profiles.
        part = {"BRUCIATORI", "BRUCIATORE", Format("BRUCIATORE_%.0fX%.0fX%.0f", c["LEN"], c["BASE"], c["ALT"]),
                Parameters(c, {"LEN", "BASE", "ALT"}), At(X + U, Z + U, Y + U)};
        break;
    }
    return part;
}
