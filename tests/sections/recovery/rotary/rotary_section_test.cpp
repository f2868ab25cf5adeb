/*
 * Tests the wheel section inside whole units: its casing, dampers, pressure drops, printed offer,
 * formula variables and the air handed to the next coil. Most casing tests set any configuration
 * first, build a unit, and then call PartsOf, which rebuilds the modules and returns those holding
 * the wheel. OpenArea and DamperArea measure the same openings from two sides, the panels and the
 * dampers, so the tests can compare them. The remaining tests drive the selection directly and
 * read the section again after each change.
 */
#include "sections/recovery/rotary/rotary_test.h"

#include "core/config.h"
#include "core/numbers.h"
#include "formats/pages/page_files.h"
#include "model/casing/casing_state.h"
#include "model/sections/damper.h"
#include "model/sections/section_layout.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/water_coil_selection.h"
#include "support/sample_units.h"

#include <algorithm>

using testing::HasSubstr;

namespace {

class WheelSection : public RotaryTest {
protected:
    static std::vector<infoPannelliSezione> PartsOf(const TestUnit& unit)
    {
        // The modules are rebuilt before they are read, so changes made by the test are included.
        // The list is then copied, and dropping the modules without the wheel leaves the offer's
        // casing as it is.
        unit.editor.RicomponiModuli();
        EXPECT_GT(unit.offer.GetPrice(), Money());
        std::vector<infoPannelliSezione> parts = unit.offer.Casing().m_moduli;
        std::erase_if(parts, [&](const infoPannelliSezione& module) { return !module.Holds(&WheelOf(unit)); });
        return parts;
    }

    /// m² of one wall of all parts that panels leave open.
    static double OpenArea(const std::vector<infoPannelliSezione>& parts, wall::Index index)
    {
        double area = 0;
        for (const infoPannelliSezione& part : parts) {
            for (const svilPann& panel : part.pareti[index].pannelli) {
                // An empty panel counts with its full size, any other only through its cut-outs.
                // An empty panel of 1000 x 500 and a cut-out of 200 x 100 make 520,000 mm², or
                // 0.52 m².
                area += panel.bEmpty ? panel.lucex * panel.lucey : 0;
                for (const lavPann& cutOut : panel.lavorazioni)
                    area += cutOut.sx * cutOut.sy;
            }
        }
        return area / 1e6;
    }

    static double DamperArea(CRecupRotativoSect& wheel)
    {
        double area = 0;
        for (const CSerrandeSect* damper : wheel.m_serrande.Outer())
            area += damper->Exists() ? damper->Damper().Area() * damper->Damper().count : 0;
        return area;
    }
};

} // namespace

TEST_F(WheelSection, EverySizeIsCasedAroundItsWheelAndOpenAtItsDampers)
{
    for (const bool stacked : {true, false}) {
        for (int size = 1; size <= 16; ++size) {
            SCOPED_TRACE(testing::Message() << "size " << size << (stacked ? ", stacked" : ", two rows"));
            TestUnit unit(size);
            if (stacked) {
                for (const SectionType type : {CellFilter, RotaryExchanger, BagFilter})
                    unit.Add(type);
            } else {
                // The wheel is put in line before the other row gets its filter, so the unit stays
                // unstacked, as the check on Verticale below confirms.
                unit.Add(RotaryExchanger).Selection().ChooseAccessory(acc::WheelArrangement, val::WheelInLine);
                unit.Add(CellFilter, true);
                unit.Add(BagFilter);
            }
            CRecupRotativoSect& wheel = WheelOf(unit);
            const auto parts = PartsOf(unit);
            // Above 2600 mm the section ships in two parts, whose heights must add up to the
            // section's with no gap or overlap. Exactly 2600 is still one part.
            ASSERT_EQ(parts.size(), wheel.GetHeight() > 2600 ? 2u : 1u);
            EXPECT_EQ(unit.offer.unit.Verticale, stacked);
            EXPECT_GE(parts[0].larghezza, wheel.m_latoSelRot);
            EXPECT_GE(wheel.GetHeight(), wheel.m_latoSelRot + unit.offer.GetSpessPannPos());
            EXPECT_EQ(parts[0].altezza + (parts.size() > 1 ? parts[1].altezza : 0), wheel.GetHeight());
            EXPECT_GT(DamperArea(wheel), 0);
            // The openings left in the inlet wall must match the dampers' area within 15 percent,
            // so both a missing cut-out and a doubled one fail.
            EXPECT_NEAR(OpenArea(parts, wall::Inlet) / DamperArea(wheel), 1, 0.15);
        }
    }
}

TEST_F(WheelSection, ALowShippingHeightGivesTwoTiersAndDeletingTheWheelUnstacksTheUnit)
{
    // Set before the unit is created, so that the whole build works with the low limit.
    SetConfigValue("ALTMONOBLOCCO", 1500);
    const TestUnit unit(6, 0, {CellFilter, RotaryExchanger, BagFilter});
    const auto parts = PartsOf(unit);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NE(parts[0].superiore, parts[1].superiore);
    ASSERT_TRUE(unit.offer.unit.Verticale);
    // The first part is the one standing on its own and the second the one that carries on from
    // below; both must have the same length to be stacked.
    EXPECT_FALSE(parts[0].continuaSotto);
    EXPECT_TRUE(parts[1].continuaSotto);
    EXPECT_EQ(parts[0].lunghezza, parts[1].lunghezza);
    EXPECT_GT(parts[0].larghezza, unit.offer.GetBaseOmega(kWholeUnit));

    // The parts collected above are copies, so deleting the wheel does not disturb them. Only the
    // offer is read afterwards.
    unit.editor.DeleteSection(WheelOf(unit).GetPosition() - 1);
    EXPECT_FALSE(unit.offer.unit.Verticale);
}

TEST_F(WheelSection, AFlatWheelTakesItsAirThroughTheRoof)
{
    SetConfigValue("RECUPROT_RUOTA_ORIZZ", 1);
    // The height between the two profiles must be a multiple of this step: with profiles of 50, a
    // section 2000 high leaves 1900, which passes, while 2050 would not.
    SetConfigValue("STEPHEIGHT", 100);
    const TestUnit unit(6, 5000, {CellFilter, RotaryExchanger, BagFilter});
    CRecupRotativoSect& wheel = WheelOf(unit);
    ASSERT_TRUE(wheel.IsRuotaOrizzontale());
    const auto parts = PartsOf(unit);
    // Lying flat, the wheel takes its full side along the section's length, so the section has to
    // be longer than that side.
    EXPECT_GT(wheel.GetLength(), wheel.m_latoSelRot);
    EXPECT_EQ((wheel.GetHeight() - 2 * unit.offer.GetProf()) % 100, 0);
    // The same comparison as for an upright wheel, but on the roof, since the outer dampers of a
    // flat wheel sit on top.
    EXPECT_NEAR(OpenArea(parts, wall::Top) / DamperArea(wheel), 1, 0.15);
}

TEST_F(WheelSection, SectionsAheadOfARowTakeThePlaceOfItsDamper)
{
    TestUnit unit(6);
    // The filter goes into the other row ahead of the wheel. That keeps the unit unstacked and
    // leaves the first damper without a place, while the third one stays.
    unit.Add(CellFilter, true);
    unit.Add(RotaryExchanger);
    EXPECT_FALSE(unit.offer.unit.Verticale);
    EXPECT_FALSE(WheelOf(unit).FirstDamper().Exists());
    EXPECT_TRUE(WheelOf(unit).ThirdDamper().Exists());
    // The fan counts the wheel's larger drop of the two seasons, and no damper.
    const auto wheelDrop = [&unit] {
        const CRecupRotativoSect& wheel = WheelOf(unit);
        return std::max<double>(wheel.m_dpRuotaEspulsa, wheel.m_risultatoEstivo.exhaustPressureDrop);
    };
    // Compared for equality, because even a small damper drop added to the wheel's would be wrong
    // here. The lambda reads the wheel again at each call, so it stays right after the arrangement
    // changes.
    EXPECT_EQ(WheelOf(unit).GetPressureDrop(AirLine::Return), wheelDrop());

    SelectionOf(unit).ChooseAccessory(acc::WheelArrangement, val::WheelStacked);
    EXPECT_TRUE(WheelOf(unit).FirstDamper().Exists());
    // Stacking brings the first damper back, and its own drop now comes on top of the wheel's.
    EXPECT_GT(WheelOf(unit).GetPressureDrop(AirLine::Return), wheelDrop());

    // Only a stacked wheel has the middle wall that a recirculation damper is built into.
    CSerrandeSect& recirculation = WheelOf(unit).RecirculationDamper();
    recirculation.Selection().ChooseAccessory(acc::Recirculation, val::WithRecirculation);
    ASSERT_TRUE(recirculation.Exists());
    SelectionOf(unit).ChooseAccessory(acc::WheelArrangement, val::WheelInLine);
    EXPECT_FALSE(recirculation.Exists());
}

TEST_F(WheelSection, ReopenedWithItsThirdCandidateItPricesAndPrintsTheSame)
{
    TestUnit unit(6, 0, {CellFilter, Fan, RotaryExchanger, HotWaterCoil, Fan});
    // The exhaust flow is changed before the maker is chosen, so the candidates are worked out for
    // it.
    WheelOf(unit).m_portEspulsa = 6800;
    Use(unit, WheelMaker::Heatex);
    // Candidates count from zero, so 2 is the third. The same index must come back as m_posizione
    // after reopening, which the default first candidate could not prove.
    SelectionOf(unit).OnCandidateChosen(2);
    SectionSelection& intake = WheelOf(unit).ThirdDamper().Selection();
    // Manual control locks the servo row, so it has to be switched off before a servo can be
    // chosen.
    intake.ChooseAccessory(acc::RecoveryDamperControl, val::NoRecoveryManual);
    intake.ChooseAccessory(acc::RecoveryDamperServo, 631);
    intake.ChooseAccessory(acc::RecoveryDamperMesh, val::RecoveryDamperMesh);
    // Sections still without a selection are calculated now, since the offer must have a price
    // above zero to be compared later.
    for (CBaseSect* section : unit.offer.Sections())
        if (!section->IsInitialized())
            section->Selection().OnCalcola();
    unit.editor.RicomponiModuli();
    unit.Save();

    const auto print = [&] {
        const auto pages = OfferPrinter(unit.document).PrintUnit();
        // Each call also writes the PDF, so the second one replaces the first file. Only the plain
        // text is compared.
        WritePdf(pages.value(), ArtifactPath("wheel.pdf"), "Wheel");
        return pages->grid.ToPlainText().toStdString();
    };
    const Money price = unit.offer.GetPrice();
    ASSERT_GT(price, Money());
    const std::string text = print();
    EXPECT_THAT(text, HasSubstr(SelectionOf(unit).Candidates()[2].ModelText.toStdString()));
    EXPECT_THAT(text, testing::Not(HasSubstr("(V")));

    // Price and text were taken before this point. The wheel is looked up anew through the unit
    // after reopening, as no reference to the old section may be kept.
    unit.SaveAndReopen();
    EXPECT_EQ(WheelOf(unit).m_posizione, 2);
    EXPECT_EQ(unit.offer.GetPrice(), price);
    EXPECT_EQ(print(), text);
}

TEST_F(WheelSection, AWheelThatCouldNotBeSelectedKeepsItsInputs)
{
    TestUnit unit(6, 0, {RotaryExchanger});
    // The selection is meant to fail here, so the session is made quiet first and the messages it
    // leaves are collected at the end.
    unit.offer.session.quiet = true;
    WheelOf(unit).m_dpImpostata = 7;
    EXPECT_FALSE(SelectionOf(unit).OnCalcola());
    unit.SaveAndReopen();
    // The input has to be stored even though the section was never initialized, so the user can
    // correct it instead of typing it again.
    EXPECT_EQ(WheelOf(unit).m_dpImpostata, 7);
    EXPECT_FALSE(WheelOf(unit).IsInitialized());
    messages.Take();
}

TEST_F(WheelSection, TheNextCoilTakesItsOutletAirAndKeepsTakingIt)
{
    TestUnit unit(6);
    // Switched on before any section is added, so that the coil takes the wheel's outlet as its
    // inlet from the start.
    unit.offer.unit.CALCOLATRATTAMENTI = true;
    unit.Add(RotaryExchanger);
    unit.Add(HotWaterCoil);
    auto& coil = unit.Find<CBatteriaSect>();
    // A reference to the live result: each later choice of maker or candidate changes what it
    // shows. `first` below is a copy for that reason.
    const SRecuResult& outlet = WheelOf(unit).m_risultato;
    EXPECT_NEAR(coil.Tgin, outlet.supplyOutletTemp, 0.1);
    ASSERT_TRUE(coil.Selection().OnCalcola());

    // Another maker's selection hands on its own air.
    const double first = outlet.supplyOutletTemp;
    Use(unit, WheelMaker::Heatex);
    // Without a different outlet temperature the next check would pass even if the coil had not
    // been updated.
    ASSERT_NE(outlet.supplyOutletTemp, first);
    EXPECT_NEAR(coil.Tgin, outlet.supplyOutletTemp, 0.1);

    // The most efficient wheel lets out the warmest air, which needs less heat.
    const auto& candidates = SelectionOf(unit).Candidates();
    const auto warmest = std::ranges::max_element(candidates, {}, &SRecRotResult::SupplyOutletTemp);
    // A difference of more than half a degree makes sure that the drop in the coil's power comes
    // from warmer air and not from rounding.
    ASSERT_GT(warmest->SupplyOutletTemp, outlet.supplyOutletTemp + 0.5);
    const double power = coil.Potenza;
    // The selection wants an index, so it is worked out from the iterator's distance to the start
    // of the list.
    SelectionOf(unit).OnCandidateChosen(static_cast<int>(warmest - candidates.begin()));
    EXPECT_NEAR(coil.Tgin, outlet.supplyOutletTemp, 0.1);
    EXPECT_NEAR(coil.Umgin, outlet.supplyOutletRH, 0.1);
    EXPECT_LT(coil.Potenza, power);

    // An inlet of the user's own stays.
    coil.Tgin = 10;
    // The new choice changes the wheel's outlet again, but the coil now holds 10, which did not
    // come from the wheel and must not be overwritten.
    SelectionOf(unit).OnCandidateChosen(0);
    EXPECT_EQ(coil.Tgin, 10);
}

// The production office's shift moves the drawn wheel; the formulas that cut its infill panels and seat follow it, and
// the infills before and after the wheel still fill the section.
TEST_F(WheelSection, TheWheelsFormulaPlacesFollowTheProductionOfficesShift)
{
    for (const bool sideBySide : {false, true}) {
        SCOPED_TRACE(sideBySide ? "side by side" : "in line");
        TestUnit unit(8, 6500);
        unit.offer.unit.FIANCO = sideBySide;
        if (sideBySide)
            unit.Add(EmptySection, true);
        unit.Add(CellFilter);
        CRecupRotativoSect& wheel = dynamic_cast<CRecupRotativoSect&>(unit.Add(RotaryExchanger));
        ASSERT_TRUE(wheel.Selection().OnCalcola());
        // Evaluates all four formulas afresh at each call, so the values before and after the
        // shift can be subtracted.
        const auto place = [&] {
            return std::array{wheel.GetVariable("POSREC"), wheel.GetVariable("TAMPSXROT"),
                              wheel.GetVariable("TAMPDXROT"), wheel.GetVariable("POSYREC")};
        };
        const auto before = place();
        // The shift takes effect together with this mode, so both are set before the places are
        // read again.
        unit.offer.modes.productionChanges = true;
        wheel.Layout().DELTAXESECUTIVO = 120;
        wheel.Layout().DELTAYESECUTIVO = 50;
        const auto after = place();
        EXPECT_DOUBLE_EQ(after[0] - before[0], 120);
        EXPECT_DOUBLE_EQ(after[1] - before[1], 120);
        // The wheel takes up its height along the section when it lies flat, and only its
        // thickness when it stands.
        const double wheelLength = wheel.IsRuotaOrizzontale() ? wheel.WheelHeight() : wheel.WheelThickness();
        // The infills and the wheel must fill the section and its two profiles. With a length of
        // 1000, profiles of 50 and a wheel of 290, infills of 400 and 410 become 520 and 290: the
        // sum stays 1100.
        EXPECT_DOUBLE_EQ(after[1] + wheelLength + after[2], wheel.GetLength() + 2 * unit.offer.GetProf());
        EXPECT_DOUBLE_EQ(after[3] - before[3], 50);
    }
}

TEST_F(WheelSection, TakesAsManyDrainTraysAsItsFloorFillsAndNoSpareOne)
{
    TestUnit unit(6);
    unit.Add(CellFilter);
    CRecupRotativoSect& wheel = dynamic_cast<CRecupRotativoSect&>(unit.Add(RotaryExchanger));
    ASSERT_TRUE(wheel.Selection().OnCalcola());
    UnitBuild& build = unit.offer.build;
    // As deep as the whole base, so the depth can never ask for another tray and only the length
    // decides the number.
    build.maxTrayDepth = unit.offer.GetBase(kWholeUnit);
    // A sheet exactly as long as the tray makes one piece; one a millimetre shorter needs a second.
    for (const auto& [shortBy, trays] : {std::pair{0, 1}, std::pair{1, 2}}) {
        build.maxTrayLength = WholePart(wheel.GetLenBac()) - shortBy;
        EXPECT_EQ(wheel.GetVariable("NUMBAC"), trays) << "sheet short by " << shortBy;
    }
}

TEST_F(WheelSection, AWheelLongerThanAModuleIsShippedInTwoOpenTowardsEachOtherBelow)
{
    // Laid flat, a wheel of 2,300 mm makes a section 2,500 long, more than a module of a heat recovery may be.
    SetConfigValue("RECUPROT_RUOTA_ORIZZ", 1);
    const TestUnit unit(10, 0, {CellFilter, RotaryExchanger, BagFilter});
    CRecupRotativoSect& wheel = WheelOf(unit);
    ASSERT_EQ(wheel.WheelHeight(), 2300);
    ASSERT_GT(wheel.GetLength(), wheel.GetMaxLenModulo());
    // Together with the check before it, this makes sure the section is cut for its length and not
    // for its height.
    ASSERT_LE(wheel.GetHeight(), unit.offer.build.ALTMONOBLOCCO);
    const auto parts = PartsOf(unit);
    ASSERT_EQ(parts.size(), 2u);
    // The lower part stops a profile short of the upper one, and neither closes its floor: they stand one on the
    // other.
    const double wallLength = wheel.GetWallLength(), P = unit.offer.GetProf();
    for (const infoPannelliSezione& part : parts) {
        SCOPED_TRACE(part.tipoModulo);
        EXPECT_FALSE(part.pareteAttiva[wall::Bottom]);
        // Only the part of type 0 is shorter, by one profile: a wall length of 1250 with a profile
        // of 50 gives 1200 for it and 1250 for the other.
        EXPECT_EQ(part.lunghezza, part.tipoModulo == 0 ? wallLength - P : wallLength);
    }
}

// The catalogue's wheel section is 2,690 mm long (a wheel 290 deep + 2,400) and the wide unit's modules 2,400 at most,
// so its walls run 2,690 / 2 = 1,345: the front part is that long, and a rear part what remains past it and two
// profiles, 2,690 - 1,345 - 2 x 50 = 1,245. It starts at 350 + 1,345 + 100 = 1,795 and ends where the whole section
// would, at 350 + 2,690 + 100 = 3,140, where the line on top goes on. Taller than a module (4,570 > 2,600) the section
// ships in two tiers of 2,285 each way; in one tier (modules shipped up to 5,000 high) the rear part, whose own height
// is unset, is as high as the section.
TEST_F(WheelSection, AnUprightWheelLongerThanAModuleIsCutAcrossWhereItsWallsEnd)
{
    // What one module is expected to look like. `kind` is compared with the module's type, x and y
    // are its position, and the two flags tell whether the floor and the roof are closed.
    struct Part {
        int kind;
        double x, y, length, height;
        bool floor, roof;
    };
    // The parts stand in the order in which the casing lists them, since they are compared index
    // by index. The same type number means different places: 1 is the upper front part in two
    // tiers, but the rear part in one tier.
    const struct {
        int shippingHeight;
        std::vector<Part> parts;
        double upperLineGoesOn;
    } cases[] = {
        {2600,
         {{0, 350, 0, 1345, 2285, true, false},
          {1, 350, 2285, 1345, 2285, false, true},
          {2, 1795, 2285, 1245, 2285, false, true},
          {3, 1795, 0, 1245, 2285, true, false}},
         3140},
        {5000, {{0, 350, 0, 1345, 4570, false, true}, {1, 1795, 0, 1245, 4570, false, true}}, 3140},
    };
    for (const auto& [shippingHeight, expected, upperLineGoesOn] : cases) {
        SCOPED_TRACE(testing::Message() << "shipped up to " << shippingHeight);
        SetConfigValue("ALTMONOBLOCCO", shippingHeight);
        TestUnit unit;
        CRecupRotativoSect& wheel = AddLongUprightWheel(unit);
        ASSERT_FALSE(wheel.IsRuotaOrizzontale());
        // These checks pin the measures from which the expected numbers are worked out, so a
        // changed catalogue fails here and not in a puzzling position further down.
        ASSERT_EQ(wheel.WheelThickness(), 290);
        ASSERT_EQ(wheel.GetLength(), 2690);
        ASSERT_EQ(wheel.GetHeight(), 4570);
        ASSERT_EQ(unit.offer.GetProf(), 50);
        const auto parts = PartsOf(unit);
        ASSERT_EQ(parts.size(), expected.size());
        // In a single tier each part spans both rows and so has two openings at the cut; in two
        // tiers each part holds one row and has one.
        const int rows = expected.size() == 2 ? 2 : 1;
        const double rowWidth = unit.offer.GetBaseOmega(kWholeUnit);
        for (size_t i = 0; i < parts.size(); ++i) {
            const infoPannelliSezione& part = parts[i];
            const Part& want = expected[i];
            SCOPED_TRACE(testing::Message() << "part " << want.kind);
            EXPECT_EQ(part.tipoModulo, want.kind);
            EXPECT_EQ(part.posX, want.x);
            EXPECT_EQ(part.posY, want.y);
            EXPECT_EQ(part.lunghezza, want.length);
            EXPECT_EQ(part.altezza, want.height);
            // A part counts as upper once it starts above the floor: at 2285 in two tiers, never
            // in one tier, where y stays 0.
            EXPECT_EQ(part.superiore, want.y > 0);
            EXPECT_EQ(part.continuaSotto, want.kind == 2);
            EXPECT_EQ(part.pareteAttiva[wall::Bottom], want.floor);
            EXPECT_EQ(part.pareteAttiva[wall::Top], want.roof);
            // Where it is cut, the air of each row runs on through both parts; the margins of the widened casing are
            // closed.
            const bool rear = want.x > 350;
            int open = 0;
            for (const svilPann& panel : part.pareti[rear ? wall::Inlet : wall::Outlet].pannelli)
                if (panel.bEmpty) {
                    ++open;
                    // Exactly one row wide: a wider opening would mean that the closed margins at
                    // the sides had been opened too.
                    EXPECT_EQ(panel.lucex, rowWidth);
                }
            EXPECT_EQ(open, rows);
        }
        // The first upper module that does not hold the wheel belongs to the line on top, and must
        // start at the end of the whole section rather than at the cut.
        const auto onTop = std::ranges::find_if(unit.offer.Casing().m_moduli, [&](const infoPannelliSezione& module) {
            return module.superiore && !module.Holds(&wheel);
        });
        ASSERT_NE(onTop, unit.offer.Casing().m_moduli.end());
        EXPECT_EQ(onTop->posX, upperLineGoesOn);
    }
}
