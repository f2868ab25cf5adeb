/*
 * Builds small air-handling units around a multizone section and checks its price, casing modules,
 * pressure drop, coil air, printed pages and stored rows. Calculate runs the selection of the
 * sections in unit order. The tests then read the results from the offer, from the section found
 * by type, or from the database through StoredRows. Several tests change a coil or damper field
 * after that run and ask the section again, so they depend on the drop and the profiles being
 * worked out from the current fields.
 */
#include "sections/other/multizone/multizone.h"

#include "core/config.h"
#include "core/database.h"
#include "core/prices.h"
#include "formats/pages/page_files.h"
#include "model/casing/casing_state.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/damper.h"
#include "output/printing/offer_printer.h"
#include "sections/coils/coil_selection.h"
#include "sections/humidifiers/steam/steam_humidifier.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <gmock/gmock.h>

using enum SectionType;

namespace {

class Multizones : public SampleTest {
protected:
    // Goes from the first section to the last, so that a coil further on can take air already
    // worked out by a heater before it. Sections that are added later need another run.
    static void Calculate(TestUnit& unit)
    {
        for (int index = 0; index < unit.offer.GetSectionCount(); ++index)
            unit.At(index).Selection().OnCalcola();
    }

    /// Each module's length, height and sections.
    static QString Modules(TestUnit& unit)
    {
        // Flattens the casing into one string, so a single comparison covers the sizes, the order
        // and the section ranges of the modules. A module 1200 long and 1000 high that holds
        // sections 1 to 2 reads "[1200 x 1000: 1-2]".
        QString text;
        for (const infoPannelliSezione& module : unit.offer.Casing().m_moduli)
            text += QString("[%1 x %2: %3-%4]")
                        .arg(module.lunghezza)
                        .arg(module.altezza)
                        .arg(module.primaSezione)
                        .arg(module.ultimaSezione);
        return text;
    }

    // Counts the whole table, whichever offer the rows belong to, so an exact expectation needs a
    // database that starts without such rows. The table name is pasted into the SQL text and must
    // be a plain table name.
    static qsizetype StoredRows(const QString& table)
    {
        return CDBOfferte().QueryRow("SELECT COUNT(*) AS N FROM " + table).Int("N");
    }
};

} // namespace

TEST_F(Multizones, SavedTwiceAndReopenedTheyPriceAndPrintTheSame)
{
    constexpr SectionType kFilterCoilsAndFan{37};
    TestUnit unit(5, 0, {kFilterCoilsAndFan, Multizone});
    Calculate(unit);
    const Money price = unit.offer.GetPrice();
    // Without this the later equality would also hold for a unit that has no price before or after
    // reopening.
    ASSERT_GT(price, Money());
    // The first save comes before the rows are counted. SaveAndReopen then stores the same offer
    // again, and an unchanged count shows that the second save replaces the section rows instead
    // of adding to them.
    unit.Save();
    const QString modules = Modules(unit);
    const auto pages = OfferPrinter(unit.document).PrintUnit();
    const qsizetype sectionRows = StoredRows("OFFERTA_SEZIONI");
    EXPECT_TRUE(WritePdf(pages.value(), ArtifactPath("multizone.pdf"), "Multizone"));

    unit.SaveAndReopen();
    EXPECT_EQ(unit.offer.GetPrice(), price);
    EXPECT_EQ(Modules(unit), modules);
    EXPECT_EQ(OfferPrinter(unit.document).PrintUnit().value().grid.ToPlainText(), pages->grid.ToPlainText());
    EXPECT_EQ(StoredRows("OFFERTA_SEZIONI"), sectionRows);
    EXPECT_EQ(StoredRows("SEZIONE_MULTIZONA"), 1);
    // The multizone's own coils are stored in the same table as those of ordinary coil sections,
    // so they are among these four rows.
    EXPECT_EQ(StoredRows("SEZIONE_BATTERIE"), 4);
}

TEST_F(Multizones, ItsCoilsTakeTheAirOfTheHeaterInAMultiSectionBeforeThem)
{
    constexpr SectionType kFilterAndHeater{32};
    TestUnit unit(5, 0, {kFilterAndHeater});
    Calculate(unit);
    const auto& heater = unit.Find<CBatteriaSect>(0);
    ASSERT_TRUE(heater.GetMultiSection());
    // The gap of 10 degrees keeps the two sources of air apart: a coil that took the unit's inlet
    // air instead of the heater's could not pass the equality below.
    ASSERT_GT(heater.Tgout, unit.offer.air.winterInlet.temperature + 10);
    auto& zones = dynamic_cast<CMultizonaSect&>(unit.Add(Multizone));
    unit.Add(SteamHumidifier);
    // Tells the heating coil to take its inlet from the unit. The second Calculate then carries
    // the heater's outlet temperature into it.
    dynamic_cast<CoilSelection&>(zones.m_battRiscaldamento.Selection()).OnInletFromUnit();
    Calculate(unit);
    EXPECT_EQ(zones.m_battRiscaldamento.Tgin, heater.Tgout);
    EXPECT_EQ(unit.Find<CUmidifVapore>().TempIn, heater.Tgout) << "the multizone itself gives no air";
}

TEST_F(Multizones, OneTooHighToShipHasItsHotDeckAsAModule)
{
    for (int size = 1; size <= 10; ++size) {
        SCOPED_TRACE(size);
        TestUnit unit(size, 0, {CellFilter, Multizone});
        Calculate(unit);
        ASSERT_GT(unit.offer.GetPrice(), Money());
        auto& zones = unit.Find<CMultizonaSect>();
        const auto& modules = unit.offer.Casing().m_moduli;
        // Adds up only the modules that hold the multizone. Where the section is split, its
        // stacked modules must together give its full height: 1200 and 900 for a section of 2100,
        // for example.
        double height = 0;
        for (const infoPannelliSezione& module : modules)
            height += module.Holds(&zones) ? module.altezza : 0;
        EXPECT_EQ(height, zones.GetHeight());
        // The last module is an upper one exactly when the section is higher than the tallest
        // block that can be shipped, so both outcomes are tested against the same limit.
        EXPECT_EQ(modules.back().superiore, zones.GetHeight() > unit.offer.build.ALTMONOBLOCCO);
        // Strictly more than the larger coil drop, because the way through a deck also includes
        // its damper.
        EXPECT_GT(zones.GetPressureDrop(), std::max(zones.m_battRiscaldamento.DpAir, zones.m_battRaffreddamento.DpAir));
    }
}

TEST_F(Multizones, TheAirMeetsOneDeckAndItsDamperNotBoth)
{
    // The hot and the cold deck stand side by side, each with its own zone damper: the air passes one or the other,
    // so the section takes the harder of the two ways.
    TestUnit unit(5, 0, {CellFilter, Multizone});
    Calculate(unit);
    auto& zones = unit.Find<CMultizonaSect>();
    // Rebuilds the drop of one deck from its parts: the coil with its separator, plus the damper
    // on the multizone's own curve. Ways of 60 and 80 must give 80 for the section, not 140.
    const auto way = [&](CBatteriaSect& coil, CSerrandeSect& damper) {
        return coil.PressureDropWithSeparator() + zones.GetDamperDrop(damper, CMultizonaSect::kDamperCurve);
    };
    const double hot = way(zones.m_battRiscaldamento, zones.HotDamper());
    const double cold = way(zones.m_battRaffreddamento, zones.ColdDamper());
    ASSERT_GT(hot, 0);
    ASSERT_GT(cold, 0);
    EXPECT_DOUBLE_EQ(zones.GetPressureDrop(), std::max(hot, cold));
}

TEST_F(Multizones, ItsCoolingCoilsSeparatorCountsInTheDropAsInACoilSection)
{
    TestUnit unit(5, 0, {CellFilter, Multizone});
    Calculate(unit);
    auto& zones = unit.Find<CMultizonaSect>();
    CBatteriaSect& cooling = zones.m_battRaffreddamento;
    // The fields are changed directly and no calculation follows, so GetPressureDrop has to work
    // from their present values.
    cooling.Separatore = 0;
    const double without = zones.GetPressureDrop();
    ASSERT_GT(without, 0);

    cooling.Separatore = 1;
    const double with = zones.GetPressureDrop();
    ASSERT_GT(cooling.SeparatorPressureDrop(), 5);
    // The full separator drop appears in the total only while the cold deck is the harder way.
    // With a hot way of 70, a cold way of 60 and a separator of 20, the total would rise by 10
    // only. A change to the sample data that reverses the two decks breaks this line.
    EXPECT_DOUBLE_EQ(with, without + cooling.SeparatorPressureDrop());

    // Separatore is still 1 here. Losing the separator alone would bring the total back to exactly
    // the first value, so the strict comparison requires the coil's own drop to go too.
    cooling.PREDISP = 1;
    EXPECT_LT(zones.GetPressureDrop(), without) << "a coil only prepared for brings neither drop";
}

TEST_F(Multizones, OneThatWasNeverSetUpDoesNotLoadTheNextSectionsCoil)
{
    // A catalogue that has no multizone in this size.
    ASSERT_TRUE(CDBMacchine().ExecuteSQL("DELETE FROM MULTIZONA WHERE IDMacchina = 14"));
    TestUnit unit(14, 0, {Multizone, HotWaterCoil, ColdWaterCoil});
    // 77 is a marker that shows whose coil data is read back. Find reaches the unit's own coil
    // section here, not the coils inside the multizone, otherwise the last two expectations would
    // contradict each other.
    unit.Find<CBatteriaSect>().Tlin = 77;
    unit.Find<CBatteriaSect>().Selection().OnCalcola();
    unit.SaveAndReopen();

    auto& zones = unit.Find<CMultizonaSect>();
    EXPECT_FALSE(zones.IsInitialized());
    EXPECT_NE(zones.GetMessageId(), TextId{});
    for (const CBatteriaSect* coil : zones.Coils())
        EXPECT_NE(coil->Tlin, 77);
    EXPECT_EQ(unit.Find<CBatteriaSect>().Tlin, 77);
}

TEST_F(Multizones, ACoilThatCannotBeStoredFailsTheSave)
{
    TestUnit unit(5, 0, {Multizone});
    Calculate(unit);
    // The trigger makes SQLite refuse every coil row. ABORT undoes only the failing statement, so
    // the empty multizone table below shows that the save as a whole leaves no half-stored section
    // behind.
    ASSERT_TRUE(CDBOfferte().ExecuteSQL("CREATE TRIGGER refuse BEFORE INSERT ON SEZIONE_BATTERIE "
                                        "BEGIN SELECT RAISE(ABORT, 'full'); END"));
    EXPECT_FALSE(unit.offer.NuovaOfferta(SaveTarget::NewOffer));
    EXPECT_EQ(StoredRows("SEZIONE_MULTIZONA"), 0);
    EXPECT_FALSE(messages.Take().isEmpty());
}
TEST_F(Multizones, ALastOneWhoseDampersFillTheOutletEndNeedsNoProfileBetweenTheDecksThere)
{
    TestUnit unit(5, 0, {CellFilter, Multizone});
    Calculate(unit);
    auto& zones = unit.Find<CMultizonaSect>();
    // Recalculates the profiles at each call, so it sees damper changes made in between. It counts
    // the horizontal profiles in the outlet wall of the last module that lie exactly at the top of
    // the lower deck.
    const auto profilesBetweenDecks = [&] {
        EXPECT_TRUE(unit.offer.CalcolaProfili());
        const infoPannelliSezione& module = unit.offer.Casing().m_moduli.back();
        EXPECT_TRUE(module.Holds(&zones));
        return std::ranges::count_if(module.pareti[wall::Outlet], [&](const infoOmega& profile) {
            return profile.orizzontale && profile.posy == unit.offer.GetAltOmega(kWholeUnit);
        });
    };
    // The sizes of the catalogue leave a strip beside the dampers, which the profile frames.
    EXPECT_EQ(profilesBetweenDecks(), 1);
    // Both decks need a damper over the full width between the side profiles: a strip left beside
    // either one would still have to be framed.
    for (CSerrandeSect* damper : {&zones.HotDamper(), &zones.ColdDamper()}) {
        damper->DamperState().MANUALE = true;
        damper->Damper().width = unit.offer.GetBaseOmega(kWholeUnit);
    }
    EXPECT_EQ(profilesBetweenDecks(), 0);
}

TEST_F(Multizones, ItsCoilPagesTitleEachCoilAsTheMultizones)
{
    constexpr SectionType kFilterCoilsAndFan{37};
    TestUnit unit(5, 0, {kFilterCoilsAndFan, Multizone});
    Calculate(unit);
    // Converted to std::string because the HasSubstr matcher works on standard strings, not on
    // QString.
    const std::string pages = OfferPrinter(unit.document).PrintUnit().value().grid.ToPlainText().toStdString();
    for (CBatteriaSect* coil : unit.Find<CMultizonaSect>().Coils()) {
        ASSERT_TRUE(coil->IsInitialized());
        const QString kind = coil->GetReportField(49); // the coil's kind alone
        EXPECT_EQ(coil->GetReportField(36), PrintText(TextId{105770}) + " : " + kind);
        EXPECT_THAT(pages, testing::HasSubstr((PrintText(TextId{105770}) + " : " + kind).toStdString()));
    }
    // A coil section of its own keeps its kind alone in the title.
    CBatteriaSect& own = unit.Find<CBatteriaSect>();
    // Makes sure that Find returned the coil of the other section. The owner can be null, so it is
    // tested before it is asked for its type.
    ASSERT_FALSE(own.m_owner && own.m_owner->Is(Multizone));
    EXPECT_EQ(own.GetReportField(36), own.GetReportField(49));
}

// As at a heat recovery: the cold deck's hand lever is charged once, the hot deck's not on its own.
TEST_F(Multizones, OnlyItsColdDeckDamperIsChargedAHandLever)
{
    TestUnit unit(5, 0, {Multizone});
    auto& zone = unit.Find<CMultizonaSect>();
    Calculate(unit);
    const Money withoutLevers = unit.offer.GetPrice();
    for (CSerrandeSect* damper : {&zone.HotDamper(), &zone.ColdDamper()})
        damper->Selection().ChooseAccessory(acc::RecoveryDamperControl, val::RecoveryDamperManual);
    ASSERT_GT(unit.offer.GetPrice(), withoutLevers);

    // Picks out the lever lines by the start of their code. The price rise above shows only that
    // something was charged, while this shows that one line was written although both dampers had
    // the lever chosen.
    std::vector<priceInfo> levers;
    std::ranges::copy_if(zone.Prices().own, std::back_inserter(levers),
                         [](const priceInfo& line) { return line.code.startsWith("ACC05"); });
    ASSERT_EQ(levers.size(), 1);
    const double area = zone.ColdDamper().Damper().Area();
    // ACC05A is expected for a damper up to this area. A sample with a larger cold-deck damper
    // stops here instead of failing on the code.
    ASSERT_LE(area, GetConfigValue("AREASERRSERVO1"));
    EXPECT_EQ(levers.front().code, "ACC05A");
    EXPECT_EQ(levers.front().quantity, 1);
    EXPECT_EQ(levers.front().price, CPrezzi::Find("ACC05A")->price);
}
