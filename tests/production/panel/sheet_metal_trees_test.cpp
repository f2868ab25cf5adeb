/*
 * Checks the trees that list a unit's panels and sheet parts, and the pane that selects, draws,
 * exports and removes through them. A tree keeps its items in one flat list in which children are
 * indices, and an item's code tells which row, section or part it stands for. The tests walk down
 * from a root, decode the codes and compare the texts with the offer's own data. A tree shows the
 * offer as it was when filled, so a changed offer needs another Refresh. Exported files are
 * measured by Python scripts using ezdxf, apart from the code that wrote them.
 */
#include "production/panel/sheet_metal_pane.h"

#include "model/casing/panel_lists.h"
#include "production/panel/machining_removal.h"

#include "core/config.h"
#include "core/numbers.h"
#include "formats/cad/drawing.h"
#include "model/casing/cased_unit.h"
#include "model/casing/component_costs.h"
#include "model/casing/sheet_metal.h"
#include "model/catalogue/panels.h"
#include "production/drawing/production_drawing.h"
#include "production/panel/sheet_metal_trees.h"
#include "support/python_reader.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using panel::SheetMetalPane;
using panel::SheetMetalTree;
using panel::TreeItem;
namespace tree_code = panel::tree_code;

/// For each DXF file: whether its lines close one loop, its extents, its circles and what the reader's audit mends.
constexpr char kReader[] = R"(
import ezdxf, json, sys, os
out = {}
for name in sorted(os.listdir(sys.argv[1])):
    doc = ezdxf.readfile(os.path.join(sys.argv[1], name))
    repairs = len(doc.audit().fixes)
    msp = doc.modelspace()
    lines = [((round(e.dxf.start.x, 4), round(e.dxf.start.y, 4)), (round(e.dxf.end.x, 4), round(e.dxf.end.y, 4))) for e in msp.query('LINE')]
    chain, rest = [lines[0][0], lines[0][1]], lines[1:]
    while rest:
        nxt = next((l for l in rest if l[0] == chain[-1]), None)
        if nxt is None: break
        rest.remove(nxt); chain.append(nxt[1])
    xs = [p[0] for p in chain]; ys = [p[1] for p in chain]
    out[name] = {'closed': not rest and chain[-1] == chain[0], 'width': max(xs) - min(xs), 'height': max(ys) - min(ys),
                 'circles': len(msp.query('CIRCLE')), 'repairs': repairs}
print(json.dumps(out))
)";

class SheetMetalTrees : public CasedUnitTest {
protected:
    SheetMetalTrees()
    {
        AddTypicalSections();
        Compute();
    }

    /// The children of an item, by their codes.
    std::vector<std::uint32_t> Codes(const SheetMetalTree& tree, int item) const
    {
        std::vector<std::uint32_t> codes;
        for (const int child : tree.items[item].children)
            codes.push_back(tree.items[child].code);
        return codes;
    }

    // Gives the index of the first child with that code, or -1. Codes need not be unique among
    // siblings: a panel's faces all carry PanelFace, so this finds the first of them.
    int Child(const SheetMetalTree& tree, int item, std::uint32_t code) const
    {
        for (const int child : tree.items[item].children)
            if (tree.items[child].code == code)
                return child;
        return -1;
    }

    SheetMetalTree tree;
};

TEST_F(SheetMetalTrees, ThePanelsTreeListsEachPanelRowWithItsSkinsFacesAndTheModulesWalls)
{
    tree.Fill(offer, static_cast<int>(panel::TreeMode::Panels));
    const int root = tree.FindRoot(tree_code::PanelsRoot);
    ASSERT_GE(root, 0);
    const auto& panels = State().m_pannelli;
    // The children stand in the order of m_pannelli. The loop below relies on it, as do the tests
    // that go from a row's index to its item.
    ASSERT_EQ(std::ssize(tree.items[root].children), std::ssize(panels));
    EXPECT_EQ(tree.items[root].text, QString("Pannelli N°%1").arg(PanelCount()));
    EXPECT_TRUE(tree.items[root].expanded);

    const double outer = casing::ResolveThickness(offer, sheet_code::OuterSkin);
    const double inner = casing::ResolveThickness(offer, sheet_code::InnerSkin);
    ASSERT_GT(outer, 0);
    const catalogue::Panel* type = catalogue::FindPanel(offer.unit.SpessorePannelli);
    ASSERT_TRUE(type);
    for (int index = 0; index < std::ssize(panels); ++index) {
        const PannelliDim& row = panels[index];
        const int item = tree.items[root].children[index];
        SCOPED_TRACE(tree.items[item].text.toStdString());
        EXPECT_EQ(tree.items[item].code, static_cast<std::uint32_t>(index));
        EXPECT_TRUE(tree.items[item].text.startsWith(
            QString("N°%1 %2 x %3 x %4 mm - ")
                .arg(row.quantita)
                .arg(FormatNumber(row.lucex, 2), FormatNumber(row.lucey, 2), FormatNumber(type->thickness, 2))));
        EXPECT_TRUE(tree.items[item].text.endsWith(
            QString("(%1 x %2 mm)").arg(FormatNumber(row.x, 2), FormatNumber(row.y, 2))));
        const bool door = row.bDoor != door_kind::None;
        // Plain panels show 20, or 21 with a door; the other kinds show 22, or 19 with a door.
        const int image = row.tipopannello == panel_kind::Plain ? (door ? 21 : 20) : (door ? 19 : 22);
        EXPECT_EQ(tree.items[item].image, image);

        // Faces, then the outer and the inner skin: each as large as the panel's cut, the larger side first.
        std::vector<std::uint32_t> expected(row.facce.size(), tree_code::PanelFace);
        expected.push_back(tree_code::Skin(row.tipopannello, 0, index));
        expected.push_back(tree_code::Skin(row.tipopannello, 1, index));
        std::vector<std::uint32_t> codes = Codes(tree, item);
        // Cuts off whatever follows the skins, such as a machining list. Taking the smaller size
        // keeps a list that is too short from being padded with zeros, so it still fails the
        // comparison.
        codes.resize(std::min(codes.size(), expected.size()));
        EXPECT_EQ(codes, expected);
        const double along = std::max(row.x, row.y);
        const double across = std::min(row.x, row.y);
        const int outerSkin = Child(tree, item, expected[expected.size() - 2]);
        const int innerSkin = Child(tree, item, expected.back());
        ASSERT_GE(outerSkin, 0);
        ASSERT_GE(innerSkin, 0);
        // The thickness is written in tenths of a millimetre, so a 0.8 mm skin ends in "8/10".
        EXPECT_EQ(tree.items[outerSkin].text, QString::asprintf("%.1f x %.1f - %.0f/10", along, across, outer * 10));
        EXPECT_EQ(tree.items[innerSkin].text, QString::asprintf("%.1f x %.1f - %.0f/10", along, across, inner * 10));
    }

    // Every panel of a module's wall is listed under the face that it belongs to.
    const int modules = tree.FindRoot(tree_code::ModulesRoot);
    ASSERT_GE(modules, 0);
    ASSERT_EQ(std::ssize(tree.items[modules].children), std::ssize(State().m_moduli));
    const TreeItem& first = tree.items[tree.items[modules].children[0]];
    // 2300 mm of sections between two 50 mm frame profiles.
    EXPECT_EQ(first.text, "Modulo 1 Standard L=2400 mm X=0 Y=0");
    int developed = 0;
    for (const int face : first.children)
        developed += static_cast<int>(tree.items[face].children.size());
    int onWalls = 0;
    // The order of the test matters: walls from wall::Count onwards are counted without looking at
    // pareteAttiva, and lower ones only when active. Empty panels add nothing, as the tree has no
    // item for them.
    for (int wall = 0; wall < std::ssize(Module(0).pareti); ++wall)
        if (wall >= wall::Count || Module(0).pareteAttiva[wall])
            for (const svilPann& each : Module(0).pareti[wall].pannelli)
                onWalls += each.bEmpty ? 0 : 1;
    EXPECT_EQ(developed, onWalls);
    EXPECT_EQ(tree.itemCount, std::ssize(tree.items));
}

TEST_F(SheetMetalTrees, ThePartsTreeListsTheSectionsPartsWithTheirDevelopedSizes)
{
    tree.Fill(offer, static_cast<int>(panel::TreeMode::Parts));
    EXPECT_LT(tree.FindRoot(tree_code::UnitSheetsRoot), 0) << "an indoor unit has no cover sheets";
    const int root = tree.FindRoot(tree_code::SectionsRoot);
    ASSERT_GE(root, 0);
    ASSERT_EQ(std::ssize(tree.items[root].children), offer.GetSectionCount());
    int listed = 0;
    for (int section = 0; section < offer.GetSectionCount(); ++section) {
        const int item = tree.items[root].children[section];
        EXPECT_EQ(tree.items[item].text, offer.GetSection(section)->GetSectionName());
        for (const int part : tree.items[item].children) {
            const std::uint32_t code = tree.items[part].code;
            // A part's code holds the section in the upper 16 bits and the part's index in the
            // lower ones: 65538 is 1 * 65536 + 2, part 2 of section 1.
            EXPECT_EQ(code / 65536, static_cast<std::uint32_t>(section));
            const CQuotaLamiera& definition = offer.GetSection(section)->SheetParts().at(code % 65536);
            SCOPED_TRACE(tree.items[part].text.toStdString());
            EXPECT_TRUE(tree.items[part].text.startsWith("N°") &&
                        tree.items[part].text.contains(" " + definition.testo2 + " "));
            EXPECT_TRUE(tree.items[part].text.contains(QString(" -ID %1").arg(definition.id)));
            ++listed;
        }
    }
    // Without this the test would pass on sections with no children, since the checks above run
    // only for listed parts.
    EXPECT_GT(listed, 0) << "the sample's sections have parts";
}

TEST_F(SheetMetalTrees, AnOutdoorUnitWhoseRoofIsNotLaidInSheetsListsItsCoverSheets)
{
    SetConfigValue("COPERTURACONLAMIERA", 0);
    offer.unit.Costruzione = 1;
    offer.unit.MatEsterno = 1; // galvanised
    tree.Fill(offer, static_cast<int>(panel::TreeMode::Parts));
    const int root = tree.FindRoot(tree_code::UnitSheetsRoot);
    ASSERT_GE(root, 0);
    ASSERT_EQ(tree.items[root].children.size(), 1u);
    const TreeItem& count = tree.items[tree.items[root].children[0]];
    // The unit's length is cut into sheets of at most 3000 mm, its width into sheets of at most 1500 mm.
    const double length = offer.CalcolaLunghezzaMacchina();
    const int width = offer.GetBaseEsternaTot();
    // One is added before the fraction is dropped: 3500 mm gives 2 sheets of 1750 mm, and exactly
    // 3000 mm also gives 2, of 1500 mm each. The width follows the same rule in whole numbers.
    const int alongX = static_cast<int>(length / 3000 + 1);
    const int alongY = width / 1500 + 1;
    // The width is divided as an integer, so 1601 mm in two sheets is shown as 800 and not 800.5.
    // The length is a double and is rounded only by the format.
    EXPECT_EQ(count.text, QString::asprintf("N°%d %.0f x %.0f mm - ZN", alongX * alongY, length / alongX,
                                            static_cast<double>(width / alongY)));
    ASSERT_EQ(count.children.size(), 1u);
    const TreeItem& stock = tree.items[count.children[0]];
    EXPECT_EQ(stock.text, "3000.0 x 1500.0") << "the galvanised stock sheet";
    EXPECT_EQ(stock.code, tree_code::UnitSheet(0));
}

// A part bought by the piece is no sheet: the two-deck sample's coils list their finned packs, frames and ring nuts,
// and its fans their base profiles and joints, by count and name, the name's place for the count filled as the bill of
// materials fills it, with no sheet's sizes or material.
class SheetMetalTreesOfTheSample : public SampleTest {
protected:
    ReferenceUnit unit;
};

TEST_F(SheetMetalTreesOfTheSample, APartBoughtByThePieceIsListedByItsCountAndName)
{
    // The parts are read after a full recalculation, and the price check below stops the test if
    // that produced nothing.
    unit.editor.RecalcUnit();
    ASSERT_GT(unit.offer.GetPrice(), Money());
    SheetMetalTree tree;
    tree.Fill(unit.offer, static_cast<int>(panel::TreeMode::Parts));
    const int root = tree.FindRoot(tree_code::SectionsRoot);
    ASSERT_GE(root, 0);
    QStringList bought;
    for (const int section : tree.items[root].children)
        for (const int item : tree.items[section].children) {
            const std::uint32_t code = tree.items[item].code;
            const std::vector<CQuotaLamiera>& parts =
                unit.offer.GetSection(static_cast<int>(code / 65536))->SheetParts();
            // A code may point past the section's stored parts, so the index is compared with the
            // size before the part's kind is read.
            if (code % 65536 < parts.size() && parts[code % 65536].tipo == part_kind::Counted)
                bought << tree.items[item].text;
        }
    ASSERT_FALSE(bought.isEmpty());
    for (const QString& text : bought) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.contains(" mm - ") || text.contains("-[")) << "no sheet";
        // "(V1)" in the text would mean that the place for the count was left unfilled.
        EXPECT_FALSE(text.contains("(V1)"));
    }
    // The cooling coil of six rows.
    EXPECT_TRUE(bought.contains("N°6 Pacco alettato, ranghi: 6 -ID 41")) << bought.join('\n').toStdString();
}

// Adds a pane already refreshed from the computed unit, with the panels tab active. Tests that
// change the panels or read the parts tree call Refresh again first.
class SheetMetalPaneTest : public SheetMetalTrees {
protected:
    SheetMetalPaneTest()
    {
        pane.activeTab = SheetMetalPane::kPanelsTab;
        pane.Refresh(offer);
    }

    // Returns an index into pane.panels.items, not a row number; it throws if the tree lists no
    // panel.
    int FirstPanel() { return pane.panels.items[pane.panels.FindRoot(tree_code::PanelsRoot)].children.at(0); }

    SheetMetalPane pane;
};

TEST_F(SheetMetalPaneTest, TheSettingChoosesTheTabsAndTheTreeThatCommandsWorkOn)
{
    struct Case {
        double setting;
        bool partsTab;
        bool panelsOnly;
    };
    // With 0 there is a parts tab and commands follow the active tab. With 1 there is no parts
    // tab. With -1 the tab is there, yet commands still work on the panels even while it is
    // active.
    for (const Case& each : {Case{0, true, false}, Case{1, false, true}, Case{-1, true, true}}) {
        // The setting must be written before the pane is built, because partsTab is checked below
        // before any Refresh.
        SetConfigValue("ALBEROLAMIERATI", each.setting);
        SheetMetalPane chosen;
        chosen.activeTab = SheetMetalPane::kPartsTab;
        EXPECT_EQ(chosen.partsTab, each.partsTab) << each.setting;
        EXPECT_EQ(chosen.CommandsOnPanels(), each.panelsOnly) << each.setting;
        chosen.Refresh(offer);
        EXPECT_EQ(chosen.parts.items.empty(), each.panelsOnly) << "the parts tree is filled only when it is used";
    }
}

TEST_F(SheetMetalPaneTest, SelectingASkinDrawsItsFlatPatternAndAFaceDrawsNothing)
{
    const SheetMetalTree& tree = pane.panels;
    const int panelItem = FirstPanel();
    const PannelliDim& row = State().m_pannelli[0];
    const int face = Child(tree, panelItem, tree_code::PanelFace);
    EXPECT_FALSE(pane.SelectionCode(offer, face));

    const int innerSkin = Child(tree, panelItem, tree_code::Skin(row.tipopannello, 1, 0));
    // Asking for the code also loads the skin's definition into m_lamierati. DrawLamiera then
    // takes the code, so the two calls belong together and in this order.
    const std::optional<std::uint32_t> code = pane.SelectionCode(offer, innerSkin);
    ASSERT_TRUE(code);
    // The inner skin's own definition is the only part loaded, so the code points at the list's first part.
    ASSERT_EQ(State().m_lamierati.size(), 1u);
    EXPECT_EQ(State().m_lamierati[0].testo, casing::GetCodicePannello(offer) + "_I");
    EXPECT_EQ(*code % 65536, 10000u);

    ProductionDrawing drawing;
    cad::Drawing sheet;
    drawing.SetCurrent(&sheet);
    ASSERT_TRUE(panel::DrawLamiera(offer, drawing, *code));
    EXPECT_GT(sheet.Count(), 4);
    // The definition now carries this row's size, with the larger side as its length: a cut of 400
    // x 900 mm has length 900.
    EXPECT_EQ(State().m_lamierati[0].Dimension(part_dim::Length), std::max(row.x, row.y));

    // Without a current drawing the same code is refused and the reason goes to the error string.
    // That argument is optional, as the call above shows.
    drawing.SetCurrent(nullptr);
    QString error;
    EXPECT_FALSE(panel::DrawLamiera(offer, drawing, *code, &error));
    EXPECT_EQ(error, "Unable to draw metal sheet. CAD Engine is not running");
}

TEST_F(SheetMetalPaneTest, ARightClickPicksAMachiningForRemovalAndAnythingElseClearsTheChoice)
{
    lavPann hole;
    hole.tipo = machining::RoundHole;
    hole.sx = hole.sy = 100;
    hole.x = 200;
    hole.y = 300;
    // The hole goes into the second row, so that the choice's panel must come out as 1 and cannot
    // be mistaken for a zero left by default.
    State().m_pannelli[1].lavorazioni.push_back(hole);
    pane.Refresh(offer);
    const SheetMetalTree& tree = pane.panels;
    const int panelItem = tree.items[tree.FindRoot(tree_code::PanelsRoot)].children.at(1);
    const int list = Child(tree, panelItem, tree_code::MachiningList);
    ASSERT_GE(list, 0);
    const int work = tree.items[list].children.at(0);
    EXPECT_EQ(tree.items[work].text, "Lavorazione - 100.0 mm x 100.0 mm - PosX: 200.0 mm PosY: 300.0 mm");

    EXPECT_TRUE(pane.RightClick(work));
    EXPECT_EQ(pane.choice.panel, 1);
    // The row's first listed machining is kept as 8000, not as its plain position 0.
    EXPECT_EQ(pane.choice.machining, 8000);
    // A click on the panel's own item returns false and also drops the earlier choice, so a later
    // removal cannot act on it.
    EXPECT_FALSE(pane.RightClick(panelItem));
    EXPECT_FALSE(pane.choice.IsSet());
}

TEST_F(SheetMetalPaneTest, TheExportRunWritesEveryPanelSkinAsAClosedOutlineOfItsDevelopedSize)
{
    QTemporaryDir folder;
    const int written = pane.ExportRun(offer, folder.path());
    // Two skins a panel row; the modules' panels are those rows again and are not exported twice.
    ASSERT_EQ(written, 2 * std::ssize(State().m_pannelli));
    const QJsonObject files = RunPythonReader(kReader, {folder.path()});
    // The reader's result is keyed by file name, so equal counts also show that no two skins were
    // written under one name.
    ASSERT_EQ(files.size(), written);
    const PannelliDim& first = State().m_pannelli[0];
    // File names begin with the position in the run, counted from 1, and the outer skin's code
    // ends in "_E" where the inner one's ends in "_I".
    const QJsonObject outer = files.value("1-" + casing::GetCodicePannello(offer) + "_E.dxf").toObject();
    ASSERT_FALSE(outer.isEmpty()) << QJsonDocument(files).toJson().toStdString();
    for (const QString& name : files.keys()) {
        EXPECT_TRUE(files.value(name).toObject().value("closed").toBool()) << name.toStdString();
        EXPECT_EQ(files.value(name).toObject().value("repairs").toInt(), 0) << name.toStdString() << " opens as it is";
    }
    // The outer skin is folded as deep as the panel on all four edges, less a bend deduction at each fold.
    const double bend = casing::GetPGLamiera(offer, casing::ResolveThickness(offer, sheet_code::OuterSkin),
                                             casing::ResolveMaterial(offer, sheet_code::OuterSkin));
    const double depth = offer.build.wallThickness;
    // Each direction has a fold at both ends, hence the factor 2. With a cut of 1000 x 500 mm, a
    // depth of 50 and a deduction of 2, the flat measures 1000 + 2 * 48 = 1096 by 596 mm.
    EXPECT_NEAR(outer.value("width").toDouble(), std::max(first.x, first.y) + 2 * (depth - bend), 0.01);
    EXPECT_NEAR(outer.value("height").toDouble(), std::min(first.x, first.y) + 2 * (depth - bend), 0.01);
    EXPECT_GE(outer.value("circles").toInt(), 1) << "the foam hole";

    pane.activeTab = SheetMetalPane::kPartsTab;
    QTemporaryDir parts;
    EXPECT_GT(pane.ExportRun(offer, parts.path()), 0) << "the sections' parts";
}

/// The extents of each DXF file's lines.
constexpr char kOutlineExtents[] = R"(
import ezdxf, json, sys, os
out = {}
for name in os.listdir(sys.argv[1]):
    lines = ezdxf.readfile(os.path.join(sys.argv[1], name)).modelspace().query('LINE')
    xs = [x for l in lines for x in (l.dxf.start.x, l.dxf.end.x)]
    ys = [y for l in lines for y in (l.dxf.start.y, l.dxf.end.y)]
    out[name] = [max(xs) - min(xs), max(ys) - min(ys)] if xs else [0, 0]
print(json.dumps(out))
)";

TEST_F(SheetMetalPaneTest, ThePartsTreeNamesEachSectionPartByTheSheetItsFlatIsCutFrom)
{
    pane.activeTab = SheetMetalPane::kPartsTab;
    pane.Refresh(offer);
    // These are indices into pane.parts.items in the order of the export, which is what ties each
    // file below to its item.
    const std::vector<int> items = pane.ExportItems();
    QTemporaryDir folder;
    ASSERT_EQ(pane.ExportRun(offer, folder.path()), std::ssize(items)) << "each listed part has its flat";
    const QJsonObject flats = RunPythonReader(kOutlineExtents, {folder.path()});
    // "N°2 Staffa 1046.3x418x1.5 mm - ...": the sheet, then the thickness.
    static const QRegularExpression kSize(QStringLiteral(" ([0-9.]+)x([0-9.]+)x[0-9.]+ mm - "));
    const QStringList files = flats.keys();
    int checked = 0;
    for (int index = 0; index < std::ssize(items); ++index) {
        const TreeItem& item = pane.parts.items[items[index]];
        CBaseSect& section = *offer.GetSection(static_cast<int>(item.code / 65536));
        // This is a copy, so the list handed to AddSheetMetalDims is not the section's own.
        std::vector<CQuotaLamiera> parts = section.SheetParts();
        section.AddSheetMetalDims(parts);
        const QString& text = item.text;
        const QRegularExpressionMatch size = kSize.match(text);
        // A part with a ready-made detail shows that in place of its flat.
        if (!size.hasMatch() || !parts.at(item.code % 65536).detailFile.isEmpty())
            continue;
        // The dash is part of the prefix because "1" alone would also match the files of items 10
        // to 19.
        const QString prefix = QString::number(index + 1) + "-";
        const auto file = std::ranges::find_if(files, [&](const QString& name) { return name.startsWith(prefix); });
        ASSERT_NE(file, files.end()) << text.toStdString();
        const QJsonArray extents = flats.value(*file).toArray();
        SCOPED_TRACE(text.toStdString());
        // A size printed to one decimal is off by at most 0.05 mm, which sets the tolerance.
        EXPECT_NEAR(size.captured(1).toDouble(), extents[0].toDouble(), 0.05);
        EXPECT_NEAR(size.captured(2).toDouble(), extents[1].toDouble(), 0.05);
        ++checked;
    }
    // Parts without a printed size or with a ready-made detail are skipped, so this makes sure
    // that some were really compared.
    EXPECT_GT(checked, 0);
}

TEST_F(SheetMetalPaneTest, RemovingTheChosenMachiningTakesItOffEveryLikePanelOfTheRowsWalls)
{
    // A hole in the first developed panel of the first module's inspection side.
    svilPann* developed = nullptr;
    // Takes the first panel that is not empty. The pointer is read again after the removal, so it
    // depends on neither GeneraPannelli nor RemoveMachining rebuilding this wall's list.
    for (svilPann& each : Module(0).pareti[wall::SideB].pannelli)
        if (!each.bEmpty && !developed)
            developed = &each;
    ASSERT_TRUE(developed);
    lavPann hole;
    hole.tipo = machining::RoundHole;
    hole.sx = hole.sy = 80;
    developed->lavorazioni.push_back(hole);
    // The hole was added to the wall's panel only. GeneraPannelli carries it into the rows of
    // m_pannelli, and Refresh then lists it in the tree; in the other order the tree would lack
    // it.
    casing::GeneraPannelli(offer);
    pane.Refresh(offer);
    const auto withHole = std::find_if(State().m_pannelli.begin(), State().m_pannelli.end(),
                                       [](const PannelliDim& row) { return !row.lavorazioni.empty(); });
    ASSERT_NE(withHole, State().m_pannelli.end());
    const int row = static_cast<int>(withHole - State().m_pannelli.begin());
    const SheetMetalTree& tree = pane.panels;
    const int list =
        Child(tree, tree.items[tree.FindRoot(tree_code::PanelsRoot)].children.at(row), tree_code::MachiningList);
    ASSERT_GE(list, 0);
    ASSERT_TRUE(pane.RightClick(tree.items[list].children.at(0)));

    EXPECT_TRUE(panel::RemoveMachining(offer, pane.choice));
    // The removal started from a row of the list but has to reach the wall's panel too, or the
    // next GeneraPannelli would bring the hole back.
    EXPECT_TRUE(developed->lavorazioni.empty());
    for (const PannelliDim& each : State().m_pannelli)
        EXPECT_TRUE(each.lavorazioni.empty());
    // The choice itself is still set here; the call returns false because the row has no machining
    // left.
    EXPECT_FALSE(panel::RemoveMachining(offer, pane.choice)) << "nothing is left to remove";
    EXPECT_FALSE(panel::RemoveMachining(offer, {})) << "nothing chosen";
}

} // namespace
