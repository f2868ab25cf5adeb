#include "core/paths.h"
#include "formats/solids/solid_model.h"
#include "model/casing/sheet_part.h"
#include "production/model3d/sheet_metal.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/sample_test.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

lavlamiera Hole(double x, double y, double diameter, int rifX = 0, int rifY = 0)
{
    return {.x = x, .y = y, .rifX = rifX, .rifY = rifY, .forma = 1, .ripetizioni = 1, .dimensione = diameter};
}

/// A plate of 600 x 400 x 2 mm with the flanges of its dimension list.
CQuotaLamiera Sheet(std::initializer_list<std::pair<int, double>> flanges = {})
{
    CQuotaLamiera part;
    part.testo = "LAM-TEST";
    part.spessore = 2;
    part.quote.assign(part_dim::Count, 0);
    part.quote[0] = 600;
    part.quote[1] = 400;
    for (const auto& [index, value] : flanges)
        part.quote[index] = value;
    return part;
}

class SheetMetalPart : public SampleTest {
protected:
    SheetMetalPart() { UseSampleTemplates(exporter, output.path()); }

    QString File(const QString& name = "LAM-TEST.part") const { return output.filePath(name); }
    std::optional<SolidPart> Made(const CQuotaLamiera& part)
    {
        EXPECT_EQ(exporter.MakeSheetMetalPart(part, File(), false), 0);
        return ReadSolidPart(File());
    }

    QTemporaryDir output;
    C3DSolidExporter exporter;
};

// Flanges on the two ends and holes on the plate and on a flange, measured on the flat sheet as the workshop measures
// them: from its edge, each bend taking the sheet's thickness.
TEST_F(SheetMetalPart, FlangesAndHolesWeighWhatTheSheetLeaves)
{
    // Edge A: one flange of 30 mm; edge B: one of 40 mm, which the template makes 2 t shorter from the bend.
    CQuotaLamiera part = Sheet({{part_dim::FlangeA + 1, 30}, {part_dim::FlangeB, 40}});
    part.lavorazioni = {
        Hole(302, 200, 20), // at 300, 200 on the plate: the flange of edge A is 28 mm of flat sheet
        {.x = 152, .y = 100, .forma = 2, .ripetizioni = 1, .dimensione = 50, .altezza = 30},
        {.x = 102, .y = 50, .xFine = 402, .forma = 1, .ripetizioni = 1, .dimensione = 10, .passo = 100},
        Hole(22, 200, 8, 1),                                                  // 20 mm out on the flange of edge B
        {.x = 100, .y = 100, .forma = 3, .ripetizioni = 1, .dimensione = 10}, // no shape that is cut
    };
    const auto sheet = Made(part);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Parameter("D_P2"), 30);
    EXPECT_EQ(sheet->Parameter("D_P3"), 36);
    EXPECT_TRUE(sheet->Suppressed("P1") && sheet->Suppressed("H1") && !sheet->Suppressed("P2"));
    EXPECT_EQ(sheet->cuts.size(), 1u + 1 + 4 + 1) << "a row from 100 to 400 at a pitch of 100 has four holes";
    EXPECT_EQ(sheet->code, "LAM-TEST");

    // By hand: the plate, each flange standing on its edge less the plate's thickness, less the holes through 2 mm.
    const double plate = 600 * 400 * 2, flanges = (30 - 2) * 2 * 400 + (36 - 2) * 2 * 400;
    const double holes = pi * 100 * 2 + 50 * 30 * 2 + 4 * pi * 25 * 2 + pi * 16 * 2;
    EXPECT_NEAR(*SolidPartVolume(*sheet), plate + flanges - holes, 1);

    // Without the machining option the same part is whole.
    exporter.lavorazioniLamiere = false;
    EXPECT_NEAR(*SolidPartVolume(*Made(part)), plate + flanges, 1);
}

TEST_F(SheetMetalPart, EdgesAndAnglesSetTheFlanges)
{
    struct Case {
        std::initializer_list<std::pair<int, double>> flanges;
        QString angles;
        const char* flange;
        double distance;
        double side;  ///< 1 bent to the other side
        double angle; ///< 90 unless the text says another, with its sign
    };
    const Case cases[] = {
        {{{part_dim::FlangeA, 25}}, "", "P2", 25, 0, 90},                              // a single flange of edge A
        {{{part_dim::FlangeB + 1, 25}}, "", "P3", 21, 0, 90},                          // moves to the bend, 2 t shorter
        {{{part_dim::FlangeC, 30}, {part_dim::FlangeC + 1, 15}}, "", "H1", 24, 0, 90}, // 3 t with a second
        {{{part_dim::FlangeC, 30}, {part_dim::FlangeC + 1, 15}}, "", "H2", 13, 0, 90},
        {{{part_dim::FlangeA, 20}, {part_dim::FlangeA + 1, 30}}, "P-30A45", "P1", 14, 1, -30},
        {{{part_dim::FlangeC, 30}, {part_dim::FlangeC + 1, 15}}, "P-30A45", "H1", 24, 0, 45},
        {{{part_dim::FlangeA, 20}, {part_dim::FlangeA + 1, 30}}, "P90", "P1", 14, 0, 90},
        {{{part_dim::FlangeA, 20}, {part_dim::FlangeA + 1, 30}}, "P", "P1", 14, 0, 90},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.flange << " " << each.angles.toStdString());
        CQuotaLamiera part = Sheet(each.flanges);
        part.testi[11] = each.angles;
        const auto sheet = Made(part);
        ASSERT_TRUE(sheet);
        EXPECT_FALSE(sheet->Suppressed(each.flange));
        EXPECT_EQ(sheet->Parameter(QString("D_") + each.flange), each.distance);
        EXPECT_EQ(sheet->Parameter(QString("S_") + each.flange), each.side);
        EXPECT_EQ(sheet->Parameter(QString("A_") + each.flange, 90), each.angle);
    }
    // A flange bent by 30 degrees to the other side hangs below the plate.
    CQuotaLamiera bent = Sheet({{part_dim::FlangeA + 1, 30}});
    bent.testi[11] = "Q-30";
    EXPECT_EQ(Made(bent)->Parameter("S_P2"), 1);
}

TEST_F(SheetMetalPart, AFailureLeavesNoPartToReuse)
{
    CQuotaLamiera part = Sheet();
    // A cut-out of no width cannot be cut: the part counts as not made, and no file is left for a later part.
    part.lavorazioni = {{.x = 100, .y = 100, .forma = 2, .ripetizioni = 1, .dimensione = 0, .altezza = 30}};
    WriteSolidPart(*ReadSolidPart(exporter.SheetMetalTemplate()), File());
    messages.Expect("The 3-D modeller reported an exception. Error: ");
    EXPECT_EQ(exporter.MakeSheetMetalPart(part, File(), false), 2);
    EXPECT_FALSE(QFileInfo::exists(File()));

    // Nor when the part cannot be saved.
    part.lavorazioni.clear();
    messages.Expect("cannot be written");
    EXPECT_EQ(exporter.MakeSheetMetalPart(part, output.filePath("missing/LAM.part"), false), 2);
    EXPECT_FALSE(QFileInfo::exists(output.filePath("missing/LAM.part")));

    // A part to reuse is taken as it is, with no template at all.
    ASSERT_EQ(exporter.MakeSheetMetalPart(part, File(), false), 0);
    exporter.libraryFolder = output.filePath("nowhere");
    EXPECT_EQ(exporter.MakeSheetMetalPart(part, File(), true), 0);
    messages.Expect("template missing");
    EXPECT_EQ(exporter.MakeSheetMetalPart(part, File(), false), 1);

    // The part to view is configured and kept, never saved.
    exporter.libraryFolder = SuppliedDataFolder() + "/model3d";
    EXPECT_EQ(exporter.OpenSheetMetalPart(Sheet({{part_dim::FlangeA, 25}}), 0, 0), 0);
    ASSERT_TRUE(exporter.OpenSheet());
    EXPECT_EQ(exporter.OpenSheet()->Parameter("D_P2"), 25);
}

TEST_F(SheetMetalPart, ARowCentredWithoutPitchIsOneHoleInTheMiddle)
{
    CQuotaLamiera part = Sheet({{part_dim::FlangeA + 1, 30}});
    part.lavorazioni = {Hole(-100, 200, 10)}; // before the sheet: centred
    const auto sheet = Made(part);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->cuts.size(), 1u);
    EXPECT_DOUBLE_EQ(sheet->cuts[0].x, 300);
    EXPECT_DOUBLE_EQ(sheet->cuts[0].y, 200);

    // A reference that needs more dimensions than the part has is refused.
    part.quote.resize(10);
    EXPECT_THROW(C3DIntegrator::GetMachiningOrigin(0, 0, 0, 0, 2, part), std::out_of_range);
    EXPECT_NO_THROW(C3DIntegrator::GetMachiningOrigin(0, 0, 0, 1, 2, part));
}

} // namespace
