#include "sample_drawings.h"

#include "core/section_type.h"

#include <numbers>

// The block libraries: BlocchiStruttura (frame corners, omega profiles, arrows, fins) and the tables' blocks.

namespace {

/// The omega block of a size and a wall thickness, as the production drawing names it.
QString OmegaName(int omega, int thickness)
{
    const int t = thickness == 40 || omega == 70 ? 50 : thickness;
    return QString("OM%1%2").arg(omega).arg(omega == 60 ? 45 : t);
}

void Omega(cad::Drawing& d, double omega, double depth)
{
    // The omega's section: a hat of the omega's width and the wall's depth, with its flanges.
    const double flange = omega / 4;
    const double points[][2] = {{-flange, 0}, {0, 0}, {0, depth}, {omega, depth}, {omega, 0}, {omega + flange, 0}};
    for (std::size_t i = 0; i + 1 < std::size(points); ++i)
        d.AddLine(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1]).layer = "0";
}

void Arrow(cad::Drawing& d, double length, bool right)
{
    const double sign = right ? 1 : -1, head = length / 4;
    d.AddLine(0, 0, sign * length, 0).layer = "0";
    d.AddLine(sign * length, 0, sign * (length - head), head / 2).layer = "0";
    d.AddLine(sign * length, 0, sign * (length - head), -head / 2).layer = "0";
}

} // namespace

void AddBlock(cad::Drawing& library, const QString& name, const std::function<void(cad::Drawing&)>& draw)
{
    cad::Drawing scratch;
    draw(scratch);
    cad::GraphicList graphics;
    for (int i = scratch.Count() - 1; i >= 0; --i)
        graphics.insert(graphics.begin(), scratch.Remove(i));
    for (auto& graphic : graphics)
        graphic->flag = true;
    library.AddBlock(name, 0, 0, std::move(graphics));
}

void AddStructureBlocks(cad::Drawing& library, const CatalogueSizes& sizes)
{
    for (const int profile : sizes.profiles)
        AddBlock(library, QString("ANG%1").arg(profile), [profile](cad::Drawing& d) {
            // A corner piece seen from the side: the profile's square with its two legs.
            d.AddRectangle(0, 0, profile, profile).layer = "0";
            d.AddLine(0, profile / 2.0, profile, profile / 2.0).layer = "0";
            d.AddLine(profile / 2.0, 0, profile / 2.0, profile).layer = "0";
        });
    for (const int omega : sizes.omegas)
        for (const int panel : sizes.panels) {
            const QString name = OmegaName(omega, panel);
            if (!library.FindBlock(name))
                AddBlock(library, name, [&](cad::Drawing& d) { Omega(d, omega, panel); });
        }
    AddBlock(library, "OM6045TT", [](cad::Drawing& d) {
        Omega(d, 60, 45);
        d.AddLine(0, 45 / 2.0, 60, 45 / 2.0).layer = "0"; // the thermal break
    });
    // Ten units long: the drawing scales it with the unit, and leaves ten times that room for it.
    AddBlock(library, "FrecciaDx", [](cad::Drawing& d) { Arrow(d, 10, true); });
    AddTableArrow(library);
    AddBlock(library, "Aletta", [](cad::Drawing& d) {
        d.AddLine(0, 0, 40, 0).layer = "0";
        d.AddLine(40, 0, 40, 20).layer = "0";
    });
}

void AddTableArrow(cad::Drawing& library)
{
    AddBlock(library, "ARROWL", [](cad::Drawing& d) { Arrow(d, 10, false); });
}

void AddTableBlock(cad::Drawing& library, const SymbolFile& symbol, const CatalogueSizes::Section& section)
{
    AddBlock(library, symbol.name + "_CAR", [&](cad::Drawing& d) {
        // One row of the table: the section's number, its kind (room for some 36 characters) and its pressure drop,
        // which a junction has not.
        constexpr double kWidth = 200, kHeight = 12, kDrop = 140;
        d.AddRectangle(0, 0, kWidth, kHeight).layer = "0";
        d.AddLine(15, 0, 15, kHeight).layer = "0";
        d.AddLine(kDrop, 0, kDrop, kHeight).layer = "0";
        const auto text = [&](double x, const QString& code) { d.AddText(x, 3.5, code, 5).SetProperty("Info", code); };
        text(3, "/d0");
        text(18, QString("/d%1").arg(section.description));
        if (section.type != static_cast<int>(SectionType::Junction))
            text(kDrop + 3, "/v80000 Pa");
    });
}
