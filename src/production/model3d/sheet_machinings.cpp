// The holes and cut-outs of a sheet-metal part: each machining's row of elements on the flat sheet, cut into the
// plate or into the flange its reference point falls on.

#include "core/numbers.h"
#include "formats/solids/solid_part.h"
#include "model/casing/sheet_part.h"
#include "production/model3d/sheet_metal.h"
#include "production/model3d/solid_exporter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

namespace shape {
inline constexpr int Round = 1;
inline constexpr int Rectangle = 2;
} // namespace shape

namespace row {
inline constexpr int AlongX = 0;
inline constexpr int Centred = 10; ///< along X from the middle of the length, both ways
} // namespace row

constexpr double kQuotientPlay = 0.000000001; // keeps 300 / 100 from rounding down to 2.999...

// Where a machining lands: the label of the flange (empty for the plate) and its start point moved to the face.
struct Face {
    QString label;
    double x = 0, y = 0;
};

// The face table: the rules of the machining's reference kinds, in order; each may pick a flange.
Face FaceOf(const lavlamiera& m, double Xs, double Ys, double L, double H, double t, const SheetEdges& e)
{
    Face face{{}, Xs, Ys};
    if (m.rifY == 2) {
        if (Ys > H + e.C1 && e.C2 > 0)
            face.label = "H2";
        else if (Ys > H && e.C1 > 0)
            face.label = "H1";
        else
            face.y = Ys - (e.C2 + e.C1);
    }
    if (m.rifY == 3) {
        if (Ys < -e.D1 && e.D1 > 0)
            face.label = "H4";
        else if (Ys < 0 && e.D1 > 0)
            face.label = "H3";
        else
            face.y = Ys + t;
    }
    if (m.rifX == 2) {
        if (Xs < -e.A2 && e.A2 > 0)
            face.label = "P1";
        else if (Xs < 0 && e.A2 > 0)
            face.label = "P2";
    }
    if (m.rifX == 0) {
        if (Xs < -e.A2 && e.A1 > 0)
            face.label = "P1";
        else if (Xs < 0 && e.A2 > 0)
            face.label = "P2";
        else {
            if (face.y > H + 2 * t)
                face.y -= H - 2 * t;
            // A point measured from the height that lies above the plate falls on the top flanges.
            if (m.rifY == 0 && face.label.isEmpty() && std::abs(face.y) > H) {
                if (face.y > H + e.C1 && e.C2 > 0)
                    face.label = "H2";
                else if (face.y > H && e.C1 > 0)
                    face.label = "H1";
            }
        }
    }
    if (m.rifX == 1) {
        if (Xs > L + e.B1 && e.B2 > 0)
            face.label = "P4";
        else if (Xs > L && e.B1 > 0)
            face.label = "P3";
    }
    if (m.rifX == 3) {
        if (Xs > L + e.B1)
            face.label = "P4";
        else if (Xs > L && e.B1 > 0)
            face.label = "P3";
    }
    return face;
}

// One element on the flat sheet, centred at (x, y), `w` along x and `s` along y. It keeps no feature name of its own:
// the STEP file has no feature tree, and nothing looks a cut up by its name.
SolidCut CutAt(const QString& label, bool round, double x, double y, double w, double s, double L, double H)
{
    // On a flange x runs along its edge and y away from the bend.
    double along = x, out = y, alongSize = w, outSize = s;
    if (label == "P2" || label == "P3") {
        along = y;
        out = label == "P2" ? -x : x - L;
        std::swap(alongSize, outSize);
    } else if (label == "H1" || label == "H3") {
        out = label == "H3" ? -y : y - H;
    }
    if (round)
        return {SolidCut::Shape::Round, along, out, w, 0, label, 0};
    return {SolidCut::Shape::Rectangle, along - alongSize / 2, out - outSize / 2, alongSize, outSize, label, 0};
}

} // namespace

int C3DSolidExporter::AddSheetMetalMachinings(const CQuotaLamiera& part, double ox, double oy, SolidPart& sheet)
{
    const std::vector<double>& d = part.quote;
    const SheetEdges e = NormalisedEdges(part);
    const double L = d[0], H = d[1], t = part.spessore;
    for (const lavlamiera& m : part.lavorazioni) {
        if (m.forma != shape::Round && m.forma != shape::Rectangle)
            continue;
        int n = std::max(m.ripetizioni, 1), direction = m.angolo;
        double p = m.passo;
        const double w = m.dimensione, s = m.altezza;
        auto [px, py] = GetMachiningOrigin(m.x, m.y, m.rifX, m.rifY, t, part);
        if (px < 0) // a row centred on the length; with no pitch the row is one element
            px = (L - (p != 0 ? std::trunc(L / p) * p : 0)) * 0.5 + (d[2] > 0 ? t + d[2] : 0) + (d[3] > 0 ? d[3] : 0);
        const double Xs = ox - e.A2 + px, Ys = d[1] + oy + py;
        if (p != 0) {
            const auto [ex, ey] =
                GetMachiningOrigin(m.xFine, m.yFine, m.xFine <= 0 ? 1 : 0, m.yFine <= 0 ? 1 : 0, t, part);
            const double span = direction == row::AlongX ? ox - e.A2 + ex - Xs : d[1] + oy + ey - Ys;
            if (p > 0) {
                n = static_cast<int>(span / p + kQuotientPlay) + 1;
                if (direction == row::Centred) {
                    n = static_cast<int>(L * 0.5 / p);
                    direction = row::AlongX;
                }
            } else { // a row with a largest step
                const int k = 1 - static_cast<int>(span / p);
                n = static_cast<int>(RoundDecimals(std::max(k, 1) + 0.5, 0));
                p = direction == row::AlongX ? span / (n - 1) : std::abs(span) / (n - 1);
            }
        }
        const Face face = FaceOf(m, Xs, Ys, L, H, t, e);
        // The second flanges of an edge are not machined, nor is a flange that the part does not have.
        if (face.label == "P1" || face.label == "P4" || face.label == "H2" || face.label == "H4")
            continue;
        if (!face.label.isEmpty() && (sheet.Suppressed(face.label) || sheet.Parameter("D_" + face.label) <= 0))
            continue;
        // On a flange the elements keep their place on the flat sheet; on the plate the face table's moves apply.
        const double x0 = face.label.isEmpty() ? face.x : Xs, y0 = face.label.isEmpty() ? face.y : Ys;
        const bool round = m.forma == shape::Round;
        for (int j = 0; j < n; ++j) {
            if (direction == row::AlongX) {
                sheet.cuts.push_back(CutAt(face.label, round, x0 + j * p, y0, w, s, L, H));
                continue;
            }
            sheet.cuts.push_back(CutAt(face.label, round, x0, y0 + j * p, w, s, L, H));
            if (direction == row::Centred && j > 0) // the first element is the middle one, cut once
                sheet.cuts.push_back(CutAt(face.label, round, x0 - j * p, y0, w, s, L, H));
        }
    }
    return 0;
}
