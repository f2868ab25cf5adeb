/*
 * Checks the sheet metal of a unit, from the formulas of single parts to base frames and roofs.
 * Part formulas are given directly or edited in the LAMIERATI table before a section is added;
 * CalcolaQuoteLamiera evaluates them, returns the area and leaves the flat length in llam. Base
 * frames and roofs need Compute() first, which fills basamento and copertura in the module
 * records, and the lists and prices are then built from those.
 */
#include "model/casing/sheet_parts.h"

#include "cased_unit.h"
#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "model/casing/base_frame.h"
#include "model/casing/roof_price.h"
#include "model/casing/roof_sheets.h"
#include "model/casing/sheet_parts_reuse.h"
#include "model/catalogue/construction.h"
#include "model/sections/price_lines.h"

#include <functional>
#include <optional>

using namespace casing;

namespace {

using SheetParts = CasedUnitTest;

TEST_F(SheetParts, AreDevelopedFromTheirFormulas)
{
    // Galvanised, 1 mm: each bend takes 1.8 mm.
    const struct {
        // The flat length is length plus flange less the bend: 50 * 10 + 20 - 1.8 = 518.2. Adding
        // @PG@ to the flange cancels that deduction, hence 520. Text after a semicolon is dropped,
        // unless the semicolon separates arguments in brackets. 1.01 pieces count as 2, and
        // lengths of 5000 and 7000 are halved into two pieces. A condition that does not hold
        // leaves size and area at 0.
        const char *length, *flange, *pieces, *condition;
        double flat, count;
    } cases[] = {{"=@PANN@*10", "20", "1", "", 518.2, 1},
                 {"500;remark", "20+@PG@", "1.01", "", 520, 2},
                 {"MAX(400;500)%R7", "", "1", "", 500, 1},
                 {"5000", "", "1", "", 2500, 2},
                 {"7000", "", "1", "", 3500, 2},
                 {"500", "", "1", "@PANN@<0", 0, 0},
                 {" +5e2", "@PG@+@PG@+20", "1", "", 521.8, 1}};
    for (const auto& [length, flange, pieces, condition, flat, count] : cases) {
        SCOPED_TRACE(length);
        std::vector<CQuotaLamiera> parts{
            {.tipo = 2, .formulaMateriale = "1", .formulaSpessore = "1", .formulaCondizione = condition}};
        parts[0].formuleQuote = {length, "100", flange};
        // The list is widened before the number of pieces is written, since that index lies beyond
        // the three formulas just assigned.
        parts[0].formuleQuote.resize(part_dim::Count);
        parts[0].formuleQuote[part_dim::Pieces] = pieces;
        // The returned area covers all pieces and is in square metres, while llam is the length of
        // one piece in millimetres.
        EXPECT_NEAR(CalcolaQuoteLamiera(offer, parts), flat * 100 * count / 1e6, 1e-9);
        EXPECT_NEAR(parts[0].llam, flat, 1e-9);
    }
}

TEST_F(SheetParts, FollowTheCatalogueAndWeighWhatTheirSteelDoes)
{
    Edit(CDBMacchine(), "UPDATE LAMIERATI SET Q1 = '@LENSEZ@+100' WHERE IDSEZIONE = 43");
    Edit(CDBMacchine(), "UPDATE [PESI SEZIONE] SET S43 = -10");
    StandInSection& section = Add(Custom, 1230);
    section.Prices().base = {priceInfo(Money::FromUnits(5)), priceInfo()};
    // Both accessories weigh 2, but only the first has a price, so the expected weight contains 2
    // once. The 1.23 m at 10 kg count as 13 and not as 12.3.
    section.Prices().base[0].unitWeight = section.Prices().base[1].unitWeight = 2;

    // A 40 mm channel with 20 mm flanges in 1.2 mm steel, the priced accessory, and 10 kg a metre.
    EXPECT_NEAR(section.CBaseSect::GetWeight(), 1.330 * 0.0758 * 1.2 * 7.85 + 2 + 13, 1e-6);
    // @LENSEZ@ is the length of the section, so 1230 + 100.
    EXPECT_EQ(section.SheetParts().at(0).llam, 1330);
}

TEST_F(SheetParts, EverySectionTypeHasSomeThatEvaluate)
{
    for (const infoCfgSezione& type : SectionTypeTable()) {
        if (IsMultiSection(type.type))
            continue;
        // This section is not added to the unit, so the test has to call InitMachine itself before
        // it looks at the parts.
        StandInSection section(offer, type.type);
        section.InitMachine(offer.unit.IDMacchina);
        EXPECT_FALSE(section.SheetParts().empty()) << Code(type.type);
        EXPECT_GE(CalcolaQuoteLamiera(section), 0) << Code(type.type);
    }
}

TEST_F(SheetParts, ABrokenFormulaLeavesTheSectionWithoutAPrice)
{
    Edit(CDBMacchine(), "UPDATE LAMIERATI SET Q1 = '100+@PG' WHERE IDSEZIONE = 43");
    // The formula lacks the closing @. The message is announced before the section is added and
    // priced, and the failure reaches the caller as a negative price.
    messages.Expect("Error evaluating variable in formula 100+@PG");
    EXPECT_TRUE(Add(Custom, 600).GetPrice().IsNegative());
}

TEST_F(SheetParts, OfADamperAreRepeatedForEachOpening)
{
    Edit(CDBMacchine(), "INSERT INTO LAMIERATI (IDSEZIONE, [ORDER]) VALUES (30000, 1)");
    StandInSection box(offer, ThreeWayMixingBox);
    AppendQuoteLamiera(box, part_family::Dampers);
    // The single row 30000 yields three parts, and the last one carries 30000 + 2.
    ASSERT_EQ(box.SheetParts().size(), 3);
    EXPECT_EQ(box.SheetParts()[2].idSezione, 30002);
}

TEST_F(SheetParts, WorkedOutAgainWhileAUnitIsPricedComeOutAsTheyWouldWithoutReuse)
{
    // Each case works a section's first part out twice, changes one thing that its formulas read, and works it out
    // again: with the parts of the last evaluation kept for reuse, as pricing keeps them, and without.
    State().m_moduli.resize(2);
    // Two different lengths, so that switching the current module changes what @LENMODULO@ gives.
    Module(0).lunghezza = 1000;
    Module(1).lunghezza = 2000;
    const struct {
        const char *what, *column, *formula;
        std::function<void(StandInSection&)> change;
    } cases[] = {
        {"a name's value", "Q1", "@LENSEZ@+100", [](StandInSection& section) { section.length += 200; }},
        {"the current module", "Q1", "@LENMODULO@", [this](StandInSection&) { State().context.m_ctxModulo = 1; }},
        {"the unit's sheets", "MATERIALE", "-4",
         [this](StandInSection&) { offer.unit.MatEsterno = catalogue::kStainlessSteel; }},
        {"the part's last size", "Q1", "@LLAM@+100", [](StandInSection&) {}},
        {"the definition", "Q1", "100",
         [](StandInSection& section) { section.SheetParts()[0].formuleQuote[0] = "700"; }},
    };
    for (const auto& [what, column, formula, change] : cases) {
        SCOPED_TRACE(what);
        Edit(CDBMacchine(), Format("UPDATE LAMIERATI SET %s = '%s' WHERE IDSEZIONE = 43", column, formula));
        const auto evaluations = [&](bool reuse) {
            // The changes made by some cases reach beyond the section, so module and material are
            // set back before each run.
            State().context.m_ctxModulo = 0;
            offer.unit.MatEsterno = catalogue::kGalvanisedSteel;
            StandInSection& section = Add(Custom, 1230);
            // The reuse object lives until this function returns, so the run without reuse starts
            // after it is gone.
            std::optional<SheetPartsReuse> pricing;
            if (reuse)
                pricing.emplace(offer);
            std::vector<std::pair<double, int>> seen;
            // Turns 0 and 1 see the same inputs, which gives reuse its chance, and turn 2 comes
            // after the change. The case with @LLAM@ changes nothing from outside: the part reads
            // its own last result, so its size differs from turn to turn anyway.
            for (int turn = 0; turn < 3; ++turn) {
                if (turn == 2)
                    change(section);
                CalcolaQuoteLamiera(section);
                seen.emplace_back(section.SheetParts().at(0).llam, section.SheetParts().at(0).materiale);
            }
            return seen;
        };
        const auto reused = evaluations(true);
        EXPECT_EQ(reused, evaluations(false));
        // Without this check a change that no formula reads would let the comparison above pass
        // for nothing.
        EXPECT_NE(reused[2], reused[1]) << "the change makes a difference";
    }
    State().context.m_ctxModulo = kNoneSelected;
}

TEST_F(SheetParts, MakeABaseFrameWhoseListKeepsDifferentSheetsApart)
{
    Add(Silencer, 1400);
    Add(Junction, 100);
    Add(Silencer, 1400);
    Compute();
    ASSERT_EQ(Module(0).basamento.size(), 5) << "two sides, two ends and a cross member";
    // The side is 100 mm longer than the section, and its width is developed from 100 mm and two
    // flanges of 36.5 mm.
    EXPECT_EQ(Module(0).basamento[0].btelaio, 1500);
    EXPECT_NEAR(Module(0).basamento[0].area, 1.5 * (0.1 + 2 * 0.0365), 1e-9);

    CreaListaBasamenti(offer);
    // Ten parts in two modules come down to three rows, and the first row stands for four equal
    // ones.
    ASSERT_EQ(State().m_basamenti.size(), 3);
    EXPECT_EQ(State().m_basamenti[0].quantita, 4);
    // One part gets another thickness and one another material, so each needs a row of its own: 3
    // + 2 = 5. The list is built anew by the call, not added to.
    Module(1).basamento[0].spess = 3;
    Module(1).basamento[1].mat = 3;
    CreaListaBasamenti(offer);
    EXPECT_EQ(State().m_basamenti.size(), 5);

    offer.unit.Basamento = 3;
    Compute();
    ASSERT_EQ(Module(0).basamento.size(), 5);
    EXPECT_EQ(Module(0).basamento[0].area, 1.5) << "a rolled profile goes by the metre";
}

class Roof : public CasedUnitTest {
protected:
    Roof() { offer.unit.Costruzione = 1; }

    // pos1 and pos2 are the sides of the area a sheet covers, without overhangs, so the sum can be
    // compared with the module's surface.
    double CoveredArea(int module)
    {
        double area = 0;
        for (const infoCopertura& sheet : Module(module).copertura)
            area += sheet.pos1 * sheet.pos2;
        return area;
    }
};

TEST_F(Roof, IsCutFromSheetsInStock)
{
    for (const int size : {1, 8, 16}) {
        unit.NewUnit(size);
        // The choice of construction is made again for each new unit, as the constructor set it
        // only for the first.
        offer.unit.Costruzione = 1;
        AddTypicalSections();
        Compute();
        EXPECT_EQ(Module(1).pareti.size(), wall::Count);
        EXPECT_NEAR(CoveredArea(1), Module(1).lunghezza * Module(1).larghezza, 1e-3);
        for (const infoCopertura& sheet : Module(1).copertura) {
            // The sheet itself must be larger than what it covers, by more than 100 mm in both
            // directions. area is in square metres, hence the factor.
            EXPECT_GT(sheet.area * 1e6, (sheet.pos1 + 100) * (sheet.pos2 + 100));
            EXPECT_LE(sheet.lunghezza, 1500);
            EXPECT_LE(sheet.larghezza, 3000);
        }
    }
}

TEST_F(Roof, LeavesOutWhatTheUpperRowCovers)
{
    Add(Silencer, 900, false, true);
    Add(Silencer, 2400);
    Compute();
    // Dividing by the width leaves the covered length. The upper module is covered over its full
    // 900, the lower one over 2400 - 900 - 50 = 1450. The superiore flag picks the expected value,
    // so the order of the modules does not matter.
    for (int index : {0, 1})
        EXPECT_NEAR(CoveredArea(index) / Module(index).larghezza, Module(index).superiore ? 900 : 1450, 1e-6);
}

TEST_F(Roof, BooksEqualSheetsToTheirOwnModules)
{
    Add(Silencer, 900);
    for (int more = 0; more < 3; ++more) {
        Add(Junction, 100);
        Add(Silencer, 900);
    }
    Compute();
    // Two modules get two copies each of the first module's sheet, so equal sheets occur in three
    // modules.
    Module(1).copertura = Module(2).copertura = {Module(0).copertura[0], Module(0).copertura[0]};
    State().m_moduloSel = 3;
    const RoofPrice third = GetPrezzoCopertura(offer);
    EXPECT_NEAR(third.price.ToDouble(), 2 * Module(0).copertura[0].area * 0.8 * 7.85 * 1.35, 1e-3);

    std::vector<std::pair<int, int>> shares;
    for (const profModulo& share : State().m_coperture.at(0).moduli)
        shares.emplace_back(share.modulo, share.quantita);
    // The equal sheets share one row, whose shares count modules from one: Module(0) appears as 1
    // with one sheet, Module(1) and Module(2) as 2 and 3 with two each.
    EXPECT_EQ(shares, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 2}}));
}

TEST_F(Roof, SheetsOverhangOnlyWhereTheRoofEnds)
{
    Add(Silencer, 1000);
    Add(Junction, 100);
    Add(Silencer, 1000);
    Compute();
    const double width = Module(0).larghezza;
    // The overhangs are given for the start, the end and the two long edges. An outer end of the
    // roof gets 100 and a joint with the next module 50. A sheet that stops at 400 inside its
    // module also gets 50, while one that starts inside, at 600, gets 0 there. Long edges get 100
    // at the rim and 0 inside. The last sheet reaches 600 + 500 = 1100, beyond the 1000 mm module,
    // so it has kind 0 and no overhangs.
    const struct {
        int module;
        QRectF sheet;
        int kind;
        std::array<double, 4> overhangs;
    } cases[] = {{0, {0, 0, 1000, width}, 21, {100, 50, 100, 100}}, {1, {0, 0, 1000, width}, 19, {50, 100, 100, 100}},
                 {1, {0, 0, 400, width}, 102, {50, 50, 100, 100}},  {1, {0, 0, 1000, 300}, 28, {50, 100, 100, 0}},
                 {0, {600, 100, 400, 300}, 157, {0, 50, 0, 0}},     {0, {600, 0, 500, 300}, 0, {}}};
    for (const auto& [module, sheet, kind, overhangs] : cases) {
        const RoofSheetKind found = GetTipoLamieraCopertura(offer, Module(module), sheet);
        EXPECT_EQ(found.kind, kind);
        EXPECT_EQ(found.overhangs, overhangs) << kind;
    }
    // The same sheet that was kind 21 above is classed differently once this setting is off.
    SetConfigValue("TETTOCONALETTE", 0);
    EXPECT_EQ(GetTipoLamieraCopertura(offer, Module(0), cases[0].sheet).kind, 14);

    AddAletteY(offer, Module(0), {.length = 1000});
    ASSERT_EQ(Module(0).disegno.size(), 2);
    EXPECT_EQ(Module(0).disegno[0].x, 350);
}

} // namespace
