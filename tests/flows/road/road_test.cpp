#include "core/paths.h"
#include "formats/cad/dxf_file.h"
#include "formats/pages/page_files.h"
#include "formats/sheets/xlsx_reader.h"
#include "model/casing/casing_state.h"
#include "model/pricing/price_command.h"
#include "model/sections/accessory_list.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_selection.h"
#include "output/printing/offer_printer.h"
#include "production/drawing/production_drawing.h"
#include "production/exports/bill_export.h"
#include "production/model3d/solid_exporter.h"
#include "sections/fans/fan_section.h"
#include "sections/other/custom_section.h"
#include "support/printers.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/step_reader.h"
#include "support/test_unit.h"
#include "support/ui/flow_test.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <random>

using enum SectionType;

namespace {

/// Those that need no second air line.
std::vector<SectionType> SingleLineTypes()
{
    std::vector<SectionType> types;
    for (const int code :
         {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 26, 32, 33, 34, 35, 36, 37, 38, 41, 42, 43})
        types.push_back(SectionType{code});
    return types;
}

/// As a user would: the fans last, when the pressure drops are known.
void CalculateAll(COffer& offer)
{
    for (const bool fans : {false, true}) {
        for (int index = 0; index < offer.GetSectionCount(); ++index) {
            CBaseSect& section = *offer.GetSection(index);
            if (section.Is(Fan) == fans && !section.IsInitialized())
                section.Selection().OnCalcola();
        }
    }
}

Money Priced(TestUnit& unit)
{
    CalculateAll(unit.offer);
    pricing::OnCalcoloPrezzo(unit.document);
    return unit.offer.totals.m_price;
}

std::string ListOfSections(const COffer& offer)
{
    QString list;
    for (const CBaseSect* section : offer.Sections(true))
        list += section->GetSectionName() + ' ' + FormatCurrency(section->Prices().total) + '\n';
    return list.toStdString();
}

QString Printed(TestUnit& unit)
{
    const auto pages = OfferPrinter(unit.document).PrintUnit();
    return pages ? pages->grid.ToPlainText() : QString();
}

const QRegularExpression kNoFigure(R"(\b(nan|inf)\b|\(V\d\))");

} // namespace

using Road = SampleTest;

TEST_F(Road, EveryTypeIsCalculatedPricedPrintedSavedAndReopened)
{
    for (const SectionType type : SingleLineTypes()) {
        SCOPED_TRACE(Code(type));
        TestUnit unit(6, 0, {CellFilter, HotWaterCoil});
        CalculateAll(unit.offer);
        if (auto* custom = dynamic_cast<CCustomSect*>(&unit.Add(type))) {
            custom->m_length = 600;
            custom->m_prezzo = 500;
        }
        const Money price = Priced(unit);
        EXPECT_GT(price, Money()) << messages.Take().join('\n').toStdString();
        if (price <= Money())
            continue;
        const QString printed = Printed(unit);
        EXPECT_FALSE(printed.isEmpty());
        EXPECT_EQ(kNoFigure.match(printed).captured(), "");
        unit.SaveAndReopen();
        EXPECT_EQ(unit.offer.totals.m_price, price);
    }
}

namespace {

/// ZELNOR_RANDOM_RUNS lengthens a random run; ZELNOR_RANDOM_SEED repeats one sequence alone.
std::vector<int> Seeds(std::vector<int> always)
{
    if (const int only = qEnvironmentVariableIntValue("ZELNOR_RANDOM_SEED"))
        return {only};
    for (int seed = 1; seed <= std::max(qEnvironmentVariableIntValue("ZELNOR_RANDOM_RUNS"), 12); ++seed)
        always.push_back(seed);
    return always;
}

/// Adds, moves and deletes sections, changes the size and accessories, and prices, as a user might.
void EditRandomly(TestUnit& unit, std::mt19937& random, const std::vector<SectionType>& types)
{
    const auto below = [&](auto count) { return static_cast<int>(random() % count); };
    for (int step = 0; step < 8; ++step) {
        const int count = unit.offer.GetSectionCount();
        const int action = count == 0 ? 0 : below(7);
        if (action <= 1) {
            unit.editor.OnAddSection(types[below(types.size())], {.index = below(count + 1)});
        } else if (action == 2) {
            unit.editor.OnMoveSection(below(count), below(count));
        } else if (action == 3) {
            unit.editor.DeleteSection(below(count));
        } else if (action == 4) {
            unit.SetSize(3 + below(7));
        } else if (action == 5) {
            Priced(unit);
        } else if (CBaseSect& section = unit.At(below(count)); !section.Accessories().Rows().empty()) {
            const AccessoryRow row = section.Accessories().Rows()[below(section.Accessories().Rows().size())];
            if (!row.disabled && row.info.available && !row.choices.empty())
                section.Selection().ChooseAccessory(row.id, row.choices[below(row.choices.size())]);
        }
    }
}

/// A STEP file's tree as the kernel's reader gives it back, a line a node: its entities are numbered in an order of
/// the kernel's own, which differs from one run to the next.
QString StepTree(const StepNode& node, int depth = 0)
{
    const auto mm = [](double value) { return QString::number(value, 'f', 1); };
    QString line = QString(depth * 2, ' ') + node.name + " / " + node.product + (node.assembly ? " [" : " (") +
                   QString::number(node.volume, 'f', 0) + " mm3, " + QString::number(node.density, 'f', 4) + ", " +
                   (node.colour ? node.colour->name() : QString("-"));
    for (int axis = 0; axis < 3; ++axis)
        line += ' ' + mm(node.bounds.min[axis]) + '/' + mm(node.bounds.max[axis]);
    line += '\n';
    for (const StepNode& child : node.children)
        line += StepTree(child, depth + 1);
    return line;
}

/// The texts of every file below a folder, by their relative paths; a STEP file as its tree.
std::map<QString, QString> FilesBelow(const QString& folder)
{
    std::map<QString, QString> files;
    for (QDirIterator each(folder, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
        const QString path = each.next();
        QString& text = files[QDir(folder).relativeFilePath(path)];
        if (path.endsWith(".step")) {
            const std::optional<StepNode> tree = ReadStepFile(path);
            text = tree ? StepTree(*tree) : QString("unreadable");
        } else if (QFile file(path); file.open(QIODevice::ReadOnly)) {
            text = QString::fromLatin1(file.readAll());
        }
    }
    return files;
}

/// What production receives of a unit: its drawing, its bills and, when asked, its 3-D model.
struct ProductionOutputs {
    QString drawing;
    std::map<QString, QString> bills; ///< each workbook's sheets as text, by the workbook's name
    std::map<QString, QString> model; ///< the model's files
};

ProductionOutputs ProductionOutputsOf(TestUnit& unit, bool withModel)
{
    ProductionOutputs outputs;
    QTemporaryDir folder;
    ProductionDrawing drawing;
    if (drawing.OnStartCadEngine()) {
        drawing.Redraw(unit.offer);
        const QString path = folder.filePath("unit.dxf");
        EXPECT_TRUE(cad::WriteDxf(*drawing.Current(), path));
        outputs.drawing = FilesBelow(folder.path()).begin()->second;
    }
    SetFolderPath(Folder::Spreadsheets, folder.filePath("bills") + '/');
    using bills::BillKind;
    for (const BillKind kind :
         {BillKind::Panels, BillKind::Profiles, BillKind::SheetMetal, BillKind::BaseFrame, BillKind::Roof}) {
        const QString path = bills::ExportDistintaExcel(unit.offer, kind);
        if (const std::optional<Workbook> workbook = path.isEmpty() ? std::nullopt : ReadXlsx(path)) {
            for (const Worksheet& sheet : workbook->sheets)
                outputs.bills[QFileInfo(path).fileName()] += sheet.name + '\n' + sheet.grid.ToPlainText();
        }
    }
    EXPECT_FALSE(outputs.drawing.isEmpty());
    EXPECT_FALSE(outputs.bills.empty());
    if (withModel) {
        C3DSolidExporter exporter;
        exporter.libraryFolder = SuppliedDataFolder() + "model3d";
        exporter.outputFolder = folder.filePath("model");
        exporter.Connect();
        exporter.ExportUnit(unit.offer);
        outputs.model = FilesBelow(exporter.outputFolder);
        EXPECT_FALSE(outputs.model.empty());
    }
    return outputs;
}

/// Names the files that differ, or that only one side has, rather than printing them.
void ExpectSameFiles(const std::map<QString, QString>& reopened, const std::map<QString, QString>& saved,
                     const char* what)
{
    QStringList differ;
    for (const auto& [name, text] : saved) {
        const auto other = reopened.find(name);
        if (other == reopened.end())
            differ << name + " (gone)";
        else if (other->second != text)
            differ << name;
    }
    for (const auto& [name, text] : reopened)
        if (!saved.contains(name))
            differ << name + " (new)";
    EXPECT_TRUE(differ.isEmpty()) << what << ": " << differ.join(", ").toStdString();
}

/// A unit that gets a price prints no NaN, and reopens with the same sections at the same price, and the same
/// drawing, bills and (when asked, as it takes some seconds) 3-D model that it gave once saved.
void ExpectReopenedAsSaved(TestUnit& unit, bool withModel = false)
{
    const Money price = Priced(unit);
    if (price <= Money())
        return; // not every chain of sections can be built
    EXPECT_EQ(kNoFigure.match(Printed(unit)).captured(), "");
    const std::string saved = ListOfSections(unit.offer);
    // Saved first: the offer's number, which the drawing's title and the bills' names show, comes with the save.
    unit.Save();
    const ProductionOutputs outputs = ProductionOutputsOf(unit, withModel);
    unit.SaveAndReopen();
    EXPECT_EQ(ListOfSections(unit.offer), saved);
    EXPECT_EQ(unit.offer.totals.m_price, price);
    const ProductionOutputs reopened = ProductionOutputsOf(unit, withModel);
    ExpectSameFiles({{"drawing", reopened.drawing}}, {{"drawing", outputs.drawing}}, "the drawing");
    ExpectSameFiles(reopened.bills, outputs.bills, "the bills");
    ExpectSameFiles(reopened.model, outputs.model, "the 3-D model");
}

/// The 3-D model takes some seconds a unit: the first seed that a test names exports it, or the one seed asked for.
bool WithModel(int seed, const std::vector<int>& named)
{
    return seed == named.front() || qEnvironmentVariableIntValue("ZELNOR_RANDOM_SEED") == seed;
}

} // namespace

TEST_F(Road, ARandomlyEditedUnitReopensAtThePriceItWasSavedWith)
{
    messages.Allow({});
    // Seed 80 once reopened dearer: a steam humidifier's length follows its module joins, which a single pricing of
    // an opened unit missed. Seed 213 once reopened cheaper: the junction that pricing put between a fan and the
    // multizone section after it took the fan from the end of its row, and with it the outlet damper.
    const std::vector named{80, 213};
    for (const int seed : Seeds(named)) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        TestUnit unit(3 + static_cast<int>(random() % 7), 0, {BagFilter, Fan});
        EditRandomly(unit, random, SingleLineTypes());
        ExpectReopenedAsSaved(unit, WithModel(seed, named));
    }
}

TEST_F(Road, AFanThatPricingTakesFromTheEndOfItsRowIsSavedWithoutItsOutletDamper)
{
    messages.Allow({});
    TestUnit unit(6, 0, {BagFilter, Fan, Multizone});
    // The plenum goes before the fan: the multizone section then stands after it, where its own plenum would, and
    // the fan counts as at the end of the row.
    ASSERT_EQ(unit.Types(), (std::vector{BagFilter, Fan, Plenum, Multizone}));
    ASSERT_TRUE(unit.editor.OnMoveSection(1, 2));
    CalculateAll(unit.offer);
    auto& fan = unit.Find<CVentMandata>();
    ASSERT_TRUE(fan.IsLast()) << ListOfSections(unit.offer);
    fan.Selection().ChooseAccessory(acc::FanDamper, val::WithFanDamper);
    ASSERT_TRUE(fan.HasOutletDamper());

    const Money price = Priced(unit);
    ASSERT_GT(price, Money());
    ASSERT_FALSE(fan.IsLast()) << ListOfSections(unit.offer);
    EXPECT_FALSE(fan.HasOutletDamper());
    EXPECT_FALSE(fan.Accessories().IsAccessorioEnabled(acc::FanDamper));
    unit.SaveAndReopen();
    EXPECT_EQ(unit.offer.totals.m_price, price);
}

TEST_F(Road, ARandomlyEditedTwoDeckUnitReopensAtThePriceItWasSavedWith)
{
    messages.Allow({});
    std::vector<SectionType> types = SingleLineTypes();
    types.insert(types.end(),
                 {ThreeWayMixingBox, PackHumidifier, SprayHumidifier, PlateExchanger, RotaryExchanger, RunAroundCoil});
    // Seed 96 once reopened with other panels: after a smaller size a plate exchanger's end damper stood against the
    // height that its cells had for the pack before. Seed 171 once reopened with a stronger return motor: a second
    // plate exchanger added on the supply line had not been counted in the return fan's pressure. Seed 201 once
    // reopened cheaper: a size change had left a zone's re-heater on the summer air of its check, with its winter
    // result.
    const std::vector named{96, 171, 201};
    for (const int seed : Seeds(named)) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        TestUnit unit;
        ImportSampleOffer(unit.document, kReferenceUnitOffer);
        EditRandomly(unit, random, types);
        ExpectReopenedAsSaved(unit, WithModel(seed, named));
    }
}

TEST_F(Road, AHeatRecoveryAddedAnywhereLoadsTheReturnFanToo)
{
    messages.Allow({});
    TestUnit unit;
    ImportSampleOffer(unit.document, kReferenceUnitOffer);
    Priced(unit);
    const auto returnFan = [&]() -> CVentMandata& {
        for (CBaseSect* section : unit.offer.Sections())
            if (auto* fan = dynamic_cast<CVentMandata*>(section); fan && fan->duty.ripresa)
                return *fan;
        throw std::logic_error("no return fan");
    };
    const int before = returnFan().GetPerditeInterne();
    ASSERT_GT(before, 0);

    // On the supply line, away from the return section: the return air passes its plates all the same.
    const CBaseSect* supplyFan = nullptr;
    for (const CBaseSect* section : unit.offer.Sections())
        if (section->Is(Fan) && section != &returnFan())
            supplyFan = section;
    ASSERT_TRUE(supplyFan);
    unit.editor.OnAddSection(PlateExchanger, {.index = supplyFan->GetPosition() - 1});
    Priced(unit);
    const int after = returnFan().GetPerditeInterne();
    EXPECT_GT(after, before);
    EXPECT_EQ(after, returnFan().CalcPerditeCaricoUnita(false));
}

using RoadFlow = FlowTest;

TEST_F(RoadFlow, TheFirstOfferOfTheReadMe)
{
    StartAsUser();
    NewUnit(10000);
    for (const SectionType type : {TwoWayMixingBox, BagFilter, ColdWaterCoil, HotWaterCoil, Fan, Silencer}) {
        const CBaseSect& section = AddSection(type);
        if (COffer::IsBatteria(&section) || section.Is(Fan))
            ui::Click(View(), "calculate");
    }
    ui::Screenshot(Frame(), "road-silencer");
    Price();
    ASSERT_TRUE(Offer().HasPrice());
    for (const infoPannelliSezione& module : Offer().Casing().m_moduli)
        EXPECT_LE(module.lunghezza, Offer().build.maxModuleLength);
    Save();
    OpenView(*Offer().FindSection(Fan));
    ui::Screenshot(Frame(), "road");
    EXPECT_TRUE(WritePdf(OfferPrinter(*Offer().Document()).PrintUnit().value(), ArtifactPath("road.pdf"), "Offer"));

    AddSection(Multizone);
    ui::Screenshot(Frame(), "road-multizone");
    const CBaseSect& heater = AddSection(GasHeater);
    ui::Click(View(), "calculate");
    EXPECT_TRUE(const_cast<CBaseSect&>(heater).IsInitialized());
    EXPECT_GT(Offer().FindSection(Fan)->GetLength(), 0) << "the fan to calculate again is still in the unit";
    ui::Screenshot(Frame(), "road-gas-heater");
}
