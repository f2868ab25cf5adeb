// Where a sheet-metal part lands in its module: by a placement mode and a face, from six values of which the first
// three are its position; and the module's base frame: its lengthwise rails on both sides, in as many pieces as the
// casing cut them, its crosswise rails at both ends and the cross members between them.

#include "core/format.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "model/casing/sheet_part.h"
#include "production/model3d/sheet_metal.h"
#include "production/model3d/solid_exporter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr double q = 1.57075; // the program's quarter turn
constexpr double kHalf = 3.1415;
constexpr double kCrossRailSetBack = 61; // mm, of the near cross rail from the lengthwise rails' ends
constexpr int kPairedParts = 2;          // d14 of a base-frame part that stands on both sides
constexpr size_t kBaseFrameParts = 3;    // the lengthwise rails, the cross rails and the cross members
using Axis = SolidPlacement::Axis;

SolidPlacement At(double x, double y, double z)
{
    return SolidPlacement{x / 10, y / 10, z / 10, {}};
}

double Angle(const CQuotaLamiera& part, QChar letter)
{
    return FlangeAngle(FlangeAngleText(part), letter).value_or(90);
}

// The placement table. A mode or face that it does not name leaves the part at the module's origin.
SolidPlacement SheetPlacement(const CQuotaLamiera& part, const MyModule& m, const std::array<double, 6>& v, int mode,
                              int face)
{
    const std::vector<double>& d = part.quote;
    const double t = part.spessore, U = m.info.offsetTelaio;
    const double x1 = v[0], y1 = v[1], z1 = v[2], y2 = v[4];
    const auto E = [&] { return d.at(0) + (d.at(2) > 0 ? t : 0) + (d.at(4) > 0 ? t : 0); };
    const auto K = [&] { return std::max(d.at(6), d.at(8)); };
    if (mode == 0) {
        switch (face) {
        case 0: return At(y1 - m.H + U, z1 + U + (d.at(8) > 0 ? 2 * t : 0), x1).Rotate(q, Axis::Y);
        case 1: return At(y1 + U, z1 + U, -x1).Rotate(-q, Axis::Y);
        case 2: {
            const bool both = (d.at(6) > 0 && d.at(7) > 0) || (d.at(8) > 0 && d.at(9) > 0);
            double G = K() + t + (both ? t : 0), F = d.at(1) - d.at(7) - 2 * t;
            if (Angle(part, 'A') < 0)
                G = t - G, F = d.at(1);
            return At(-(y1 + U + E()), -(x1 + U + F), z1 + U - G).Rotate(q, Axis::Y).Rotate(q, Axis::Z);
        }
        case 3: {
            const double J = Angle(part, 'A') < 0 ? 0 : K();
            return At(-(y1 + U + E()), x1 + U + t, -(z1 + U + J)).Rotate(q, Axis::Y).Rotate(-q, Axis::Z);
        }
        case 4:
            (void)d.at(8);
            return At(y1 + U, -(U + z1 + 2 * t + d.at(1)), x1 + U).Rotate(-q, Axis::Y).Rotate(kHalf, Axis::Z);
        case 5: (void)d.at(8); return At(-(y1 + U + E()), z1 + U, x1 + U).Rotate(q, Axis::Y);
        default: return {};
        }
    }
    if (mode == 1) {
        // A bend of edge C to the other side moves the part by that flange.
        const auto J = [&] {
            const std::optional<double> c = FlangeAngle(FlangeAngleText(part), 'C');
            double base = d.at(7) != 0 ? d.at(7) : d.at(6);
            base = std::max(base, d.at(8));
            return c && *c <= 0 ? base - 2 * t : 0;
        };
        const auto N = [&] { return (d.at(6) + d.at(7) > 0) + (d.at(8) + d.at(9) > 0); };
        switch (face) {
        case 0:
            return At(z1 - E() - U, U + y1 - 2 * t - d.at(1), -(U + x1 - J())).Rotate(-q, Axis::Z).Rotate(-q, Axis::Y);
        case 1: return At(z1 + U, -(y1 + d.at(1) + U), -(U + x1 - J())).Rotate(q, Axis::Z).Rotate(-q, Axis::Y);
        case 2: return At(z1 + U - m.P, -(y1 + U + d.at(1)), x1).Rotate(q, Axis::Y).Rotate(-q, Axis::X);
        case 3: return At(z1 + U, y1 + U, x1);
        case 4:
            return At(U + z1, N() * 0.5 * t + U + x1, -(U + y1 + d.at(6)))
                .Rotate(q, Axis::X)
                .Rotate(q, Axis::Z)
                .Rotate(q, Axis::Y);
        case 5:
            return At(U + z1, -(x1 + U + d.at(1) - N() * 0.5 * t), U + y1 - 2 * t - d.at(6))
                .Rotate(q, Axis::X)
                .Rotate(q, Axis::Z)
                .Rotate(-q, Axis::Y);
        case 6: return At(U + x1, U + y1, -(U + z1 + K() + t)).Rotate(q, Axis::X);
        case 7: // turned the other way about x, it stands on the floor as face 6 does, so its height counts down; the
                // template's flanges stand off its face, not past its height
            return At(U + x1, -(d.at(1) + y1 + U), -(z1 - U + K() + t)).Rotate(-q, Axis::X);
        default: return {};
        }
    }
    if (mode == 2) {
        if (y2 == 0)
            return At(z1 - m.P + U, x1 + U, y1 + U).Rotate(-q, Axis::Z);
        if (y2 == 1)
            return At(z1 + U, -(x1 + U), y1 + U).Rotate(q, Axis::Z);
    }
    return {};
}

// How far a part across the module stands in from its near side: as far as from the far one, so that the cross
// members fit between the lengthwise rails that they are cut to.
double Inset(const MyModule& module, const CQuotaLamiera& part)
{
    const std::vector<double>& d = part.quote;
    const double t = part.spessore;
    return (module.P - (d.at(0) + (d.at(2) > 0 ? 2 * t : 0) + (d.at(4) > 0 ? 2 * t : 0))) / 2;
}

// How high the base frame is: its lengthwise rails' height.
double BaseFrameHeight(const CQuotaLamiera& rails)
{
    return rails.quote.at(1);
}

} // namespace

int C3DIntegrator::BuildSheetMetalPartAt(int module, const CQuotaLamiera& part, const std::array<double, 6>& values,
                                         int number, int mode, int face, bool reuse)
{
    MyModule& record = modules.at(module);
    return BuildSheetMetalPart(module, record, record.info, part, values, number, mode, face, reuse);
}

QString C3DSolidExporter::SheetMetalFileName(const CQuotaLamiera& part, int number) const
{
    return Format("%s/%s%02d_%.0fX%.0f", outputFolder, CleanFileName(part.testo), number, part.quote.at(0),
                  part.quote.at(1)) +
           kSolidPartExtension;
}

int C3DSolidExporter::BuildSheetMetalPart(int module, MyModule& record, const CModuleInfo& info,
                                          const CQuotaLamiera& part, const std::array<double, 6>& values, int number,
                                          int mode, int face, bool reuse)
{
    const QString file = SheetMetalFileName(part, number);
    if (const int code = MakeSheetMetalPart(part, file, reuse))
        return code;
    SolidPlacement at;
    try {
        at = SheetPlacement(part, record, values, mode, face);
    } catch (const std::out_of_range&) {
        return 2; // the part's dimensions are too few for its placement
    }
    const int occurrence = OccurrencesIn(module + 1, info) + 1;
    return AddToModule(module + 1, info,
                       {QFileInfo(file).completeBaseName() + ":" + QString::number(occurrence),
                        QDir(outputFolder).relativeFilePath(file), at, true})
               ? 0
               : 2;
}

// The cross members are spread evenly along the module.
int C3DSolidExporter::BuildBaseFrame(int module, MyModule& record)
{
    if (!assemblaBasamento)
        return 0;
    if (record.lamiere.empty())
        return 0;
    // The module stands on its base frame: the lengthwise rails' top is the module's underside, and the other parts
    // stand at the rails' level. (Placed from the module's own origin, the height of the module's corner in the unit
    // and the driver's spare value would set the frame up through the module's floor profiles, panels and trays.)
    const double U = record.info.offsetTelaio, Z = -(U + BaseFrameHeight(record.lamiere.front()));
    // The rails stand o in from each end of the module; across it the cross members stand centred between the sides.
    double o = 0;
    for (size_t i = 0; i < record.lamiere.size() && i < kBaseFrameParts; ++i) {
        const CQuotaLamiera& part = record.lamiere[i];
        const std::vector<double>& d = part.quote;
        const double t = part.spessore;
        const int pieces = WholePart(d.at(part_dim::Pieces));
        if (i == 0) {
            // A module longer than the longest sheet has each side's rail in pieces, laid end to end.
            const int perSide = pieces >= kPairedParts && pieces % kPairedParts == 0 ? pieces / kPairedParts : 0;
            const double piece = d.at(0) + (d.at(2) > 0 ? 2 * t : 0) + (d.at(4) > 0 ? 2 * t : 0);
            o = (record.L - std::max(perSide, 1) * piece) * 0.5;
            // Each side's rail against its own side: the near one at the near side, which the listed place across
            // leaves at the rail's place along.
            const double near = -U, far = -(record.z + record.P - U);
            for (int k = 0; k < perSide; ++k) {
                const double X = o - U + k * piece;
                BuildSheetMetalPartAt(module, part, {X, Z, near, X, Z, near}, 2, 1, 6, true);
                BuildSheetMetalPartAt(module, part, {X, Z, far, X, Z, far}, 2, 1, 7, true);
            }
        } else if (i == 1 && pieces == kPairedParts) {
            const double a[3] = {(o - U) + kCrossRailSetBack, Z + d.at(1) + 2 * t, U - Inset(record, part)};
            BuildSheetMetalPartAt(module, part, {a[0], a[1], a[2], a[0], a[1], a[2]}, 1, 1, 0, true);
            const double b[3] = {record.L - o - U, Z, Inset(record, part) - U};
            BuildSheetMetalPartAt(module, part, {b[0], b[1], b[2], b[0], b[1], b[2]}, 1, 1, 1, true);
        } else if (i == 2) {
            // Placed as the far cross rail is, each by the far face of its flanges, and as high up as it is lower.
            const double width = std::max(d.at(6), d.at(8));
            const double raise = record.lamiere.size() > 1 ? (record.lamiere[1].quote.at(1) - d.at(1)) / 2 : 0;
            for (int k = 1; k <= pieces; ++k) {
                const double at[3] = {record.L * k / (pieces + 1) + width / 2 - U, Z + raise, Inset(record, part) - U};
                BuildSheetMetalPartAt(module, part, {at[0], at[1], at[2], at[0], at[1], at[2]}, 3, 1, 1, true);
            }
        }
    }
    return 0;
}
