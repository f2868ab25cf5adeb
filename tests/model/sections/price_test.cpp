/*
 * Prices a section of length 1000 whose price computation is supplied by each test, and checks
 * totals, bill of materials, offer lines and labour time. GetPrice runs that computation, which
 * fills the section's price lists, and then sums them. A negative price stands for one that could
 * not be worked out.
 */
#include "formats/pages/grid_document.h"
#include "model/casing/sheet_part.h"
#include "model/sections/bare_unit.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"

namespace {

struct Priced : CBaseSect {
    using CBaseSect::CBaseSect;
    void ComputePrice() override { compute(Prices()); }

    // Has to be set before GetPrice is called on the section: calling an empty std::function
    // throws.
    std::function<void(SectionPrices&)> compute;
};

class SectionPrice : public BareUnitTest {
protected:
    Priced& section = Put<Priced>(kSpareType, 1000);
};

} // namespace

TEST_F(SectionPrice, SumsBothListsAfreshEachTime)
{
    section.compute = [&](SectionPrices& prices) {
        prices.base = section.LoadPriceLines({"OBLO"});      // 28
        // The code "-1" keeps its place in the list but adds nothing, so LUCE is at index 1 and
        // the bill of materials has two lines, not three.
        prices.own = section.LoadPriceLines({"-1", "LUCE"}); // 32
        prices.base[0].quantity = 2;
        prices.own[1].secondAmount = Money::FromUnits(40);
    };
    // The first call leaves lists and bill filled; the second has to replace them, not add to
    // them.
    section.GetPrice();
    EXPECT_EQ(section.GetPrice(), Money::FromUnits(2 * 28 + 40));
    ASSERT_EQ(section.Prices().bom.size(), 2u);
    EXPECT_EQ(section.Prices().BomLineOf(section.Prices().own[1])->code, "LUCE");

    GridDocument grid;
    OfferLines lines(grid, "€");
    section.WriteCommonOfferLines(lines);
    section.WritePriceDetail(lines, true);
    EXPECT_EQ(grid.Text(1, OfferLines::kTextColumn), "Oblò d'ispezione x 2 [OBLO]");
    EXPECT_EQ(grid.Text(1, OfferLines::kAmountColumn), FormatPrice("€", Money::FromUnits(56)));
    // The second row shows the sum so far, 56 + 40 = 96, not the 40 of its own line.
    EXPECT_EQ(grid.Text(2, OfferLines::kAmountColumn), FormatPrice("€", Money::FromUnits(96)));
}

TEST_F(SectionPrice, IsNeverAPartialSum)
{
    // OBLO alone would give 28, but one missing code makes the whole price negative.
    section.compute = [&](SectionPrices& prices) { prices.own = section.LoadPriceLines({"OBLO", "NOSUCH"}); };
    messages.Expect("Il listino non ha il codice di prezzo NOSUCH");
    EXPECT_TRUE(section.GetPrice().IsNegative());

    // The two formulas that need the missing code say so in one more message between them.
    messages.Expect("NOSUCH");
    for (const QString formula : {"=100 + ?NOSUCH?", "=100 + NOSUCH"}) {
        section.compute = [&](SectionPrices& prices) {
            prices.own.emplace_back(Money::FromDouble(section.EvalFormula(formula)));
        };
        EXPECT_TRUE(section.GetPrice().IsNegative()) << formula.toStdString();
    }
    TakeDataFaults();

    EXPECT_TRUE(CBaseSect(offer, kSpareType).GetPrice().IsNegative());
}

TEST_F(SectionPrice, SheetMetalIsPricedByWeight)
{
    Edit(CDBPrezzi(), "INSERT OR REPLACE INTO PREZZI (CODINTERNO, PREZZO) VALUES ('LAM-ZN-10', 2)");
    CQuotaLamiera part;
    part.tipo = part_kind::Numbered;
    part.spessore = 1;
    part.area = 3;
    // push_back copies the part, so activating it afterwards leaves this first copy inactive. Were
    // both counted, the weight below would be 47.1 kg.
    section.SheetParts().push_back(part); // its condition does not hold
    part.attivo = true;
    section.SheetParts().push_back(part);

    // 3 m² of 1 mm steel weigh 23.55 kg.
    EXPECT_EQ(section.GetListPrice(1).price, Money::FromDouble(47.1));
    EXPECT_NEAR(section.Prices().bom.at(0).quantity, 23.55, 1e-9);
}

TEST_F(SectionPrice, LabourCountsTheLinesThatApply)
{
    Catalogue("DELETE FROM [TEMPI MANODOPERA]");
    // The length gives 1000 / 100 = 10 and the row of 99 adds 7. The 500 drops out because the
    // section is not on top, and the 900 belongs to another type, which leaves 17.
    Catalogue("INSERT INTO [TEMPI MANODOPERA] (IDSEZIONE, COND, TEMPO) VALUES "
              "(90, NULL, '=@LENSEZ@ / 100'), (90, '=@ONTOP@', '500'), (99, NULL, '7'), (21, NULL, '900')");
    section.LoadTempi();
    EXPECT_EQ(section.ComputeProductionTime(), 17);
}
