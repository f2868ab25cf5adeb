#include "sample_drawings.h"

#include <QRegularExpression>

// The blocks that the sections place in the production drawing, in every size's library.

namespace {

/// A marker of `size`: a circle with a letter, as the drawing shows the kind of a coil or a fan.
void Marker(cad::Drawing& d, double size, const QString& letter)
{
    d.AddCircle(size / 2, size / 2, size / 2).layer = "0";
    d.AddText(size * 0.3, size * 0.3, letter, size * 0.4).layer = "0";
}

/// The door's hardware: a hinge, a handle, a wing nut, a porthole; in the plan and on the side wall.
void AddDoorBlocks(cad::Drawing& library, const CatalogueSizes& sizes)
{
    const auto hinge = [](cad::Drawing& d) {
        d.AddRectangle(0, 0, 20, 60).layer = "0";
        d.AddCircle(10, 30, 5).layer = "0";
    };
    const auto handle = [](cad::Drawing& d) {
        d.AddRectangle(0, 0, 30, 120).layer = "0";
        d.AddLine(15, 20, 15, 100).layer = "0";
    };
    const auto nut = [](cad::Drawing& d) {
        d.AddCircle(15, 15, 15).layer = "0";
        d.AddLine(0, 15, 30, 15).layer = "0";
    };
    AddBlock(library, "CERN", hinge);
    AddBlock(library, "CERNLAT", hinge);
    AddBlock(library, "MANLAT", handle);
    AddBlock(library, "MANASP", handle);
    AddBlock(library, "MANASPLAT", handle);
    AddBlock(library, "MANASPLAT_CV", handle);
    AddBlock(library, "GALLAT", nut);
    AddBlock(library, "OBLOLAT", [](cad::Drawing& d) {
        d.AddCircle(150, 150, 150).layer = "0";
        d.AddCircle(150, 150, 120).layer = "0";
    });
    // In the plan the handle and the wing nut stand out of the wall by its thickness.
    for (const int panel : sizes.panels) {
        const int wall = panel;
        for (const QString& name : {QString("MAN%1").arg(wall), QString("GAL%1").arg(wall)})
            if (!library.FindBlock(name))
                AddBlock(library, name, name.startsWith("MAN") ? handle : nut);
    }
}

/// The gas burner of each size, as the drawing places it by its lower-left corner at the end of the chamber: the
/// burner on the chamber's end plate on the side walls, the plate and the burner out of the side wall in the plan;
/// and the base profile under the chamber.
void AddBurnerBlocks(cad::Drawing& library, const CatalogueSizes& sizes)
{
    constexpr double kBurnerLength = 180; // within the room that the section leaves after the chamber
    for (const CatalogueSizes::Burner& b : sizes.burners) {
        const auto side = [&b](bool right) {
            return [&b, right](cad::Drawing& d) {
                d.AddRectangle(0, 0, kBurnerLength, b.height).layer = "0";
                // The fan's motor, on the side that faces the view.
                const double motor = right ? kBurnerLength / 4 : kBurnerLength * 3 / 4;
                d.AddCircle(motor, b.height / 2, kBurnerLength / 5).layer = "0";
            };
        };
        const auto plan = [&b](cad::Drawing& d) {
            d.AddRectangle(0, 0, kBurnerLength, b.plate).layer = "0";
            d.AddLine(0, b.plate / 2, kBurnerLength, b.plate / 2).layer = "0";
        };
        AddBlock(library, QString("GG%1_LDX").arg(b.size), side(true));
        AddBlock(library, QString("GG%1_LSX").arg(b.size), side(false));
        AddBlock(library, QString("GG%1_PDX").arg(b.size), plan);
        AddBlock(library, QString("GG%1_PSX").arg(b.size), plan);
    }
    AddBlock(library, "OMEGABAS70", [](cad::Drawing& d) {
        d.AddRectangle(0, 0, 40, 70).layer = "0";
        d.AddLine(10, 0, 10, 70).layer = "0";
        d.AddLine(30, 0, 30, 70).layer = "0";
    });
}

/// The filter cells: each as it stands in the elevation ("_L", its depth by its height) and in the plan ("_P", its
/// depth by its width), and turned, as a half cell that fills the strip beside the whole ones.
void AddFilterBlocks(cad::Drawing& library, const CatalogueSizes& sizes)
{
    const auto cell = [](double depth, double size) {
        return [=](cad::Drawing& d) {
            d.AddRectangle(0, 0, depth, size).layer = "0";
            d.AddLine(0, 0, depth, size).layer = "0";
        };
    };
    static const QRegularExpression sized(QStringLiteral("^(.*?)(\\d+)([xX])(\\d+)(\\D*)$"));
    for (const CatalogueSizes::FilterCell& filter : sizes.filterCells) {
        const QRegularExpressionMatch match = sized.match(filter.block);
        const QString turned = match.hasMatch() ? match.captured(1) + match.captured(4) + match.captured(3) +
                                                      match.captured(2) + match.captured(5)
                                                : filter.block;
        for (const auto& [name, height, width] :
             {std::tuple{filter.block, filter.height, filter.width}, {turned, filter.width, filter.height}}) {
            if (!library.FindBlock(name + "_L"))
                AddBlock(library, name + "_L", cell(filter.depth, height));
            if (!library.FindBlock(name + "_P"))
                AddBlock(library, name + "_P", cell(filter.depth, width));
        }
    }
}

} // namespace

void AddSectionBlocks(cad::Drawing& library, const CatalogueSizes& sizes)
{
    AddDoorBlocks(library, sizes);
    AddBurnerBlocks(library, sizes);
    // A damper's flap, as the structure has it on the roof.
    if (!library.FindBlock("Aletta"))
        AddBlock(library, "Aletta", [](cad::Drawing& d) {
            d.AddLine(0, 0, 40, 0).layer = "0";
            d.AddLine(40, 0, 40, 20).layer = "0";
        });
    AddFilterBlocks(library, sizes);
    // The motors, from the right and from the left of the elevation and of the plan, as the fans' check lays them out.
    for (const QString& model : sizes.motorModels)
        for (const char* view : {" LDX", " LSX", " PDX", " PSX"})
            AddBlock(library, model + view, [](cad::Drawing& d) {
                d.AddRectangle(0, 0, 400, 300).layer = "0";
                d.AddLine(0, 150, 400, 150).layer = "0";
            });
    // The humidifiers: the pump of a pack or a spray chamber, from the side and from above, and a rack of nozzles.
    const auto pump = [](cad::Drawing& d) {
        d.AddRectangle(0, 0, 250, 180).layer = "0";
        d.AddCircle(125, 90, 70).layer = "0";
    };
    AddBlock(library, "POMPA_PE_L", pump);
    AddBlock(library, "POMPA_PE_P", pump);
    AddBlock(library, "ugelli", [](cad::Drawing& d) {
        d.AddLine(0, -100, 0, 100).layer = "0";
        for (int i = -2; i <= 2; ++i)
            d.AddCircle(12, 40 * i, 8).layer = "0";
    });
    constexpr double kMarker = 60;
    // The coils: hot, cold, the evaporator's distributor and the run-around coil.
    AddBlock(library, "BATTCALDA", [](cad::Drawing& d) { Marker(d, kMarker, "H"); });
    AddBlock(library, "BATTFREDDA", [](cad::Drawing& d) { Marker(d, kMarker, "C"); });
    AddBlock(library, "ED", [](cad::Drawing& d) {
        // The distributor: a cone with the capillaries leaving it.
        d.AddLine(0, 0, 20, 30).layer = "0";
        d.AddLine(40, 0, 20, 30).layer = "0";
        d.AddLine(0, 0, 40, 0).layer = "0";
        for (int i = 0; i < 4; ++i)
            d.AddLine(5 + 10 * i, 0, 5 + 10 * i, -30).layer = "0";
    });
    AddBlock(library, "BATTRECUPERO", [](cad::Drawing& d) {
        // Two arrows round a loop: the water that carries the heat between the two coils.
        d.AddRectangle(0, 0, 40, 80).layer = "0";
        d.AddLine(20, 10, 20, 70).layer = "0";
        d.AddLine(20, 70, 12, 58).layer = "0";
        d.AddLine(20, 70, 28, 58).layer = "0";
    });
}
