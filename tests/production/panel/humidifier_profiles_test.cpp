#include "core/config.h"
#include "model/casing/sheet_part.h"
#include "model/offer/document.h"
#include "model/sections/base_sect.h"
#include "production/exports/bill_export.h"
#include "production/panel/sheet_metal_pane.h"
#include "sections/coils/coil_section.h"
#include "sections/humidifiers/steam/steam_humidifier.h"
#include "sections/humidifiers/steam/steam_selection.h"
#include "support/python_reader.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace {

using enum SectionType;

/// For each DXF file: the extents of its flat pattern and of its profile, and the closed loops of the profile's
/// lines (each loop's width and height), as ezdxf reads them.
constexpr char kProfileReader[] = R"(
import ezdxf, json, sys, os
out = {}
for name in sorted(os.listdir(sys.argv[1])):
    doc = ezdxf.readfile(os.path.join(sys.argv[1], name))
    entry = {'repairs': len(doc.audit().fixes)}
    for layer in ('0', 'PROFILE'):
        lines = [((round(l.dxf.start.x, 3), round(l.dxf.start.y, 3)), (round(l.dxf.end.x, 3), round(l.dxf.end.y, 3)))
                 for l in doc.modelspace().query('LINE') if l.dxf.layer == layer]
        points = [p for l in lines for p in l]
        xs = [p[0] for p in points]; ys = [p[1] for p in points]
        entry[layer] = {'left': min(xs), 'bottom': min(ys), 'right': max(xs), 'top': max(ys)} if points else {}
        if layer != 'PROFILE':
            continue
        loops, rest = [], list(lines)
        while rest:
            start = rest.pop(0); chain = [start[0], start[1]]
            while chain[-1] != chain[0]:
                nxt = next((l for l in rest if l[0] == chain[-1]), None)
                if nxt is None: break
                rest.remove(nxt); chain.append(nxt[1])
            if chain[-1] == chain[0]:
                loops.append([round(max(p[0] for p in chain) - min(p[0] for p in chain), 3),
                              round(max(p[1] for p in chain) - min(p[1] for p in chain), 3), len(chain) - 1])
        entry['loops'] = sorted(loops)
    out[name] = entry
print(json.dumps(out))
)";

/// A steam humidifier with a three-fold stainless separator in a size 12 unit, whose tray and separator parts the
/// workshop gets from the sheet-metal pane's export with their profiles above their flat patterns.
class HumidifierProfiles : public SampleTest {
protected:
    HumidifierProfiles()
    {
        // The workshop makes the separator of sheet where the brand does not price it whole.
        SetConfigValue("PREZZOSEPGOCCEBATT", 1);
        EXPECT_TRUE(unit.Find<CBatteriaSect>().Selection().OnCalcola());
        Steam().portataVapore = 100;
        EXPECT_TRUE(Steam().Selection().OnCalcola());
        Steam().Selection().ChooseAccessory(acc::SteamSeparator, 216);
        unit.editor.RecalcUnit();
        EXPECT_GT(unit.offer.GetPrice(), Money());
    }

    CUmidifVapore& Steam() const { return unit.Find<CUmidifVapore>(); }

    /// What ezdxf reads of the parts tab's export, by part code.
    QJsonObject ExportedParts()
    {
        panel::SheetMetalPane pane;
        pane.activeTab = panel::SheetMetalPane::kPartsTab;
        pane.Refresh(unit.offer);
        QTemporaryDir folder;
        EXPECT_GT(pane.ExportRun(unit.offer, folder.path()), 0);
        const QJsonObject files = RunPythonReader(kProfileReader, {folder.path()});
        QJsonObject byCode;
        for (auto file = files.begin(); file != files.end(); ++file) {
            EXPECT_EQ(file->toObject()["repairs"].toInt(), 0) << file.key().toStdString() << " opens as it is";
            // "<n>-<code>.dxf"; the humidifier is the unit's second section, and its parts come after the coil's.
            byCode[file.key().section('-', 1).chopped(4)] = file.value();
        }
        return byCode;
    }

    TestUnit unit{12, 30000, {HotWaterCoil, SteamHumidifier}};
};

TEST_F(HumidifierProfiles, TheTrayAndSeparatorPartsComeWithTheirProfilesAboveTheirFlatPatterns)
{
    // Worked by hand for this unit: an internal width of 2185 mm, so one guide (2183 is not over 4000 mm) 2183 mm
    // long; 60 blades behind the separator; these parts of 1.2 mm galvanised sheet, whose bend value t is 2.1.
    ASSERT_EQ(unit.offer.GetBase(kWholeUnit), 2185);
    ASSERT_EQ(Steam().GetNElemCV(), 60);
    const QJsonObject parts = ExportedParts();
    for (const char* code : {"GUIDAVASCA", "VASCA", "TELAIOSEP", "CHIUSURASEP"})
        ASSERT_TRUE(parts.contains(code)) << code << " among " << parts.keys().join(", ").toStdString();

    struct Case {
        const char* code;
        double width, height; ///< of the profile
        int loops;
    };
    const Case cases[] = {
        // Outer face 35 - t, and inside it the inner face 25 - t between 10 mm lips: two outlines.
        {"GUIDAVASCA", 2183, 32.9, 2},
        // (60 - 2) x 25 + 35 + 5 + 21 + 4 wide, (50 - 2t) + 2 x 20 high: one outline with 59 teeth.
        {"TELAIOSEP", 1515, 85.8, 1},
        // (60 - 2) x 25 + 37 + 26 + 2t wide, (130 - 2t) + 2 x ((30 - 2t) + 20) high.
        {"CHIUSURASEP", 1517.2, 217.4, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.code);
        const QJsonObject profile = parts[each.code].toObject()["PROFILE"].toObject();
        const QJsonObject flat = parts[each.code].toObject()["0"].toObject();
        EXPECT_NEAR(profile["right"].toDouble() - profile["left"].toDouble(), each.width, 0.01);
        EXPECT_NEAR(profile["top"].toDouble() - profile["bottom"].toDouble(), each.height, 0.01);
        EXPECT_GT(profile["bottom"].toDouble(), flat["top"].toDouble()) << "above the flat pattern, not over it";
        EXPECT_EQ(parts[each.code].toObject()["loops"].toArray().size(), each.loops);
    }
    const QJsonArray frame = parts["TELAIOSEP"].toObject()["loops"].toArray();
    EXPECT_EQ(frame[0].toArray()[2].toInt(), 4 + 2 * 4 * 59) << "the strip's four corners and four for each tooth";
}

TEST_F(HumidifierProfiles, TheTraysGuideSlotsAreEverySixtyMillimetresClearOfItsLips)
{
    ASSERT_EQ(Steam().GetVariable("LENBAC"), 1180);
    const QJsonObject tray = ExportedParts()["VASCA"].toObject();
    // Of 1.5 mm stainless sheet, t = 2.6: L = 1180 - 30 = 1150 long and as deep as its flat, 1274.8; the lip is the
    // tray's 50 mm side flange + 5 - 2t = 49.8; trunc(trunc(1150 - 10 - 99.6) / 60) + 1 = 18 slots in each side lip,
    // 10 mm wide and 5 mm inside a lip band 25 - t = 22.4 deep.
    const QJsonObject profile = tray["PROFILE"].toObject();
    EXPECT_NEAR(profile["right"].toDouble() - profile["left"].toDouble(), 1150, 0.01);
    EXPECT_NEAR(profile["top"].toDouble() - profile["bottom"].toDouble(), 1274.8, 0.01);
    int cut = 0;
    for (const auto& loop : tray["loops"].toArray())
        cut +=
            std::abs(loop.toArray()[0].toDouble() - 10) < 0.01 && std::abs(loop.toArray()[1].toDouble() - 12.4) < 0.01;
    EXPECT_EQ(cut, 2 * 18);
}

/// The codes in the part column of a sheet-metal bill, as openpyxl reads them.
constexpr char kBillCodes[] = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps({"codes": [c.value for c in ws['D'] if isinstance(c.value, str)]}))
)";

TEST_F(HumidifierProfiles, TheSheetMetalBillListsThemAndABrandThatPricesTheSeparatorWholeCutsNoneOfIt)
{
    const auto billCodes = [&] {
        messages.Expect("Esportazione completata in");
        const QString path = bills::ExportDistintaExcel(unit.offer, bills::BillKind::SheetMetal);
        EXPECT_FALSE(path.isEmpty());
        QStringList codes;
        for (const auto& code : RunPythonReader(kBillCodes, {path})["codes"].toArray())
            codes << code.toString();
        return codes;
    };
    const QStringList made = billCodes();
    for (const char* code : {"GUIDAVASCA", "VASCA", "TELAIOSEP", "CHIUSURASEP"})
        EXPECT_TRUE(made.contains(code)) << code << " in " << made.join(", ").toStdString();

    // Priced from its matrices, the separator comes whole with its frame: none of its sheet is cut, nor charged twice.
    SetConfigValue("PREZZOSEPGOCCEBATT", 0);
    unit.offer.ResetPrice();
    ASSERT_GT(unit.offer.GetPrice(), Money());
    const QStringList bought = billCodes();
    EXPECT_TRUE(bought.contains("GUIDAVASCA"));
    EXPECT_FALSE(bought.contains("TELAIOSEP") || bought.contains("CHIUSURASEP")) << bought.join(", ").toStdString();
}

} // namespace
