/*
 * Tests what heat recoveries have in common: dampers, filter cells, prices, bill, shipping parts,
 * formula variables and the air passed to the next coil. A minimal PlainRecovery stands in for the
 * real plate and wheel sections, so length, height and exchanger price are known in advance. The
 * fixture installs a section maker that builds it for heat recovery types; Make creates a fresh
 * unit around one. Tests then choose accessories or write result fields directly, recalculate
 * where needed, and compare what the section reports.
 */
#include "sections/recovery/recovery_section.h"

#include "core/config.h"
#include "core/database.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/prices.h"
#include "formats/pages/grid_document.h"
#include "model/casing/sheet_part.h"
#include "model/offer/offer.h"
#include "model/offer/section_factory.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/accessory_list.h"
#include "model/sections/damper.h"
#include "model/sections/offer_lines.h"
#include "sections/coils/coil_section.h"
#include "sections/recovery/recovery_selection.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

namespace {

using enum SectionType;

// The pricing test below ties these choices to price codes: 631 on an outer damper to SRVONOFF1,
// 2045 to SRVPROP-R1, and 646 on the recirculation damper to SRVPROP1.
constexpr int kOnOffServo = 631;
constexpr int kSpringServo = 2045;
constexpr int kModulatingRecirculationServo = 646;

/// A recovery of a given size, with nothing of its own but a price.
class PlainRecovery : public CRecuperatoreSect {
public:
    PlainRecovery(COffer& offer, SectionType type) : CRecuperatoreSect(offer, type)
    {
        // Both filter choices start off, so no inner cells add to the price until a test calls
        // FitFilter.
        SetValAccessorio(acc::PlateFilter, val::NoPlateFilter);
        SetValAccessorio(acc::WheelFilter, val::NoWheelFilter);
        SetSelection(std::make_unique<RecoverySelection>(*this));
        m_risultato.packDepth = 1600;
    }

    void InitMachine(int machineId) override
    {
        // The unit's flows are copied in before the base class sets the machine up, and the
        // recalculation comes last so that it sees both.
        m_portEsterna = UnitOutdoorFlow();
        m_portEspulsa = UnitExhaustFlow();
        CRecuperatoreSect::InitMachine(machineId);
        Recalculate();
    }
    // Stores the value as well as returning it, so a test that changes `length` has it take effect
    // at the next call.
    int GetLength() override { return m_length = length; }
    int GetHeight() override { return m_height = 2 * Offer().GetAltEsterna(kWholeUnit); }
    void ComputePrice() override
    {
        CRecuperatoreSect::ComputePrice();
        // Set after the base class has computed its own lines. The fixed 2000 lets a test tell
        // whether dampers and cells have added anything.
        Prices().own[kExchangerLine].SetPrice(Money::FromUnits(2000));
    }

    int length = 1500;
};

class RecoveryTest : public SampleTest {
protected:
    ~RecoveryTest() override { SetSectionMaker(m_previous); }

    PlainRecovery& Make(SectionType type, int size = 6, int flow = 0, int returnFlow = 0)
    {
        // Replaces the previous unit, so a reference obtained from an earlier call must not be
        // used after this one. The cast below relies on the fixture's maker, so `type` has to be a
        // heat recovery.
        unit = std::make_unique<TestUnit>(size, flow);
        unit->SetSize(size, flow, returnFlow);
        return static_cast<PlainRecovery&>(unit->Add(type));
    }

    static void Choose(CBaseSect& section, int accessory, int value)
    {
        section.Selection().ChooseAccessory(accessory, value);
    }

    static void FitFilter(PlainRecovery& recovery)
    {
        recovery.SetValAccessorio(acc::PlateFilter, val::WithPlateFilter);
        // The accessory is set directly on the section, so the recalculation that sizes the cells
        // has to be asked for. A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(recovery.Recalculate());
    }

    static double OnBill(CBaseSect& section, const QString& prefix)
    {
        std::vector<elemdistbase> bill;
        section.AddBomItems(bill);
        double quantity = 0;
        // Matches by prefix, so "RETEANTI" adds up meshes of all sizes while a full article code
        // counts one size. Lines carrying another section type are left out.
        for (const elemdistbase& item : bill)
            quantity += item.code.startsWith(prefix) && item.sectionType == section.GetSectType() ? item.quantity : 0;
        return quantity;
    }

    static QString Detail(CBaseSect& section)
    {
        GridDocument grid;
        OfferLines lines(grid, "EUR");
        section.WriteOfferLines(lines);
        return grid.ToPlainText();
    }

    std::unique_ptr<TestUnit> unit;

private:
    // Initializing this member is what installs the maker; the value kept is the maker it
    // replaced, which the destructor restores. Types other than heat recoveries get null.
    SectionMaker m_previous = SetSectionMaker([](COffer& offer, SectionType type) -> std::unique_ptr<CBaseSect> {
        return IsHeatRecovery(type) ? std::make_unique<PlainRecovery>(offer, type) : nullptr;
    });
};

TEST_F(RecoveryTest, EverySizeGetsDampersAndCellsThatFitAndArePriced)
{
    for (const SectionType type : {PlateExchanger, RotaryExchanger}) {
        for (int size = 1; size <= 16; ++size) {
            SCOPED_TRACE(Format("type %d, size %d", Code(type), size).toStdString());
            PlainRecovery& recovery = Make(type, size);
            // With recirculation on, the middle damper is sized and priced in the loop along with
            // the outer ones.
            Choose(recovery.RecirculationDamper(), acc::Recirculation, val::WithRecirculation);
            for (CSerrandeSect* damper : recovery.m_serrande.All()) {
                const infoSerranda& record = damper->Damper();
                // Allows velocities from 2.0 to 6.5. The next check makes sure that all the
                // dampers placed next to each other still fit the unit's base.
                EXPECT_NEAR(damper->FaceVelocity(record.airFlow), 4.25, 2.25);
                EXPECT_LE(record.count * record.width, unit->offer.GetBaseOmega(kWholeUnit));
            }
            EXPECT_GT(recovery.GetPrice(), Money::FromUnits(2000));
        }
    }
}

TEST_F(RecoveryTest, AWheelTakesItsOutdoorAirThroughTheThirdDamper)
{
    for (const SectionType type : {PlateExchanger, RotaryExchanger}) {
        PlainRecovery& recovery = Make(type, 8, 9000, 5000);
        // The two exchangers use their outer dampers the other way round. Unequal flows of 9000
        // and 5000 make a swap show up in the checks below.
        CSerrandeSect& outdoor = type == PlateExchanger ? recovery.FirstDamper() : recovery.ThirdDamper();
        CSerrandeSect& exhaust = type == PlateExchanger ? recovery.ThirdDamper() : recovery.FirstDamper();
        EXPECT_EQ(outdoor.Damper().airFlow, 9000);
        EXPECT_EQ(exhaust.Damper().airFlow, 5000);

        recovery.GetPrice();
        // The titles follow the air stream, not the damper's place: 15000 goes with the outdoor
        // air and 15020 with the exhaust, whichever damper carries it.
        for (const auto& [damper, title, flow] : {std::tuple{&outdoor, 15000, 9000}, {&exhaust, 15020, 5000}}) {
            // Flow per hour becomes flow per second, then velocity: 9000 / 3600 is 2.5 m³/s, which
            // through 0.5 m² would print as 5.0 m/s.
            const double velocity = flow / 3600.0 / damper->Damper().Area();
            EXPECT_TRUE(Detail(recovery).contains(Format("%s %.1f m/s", PrintText(TextId{title}), velocity)));
            EXPECT_EQ(recovery.m_serrande.Title(*damper), TextId{title});
        }
    }
}

TEST_F(RecoveryTest, ADamperHasOneDriveAndOneFitting)
{
    CSerrandeSect& damper = Make(PlateExchanger).FirstDamper();
    const AccessoryList& rows = damper.Accessories();

    Choose(damper, acc::RecoveryDamperServo, kOnOffServo);
    // Choosing manual control after a servo must both drop the servo and lock its row, so the
    // order of these two choices matters.
    Choose(damper, acc::RecoveryDamperControl, val::RecoveryDamperManual);
    EXPECT_EQ(damper.Servo(), ServoKind::None);
    EXPECT_FALSE(rows.IsAccessorioEnabled(acc::RecoveryDamperServo));

    // Mesh, grille, joint and hood exclude one another: taking one locks the other three rows, and
    // giving it back frees them.
    Choose(damper, acc::RecoveryDamperMesh, val::RecoveryDamperMesh);
    for (const int other : {acc::RecoveryDamperGrille, acc::RecoveryDamperJoint, acc::RecoveryDamperHood})
        EXPECT_FALSE(rows.IsAccessorioEnabled(other));
    Choose(damper, acc::RecoveryDamperMesh, val::NoRecoveryMesh);
    EXPECT_TRUE(rows.IsAccessorioEnabled(acc::RecoveryDamperHood));

    Choose(damper, acc::RecoveryDamperHood, val::RecoveryDamperHood);
    // Moving the damper to the top has to remove a hood that was already chosen, not just block a
    // later choice.
    Choose(damper, acc::RecoveryDamperPosition, val::RecoveryDamperOnTop);
    EXPECT_TRUE(damper.Has(acc::RecoveryDamperHood, val::NoRecoveryHood));
}

TEST_F(RecoveryTest, TheLayoutForcesThePositions)
{
    PlainRecovery& plate = Make(PlateExchanger);
    // With a silencer in each row, the third damper cannot sit on the side, and the choice falls
    // back to the end.
    unit->Add(Silencer, true);
    unit->Add(Silencer);
    Choose(plate.ThirdDamper(), acc::RecoveryDamperPosition, val::RecoveryDamperOnSide);
    EXPECT_EQ(plate.ThirdDamper().PositionValue(), val::RecoveryDamperOnEnd);

    PlainRecovery& wheel = Make(RotaryExchanger);
    Choose(wheel.FirstDamper(), acc::RecoveryDamperPosition, val::RecoveryDamperOnSide);
    EXPECT_EQ(wheel.FirstDamper().PositionValue(), val::RecoveryDamperOnEnd);
    // The setting changes after the wheel was made, so the positions are refreshed by hand. Laid
    // flat, the wheel has its outer dampers on top, whatever was chosen before.
    SetConfigValue("RECUPROT_RUOTA_ORIZZ", 1);
    wheel.m_serrande.AggiornaGriglie();
    for (const CSerrandeSect* damper : wheel.m_serrande.Outer())
        EXPECT_EQ(damper->PositionValue(), val::RecoveryDamperOnTop);
}

TEST_F(RecoveryTest, EveryPartIsPricedOnceAndSurvivesReopening)
{
    PlainRecovery& recovery = Make(PlateExchanger, 8, 9000);
    // The lookup is dereferenced unchecked, so each code used here must exist in the price list.
    const auto priceOf = [](const QString& code) { return CPrezzi::Find(code)->price; };
    const double area = recovery.FirstDamper().Damper().Area();
    // The expected servo codes end in 1, the first size. That holds only while the damper's area
    // is within the first servo's limit, so the test stops here otherwise.
    ASSERT_LE(area, GetConfigValue("AREASERRSERVO1"));
    Money expected = recovery.GetPrice();

    Choose(recovery.FirstDamper(), acc::RecoveryDamperServo, kOnOffServo);
    Choose(recovery.ThirdDamper(), acc::RecoveryDamperServo, kSpringServo);
    for (CSerrandeSect* damper : recovery.m_serrande.Outer())
        Choose(*damper, acc::RecoveryDamperMesh, val::RecoveryDamperMesh);
    // Servos cost a fixed amount each, mesh goes by area. The first damper's area is counted
    // twice, which relies on both outer dampers being equally large.
    expected += priceOf("SRVONOFF1") + priceOf("SRVPROP-R1") + priceOf("RETEANTI") * area * 2;
    EXPECT_NEAR(recovery.GetPrice().ToDouble(), expected.ToDouble(), 0.01);
    EXPECT_EQ(OnBill(recovery, "RETEANTI"), 2);
    // A heat recovery's mesh article is named height by width, as its damper is.
    for (const CSerrandeSect* damper : recovery.m_serrande.Outer()) {
        const infoSerranda& size = damper->Damper();
        const QString article = Format("RETEANTI%.4dx%.4d", WholePart(size.height), WholePart(size.width));
        // At least one rather than exactly one: when both outer dampers have the same size, they
        // share an article and it counts 2.
        EXPECT_GE(OnBill(recovery, article), 1) << article.toStdString();
    }
    EXPECT_EQ(OnBill(recovery, "SRVPROP-R1"), 1);

    Choose(recovery.RecirculationDamper(), acc::Recirculation, val::WithRecirculation);
    Choose(recovery.RecirculationDamper(), acc::RecirculationServo, kModulatingRecirculationServo);
    EXPECT_EQ(recovery.ResolvePriceCode("@SRVCODE2@"), "SRVPROP1");
    // Price and printed detail are kept from before saving, because reopening is followed by a new
    // lookup of the section instead of using the old reference.
    const Money price = recovery.GetPrice();
    const QString detail = Detail(recovery);
    EXPECT_EQ(OnBill(recovery, "SAL"), 3);

    unit->SaveAndReopen();
    PlainRecovery& reopened = unit->Find<PlainRecovery>();
    EXPECT_EQ(reopened.GetPrice(), price);
    EXPECT_EQ(Detail(reopened), detail);
}

TEST_F(RecoveryTest, AMissingPartLeavesNoPrice)
{
    PlainRecovery& recovery = Make(PlateExchanger);
    Choose(recovery.FirstDamper(), acc::RecoveryDamperServo, kOnOffServo);
    // Lowering all six servo limits to 0.01 leaves no servo large enough for the damper. The
    // message must name the damper's size, and a negative price stands for no price.
    for (int size = 1; size <= 6; ++size)
        SetConfigValue(Format("AREASERRSERVO%d", size), 0.01);
    messages.Expect(recovery.FirstDamper().Damper().sizeText);
    EXPECT_TRUE(recovery.GetPrice().IsNegative());

    // The servo is taken off first, so that the second failure can come only from the damper
    // material.
    Choose(recovery.FirstDamper(), acc::RecoveryDamperServo, val::NoRecoveryServo);
    unit->offer.unit.MATSERRANDE = 77;
    EXPECT_TRUE(recovery.GetPrice().IsNegative());
    EXPECT_FALSE(messages.Take().empty());
}

TEST_F(RecoveryTest, InnerCellsAreSizedPricedAndPrinted)
{
    PlainRecovery& recovery = Make(RotaryExchanger, 8, 9000);
    const Money without = recovery.GetPrice();
    // Without cells the report field holds a single space, not an empty text; once cells are
    // fitted it reads 150.
    EXPECT_EQ(recovery.GetReportField(2201), " ");

    FitFilter(recovery);
    const CFiltriACellaRec& cells = recovery.m_filtroRec;
    // The flow is 2.5 m³/s, and the cells' area must bring it to a velocity between 1.7 and 3.7.
    // Cell sizes are kept in metres, hence the factor of 1000 where they are compared with the
    // unit's millimetres.
    EXPECT_NEAR(9000 / 3600.0 / cells.AreaFiltri, 2.7, 1);
    EXPECT_LE(cells.BaseFiltri * 1000, unit->offer.GetBaseInt(kWholeUnit));
    const Money with = recovery.GetPrice();
    // The cells must add exactly their own total, so a part counted both here and in the recovery
    // would show up.
    EXPECT_EQ(with, without + cells.Prices().total);
    EXPECT_EQ(OnBill(recovery.m_filtroRec, "CERNIERA"), 0);
    EXPECT_EQ(recovery.GetReportField(2201), "150");
    EXPECT_EQ(recovery.GetReportField(1008), QString::number(cells.Gruppi[cell_group::Whole].NCelle));
    EXPECT_EQ(recovery.GetVariable("AltFiltri"), qRound(cells.AltFiltri * 1000));

    // Ten times the flow is more than the section can take cells for. The recalculation has to
    // return false and leave the error on the section.
    recovery.m_portEsterna = 90000;
    EXPECT_FALSE(recovery.Recalculate());
    EXPECT_TRUE(recovery.HasError());
}

TEST_F(RecoveryTest, TheIntakeDamperOnlyGrowsTowardsItsCells)
{
    PlainRecovery& recovery = Make(RotaryExchanger, 10, 6000);
    // `intake` refers to the live record, so its height changes with each recalculation, while
    // `unmatched` below is a copy of the height before the setting is applied.
    const infoSerranda& intake = recovery.ThirdDamper().Damper();
    FitFilter(recovery);
    const double unmatched = intake.height;
    const double cells = recovery.m_filtroRec.AltFiltri * 1000;
    // The gap must exceed the 150 set below; otherwise the damper might not need to grow and the
    // next checks would prove nothing.
    ASSERT_GT(cells - unmatched, 150);

    SetConfigValue("SERRANDAROTCOMEFILTRO", 150);
    recovery.Recalculate();
    EXPECT_GT(intake.height, unmatched);
    EXPECT_LE(intake.height, cells);

    // Higher than its cells from the start
    recovery.ThirdDamper().DamperState().MANUALE = true;
    recovery.ThirdDamper().Damper().SetSize(600, 810);
    // A shallow pack and a small flow bring the cells below 660 mm, which is 810 less 150. The
    // damper is then the taller one by more than the setting, and must keep its 810 instead of
    // shrinking.
    recovery.m_risultato.packDepth = 200;
    recovery.m_portEsterna = 1000;
    recovery.Recalculate();
    ASSERT_LT(recovery.m_filtroRec.AltFiltri * 1000, 810 - 150);
    EXPECT_EQ(intake.height, 810);
}

TEST_F(RecoveryTest, ATallOrLongSectionIsShippedInParts)
{
    PlainRecovery& recovery = Make(PlateExchanger);
    COffer& offer = unit->offer;
    EXPECT_EQ(recovery.GetMonoblocco(), Monoblocco::OneBlock);
    EXPECT_EQ(recovery.GetSplitHeight(), 0);

    // One millimetre under the section's height is the smallest excess that must split it.
    offer.build.ALTMONOBLOCCO = recovery.GetHeight() - 1;
    EXPECT_EQ(recovery.GetMonoblocco(), Monoblocco::Split);
    EXPECT_EQ(recovery.GetSplitHeight(), recovery.GetHeight() - offer.GetAltInt(kWholeUnit) - offer.GetSpessPannPos());

    recovery.length = 4000;
    // Half the length, until a recirculation damper needs room. Then the wall gets what is left
    // after two profiles, the damper's HSERR2 and 60: with profiles of 50 and an HSERR2 of 310
    // that would be 4000 - 100 - 310 - 60 = 3530.
    EXPECT_EQ(recovery.GetWallLength(), 2000);
    recovery.RecirculationDamper().SetValAccessorio(acc::Recirculation, val::WithRecirculation);
    EXPECT_EQ(recovery.GetWallLength(), 4000 - 2 * offer.GetProf() - recovery.GetVariable("HSERR2") - 60);
}

TEST_F(RecoveryTest, FormulasReachEachDamper)
{
    PlainRecovery& recovery = Make(PlateExchanger, 8, 9000, 5000);
    Choose(recovery.ThirdDamper(), acc::RecoveryDamperJoint, val::RecoveryDamperJoint);
    const infoSerranda& third = recovery.ThirdDamper().Damper();
    // Only the third damper was given a joint, so ACCX92 reports it and acce92 does not; the
    // lower-case name also has to be understood. BSERR2 is 0 as there is no recirculation damper.
    // FORIFILTRO steps at 1300: a BASELAMINT of 1300 gives 2, and 1301 gives 3.
    const std::pair<const char*, double> cases[]{
        {"acce92", val::NoRecoveryJoint},
        {"ACCX92", val::RecoveryDamperJoint},
        {"ACCRIC121", val::NoRecirculation},
        {"BSERR2", 0},
        {"BCUFFIAEX", third.width},
        {"HCUFFIAEX", third.height - 2},
        {"FORIFILTRO", recovery.GetVariable("BASELAMINT") > 1300 ? 3 : 2},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(recovery.GetVariable(name), value) << name;

    // The offset from the part family is the damper's index from zero, so + 2 means the third
    // damper. With no current part (-1) the count is 0; once this part is current, the variables
    // describe that damper.
    recovery.SheetParts().emplace_back().idSezione = part_family::Joints + 2;
    recovery.SetCurrentPartIndex(-1);
    EXPECT_EQ(recovery.GetVariable("NSERR_COMM"), 0);
    recovery.SetCurrentPartIndex(static_cast<int>(recovery.SheetParts().size()) - 1);
    EXPECT_EQ(recovery.GetVariable("NGIUNTO_COMM"), 1);
    EXPECT_EQ(recovery.GetVariable("LSERR_COMM"), third.width);
}

TEST_F(RecoveryTest, PressureDropsFallBackFromReferenceToCalculatedToCatalogue)
{
    using enum RecoveryDrop;
    PlainRecovery& recovery = Make(PlateExchanger);
    // The factor turns a calculated drop into a reference one: 100 x 1.5 = 150. The catalogue's
    // 190 is returned as it stands, since nothing has been calculated for the exhaust.
    recovery.m_stdDpFactor = 1.5;
    recovery.m_risultato.supplyPressureDrop = 180;
    recovery.m_risultato.exhaustPressureDrop = 190;
    EXPECT_EQ(recovery.GetPerditaCarico(ExhaustReference), 190);
    recovery.m_risultato.supplyPressureDropActual = 100;
    EXPECT_EQ(recovery.GetPerditaCarico(OutdoorReference), 150);
    // An explicit reference value wins over the scaled one, but only for the reference drop: the
    // plain outdoor drop stays at 150.
    recovery.m_risultato.ecoReference1 = 120;
    EXPECT_EQ(recovery.GetPerditaCarico(OutdoorReference), 120);
    EXPECT_EQ(recovery.GetPerditaCarico(Outdoor), 150);
}

TEST_F(RecoveryTest, TheNextCoilTakesTheOutletAirUntilTheRecoveryIsDeleted)
{
    PlainRecovery& recovery = Make(RotaryExchanger);
    COffer& offer = unit->offer;
    offer.unit.CALCOLATRATTAMENTI = offer.unit.Verticale = true;
    // Written straight into the result, so the coil's inlet can be compared with an exact figure.
    recovery.m_risultato.supplyOutletTemp = 14.5;
    recovery.m_risultato.supplyOutletRH = 30;
    auto& coil = dynamic_cast<CBatteriaSect&>(unit->Add(HotWaterCoil));
    coil.SetInletAirConditions(false, false);
    EXPECT_EQ(coil.Tgin, 14.5);

    // The editor is given an index one lower than the section's position. `recovery` must not be
    // used after this, so only the offer's flags are checked.
    unit->editor.DeleteSection(recovery.GetPosition() - 1);
    EXPECT_FALSE(offer.unit.Verticale);
    EXPECT_FALSE(offer.unit.CALCOLOREC);
}

} // namespace
