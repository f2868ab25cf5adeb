/*
 * Checks the formula notation as plain text given to the parser, and then on a section, where
 * names between @ or ? signs stand for values. The parser gives no value for a faulty formula; the
 * section reports it and gives 0.
 */
#include "model/casing/sheet_part.h"
#include "model/sections/bare_unit.h"
#include "model/sections/formula_parser.h"

TEST(FormulaParser, ReadsTheCataloguesNotation)
{
    // The results fix the rules: 2^3/4 is 8/4, INT(-3.7) is -3 and ROUND(2.5) is 3. Semicolon and
    // comma both separate arguments, so "1,5" below is no number.
    const std::pair<const char*, double> cases[] = {
        {"5--1", 6},
        {"=--2 + - 3*-+2", 8},
        {"2^3/4", 2},
        {"if (3 = 3; 10; 20) + IF(1<>1, 1, 2)", 12},
        {"(2>=2) + (2<=1) + (1==1) + (1!=1)", 2},
        {"AND(1;2;0) + OR(0;0;5) + NOT(0) + (1 && 0 || 1)", 3},
        {"INT(-3.7) + CEIL(1.2) + FLOOR(1.8) + MOD(7;4)", 3},
        {"ROUND(2.5) + ROUND(2.675;2)", 5.68},
        {"MAX(1;9;4) - MIN(3;2) + SQRT(ABS(-16))", 11},
    };
    for (const auto& [formula, value] : cases)
        EXPECT_NEAR(CFormulaParser::Evaluate(formula).value_or(-999), value, 1e-9) << formula;

    for (const char* wrong : {"", "2 +", "(1", "BASE * 2", "1,5", "1/0", "SQRT(-1)"})
        EXPECT_FALSE(CFormulaParser::Evaluate(wrong)) << wrong;
}

TEST(FormulaParser, KeepsTheSignOfANegativeVariableUnderAPower)
{
    // Put in bare, -3^2 could be read as -9 and give -6; with the sign kept it is 9 + 3.
    const auto text = CFormulaParser::Substitute("@X@^2 - @X@", u'@', [](const QString&) { return -3; });
    EXPECT_EQ(CFormulaParser::Evaluate(text.value()), 12);
}

using SectionFormulas = BareUnitTest;

TEST_F(SectionFormulas, ReadTheSectionItsPartsThePriceListAndTheUnit)
{
    CBaseSect& section = Put(kSpareType, 700);
    section.SetValAccessorio(166, 447);
    CQuotaLamiera& part = section.SheetParts().emplace_back();
    part.testo = "TAMPHORZB";
    part.attivo = true;
    part.quote = {900, 120};

    EXPECT_EQ(section.EvalFormula("=@lensez@ + @ISPRIMA@"), 701);
    EXPECT_EQ(section.EvalFormula("@BASE@ + @PROF@"), offer.GetBase(1) + offer.GetProf());
    // An accessory that the section lacks counts as -1: 447 - 1.
    EXPECT_EQ(section.EvalFormula("@ACC166@ + @ACC5@"), 446);
    // H is the second of the part's quotes, and a part that is not there counts as 0.
    EXPECT_EQ(section.EvalFormula("@LAM(TAMPHORZB;H)@ + @LAM(OTHER;H)@"), 120);
    EXPECT_EQ(section.EvalFormula("=2 * ?OBLO?"), 56);
    EXPECT_GT(section.GetVariable("PIEGA"), 0);

    messages.Expect("Error evaluating variable in formula =@BASE * 2");
    EXPECT_EQ(section.EvalFormula("=@BASE * 2"), 0);
    messages.Expect("=@BASE@ *");
    EXPECT_EQ(section.EvalFormula("=@BASE@ *"), 0);
}
