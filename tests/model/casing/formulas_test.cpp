#include "block_unit.h"
#include "core/database.h"
#include "model/casing/sheet_holes.h"
#include "model/casing/sheet_metal.h"

#include <QPointF>

namespace {

class UnitFormulas : public BlockUnitTest {
protected:
    void ExpectVariables(std::initializer_list<std::pair<const char*, double>> expected)
    {
        for (const auto& [name, value] : expected)
            EXPECT_DOUBLE_EQ(offer.GetFormulaVariable(name), value) << name;
    }

    CasingState& state = offer.Casing();
};

} // namespace

TEST_F(UnitFormulas, SubstituteVariablesOfTheUnitOrOfASection)
{
    const std::pair<const char*, double> cases[] = {
        {"", 0},          {"=@PROF@*2", 100},      {"@prof@+@PROF@", 100},
        {"?PRICE?+1", 0}, {"5-@NO_SUCH_NAME@", 6}, {"@BASEE@-@BASE@-2*@PANN@", 0},
    };
    for (const auto& [formula, value] : cases)
        EXPECT_EQ(offer.EvaluateFormula(formula), value) << formula;
    EXPECT_EQ(offer.EvaluateFormula("@LENSEZ@+@PANNLAM@", &AddPlain(700)), 754);
}

TEST_F(UnitFormulas, AFaultyOneIsShownAndGivesTheErrorValue)
{
    for (const auto& [formula, message] : {std::pair{"2*@PROF", "Error evaluating variable in formula 2*@PROF"},
                                           {"?A+1", "in formula ?A+1"},
                                           {"@PROF@*/2", ": @PROF@*/2"}}) {
        messages.Expect(message);
        EXPECT_EQ(offer.EvaluateFormula(formula), COffer::kFormulaError);
    }
}

TEST_F(UnitFormulas, ItemVariablesFollowTheContext)
{
    AddPlain(3400);
    Split();
    PannelliDim& panel = state.m_pannelli.emplace_back();
    panel.x = 596;
    panel.y = 1196;
    panel.lucey = 1200;
    panel.spessoreLamInterno = 1.5;
    CQuotaLamiera& part = state.m_lamierati.emplace_back();
    for (int number = 1; number <= part_dim::Count; ++number)
        part.quote.push_back(10 * number);

    state.context = {.m_ctxModulo = 1, .m_ctxPannello = 1, .m_ctxLamiera = 1};
    ExpectVariables({{"LENMODULO", 0}, {"LPANN", 0}, {"SC1", 0}, {"PG", 0.37}, {"SPESPANINT", 0.6}});

    state.context = {.m_ctxModulo = 0, .m_ctxPannello = 0, .m_ctxLamiera = 0};
    ExpectVariables({{"LENMODULO", 3500},
                     {"BASEMODULO", offer.GetBaseEsterna(kWholeUnit)},
                     {"QTABASLUNG", 2},
                     {"LPANN", 1196},
                     {"HPANN", 596},
                     {"EXTRAPORTAALTA", 70},
                     {"SPESPANINT", 1.5},
                     {"MATPANEST", offer.unit.MatEsterno},
                     {"H", 20},
                     {"SC4", 140},
                     {"SC5", 160}});

    state.m_pannelliVista.emplace_back().x = 300;
    state.context.m_ctxPannelloVista = 0;
    ExpectVariables({{"LPANN", 300}});
}

TEST_F(UnitFormulas, ATrayTooBigForOneSheetIsMadeOfEqualPieces)
{
    state.trayLength = 2500;
    state.trayDepth = 900;
    ExpectVariables({{"LENBAC", 1250}, {"PROFBAC", 900}, {"NUMBAC", 2}});

    // A tray exactly as long and as deep as the largest sheet is one sheet, not two halves.
    state.trayLength = offer.build.maxTrayLength;
    state.trayDepth = offer.build.maxTrayDepth;
    ExpectVariables({{"LENBAC", offer.build.maxTrayLength}, {"PROFBAC", offer.build.maxTrayDepth}, {"NUMBAC", 1}});
}

TEST_F(UnitFormulas, SheetCodesNameTheUnitsOwnSheets)
{
    EXPECT_EQ(casing::GetPGLamiera(offer, sheet_code::InnerParts, sheet_code::DrainTray),
              casing::GetPGLamiera(offer, 1.2, offer.unit.matBacinella));
    EXPECT_GT(casing::GetPGLamiera(offer, sheet_code::BaseFrame, sheet_code::BaseFrame),
              casing::GetPGLamiera(offer, sheet_code::OuterSkin, sheet_code::OuterSkin));
    messages.Expect("la lamiera di materiale 1 e spessore 7.00 mm");
    EXPECT_EQ(casing::GetPGLamiera(offer, 7, 1), 0);
}

TEST_F(UnitFormulas, HolesComeFromThePartsRowsOrThoseOfEverySkin)
{
    Edit(CDBMacchine(), "DELETE FROM [FORI PER LAMIERE]");
    Edit(CDBMacchine(), "INSERT INTO [FORI PER LAMIERE] (CODICELAM, X, PASSO, XFINE, COND) VALUES "
                        "('LID', '@PROF@/2', '0', '900', NULL), ('LID', '1', '', '', '@PROF@<0'), "
                        "('LID', '30', '150', '900', '@PROF@>0'), ('PANN-E', '11', '', '', ''), "
                        "('PANN-I', '12', '', '', ''), ('PANN-PPE', '13', '', '', '')");
    CQuotaLamiera part;
    const auto holes = [&](const char* code, casing::SkinHoles skin = {}) {
        part.testo = code;
        casing::CalcolaForiLamiera(offer, nullptr, part, skin);
        std::vector<std::pair<double, double>> spans;
        for (const lavlamiera& hole : part.lavorazioni)
            spans.emplace_back(hole.x, hole.xFine);
        return spans;
    };
    using testing::ElementsAre;
    using testing::Pair;
    EXPECT_THAT(holes("LID"), ElementsAre(Pair(25, 0), Pair(30, 900)));
    EXPECT_THAT(holes("PANN-5050_E"), ElementsAre(Pair(11, 0)));
    EXPECT_THAT(holes("PANN-5050_I"), ElementsAre(Pair(12, 0)));
    EXPECT_THAT(holes("PANN-5050_E", casing::SkinHoles::Pressure), ElementsAre(Pair(13, 0)));
    EXPECT_THAT(holes("OTHER"), ElementsAre());
}

TEST(FlatSheet, EachFlangeOnTheWayLosesOneBendAllowance)
{
    CQuotaLamiera part;
    part.quote = {1000, 300, 20, 0, 25, 10, 30, 0, 40, 15};
    const struct {
        int referenceX, referenceY;
        QPointF point;
    } cases[] = {
        {0, 0, {28.5, -250}}, {1, 1, {1028.5, 48.5}}, {3, 2, {1060.5, 78.5}}, {4, 3, {510, -302}}, {9, 9, {10, 50}}};
    for (const auto& c : cases)
        EXPECT_EQ(casing::GetPuntoSviluppo({10, 50}, c.referenceX, c.referenceY, 1.5, part), c.point) << c.referenceX;
}
