// A sheet-metal part made from the library's template: its sizes and thickness, the flanges of its four edges with
// their bends, and, with the machining option, its holes and cut-outs on the plate or on the flange they fall on.

#include "core/format.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "formats/solids/solid_model.h"
#include "formats/solids/solid_part.h"
#include "model/casing/sheet_part.h"
#include "production/model3d/sheet_metal.h"
#include "production/model3d/solid_exporter.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

// The template's flanges, each with the letter of its angle, the edge value that makes it and its distance.
struct FlangeRow {
    const char* name;
    char letter;
    double value;
    double distance;
};

std::vector<FlangeRow> FlangeRows(const SheetEdges& e, double t)
{
    return {
        {"P1", 'P', e.A1, e.A1 - (e.A2 > 0 ? 3 : 2) * t},
        {"P2", 'Q', e.A2, e.A2},
        {"P3", 'R', e.B1, e.B1 - (e.B2 > 0 ? 3 : 2) * t},
        {"P4", 'S', e.B2, e.B2},
        {"H1", 'A', e.C1, e.C1 - (e.C2 > 0 ? 3 : 2) * t},
        {"H3", 'C', e.D1, e.D1 - (e.D2 > 0 ? 3 : 2) * t},
        {"H2", 'B', e.C2, e.C2 - t},
        {"H4", 'D', e.D2, e.D2 - t},
    };
}

// What the user is told when the modeller cannot cut a part's machinings: the part, and the modeller's reason.
QString ModellerException(const QString& source, const QString& description)
{
    return "The 3-D modeller reported an exception. Error: " + (source.isEmpty() ? QString() : source + " - ") +
           (description.isEmpty() ? QString("unknown error") : description);
}

constexpr const char* kFlanges[] = {"P1", "P2", "P3", "P4", "H1", "H2", "H3", "H4"};

// Sets the template's sizes and flanges from the part.
void Configure(SolidPart& sheet, const CQuotaLamiera& part)
{
    const SheetEdges edges = NormalisedEdges(part);
    const double t = part.spessore;
    sheet.parameters["LEN"] = std::nearbyint(part.quote[0]); // whole millimetres
    sheet.parameters["ALT"] = std::nearbyint(part.quote[1]);
    sheet.parameters["SP"] = RoundDecimals(t, 1);
    for (const char* flange : kFlanges) {
        if (!sheet.Suppressed(flange))
            sheet.suppressed << flange;
        for (const char* key : {"D_", "A_", "S_"})
            sheet.parameters.erase(key + QString(flange));
    }
    const QString angles = FlangeAngleText(part);
    for (const FlangeRow& row : FlangeRows(edges, t)) {
        if (row.value <= 0)
            continue;
        const std::optional<double> angle = FlangeAngle(angles, row.letter);
        sheet.parameters["D_" + QString(row.name)] = row.distance;
        // A negative angle bends the flange to the other side; the angle keeps its sign, as the text gives it.
        if (angle && *angle < 0)
            sheet.parameters["S_" + QString(row.name)] = 1;
        if (angle && *angle != 0 && std::abs(*angle) != 90)
            sheet.parameters["A_" + QString(row.name)] = *angle;
        sheet.suppressed.removeAll(row.name);
    }
}

} // namespace

QString C3DSolidExporter::SheetMetalTemplate() const
{
    return libraryFolder + "/LAMIERA/lamiera" + kSolidPartExtension;
}

int C3DSolidExporter::MakeSheetMetalPart(const CQuotaLamiera& part, const QString& file, bool reuse)
{
    if (reuse && !file.isEmpty() && QFile(file).open(QIODevice::ReadOnly))
        return 0;
    QString error;
    std::optional<SolidPart> sheet = LibraryPartFile(SheetMetalTemplate());
    if (!sheet) {
        ShowError(Format("Err %d: template missing %s", 1, SheetMetalTemplate()));
        return 1;
    }
    Configure(*sheet, part);
    sheet->code = part.testo;
    if (!SolidPartVolume(*sheet, &error)) {
        ShowError(Format("Error while creating part %s: %s", file.isEmpty() ? SheetMetalTemplate() : file, error));
        return 1;
    }
    // Whatever fails from here leaves no part file behind, so that no later part takes it for made.
    const auto fail = [&](const QString& why) {
        ShowError(why);
        if (!file.isEmpty())
            QFile::remove(file);
        return 2;
    };
    if (lavorazioniLamiere) {
        sheet->cuts.clear();
        AddSheetMetalMachinings(part, 0, 0, *sheet);
        if (!SolidPartVolume(*sheet, &error))
            return fail(ModellerException(part.testo, error));
    }
    if (file.isEmpty()) {
        m_openSheet = *sheet; // configured, left open and unsaved
        return 0;
    }
    if (!WritePart(*sheet, file))
        return fail(Format("%s cannot be written", file));
    return 0;
}

int C3DSolidExporter::OpenSheetMetalPart(const CQuotaLamiera& part, double, double)
{
    return MakeSheetMetalPart(part, {}, false);
}

C3DIntegrator::MachiningPoint C3DIntegrator::GetMachiningOrigin(double x0, double y0, int k, int v, double c,
                                                                const CQuotaLamiera& part)
{
    const std::vector<double>& d = part.quote;
    // Less the gap for each of those values that is positive.
    const auto sum = [&](std::initializer_list<int> indexes) {
        double total = 0;
        for (const int i : indexes)
            total += d.at(i) - (d.at(i) > 0 ? c : 0);
        return total;
    };
    double e = 0, f = 0;
    switch (k) {
    case 0: e = sum({2, 3}); break;
    case 1: e = d.at(0) + sum({2, 3}); break;
    case 3: e = d.at(0) + sum({2, 3, 4, 5}); break;
    case 4: e = d.at(0) * 0.5; break;
    default: break;
    }
    switch (v) {
    case 0: f = d.at(1) - (d.at(15) > 0 ? d.at(15) : 0); break;
    case 1: f = (d.at(6) > 0 && y0 > 0 ? c : 0) + (d.at(7) > 0 && y0 > 0 ? c : 0); break;
    case 2:
        f = -d.at(6) - d.at(7) + (d.at(6) > 0 ? c : 0) + (d.at(7) > 0 ? c : 0) + (d.at(15) > 0 ? d.at(15) : 0);
        break;
    case 3: f = d.at(1) + sum({8, 9, 19}) - (d.at(16) > 0 ? d.at(16) : 0); break;
    default: break;
    }
    return {RoundDecimals(x0 + e, 3), RoundDecimals(y0 - f, 3)};
}
