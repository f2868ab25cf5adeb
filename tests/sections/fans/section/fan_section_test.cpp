#include "sections/fans/fan_section.h"

#include "core/database.h"
#include "model/casing/casing_state.h"
#include "model/offer/offer.h"
#include "model/offer/unit_drawing.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_layout.h"
#include "model/sections/section_symbol.h"
#include "production/model3d/model_records.h"
#include "production/model3d/solid_exporter.h"
#include "support/model_export.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using enum SectionType;

/// Fans without their selection, which the test chooses by hand, among stand-in coils.
class FanSection : public SampleTest {
protected:
    FanSection()
    {
        // SetSectionMaker hands back the maker it replaces, and the new one passes on to it
        // whatever is not a fan. The lambda reads the member when a section is made, by which time
        // it has been assigned.
        m_standIns = SetSectionMaker([this](COffer& offer, SectionType type) -> std::unique_ptr<CBaseSect> {
            return type == Fan ? std::make_unique<CVentMandata>(offer) : m_standIns(offer, type);
        });
    }

    /// A Comefri belt fan from the catalogue, with a 4 kW motor.
    static CVentMandata& ChooseHoused(CVentMandata& fan, int size)
    {
        fan.tipoVentola = FanKind::Backward;
        // Assigning the whole result clears the figures of any fan chosen before.
        fan.m_RisVent = {.modelName = "THLZ", .seriesCode = "R"};
        fan.diametro = size;
        // The dimensions are looked up by what is set above, so kind, model, series and size come
        // first.
        EXPECT_TRUE(fan.LoadDimensioniVentilatore());
        return Accept(fan);
    }

    /// Ziehl-Abegg EC fans on square plates.
    static CVentMandata& ChooseEc(CVentMandata& fan, int size, int count = 1)
    {
        fan.SetValAccessorio(acc::FanType, val::PlugFan);
        fan.tipoVentola = FanKind::Plug;
        fan.request.marca = FanMaker::ZiehlAbegg;
        fan.request.serie = 1;
        // The number of fans is kept both in the request and in the section, and the two have to
        // agree.
        fan.request.nVentParete = fan.nVentTot = count;
        fan.diametro = fan.dimensions.lBocca = fan.dimensions.aBocca = size;
        // No catalogue is read here: the plate is 150 wider than the fan, so size 500 stands on a
        // plate of 650.
        fan.m_RisVent.installWidth = fan.m_RisVent.installHeight = fan.dimensions.altVent = size + 150;
        fan.m_RisVent.installLength = 450;
        return Accept(fan);
    }

    // Puts the section in the state of one with a chosen fan: a motor on its slide, a chosen row
    // and the valid mark, then the figures that follow from them. It overwrites the row and the
    // motor, so a test that wants others sets them afterwards.
    static CVentMandata& Accept(CVentMandata& fan)
    {
        fan.infoMotore = {.motorId = 1, .kw = 4, .weight = 30, .motorLength = 380, .slideId = 3, .plateLength = 430};
        fan.request.selPos = 1;
        fan.selezioneValida = true;
        fan.UpdateAirData();
        fan.UpdateInvertiVentilatore();
        fan.Recalculate();
        return fan;
    }

    /// A vertical unit's upper row of a coil and a fan without its plenum, ending at the plate: the fan stands just
    /// before the return section.
    static CVentMandata& AddUpperRowEndingAtThePlate(TestUnit& unit, bool rowsShareTheirEnds)
    {
        unit.offer.unit.Verticale = true;
        for (const SectionType type : {HotWaterCoil, Fan, PlateExchanger})
            unit.Add(type);
        // Sections count from zero here: coil 0, fan 1, its plenum 2, plate 3.
        EXPECT_TRUE(unit.editor.DeleteSection(2));
        unit.offer.build.MONOGIUNZIONE = rowsShareTheirEnds;
        CVentMandata& fan = ChooseHoused(unit.Find<CVentMandata>(), 315);
        // GetPosition counts from one and PosRipresa from zero, so they are equal when the fan
        // stands directly before the return section. With the plenum between them the difference
        // is -1.
        EXPECT_EQ(fan.GetPosition(), unit.offer.unit.PosRipresa);
        return fan;
    }

    /// The holes in a wall of the fan's module, whether panels left out or cut-outs.
    static std::vector<QRectF> Holes(CVentMandata& fan, int face)
    {
        // The panels are worked out afresh at each call, so changes made to the fan since the last
        // call are seen.
        COffer& offer = fan.Offer();
        offer.VerificaUnita();
        offer.CalcolaPannelli(true);
        std::vector<QRectF> holes;
        for (const infoPannelliSezione& module : offer.Casing().m_moduli) {
            if (!module.Holds(&fan))
                continue;
            for (const svilPann& panel : module.pareti[face].pannelli) {
                // A panel left out is an opening of its own clear size.
                if (panel.bEmpty)
                    holes.emplace_back(panel.posx, panel.posy, panel.lucex, panel.lucey);
                // A cut-out is placed from its panel's corner, so the panel's position is added to
                // compare it with the wall.
                for (const lavPann& cut : panel.lavorazioni)
                    holes.emplace_back(panel.posx + cut.x, panel.posy + cut.y, cut.sx, cut.sy);
            }
        }
        return holes;
    }

private:
    StandInSections m_coils{HotWaterCoil, PlateExchanger};
    SectionMaker m_standIns;
};

TEST_F(FanSection, KeepsItsRequestWithAndWithoutAChosenFan)
{
    TestUnit unit(6, 8000, {HotWaterCoil, Fan});
    // The values carry more digits than are stored, to show what saving keeps of them.
    unit.Find<CVentMandata>().request = {.selPos = 3,
                                         .staUtile = 449.7,
                                         .pressAgg = 35,
                                         .incrPotenza = 19.9,
                                         .marca = FanMaker::ZiehlAbegg,
                                         .serie = 1,
                                         .inv = true,
                                         .perc = 33.333,
                                         .nVentParete = 4};
    unit.SaveAndReopen();
    // A copy, taken from the fan as looked up again after reopening.
    const FanRequest stored = unit.Find<CVentMandata>().request;
    // Without a chosen fan the row is not kept: 3 comes back as -1.
    EXPECT_EQ(stored.selPos, -1);
    // The pressure and the power margin lose their decimals rather than being rounded, 449.7 to
    // 449 and 19.9 to 19, while the percentage keeps two.
    EXPECT_EQ(stored.staUtile, 449);
    EXPECT_EQ(stored.incrPotenza, 19);
    EXPECT_EQ(stored.perc, 33.33);
    EXPECT_TRUE(stored.marca == FanMaker::ZiehlAbegg && stored.serie == 1 && stored.inv && stored.nVentParete == 4);

    // Accept sets the row to 1, so the 3 is written after it.
    Accept(unit.Find<CVentMandata>()).request.selPos = 3;
    unit.Save();
    // The row is found by the pressure as stored, 449.
    const Rows rows = CDBOfferte().OpenQuery("SELECT SELPOS FROM Sezione_Ventilatori WHERE stautile = 449");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Int("SELPOS"), 3);
}

TEST_F(FanSection, WithoutItsRowKeepsItsIdAndTakesTheFallbacks)
{
    TestUnit unit(6, 8000, {Fan});
    unit.SaveAndReopen();
    CVentMandata& fan = unit.Find<CVentMandata>();
    const int id = fan.IDSezOfferta;
    // Differs from the fallback of 150, so the check below shows that Load really replaced it.
    fan.request.staUtile = 500;
    Edit(CDBOfferte(), "DELETE FROM Sezione_Ventilatori");
    // A missing row is no failure: Load still returns true.
    ASSERT_TRUE(fan.Load(CDBOfferte(), id));
    EXPECT_EQ(fan.IDSezOfferta, id);
    EXPECT_EQ(fan.request.staUtile, 150);
    EXPECT_EQ(fan.request.incrPotenza, 20);
}

TEST_F(FanSection, SaveFailsWhenTheOldRowCannotBeRemoved)
{
    TestUnit unit(6, 8000, {Fan});
    unit.Save();
    // The trigger makes the database refuse the delete, which stands for any failure to remove the
    // old row.
    Edit(CDBOfferte(),
         "CREATE TRIGGER keep BEFORE DELETE ON Sezione_Ventilatori BEGIN SELECT RAISE(ABORT, 'kept'); END");
    // Saving replaces the section's row, so a delete that fails must make the whole save fail
    // instead of leaving two rows.
    EXPECT_FALSE(unit.offer.SaveOfferta(SaveTarget::CurrentUnit));
    EXPECT_FALSE(messages.Take().empty());
    TakeDataFaults();
}

TEST_F(FanSection, TakesMakerAndFansFromTheCatalogueOfItsModel)
{
    // Model 6 gets one GR40 or a pair of GR31, both from the EC series 1. The rows go in first
    // because the fan already answers from them as soon as its unit is made.
    Edit(CDBMacchine(),
         "INSERT INTO [SEZIONI CATALOGO] (ID, IDMAcchinaCat, Serie, CodVent, CostruttoreVent, SerieVent, NUMVENT) "
         "VALUES (1, 6, 1, 'GR40', 2, 1, 1), (2, 6, 1, 'GR31', 2, 1, 2)");
    TestUnit unit(6, 8000, {Fan});
    CVentMandata& fan = unit.Find<CVentMandata>();
    EXPECT_TRUE(fan.IsCatalogoDefault() && fan.IsECFan());
    fan.LoadVentilatoriCatalogo();
    // The catalogue's code is shorter than the fan's name: GR40 also covers GR40C.
    EXPECT_FALSE(fan.IsNotInCatalogue({.modelName = "GR40C"}));
    EXPECT_TRUE(fan.IsNotInCatalogue({.modelName = "GR31C"})); // only as a pair

    Accept(fan);
    // Size 7 has no rows of its own here, so the chosen fan and the series taken from the
    // catalogue are both given up.
    unit.SetSize(7);
    EXPECT_FALSE(fan.IsInitialized());
    EXPECT_EQ(fan.request.serie, 0);
}

TEST_F(FanSection, AddsUpThePressureDropsOfItsOwnLine)
{
    TestUnit unit(6, 8000);
    const auto add = [&](SectionType type, double drop, bool onTop = false) {
        static_cast<StandInSection&>(unit.Add(type, onTop)).pressureDrop = drop;
    };
    // One unit with two lines: the first coil and fan before the plate, the second coil and fan
    // after it. The plate's 150 belongs to both.
    add(HotWaterCoil, 40);
    unit.Add(Fan);
    add(PlateExchanger, 150);
    add(HotWaterCoil, 70);
    unit.Add(Fan);
    CVentMandata& returnFan = ChooseHoused(unit.Find<CVentMandata>(0), 400);
    CVentMandata& fan = ChooseHoused(unit.Find<CVentMandata>(1), 400);
    const int bare = fan.CalcPerditeCaricoUnita(true);
    EXPECT_NEAR(bare, 150 + 70, 15);
    EXPECT_NEAR(returnFan.CalcPerditeCaricoUnita(false), 40 + 150, 25);

    fan.SetValAccessorio(acc::FanDamper, val::WithFanDamper);
    EXPECT_GT(fan.CalcPerditeCaricoUnita(false), bare);
    // A drop of -1 means that it is not known. The sum must then be -1 as well, not a total that
    // is one too small.
    static_cast<StandInSection*>(unit.offer.GetReturnSection())->pressureDrop = -1;
    EXPECT_EQ(fan.CalcPerditeCaricoUnita(false), -1);
    EXPECT_EQ(fan.GetPerditeInterne(), -1);
}

TEST_F(FanSection, IsAsLongAsItsFanNeeds)
{
    TestUnit unit(8, 0, {HotWaterCoil, Fan});
    CVentMandata& fan = unit.Find<CVentMandata>();
    // Without a chosen fan there is nothing to measure, so the length is 0.
    EXPECT_EQ(fan.GetLength(), 0);
    // The 430 is the length of the motor's slide from Accept: behind the fan, motor and slide add
    // to its length, and beside it they do not.
    const int needed = ChooseHoused(fan, 400).dimensions.lHorz + 430 + 130;
    EXPECT_TRUE(fan.GetLength() > needed && fan.GetLength() < needed + 250) << fan.GetLength();
    fan.SetValAccessorio(acc::FanMotorPosition, val::MotorBesideFan);
    EXPECT_LT(fan.GetLength(), needed);

    // Half a diameter stays free before a plug fan that follows a coil.
    fan.SetValAccessorio(acc::FanMotorPosition, val::MotorBehindFan);
    EXPECT_EQ(ChooseEc(fan, 500).GetPlugFanClearance(), 250);
    // The fan's 450, the 250 it takes in any case and the 250 kept free before its inlet.
    EXPECT_EQ(fan.GetLength(), 450 + 250 + 250);
    unit.offer.build.maxModuleLength = 1000;
    // With modules limited to 1000 the free space is given up, and a message tells of it.
    EXPECT_EQ(fan.GetPlugFanClearance(), 0);
    EXPECT_EQ(fan.GetMessageId(), TextId{103316});
}

TEST_F(FanSection, APlugFanJustBeforeTheReturnSectionTakesItsInletRoomBeforeIt)
{
    // Its plenum deleted, the fan stands just before the three-way box, still on the return line: the inspection
    // door before it leaves its inlet the half diameter it needs, with the plenum or without.
    for (const bool withPlenum : {true, false}) {
        SCOPED_TRACE(withPlenum);
        TestUnit unit(8, 0, {Inspection, Fan, ThreeWayMixingBox, HotWaterCoil, Fan});
        if (!withPlenum) {
            // Sections count from zero: door 0, fan 1, plenum 2.
            ASSERT_TRUE(unit.editor.DeleteSection(2));
        }
        CVentMandata& fan = ChooseEc(unit.Find<CVentMandata>(), 500);
        // The fan is in position 2, counted from one; the box is number 3 with the plenum and 2
        // without it, counted from zero.
        ASSERT_EQ(fan.GetPosition() - unit.offer.unit.PosRipresa, withPlenum ? -1 : 0);
        EXPECT_EQ(fan.GetPlugFanClearance(), 0);
        // No room is added before the inlet: 450 + 250 = 700, against 950 after a coil.
        EXPECT_EQ(fan.GetLength(), 450 + 250);
    }
}

TEST_F(FanSection, AFanOnTopJustBeforeThePlateClosesItsEndAsWithItsPlenum)
{
    // After a coil on the upper row, a plug fan keeps half a diameter free before its inlet.
    for (const bool withPlenum : {true, false}) {
        SCOPED_TRACE(withPlenum);
        TestUnit unit(8, 0);
        unit.Add(HotWaterCoil, true);
        unit.Add(Fan, true);
        unit.Add(PlateExchanger);
        unit.Add(HotWaterCoil);
        unit.Add(Fan);
        if (!withPlenum) {
            // Number 2 is the plenum of the upper fan, after the coil and the fan.
            ASSERT_TRUE(unit.editor.DeleteSection(2));
        }
        CVentMandata& fan = unit.Find<CVentMandata>();
        ASSERT_EQ(fan.GetPosition() - unit.offer.unit.PosRipresa, withPlenum ? -1 : 0);
        // The same section is tried first with a housed fan, then with a plug fan, since the
        // second choice replaces the first.
        EXPECT_TRUE(ChooseHoused(fan, 400).IsClosingPanelSide());
        // The coil before it calls for the free half diameter: 450 + 250 + 250 = 950.
        EXPECT_EQ(ChooseEc(fan, 500).GetLength(), 450 + 250 + 250);
    }
}

TEST_F(FanSection, AFanJustBeforeTheReturnSectionTurnsAsTheReturnLinesFansDo)
{
    // Below a fan on top after the plate, the lower fan before the plate is drawn turned, with its plenum or without.
    for (const bool withPlenum : {true, false}) {
        SCOPED_TRACE(withPlenum);
        TestUnit unit(8, 0);
        unit.Add(Fan);
        unit.Add(PlateExchanger);
        unit.Add(HotWaterCoil, true);
        unit.Add(Fan, true);
        if (!withPlenum) {
            // The lower fan is number 0 and its plenum number 1.
            ASSERT_TRUE(unit.editor.DeleteSection(1));
        }
        // Finds the first fan of the unit, which is the lower one.
        CVentMandata& fan = ChooseHoused(unit.Find<CVentMandata>(), 400);
        ASSERT_EQ(fan.GetPosition() - unit.offer.unit.PosRipresa, withPlenum ? -1 : 0);
        EXPECT_TRUE(fan.invertiVentilatore);
    }
}

TEST_F(FanSection, TwoFansWidenTheirSection)
{
    TestUnit unit(6, 0, {HotWaterCoil, Fan});
    CVentMandata& fan = ChooseHoused(unit.Find<CVentMandata>(), 400);
    // Zero means that the width is enough; otherwise the method returns the width needed.
    EXPECT_FALSE(fan.CheckRequiredWidth(false));
    EXPECT_EQ(fan.GetLowerClearance(), 0);
    fan.request.doppio = true;
    fan.dimensions.lBocca = 506;
    // The sum is 1962, which becomes 1970.
    EXPECT_EQ(fan.CheckRequiredWidth(false), 1970); // 2 x (400 + 506) + 50 + 2 x 50, rounded up
    // The difference is 542, which becomes 550.
    EXPECT_EQ(fan.GetLowerClearance(), 550);        // 1812 - 1270
}

TEST_F(FanSection, OpensItsOutletInEveryWayOfFramingIt)
{
    struct Case {
        int unitSize, fanSize, direction, face;
        bool twoFans = false;
        int sidePanels = -1;
    };
    // The cases cover an outlet in either direction on the end wall, one framed by uprights, two
    // fans side by side, and outlets through roof and floor.
    for (const Case& c :
         {Case{6, 315, val::OutletOnEnd, wall::Outlet}, Case{6, 315, val::OutletOnEndReversed, wall::Outlet},
          Case{12, 630, val::OutletOnEnd, wall::Outlet}, Case{12, 630, val::OutletOnEnd, wall::Outlet, false, 100},
          Case{12, 315, val::OutletOnEnd, wall::Outlet, true}, Case{6, 315, val::OutletUpwards, wall::Top},
          Case{12, 630, val::OutletDownwards, wall::Bottom}}) {
        SCOPED_TRACE(testing::Message() << c.unitSize << ' ' << c.fanSize << ' ' << c.direction << ' ' << c.sidePanels);
        SetConfigValue("PANNVERTVENTBOCCA", c.sidePanels);
        TestUnit unit(c.unitSize, 0, {HotWaterCoil, Fan});
        CVentMandata& fan = unit.Find<CVentMandata>();
        // Direction and number of fans are set before the fan is chosen, since the recalculation
        // in Accept has to find them.
        fan.SetValAccessorio(acc::FanOutlet, c.direction);
        fan.request.doppio = c.twoFans;
        ChooseHoused(fan, c.fanSize);

        const std::vector<QRectF> holes = Holes(fan, c.face);
        // An ASSERT, because front and back below need at least one hole.
        ASSERT_EQ(holes.size(), c.twoFans ? 2u : 1u);
        // The rectangle around both openings: two fans are centred as a pair, and a single hole is
        // its own frame.
        const QRectF all = holes.front() | holes.back();
        const bool endWall = c.face == wall::Outlet;
        // On the end wall x runs across the unit; on roof and floor x runs along it and y across,
        // so the roles of width and height are swapped there.
        EXPECT_NEAR(endWall ? all.center().x() : all.center().y(), unit.offer.GetBaseOmega(kWholeUnit) / 2.0, 1);
        // The hole may be up to 20 wider than the outlet and, in the next check, up to 80 higher,
        // but never smaller.
        EXPECT_NEAR(endWall ? holes[0].width() : holes[0].height(), fan.dimensions.lBocca + 10, 10);
        EXPECT_NEAR(endWall ? holes[0].height() : holes[0].width(), fan.dimensions.aBocca + 40, 40);
    }
}

TEST_F(FanSection, AVerticalBlocksUpperFanCutsItsOutletInTheUpperHalfOfTheSharedEnd)
{
    // One block of two rows, the upper one ending at the plate: the fan just before it is on the upper row, and with
    // the rows sharing their end walls its outlet is cut in the upper half, raised by half the unit's height. The
    // workshop's model shows it in the panel above the rows' joint. Framed by two uprights alone, the outlet is cut out
    // of a panel.
    SetConfigValue("TIPOCOSTRUZIONE", 1);
    // Both values are set before the unit is made and its panels are laid out.
    SetConfigValue("PANNVERTVENTBOCCA", 100);
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        TestUnit unit(6, 0);
        CVentMandata& fan = AddUpperRowEndingAtThePlate(unit, shared);

        const std::vector<QRectF> holes = Holes(fan, wall::Outlet);
        ASSERT_EQ(holes.size(), 1u);
        const double height = unit.offer.unit.AltezzaMacchina;
        ASSERT_EQ(unit.offer.Casing().m_moduli.front().altezza, height) << "one module holds both rows";
        const QRectF& hole = holes.front();
        EXPECT_NEAR(hole.height(), fan.dimensions.aBocca + 40, 40);
        // Heights count up from the floor, so the rectangle's top is the lower edge of the hole.
        // It lies above the middle exactly when the rows share their ends.
        EXPECT_EQ(hole.top() >= height / 2, shared) << hole.top();
        EXPECT_LT(hole.bottom(), shared ? height : height / 2);

        QTemporaryDir output;
        C3DSolidExporter exporter;
        // The model is written to a folder of its own and read back, so the check covers the
        // exported solids and not just the panel list.
        const std::optional<StepNode> root = ExportAndReadBack(exporter, output.path(), unit.offer);
        ASSERT_TRUE(root);
        ASSERT_EQ(root->children.size(), 1u);
        const MyModule& record = exporter.modules.front();
        int cut = 0;
        for (const StepNode& part : root->children.front().children) {
            if (!part.name.startsWith(record.info.pannello))
                continue;
            // The part's name ends in the panel's number after a colon, counted from one.
            const MyModule::Panel& panel = record.pannelli.at(part.name.section(':', -1).toInt() - 1);
            const double slab = panel.x * panel.y * panel.spessoreExport;
            // A part of another wall, or one that has lost less than 100 mm² of its face, has no
            // outlet in it.
            if (panel.parete != wall::Outlet || part.volume > slab - 100 * panel.spessoreExport)
                continue;
            ++cut;
            // The missing volume is the hole's area times the panel's thickness, within 1% of the
            // whole panel.
            EXPECT_NEAR(slab - part.volume, hole.width() * hole.height() * panel.spessoreExport, 0.01 * slab);
            // Heights in the model are absolute, so the module's own height is taken off first;
            // the 1 allows for rounding at the joint.
            EXPECT_EQ(part.bounds.min[2] - record.z >= height / 2 - 1, shared) << part.bounds.min[2];
        }
        // Without this count the test would pass when no panel had been cut.
        EXPECT_EQ(cut, 1);
    }
}

TEST_F(FanSection, AVerticalUnitBuiltInModulesCutsTheOutletInTheFansOwnRow)
{
    // Built in modules, the upper row has an end wall of its own: the outlet is cut in it, from that row's floor,
    // whatever the setting for units of one block says.
    SetConfigValue("PANNVERTVENTBOCCA", 100);
    TestUnit unit(6, 0);
    // The ends are asked to be shared, and the checks below show that this has no effect on
    // separate modules.
    CVentMandata& fan = AddUpperRowEndingAtThePlate(unit, true);

    const std::vector<QRectF> holes = Holes(fan, wall::Outlet);
    ASSERT_EQ(holes.size(), 1u);
    const infoPannelliSezione& row = unit.offer.Casing().m_moduli.front();
    ASSERT_TRUE(row.Holds(&fan));
    // Each row is a module half as high as the unit, so positions are measured within that row.
    ASSERT_EQ(row.altezza, unit.offer.unit.AltezzaMacchina / 2.0);
    // The hole's upper edge, which must stay clear of the profiles of the row's own frame.
    EXPECT_LT(holes.front().bottom(), row.altezza - 2 * unit.offer.GetProf());
}

TEST_F(FanSection, AFanWallHasOneOpeningForEachFanOrNoLayout)
{
    TestUnit unit(12, 0, {HotWaterCoil, Fan});
    CVentMandata& fan = unit.Find<CVentMandata>();
    fan.SetValAccessorio(acc::FanJoint, val::WithFanJoint);
    // The number of fans and the rows they stand in: six make two rows of three, nine make three
    // of three.
    for (const auto& [count, rows] : {std::pair{2, 1}, {4, 2}, {6, 2}, {9, 3}}) {
        ChooseEc(fan, 400, count);
        EXPECT_EQ(fan.GetVariable("NROWPARETE"), rows);
        const std::vector<QRectF> holes = Holes(fan, wall::Outlet);
        EXPECT_EQ(std::ssize(holes), count);
        // With a joint each opening is exactly the fan's size, with no margin.
        for (const QRectF& hole : holes)
            EXPECT_EQ(hole.size(), QSizeF(400, 400)) << count;
    }

    ChooseEc(fan, 630, 8);
    // Eight fans of 630 on plates of 780 do not fit this unit. Zero rows mark that there is no
    // grid, and layout and centres are then empty.
    EXPECT_EQ(fan.GetFanWallGrid(8, 630, &fan.m_RisVent).rows, 0);
    EXPECT_FALSE(fan.GetFanWallLayout());
    EXPECT_TRUE(fan.GetFanWallCentres(true).empty());
    // The number asked for is still published although no layout was found.
    EXPECT_EQ(fan.GetVariable("NVENTSUPARATIA"), 8);
}

TEST_F(FanSection, APlugFanDischargesThroughRoofOrSide)
{
    TestUnit unit(8, 0, {HotWaterCoil, Fan});
    CVentMandata& fan = ChooseEc(unit.Find<CVentMandata>(), 500);
    fan.m_RisVent.installLength = 900; // longer than a panel may be high, so that the side wall is divided
    // A height that the sizes set so far do not give, so that the last check in the loop would
    // notice if the layout changed it.
    const int height = fan.dimensions.altVent = 777;
    for (const auto& [value, face] : {std::pair{val::PlugOutletOnTop, wall::Top},
                                      {val::PlugOutletOnSide, wall::OppositeSide(unit.offer.unit.latoispezione)}}) {
        SCOPED_TRACE(value);
        fan.SetValAccessorio(acc::PlugFanOutlet, value);
        // One opening as large as the joint, framed whole: across the face's middle, within the section.
        const std::vector<QRectF> holes = Holes(fan, face);
        ASSERT_EQ(holes.size(), 1U);
        const QRectF& hole = holes.front();
        const infoSerranda& joint = fan.outlet.serrBocca2;
        EXPECT_GT(joint.Area(), 0.4);
        // The opening's x runs along the unit, so the joint's height becomes the hole's width and
        // its width the hole's height.
        EXPECT_DOUBLE_EQ(hole.width(), joint.height);
        EXPECT_DOUBLE_EQ(hole.height(), joint.width);
        // Across the roof the measure is the row's width, across a side wall its height.
        const int across =
            face == wall::Top ? unit.offer.GetBaseOmega(fan.GetPosition()) : unit.offer.GetAltOmega(fan.GetPosition());
        EXPECT_DOUBLE_EQ(hole.center().y(), across / 2.0);
        EXPECT_GE(hole.left(), fan.Layout().start);
        EXPECT_LE(hole.right(), fan.Layout().start + fan.GetLength());
        // The air leaves through roof or side, so the end wall stays closed.
        EXPECT_TRUE(Holes(fan, wall::Outlet).empty());
        EXPECT_EQ(fan.dimensions.altVent, height);
    }
    // A joint without positions must be passed over, not read.
    fan.outlet.serrBocca2.posY.clear();
    EXPECT_NO_THROW(fan.AddOutletJointOpening(unit.offer.Casing().m_moduli.back()));
}

// A double fan is two fans with their motors and drives: beside its casing it weighs twice one of them.
TEST_F(FanSection, ADoubleFanWeighsTwoGroups)
{
    TestUnit unit(6, 0, {Fan});
    CVentMandata& fan = ChooseHoused(unit.Find<CVentMandata>(), 400);
    // The qualified call gives the weight of the casing alone, so the difference is what the fan,
    // its motor and its drive add.
    const double single = fan.GetWeight() - fan.CBaseSect::GetWeight();
    ASSERT_GT(single, fan.dimensions.pesoVent);
    fan.request.doppio = true;
    // The casing is weighed again, since only the difference may be compared.
    EXPECT_NEAR(fan.GetWeight() - fan.CBaseSect::GetWeight(), 2 * single, 1e-9);
}

TEST_F(FanSection, KeepsItsWeightWhenTheDampersCannotBeWeighed)
{
    TestUnit unit(6, 0, {Fan});
    CVentMandata& fan = ChooseHoused(unit.Find<CVentMandata>(), 400);
    const double bare = fan.GetWeight();
    // The 30 is the motor's weight from Accept.
    EXPECT_GT(bare, fan.dimensions.pesoVent + 30);
    fan.SetValAccessorio(acc::FanDamper, val::WithFanDamper);
    EXPECT_GT(fan.GetWeight(), bare);

    Edit(CDBMacchine(), "DROP TABLE [PESI CAMERA DI MISCELA]");
    // When the table cannot be read the damper's share is left out, and the rest of the weight
    // still counts in full.
    EXPECT_EQ(fan.GetWeight(), bare);
    EXPECT_FALSE(messages.Take().empty());
    // The fault is expected here, so it is taken along with the message.
    TakeDataFaults();
}

TEST_F(FanSection, ChargesItsFrameAndEachOfItsAccessories)
{
    TestUnit unit(8, 0, {Fan});
    CVentMandata& fan = ChooseHoused(unit.Find<CVentMandata>(), 400);
    fan.GetLength();
    fan.GetAltezzaBasamento();
    fan.GetSheetMetalWeight();
    const auto cost = [&] {
        // BuildPriceLines adds to the list, so it is emptied first; otherwise each call would
        // count the earlier lines again.
        fan.Prices().base.clear();
        fan.BuildPriceLines();
        double sum = 0;
        for (const priceInfo& line : fan.Prices().base)
            sum += line.price.ToDouble() * line.quantity;
        return sum;
    };
    double before = cost();
    // The frame alone, before any accessory is chosen.
    EXPECT_TRUE(before > 50 && before < 150) << before;
    // The accessories pile up: each one has to raise the cost above that of the fan with the
    // earlier ones.
    for (const auto& [accessory, value] : {std::pair{acc::FanJoint, val::WithFanJoint},
                                           {acc::FanGrille, val::FanGrille},
                                           {acc::FanPainting, val::FanPaint80},
                                           {213, 598},
                                           {159, 431},
                                           {160, 835}}) {
        fan.SetValAccessorio(accessory, value);
        EXPECT_GT(cost(), before) << accessory;
        before = cost();
    }
}

TEST_F(FanSection, FallsBackOnItsOwnDimensions)
{
    TestUnit unit(6, 0, {Fan});
    CVentMandata& fan = unit.Find<CVentMandata>();
    fan.request.marca = FanMaker::Gebhardt;
    fan.m_RisVent = {.fanCode = "AT 7-7", .modelName = "AT 7-7 G2L"};
    fan.SetValAccessorio(acc::FanType, val::ForwardFan);
    // The total width of 808 below is that of a twin fan.
    fan.tipoGemello = CVentMandata::kTwinFan;
    fan.ApplyBuiltInDimensions(200);
    // A reference, so it also shows the sizes that the second call puts in.
    const FanDimensions& size = fan.dimensions;
    EXPECT_EQ(std::tuple(size.lHorz, size.altVent, size.larghezzaTot), std::tuple(332, 336, 808));

    fan.request.marca = FanMaker::ZiehlAbegg;
    fan.ApplyBuiltInDimensions(315);
    EXPECT_EQ(std::tuple(size.lBocca, size.altVent, size.offsetPF), std::tuple(300, 503, 157));
}

TEST_F(FanSection, PublishesItsVariables)
{
    TestUnit unit(12, 0, {Fan});
    CVentMandata& fan = ChooseHoused(unit.Find<CVentMandata>(), 630);
    fan.outlet.serrBocca.SetSize(500, 300);
    fan.request.doppio = true;
    fan.request.perc = 50;
    // The first pair is written with 168.0 so that the values are doubles; from a plain 168 the
    // list would hold int and 3.2 would become 3.
    for (const auto& [name, value] : {std::pair{"lcuffia", 168.0},
                                      {"MTGIUNTO", 3.2},
                                      {"DOPPIO", 1},
                                      {"NVENT", 2},
                                      {"LPROLVENT", 831},
                                      {"LSLITTA", 430},
                                      {"IDSEZIONE", 21}})
        EXPECT_EQ(fan.GetVariable(name), value) << name;
    EXPECT_EQ(ChooseEc(fan, 630).GetVariable("MTGIUNTO"), 2.6);
}

TEST_F(FanSection, DrawsThePartsOnItsOutletOutsideTheUnit)
{
    // Room for four drawings, 350 apart: 4 x 350 = 1400.
    QImage sheet(1400, 200, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    int left = 0;
    // A direction of 0 stands for the case with a wall of two plug fans.
    for (const int direction : {val::OutletOnEnd, val::OutletOnEndReversed, val::OutletUpwards, 0}) {
        TestUnit unit(8, 0, {HotWaterCoil, Fan});
        CVentMandata& fan = unit.Find<CVentMandata>();
        // Both arms are void, so the conditional can choose between two calls with different
        // results.
        direction ? ChooseHoused(fan, 400).SetValAccessorio(acc::FanOutlet, direction) : void(ChooseEc(fan, 400, 2));
        fan.SetValAccessorio(acc::FanDamper, val::WithFanDamper);
        fan.SetValAccessorio(acc::FanJoint, val::WithFanJoint);

        const UnitDrawing drawing(unit.offer);
        // Places count from zero and positions from one.
        const UnitDrawing::Place& place = drawing.Places().at(fan.GetPosition() - 1);
        // In the drawing y grows downwards, so parts above the roof have a smaller top than the
        // box.
        EXPECT_EQ(place.reach.top() < place.box.top() - 10, direction == val::OutletUpwards);
        // A plug fan's damper stands inside its end wall; only the joint is outside.
        EXPECT_EQ(place.reach.right() > place.box.right() + (direction ? 10 : 0), direction != val::OutletUpwards)
            << place.reach.right() - place.box.right();
        QPainter painter(&sheet);
        // Exchange returns the old left edge and moves it on by 350 for the next drawing.
        painter.setTransform(drawing.FitInto(QRectF(std::exchange(left, left + 350), 0, 340, 200)));
        // The painter ends with each round, before the next one opens on the same image and before
        // the image is saved.
        drawing.DrawUnit(painter);
    }
    sheet.save(ArtifactPath("fan_symbols.png"));
}

} // namespace

// The outlet damper is made of the brand's blades and frame: whole steps above the outlet, then the frame.
TEST_F(FanSection, SizesTheOutletDamperByTheDamperStepAndFrame)
{
    TestUnit unit(6, 0, {Fan});
    auto& fan = unit.Find<CVentMandata>();
    fan.dimensions.lBocca = 455;
    fan.dimensions.aBocca = 390;
    // An outlet 390 high takes four steps of 100 and 10 of frame, 410, or six steps of 75 and 20
    // of frame, 470. Three steps of 130 would be exactly 390, yet a fourth is taken, 520, since
    // the blades have to reach above the outlet.
    const std::tuple<int, int, int> cases[] = {{100, 10, 410}, {75, 20, 470}, {130, 0, 520}};
    for (const auto& [step, frame, height] : cases) {
        SetConfigValue("DAMPER_HEIGHT_STEP", step);
        SetConfigValue("DAMPER_FRAME_HEIGHT", frame);
        // Called directly, without a chosen fan: the outlet's two sizes and the configuration are
        // enough.
        fan.SizeOutletDamper();
        EXPECT_EQ(fan.outlet.serrBocca.height, height) << step << " " << frame;
        // The width does not depend on the step or on the frame's height.
        EXPECT_EQ(fan.outlet.serrBocca.width, 500);
    }
}
