// The filter cells in the unit's 3-D model: the bank's rows and columns, each cell in its frame, and the pre-filter
// cell in front of it.

#include "model/offer/offer.h"
#include "model/sections/section_layout.h"
#include "production/model3d/integrator.h"
#include "sections/filters/filter_section.h"

#include <algorithm>

namespace {

constexpr double kNoFrame = -1;

} // namespace

void CFiltri::Export3D(C3DIntegrator& exporter, int module, double offset)
{
    CBaseSect::Export3D(exporter, module, offset);
    if (!exporter.assemblaComponenti || SenzaFiltro)
        return;
    using namespace cell_group;
    const COffer& offer = Offer();
    const GruppoCelle& whole = Gruppi[Whole];
    const GruppoCelle& half = Gruppi[Half];
    const int rows = whole.Righe, columns = whole.Colonne;
    if (rows <= 0 || columns <= 0 || whole.DimC <= 0)
        return;
    const double prof = offer.GetProf();
    const bool withDoor = HasInspectionDoor(true);
    // Bags are the library's "FTR", every other cell its pleated "PIEG".
    const QString part =
        Is(SectionType::BagFilter) || Is(SectionType::CellAndBagFilter) ? QStringLiteral("FTR") : "PIEG";

    // The bank stands in the middle of the face between the frame profiles, with its downstream face in the middle
    // of the section.
    int outerWidth = 0;
    for (int c = 0; c < columns; ++c) {
        const bool halfColumn = half.Colonne > 0 && c >= columns - half.Colonne;
        const GruppoCelle& g = halfColumn ? half : whole;
        outerWidth += std::max(g.DimB, g.BaseTel);
    }
    int outerHeight = 0;
    for (int i = 0; i < rows; ++i)
        outerHeight += i >= rows - half.Righe && half.Righe > 0 ? half.AltTel : whole.AltTel;
    const double y0 = std::max(0.0, (offer.GetAltOmega(GetPosition()) - outerHeight) / 2.0);
    double z = std::max(0.0, (offer.GetBaseOmega(GetPosition()) - outerWidth) / 2.0);
    const double x0 = Layout().start + (GetLength() + whole.DimC) / 2.0;

    for (int c = 0; c < columns; ++c) {
        const bool halfColumn = half.Colonne > 0 && c >= columns - half.Colonne;
        double y = y0;
        for (int i = 0; i < rows; ++i) {
            const bool halfRow = half.Righe > 0 && i >= rows - half.Righe;
            const GruppoCelle& g = halfRow || halfColumn ? half : whole;
            const double h = withDoor && g.IsFramed() ? g.DimA : g.AltTel;
            C3DComponent cell;
            cell.model = part;
            cell.X = x0;
            cell.Y = prof + y + (h - g.DimA) / 2;
            cell.Z = prof + z;
            const bool framed = !withDoor && g.IsFramed();
            cell.values = {{"BASE", double(g.DimB)},
                           {"ALT", double(g.DimA)},
                           {"SPESSORE", double(g.DimC)},
                           {"TELX", framed ? double(g.BaseTel) : kNoFrame},
                           {"TELY", framed ? double(g.AltTel) : kNoFrame},
                           {"TELZ", framed ? double(g.LenTel) : kNoFrame}};
            exporter.BuildFilterAt(module, cell);

            const GruppoCelle& pre = Gruppi[halfRow ? PreHalf : PreWhole];
            if (IsPrefiltro && pre.DimC > 0) {
                C3DComponent prefilter = cell;
                prefilter.model = "PIEG";
                prefilter.X -= g.DimC;
                prefilter.Y += static_cast<int>((g.AltTel - g.DimA) / 2.0);
                prefilter.Z += static_cast<int>((g.BaseTel - g.DimB) / 2.0);
                prefilter.values["SPESSORE"] = pre.DimC;
                prefilter.values["TELX"] = prefilter.values["TELY"] = prefilter.values["TELZ"] = kNoFrame;
                exporter.BuildFilterAt(module, prefilter);
            }
            y += h;
        }
        const GruppoCelle& g = halfColumn ? half : whole;
        z += std::max(g.DimB, g.BaseTel);
    }
}
