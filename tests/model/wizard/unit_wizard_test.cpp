/*
 * Takes the unit wizard through its size, conditions and accessories pages and checks what OK,
 * Cancel or a refused step leaves in the offer. Choose fills the size list and picks a row, then
 * ShowPage or OnOK moves on. The wizard works on the fixture's own offer, so the tests type into
 * unit and offer directly and read the results there. An expected message is registered before the
 * call that shows it.
 */
#include "wizard_test.h"

#include "model/sections/section_selection.h"
#include "model/wizard/plant_choices.h"
#include "sections/coils/coil_section.h"

using namespace unit_option;
using Page = UnitWizard::Page;

namespace {

using WizardPages = WizardTest;

// ShowPage refuses to go on, but OnOK returns true even with no size picked. A caller therefore
// has to look at Machine(), which is still -1, before it applies a size.
TEST_F(WizardPages, TheFirstPageIsNotLeftWithoutASize)
{
    UnitWizard wizard(offer);
    messages.Expect("Scegliere prima");
    EXPECT_FALSE(wizard.ShowPage(Page::Conditions));
    EXPECT_TRUE(wizard.OnOK());
    EXPECT_EQ(wizard.Machine(), -1);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(WizardPages, AGuidedCompactUnitIsLedThroughEveryPage)
{
    // The modular sizes, in a series of their own that is guided but builds no template.
    Edit(CDBMacchine(), "DELETE FROM [SERIE MACCHINE] WHERE IDSERIE <> 1");
    Edit(CDBMacchine(), "DELETE FROM MACCHINE WHERE IDSERIE <> 1");
    // Number 8 is free only because the other series were deleted first. The sizes must follow to
    // the same number, or the series would have none to list.
    Edit(CDBMacchine(), "UPDATE [SERIE MACCHINE] SET IDSERIE = 8, GUIDATA = 1");
    Edit(CDBMacchine(), "UPDATE MACCHINE SET IDSERIE = 8");
    offer.session.m_nSeriePreset = unit.SERIEMAC = 8;
    UnitWizard wizard(offer);
    Choose(wizard.size);
    // In a guided series OK moves one page on and returns false. It takes three calls to get from
    // the size through conditions and accessories to the one that returns true.
    EXPECT_FALSE(wizard.OnOK());
    offer.air.CondizioniBatterie.winter.liquidIn = 80;
    EXPECT_FALSE(wizard.OnOK());
    EXPECT_EQ(wizard.CurrentPage(), Page::Accessories);
    wizard.accessories.SetChecked(kChangeOverCoil, true);
    EXPECT_FALSE(wizard.accessories.IsEnabled(kWaterReheater));
    EXPECT_TRUE(wizard.OnOK());

    EXPECT_EQ(unit.sigla, "ZM131-P");
    EXPECT_EQ(offer.m_accessori[kChangeOverCoil].value, 1);
    // The wizard records the choice in value only; applied still says that nothing has been done
    // with it.
    EXPECT_EQ(offer.m_accessori[kChangeOverCoil].applied, 0);
    // Nothing in this test ticks this option: it comes out set by the wizard itself.
    EXPECT_EQ(offer.m_accessori[kSummerCheck].value, 1);
    // The water entered stays; a unit without a heat recovery keeps the recirculated air for its coils.
    EXPECT_EQ(offer.air.CondizioniBatterie.winter.liquidIn, 80);
    EXPECT_EQ(offer.air.CondizioniBatterie.winter.air.temperature, unit.TEMPINVRICIR);
}

TEST_F(WizardPages, DesignTemperaturesMustSuitEverySection)
{
    AddPlenum();
    // Type codes count from 1 and the table from 0, hence the - 1.
    infoCfgSezione& limits = SectionTypeTable()[Code(SectionType::Plenum) - 1];
    limits.TMIN = -5;
    limits.TMAX = 40;
    UnitWizard wizard(offer);
    Choose(wizard.size);
    ASSERT_TRUE(wizard.ShowPage(Page::Conditions));

    unit.TEMPINVESTERNA = -5.1;
    messages.Expect("gelo");
    messages.Expect("-5/+40 °C");
    EXPECT_FALSE(wizard.OnOK());

    // The limits themselves are allowed: -5 and +40 pass, where -5.1 was refused.
    unit.TEMPINVESTERNA = -5;
    unit.TEMPESTESTERNA = 40;
    unit.TEMPESTRICIR = 27;
    EXPECT_TRUE(wizard.OnOK());
    EXPECT_EQ(offer.air.CondizioniBatterie.summer.air.temperature, 27);
    EXPECT_EQ(offer.m_accessori[kWaterReheater].value, 0) << "the accessories were never shown";
}

TEST_F(WizardPages, EachNewCoilTakesTheUnitsWaterAndKeepsItsOwnAfterwards)
{
    auto& [summer, winter] = offer.air.CondizioniBatterie;
    UnitWizard wizard(offer);
    Choose(wizard.size);
    ASSERT_TRUE(wizard.ShowPage(Page::Conditions));
    std::tie(summer.liquidIn, summer.liquidOut, winter.liquidIn, winter.liquidOut) = std::tuple(6, 11, 45, 40);
    ASSERT_TRUE(wizard.OnOK());
    // The wizard only reports the size; the editor applies it, and the sections are added after
    // that.
    document.Editor().ApplySize(wizard.Machine());
    const auto add = [this](SectionType type) -> CBatteriaSect& {
        return dynamic_cast<CBatteriaSect&>(*document.Editor().OnAddSection(type, {}));
    };
    const auto water = [](const CBatteriaSect& coil) { return std::pair(coil.Tlin, coil.Tlout); };
    // The heater is added first and kept by reference, so that the later checks can show that
    // neither another coil nor new water for the unit changes it.
    CBatteriaSect& heater = add(SectionType::HotWaterCoil);
    EXPECT_EQ(water(add(SectionType::ColdWaterCoil)), std::pair(6.0, 11.0));
    EXPECT_EQ(water(heater), std::pair(45.0, 40.0));

    // Water given to the unit later is for the coils added after it.
    winter.liquidIn = 50;
    // Only the inlet was changed, so the new coil takes 50 with the earlier outlet of 40.
    EXPECT_EQ(water(add(SectionType::HotWaterCoil)), std::pair(50.0, 40.0));
    EXPECT_EQ(water(heater), std::pair(45.0, 40.0));

    // Two rows heat the 10,000 m³/h of outdoor air at the water typed. By hand, Q = m·cp·ΔT for the air, as 1.2 kg/m³
    // and 1.01 kJ/(kg·K), and the water gives it as l/h / 3600 · 4.19 kJ/(kg·K) · 5 K, to within its density.
    heater.TipoPotenza = coil_target::Rows;
    heater.target = 2;
    ASSERT_TRUE(heater.Selection().OnCalcola());
    EXPECT_EQ(water(heater), std::pair(45.0, 40.0));
    // The calculation puts the outlet temperature it reaches in TLOUT1 and leaves the one entered
    // in Tlout, so both are checked.
    EXPECT_NEAR(heater.TLOUT1, 40, 0.5);
    // At 10,000 m³/h this is 2.778 m³/s x 1.2 x 1.01, about 3.37 kW for each kelvin the air gains.
    const double kilowatts = heater.PORT / 3600 * 1.2 * 1.01 * (heater.Tgout - heater.Tgin);
    EXPECT_NEAR(heater.GetReportField(4).toDouble(), kilowatts, 0.02 * kilowatts) << "the printed capacity, kW";
    EXPECT_NEAR(heater.PortataLiq / 3600 * 4.19 * (heater.Tlin - heater.TLOUT1), kilowatts, 0.02 * kilowatts);
}

// Cancel treats its inputs in two ways: the assembled flag and the accessories go back, while a
// temperature typed stays in the unit and leaves the document modified.
TEST_F(WizardPages, CancelKeepsTheDesignConditionsAndAsksForASave)
{
    const bool assembled = unit.ASSEMBLEDUNIT;
    UnitWizard wizard(offer);
    Choose(wizard.size);
    wizard.ShowPage(Page::Conditions);
    unit.ASSEMBLEDUNIT = !assembled;
    unit.TEMPESTESTERNA = 35.5;
    wizard.ShowPage(Page::Accessories);
    wizard.accessories.SetChecked(kSilencer, true);
    wizard.OnCancel();

    EXPECT_EQ(unit.ASSEMBLEDUNIT, assembled);
    EXPECT_EQ(offer.m_accessori[kSilencer].value, 0);
    EXPECT_EQ(unit.TEMPESTESTERNA, 35.5);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(WizardPages, OptionsExcludeEachOtherAndFollowThePlant)
{
    unit.TIPOBATTERIA = plant::kFourPipes;
    offer.m_accessori[kElectrostaticFilter].value = offer.m_accessori[kPackHumidifier].value = 1;
    // Entry 100 is set by hand, to show below that OnOK leaves a value alone that the page did not
    // change.
    offer.m_accessori[100].value = 1;
    UnitAccessories options(offer);
    options.OnSetActive();
    EXPECT_FALSE(options.IsChecked(kElectrostaticFilter));

    options.SetChecked(kHumidifierWithReheater, true);
    EXPECT_FALSE(options.IsChecked(kPackHumidifier));
    EXPECT_FALSE(options.IsEnabled(kSteamHumidifier));
    options.SetChecked(kHumidifierWithReheater, false);
    EXPECT_TRUE(options.IsEnabled(kSteamHumidifier));
    options.SetChecked(kSilencer, true);
    options.OnOK();
    EXPECT_EQ(offer.m_accessori[100].value, 1);

    // A second object starts from what OnOK stored, the silencer included. For a vertical unit,
    // activating the page clears that tick and sets the hot coil section, which was never ticked
    // here.
    unit.TIPOMACTEMPLATE = plant::kVertical;
    UnitAccessories vertical(offer);
    vertical.OnSetActive();
    EXPECT_FALSE(vertical.IsChecked(kSilencer));
    EXPECT_TRUE(vertical.IsChecked(kHotCoilSection));
}

} // namespace
