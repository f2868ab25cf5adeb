/*
 * Checks prices, weights, labour times and multipliers against tables that the tests partly
 * rewrite with known rows. The expected values are worked out by hand or by the rules that filled
 * the tables, so a wrong row, column or factor shows as a wrong number. Edits and settings build
 * up within a test, and the later expectations depend on the earlier steps.
 */
#include "core/config.h"
#include "core/database.h"
#include "core/profile.h"
#include "model/casing/casing_state.h"
#include "model/pricing/damper_prices.h"
#include "model/pricing/multipliers.h"
#include "model/pricing/production_times.h"
#include "model/pricing/structure_prices.h"
#include "model/sections/accessory_list.h"
#include "support/printers.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

using namespace pricing;

namespace {

class PriceTables : public SampleTest {
protected:
    // Members are built in the order of their declaration: the section kinds first, then the unit,
    // then the reference into that unit.
    StandInSections standIns;
    TestUnit unit{6};
    COffer& offer = unit.offer;
};

TEST_F(PriceTables, FramesAreSplitRoundedAndReadFromTheirOwnColumn)
{
    constexpr int kAluminium = 2;
    constexpr int kSeparator = 10;
    // Widths go to the nearest listed size: 140 to 200, 1049 to 1000, 1050 to 1100. Above the
    // maximum of 2500 the frame is divided first, so 2520 gives two of 1260, listed as 1300, and
    // with a height of 3020 four pieces of 1510. List 100 leaves a height of 2710 whole. A
    // negative list marks the separators, which start at 500.
    const struct {
        int list, height, width, pieces, pieceHeight, pieceWidth;
    } cases[] = {
        {0, 610, 140, 1, 610, 200},     {0, 610, 1049, 1, 610, 1000},   {555, 610, 1050, 1, 610, 1100},
        {0, 610, 1450, 1, 610, 1450},   {0, 610, 2480, 1, 610, 2450},   {0, 610, 2500, 1, 610, 2450},
        {0, 610, 2520, 2, 610, 1300},   {0, 3020, 2520, 4, 1510, 1300}, {100, 2710, 800, 1, 2710, 800},
        {1, 2020, 2030, 2, 1010, 2000}, {-99, 1000, 300, 1, 1000, 500}, {-99, 1000, 6000, 3, 1000, 2000},
    };
    offer.build.maxDamperLength = 2500;
    for (const auto& c : cases) {
        const FramePrice frame =
            GetPrezzoSerranda(offer, c.height, c.width, c.list < 0 ? kSeparator : kAluminium, c.list);
        EXPECT_EQ(std::tuple(frame.pieces, frame.height, frame.width),
                  std::tuple(c.pieces, c.pieceHeight, c.pieceWidth));
        EXPECT_GT(frame.price, Money()) << c.width;
        EXPECT_GT(frame.weight, 0) << c.width;
    }

    // The generator's rules: 14 + 95 a m² + 11 a metre of edge, 15 % more with bearings; 70 and 9 for this separator.
    for (int width = 200; width <= 2400; width += 100) {
        const double w = width / 1000.0;
        // A height of 600 is priced as 610. At 1 m wide that is 14 + 95 × 0.61 + 22 × 1.61 =
        // 107.37. The 15 % applies above 1400 mm, to area and edge but not to the 14.
        EXPECT_NEAR(GetPrezzoSerranda(offer, 600, width, kAluminium, 0).price.ToDouble(),
                    14 + (95 * w * 0.61 + 22 * (w + 0.61)) * (width > 1400 ? 1.15 : 1), 0.006);
        if (width >= 500) {
            // A height of 900 is priced as 1000, so a separator 1 m wide costs 70 + 18 × 2 = 106.
            EXPECT_NEAR(GetPrezzoSerranda(offer, 900, width, kSeparator, -99).price.ToDouble(), 70 * w + 18 * (w + 1),
                        0.006);
        }
    }
}

TEST_F(PriceTables, AFrameThatTheListsDoNotCoverHasNoPrice)
{
    // A price of -1 means that there is none, which differs from a price of 0.
    const Money none = Money::FromUnits(-1);
    EXPECT_EQ(GetPrezzoSerranda(offer, 600, 800, 77, 0).price, none);
    EXPECT_EQ(GetPrezzoSerranda(offer, 600, 9000, 2, 0).price, none);

    // A zero in the column for 800 mm counts as no price, except for grilles, which then cost 0.
    // With the weights gone a grille is weighed by its area: 0.5 × 0.8 × 40 = 16.
    Edit(CDBPrezzi(), "UPDATE [PREZZI CAMERA DI MISCELA] SET L800 = 0");
    Edit(CDBMacchine(), "DELETE FROM [PESI CAMERA DI MISCELA]");
    EXPECT_EQ(GetPrezzoSerranda(offer, 500, 800, 2, frame_list::Large).price, none);
    const FramePrice grille = GetPrezzoSerranda(offer, 500, 800, 2, frame_list::Grilles);
    EXPECT_EQ(grille.price, Money());
    EXPECT_DOUBLE_EQ(grille.weight, 0.5 * 0.8 * 40);

    // Under this setting the unknown material 77 costs 0 instead of having no price. The width is
    // 900 because the column for 800 was zeroed above.
    SetConfigValue("TIPOLISTINOSERRANDE", 10);
    EXPECT_EQ(GetPrezzoSerranda(offer, 600, 900, 77, 0).price, Money());
    EXPECT_GT(GetPrezzoSerranda(offer, 600, 900, 2, frame_list::Large).price, Money());
}

TEST_F(PriceTables, TimesFollowTheirThreePointsConditionsAndCostCentres)
{
    // The first row gives three points of size and time. The second has a condition that is false,
    // so its 99 must not turn up. The third belongs to phase 3 and carries the factor 3.
    Edit(CDBMacchine(), "INSERT INTO [TEMPI COMPONENTI] VALUES ('X', 1, 500, 10, 1000, 20, 2000, 40, NULL, NULL), "
                        "('X', 1, 0, 99, 1, 99, 2, 99, '=1 > 2', NULL), ('X', 3, 0, 2, 1, 2, 2, 2, NULL, '=3')");
    // Size, interpolated time, stepped time. 750 lies halfway between 500 and 1000, so it gives
    // 15, or 20 when the next point is taken. Sizes beyond either end keep the time of the nearest
    // point.
    const std::array<double, 3> cases[] = {{400, 10, 10}, {750, 15, 20}, {1500, 30, 40}, {2500, 40, 40}};
    for (const int interpolate : {1, 0}) {
        SetConfigValue("INTERPOLATEMPI", interpolate);
        for (const auto& [size, smooth, stepped] : cases)
            EXPECT_DOUBLE_EQ(GetTempoLavorazione(offer, "X", size, 1), interpolate ? smooth : stepped) << size;
    }
    // The time of 2 is multiplied by the row's 3.
    EXPECT_DOUBLE_EQ(GetTempoLavorazione(offer, "X", 400, 3), 6);
    // MAX gives 400, which lies below the first point and takes 10, so the result is 2 × 10 + 1.
    // The function's name may be written in either case.
    EXPECT_DOUBLE_EQ(offer.EvaluateFormula("=2 * TMTABLE(X; MAX(100; 400); 1) + 1"), 21);
    EXPECT_DOUBLE_EQ(offer.EvaluateFormula("=TmTable(X; 400; 1) + 1"), 11);

    PhaseTimes phases{};
    EXPECT_DOUBLE_EQ(CalcolaTempoCodice(offer, "X", 400, 2, &phases), 24);
    // For two pieces phase 1 takes 2 × 10 and phase 3 takes 2 × 2, while phase 2 has no row; the
    // sum is 24.
    EXPECT_EQ(phases, (PhaseTimes{20, 0, 4}));
}

TEST_F(PriceTables, ASectionShippedInPartsIsTimedOnce)
{
    // Puts phase 2 into cost centre 1, where phase 1 is counted as well, so that two phases share
    // one centre.
    Edit(CDBMacchine(), "UPDATE [FASI LAVORAZIONI] SET IDCC = 1 WHERE FASE = 2");
    CBaseSect& section = unit.Add(SectionType::CellFilter);
    section.Accessories().Clear();
    section.Prices().labour = {{{}, {}, {}, 30, 2}, {{}, {}, {}, 10, 1}, {{}, {}, {}, 5, 12}};
    const auto timed = [&](bool byPhase) {
        return std::ranges::count_if(CalcolaRiepilogoTempiSezione(section, byPhase),
                                     [](const RiepTempi& row) { return row.costCentre == 1; });
    };
    // By phase the two stay separate rows; otherwise they merge into one for the centre.
    EXPECT_EQ(timed(true), 2);
    EXPECT_EQ(timed(false), 1);

    auto& modules = offer.Casing().m_moduli;
    modules.assign(3, {});
    modules[1].tipoModulo = 1;
    for (infoPannelliSezione& module : modules)
        module.sezioni = {&section};
    // The centre's time is 30 + 10 = 40. Module 1, marked by tipoModulo, gets half of it and
    // module 2 all 40, so the total of 80 leaves the other 20 for module 0.
    EXPECT_DOUBLE_EQ(CalcolaTempiPerModulo(offer)[0], 80);
    EXPECT_DOUBLE_EQ(modules[1].valori2[0], 20);
    EXPECT_DOUBLE_EQ(modules[2].valori2[0], 40);
}

TEST_F(PriceTables, TheListFactorIsTheMarginOrTheTables)
{
    const auto list = [&] { return GetMoltiplicatore(offer, Multiplier::List); };
    offer.unit.MOLTSELL = 25;
    SetConfigValue("FIXED_PROFIT", 10);
    WriteProfileInt("Options", "SYSTABLE", 3);
    // 2 % of financial expenses on top of the 25 % margin. The fixed profit of 10 % does not count
    // at option 3, but does at option 1.
    EXPECT_DOUBLE_EQ(list(), 1.02 * 1.25);
    WriteProfileInt("Options", "SYSTABLE", 1);
    EXPECT_DOUBLE_EQ(list(), 1.02 * 1.25 * 1.10);
    RemoveConfigValue("FIXED_PROFIT");
    RemoveConfigValue("FINANCIAL_EXPENSES");
    EXPECT_DOUBLE_EQ(list(), 1.25);

    // From here the factor comes from a table and the 25 % margin no longer counts. Without
    // TIPOMOLTIPLICATORE the factor is 100.
    SetConfigValue("SET_MARGINE_GUADAGNO", 0);
    EXPECT_DOUBLE_EQ(list(), 1.33);
    SetConfigValue("TIPOMOLTIPLICATORE", 2);
    EXPECT_DOUBLE_EQ(list(), 1.35);
    RemoveConfigValue("TIPOMOLTIPLICATORE");
    EXPECT_DOUBLE_EQ(list(), 100);

    // For an assembled unit of this dealer type KPRICE is the factor as it stands, ahead of the
    // settings above.
    SetConfigValue("DEALER", 1);
    offer.unit.ASSEMBLEDUNIT = true;
    offer.unit.TIPODEALER = 2;
    offer.unit.KPRICE = 1.7;
    EXPECT_DOUBLE_EQ(list(), 1.7);
}

TEST_F(PriceTables, AComponentOutOfPlaceIsReported)
{
    EXPECT_EQ(offer.Casing().m_compStruttura[component::Gaskets].codice, "GUARN");
    EXPECT_TRUE(offer.Casing().m_compStruttura[component::BaseFrame].codice.isEmpty());

    Edit(CDBPrezzi(), "UPDATE [COMPONENTI STRUTTURA] SET TIPOCOMP = 3 WHERE CODICE = 'TERM50'");
    // The wrong type is reported, but the component still lands in its place, because the place
    // comes from the position and not from TIPOCOMP.
    messages.Expect("Bad code for the position 4");
    LoadPrezziStruttura(offer);
    EXPECT_EQ(offer.Casing().m_compStruttura[component::OmegaJoints].codice, "TERM50");
}

TEST_F(PriceTables, ASectionPaysForItsBoughtParts)
{
    Edit(CDBPrezzi(), "INSERT INTO PREZZI (CODINTERNO, PREZZO, PESO, IDDESCR) VALUES ('CLIP', 2, 0.5, 906003), "
                      "('CLIP_ENG', 3, 0.5, 906003), ('RAIL', 10, 4, 906003)");
    CBaseSect& section = unit.Add(SectionType::Junction);
    const auto part = [](const char* code, const char* condition) {
        CQuotaLamiera bought;
        bought.tipo = part_kind::Counted;
        bought.testo = code;
        bought.formulaCondizione = condition;
        // For a counted part the area field carries the number of pieces, which appears as the
        // quantity of 4 below.
        bought.area = 4;
        return bought;
    };
    // The second part's condition is 0, so it is left out. The third takes its price from a
    // formula, in which ?RAIL? is the price of 10 and the result is 5.
    section.SheetParts() = {part("CLIP", ""), part("RAIL", "=0"), part("=(@OMEGA@ / 100) * ?RAIL?", "")};

    for (const auto& [language, clip] : {std::pair("Italiano", 2), std::pair("English", 3)}) {
        InterfaceLanguage().SetLanguage(language);
        // The section is priced again for the next language, so the bill from the previous pass is
        // emptied first.
        section.Prices().bom.clear();
        section.BuildPriceLines();
        Money total;
        for (const priceInfo& line : section.Prices().base)
            total += line.Total();
        // In Italian 4 × 2 + 4 × 5 = 28; in English CLIP_ENG replaces CLIP, which gives 4 × 3 + 4
        // × 5 = 32.
        EXPECT_EQ(total, Money::FromUnits(4 * clip + 4 * 5));
        EXPECT_EQ(section.Prices().BomLineOf(section.Prices().base[0])->quantity, 4);
        // Four clips of 0.5 each.
        EXPECT_EQ(section.SheetParts()[0].peso, 2);
    }
}

} // namespace
