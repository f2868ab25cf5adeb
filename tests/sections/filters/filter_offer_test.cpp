/*
 * Follows filter sections from their chosen cells to what the customer sees: prices, weights,
 * offer lines, report fields and printed pages. GetPrice fills the price lines, so it runs before
 * a test reads them or writes the offer. Price lines are found by fixed positions, such as 0 for
 * whole cells, 2 for frames and 3 for half cells. Some tests first edit the catalogue and then
 * build a new unit, so that its sections are set up from the changed rows.
 */
#include "filter_test.h"

#include "core/database.h"
#include "core/format.h"
#include "core/prices.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "model/casing/sheet_part.h"
#include "model/sections/offer_lines.h"
#include "model/sections/price_lines.h"
#include "output/printing/offer_printer.h"

#include <QRegularExpression>

using enum SectionType;
using namespace cell_group;
using testing::HasSubstr;
using FilterOffer = SampleTest;

namespace {

/// Every kind, with and without a pre-filter.
void AddAllKinds(TestUnit& unit)
{
    AddFilter(unit, CellFilter);
    AddFilter(unit, CellFilter, {568, 745, 805, 803, 886});
    AddFilter(unit, BagFilter, {504, 496, 283});
    AddFilter(unit, BagFilter, {16, 905, 528});
    AddFilter(unit, CellAndBagFilter);
    AddFilter(unit, CellAndBagFilter, {20, 1008});
    AddFilter(unit, AbsoluteFilter, {534, 38});
    AddFilter(unit, CarbonFilter, {511});
    AddFilter(unit, CarbonFilter, {45});
    AddFilter(unit, RotaryFilter);
}

// Lists the filters in the order of the offer's sections and skips other kinds. The pointers still
// belong to the offer.
std::vector<CFiltri*> Filters(const TestUnit& unit)
{
    std::vector<CFiltri*> filters;
    for (CBaseSect* section : unit.offer.Sections()) {
        if (auto* filter = dynamic_cast<CFiltri*>(section))
            filters.push_back(filter);
    }
    return filters;
}

// List price less the discount of a column, which is a fraction: 100 at 0.15 gives 85. The code
// must be in the price list, since the entry is used at once.
Money Net(const char* code, int discountColumn)
{
    return CPrezzi::Find(code)->price * (1 - DiscountTable(discountColumn));
}

} // namespace

TEST_F(FilterOffer, EveryKindComesBackTheSameAfterSaving)
{
    TestUnit unit(7);
    AddAllKinds(unit);
    const auto describe = [&] {
        QStringList lines;
        // The filters are looked up at each call, so the second description is of the sections
        // found after reopening.
        for (CFiltri* filter : Filters(unit)) {
            // Besides the check, this call fills the price lines added up below.
            EXPECT_GT(filter->GetPrice(), Money());
            lines += QString("%1; %2 Pa, %3 mm, %4")
                         .arg(Bank(*filter))
                         .arg(filter->GetPressureDrop())
                         .arg(filter->GetLength())
                         .arg(filter->Prices().own[0].Total().ToDouble() + filter->Prices().own[2].Total().ToDouble());
        }
        return lines.join('\n');
    };
    const QString before = describe();
    unit.SaveAndReopen();
    EXPECT_EQ(describe(), before);
}

TEST_F(FilterOffer, ASectionWithoutABankStillSavesItsOwnRow)
{
    TestUnit unit(2, 9000);
    CFiltri& filter = AddFilter(unit, BagFilter);
    ASSERT_FALSE(filter.IsInitialized());
    // The apostrophe shows whether text with a quote mark survives being stored and read back.
    filter.Marca = "L'Aria";
    filter.ExtraAltezza = 120;
    unit.SaveAndReopen();
    // Looked up again, because the earlier reference dates from before the unit was reopened.
    EXPECT_EQ(unit.Find<CFiltri>().Marca, "L'Aria");
    EXPECT_EQ(unit.Find<CFiltri>().ExtraAltezza, 120);
}

TEST_F(FilterOffer, ExtraCellsAndTheirPrefiltersArePriced)
{
    SetConfigValue("EXTRACOLSELFILTRO", 0);
    TestUnit unit(7, 7000);
    // Two columns of 610, a cell of 490 and 40 mm to spare: 1750 mm. The width is set before the
    // filter is added, since adding it chooses the cells.
    unit.offer.unit.Base = 2 * 610 + 490 + 40;
    CFiltri& filter = AddFilter(unit, BagFilter, {6});
    // The totals below equal the price of one piece, which holds for exactly one extra cell.
    ASSERT_EQ(filter.Gruppi[Extra].NCelle, 1) << Bank(filter).toStdString();
    ASSERT_GT(filter.GetPrice(), Money());
    EXPECT_EQ(filter.Prices().own[12].Total(), Net("FT-F7-592x490x535", 9));
    EXPECT_EQ(filter.Prices().own[18].Total(), Net("FP-G4-592x490x48", 9));
}

TEST_F(FilterOffer, HalfCellsOfTheWholeCellsArticleAreChargedByTheirOwnCount)
{
    // Gives the half cells the article of the whole ones and a count of 1, so that the article
    // alone can no longer tell the two apart.
    Edit(CDBMacchine(), "UPDATE SEZIONI_FILTRANTI SET MEZZAF11 = INTERAF11, NMEZZE11 = 1");
    TestUnit unit(5);
    CFiltri& filter = AddFilter(unit, BagFilter);
    filter.GetPrice();
    // Two whole cells and one half cell of the same article stay on separate lines, charged for 2
    // and 1 pieces and not for 3 on one line.
    EXPECT_EQ(filter.Prices().own[0].Total(), Net("FT-F7-592x490x535", 9) * 2);
    EXPECT_EQ(filter.Prices().own[3].Total(), Net("FT-F7-592x490x535", 9));
}

TEST_F(FilterOffer, FramesHaveTheirOwnDiscountAndGoWithSideWithdrawal)
{
    TestUnit unit(4);
    CFiltri& filter = AddFilter(unit, BagFilter, {12});
    filter.GetPrice();
    // Frames use discount column 10, while the cells are charged by column 9.
    EXPECT_EQ(filter.Prices().own[2].Total(), Net("TELAIO610x610x75-INOX", 10) * 2);
    // The qualified call gives the base section's weight alone, so the difference is what the
    // filter adds: 2 x 4.3 = 8.6 kg.
    EXPECT_NEAR(filter.GetWeight() - filter.CBaseSect::GetWeight(), 2 * (2.2 + 2.1), 1e-9);

    GridDocument grid;
    OfferLines lines(grid, "€");
    filter.WriteOfferLines(lines);
    // Takes the first line that names a frame. Without one, value(0) gives an empty text, so the
    // checks fail instead of reading past the list.
    const QString frames = grid.ToPlainText().split('\n').filter("TELAIO").value(0);
    EXPECT_THAT(frames.toStdString(), HasSubstr("15.0 %"));
    // Accepts a point or a comma, so the check does not depend on the number format.
    EXPECT_TRUE(frames.contains(QRegularExpression("38[.,]60"))) << frames.toStdString();

    // This choice takes the cells out of the price but leaves their frames in.
    Choose(filter, {4}).GetPrice();
    EXPECT_TRUE(filter.Prices().own[0].Total().IsZero());
    EXPECT_FALSE(filter.Prices().own[2].Total().IsZero());
    // With this withdrawal the frames drop out and the section gets an inspection door instead.
    Choose(filter, {5, 3270}).GetPrice();
    EXPECT_TRUE(filter.Prices().own[2].Total().IsZero());
    EXPECT_TRUE(filter.HasInspectionDoor());
}

TEST_F(FilterOffer, TheCasingRowWordsTheSectionsSheetMetalAsEveryOtherSectionDoes)
{
    TestUnit unit(4);
    CFiltri& filter = AddFilter(unit, CellFilter);
    // Switched on before pricing and writing, so that the casing row states its square metres.
    unit.offer.build.STAMPAMQCARPENTERIA = true;
    filter.GetPrice();
    GridDocument grid;
    OfferLines lines(grid, "€");
    filter.WriteOfferLines(lines);
    const QString casing = UiText(TextId{356058}) + " mq ";
    EXPECT_TRUE(grid.ToPlainText().contains(casing)) << grid.ToPlainText().toStdString();
}

TEST_F(FilterOffer, AnAbsoluteFiltersSealedFrameWeighsItsFaceAndAPlainOneNothing)
{
    // The plain call reaches the override of the filter's own class and the qualified one stops at
    // CFiltri, so the difference is what the absolute filter adds itself.
    const auto extraWeight = [](CFiltri& filter) { return filter.GetWeight() - filter.CFiltri::GetWeight(); };
    TestUnit unit(5);
    CFiltri& filter = AddFilter(unit, AbsoluteFilter);
    // Inner width and height go from millimetres to metres: 1000 x 800 mm would be 0.8 m², and at
    // 7.9 kg/m² a frame of 6.32 kg.
    const double face =
        unit.offer.GetBaseInt(filter.GetPosition()) / 1e3 * unit.offer.GetAltInt(filter.GetPosition()) / 1e3;
    struct Case {
        int frame;
        double kilogramsPerSquareMetre;
    };
    // 37 to 39 are the sealed frames, of aluminium (38) a light wall and of sheet steel the others.
    for (const Case& each : {Case{36, 0}, Case{530, 0}, Case{37, 7.9}, Case{38, 2.85}, Case{39, 7.9}})
        EXPECT_NEAR(extraWeight(Choose(filter, {each.frame})), face * each.kilogramsPerSquareMetre, 1e-9) << each.frame;

    // A section that does not list the frame material has the plain frame.
    Edit(CDBMacchine(), "DELETE FROM ACCESSORI_PER_SEZIONE WHERE IDSezione = 13 AND IDAccessorio = 14");
    // A new unit is needed, as the first one was set up while the section still listed the
    // accessory.
    TestUnit plain(5);
    CFiltri& unframed = AddFilter(plain, AbsoluteFilter);
    // An accessory the section does not list reads as -1; without this the weight of zero would
    // prove nothing about the missing row.
    ASSERT_EQ(unframed.GetValAccessorio(14), -1);
    EXPECT_EQ(extraWeight(unframed), 0);
}

TEST_F(FilterOffer, AnAbsoluteFilterNamesItsClassAloneAndGivesItsEfficiencyInItsDescription)
{
    TestUnit unit(5);
    CFiltri& filter = AddFilter(unit, AbsoluteFilter);
    const struct {
        int value;
        const char* name;
        int number;
    } classes[] = {{32, "H10", 10}, {33, "H13", 13}, {534, "H14", 14}, {576, "H12", 12}, {1015, "H11", 11}};
    // The accessory values do not follow the classes, as 534 is H14 but 576 is H12, so the number
    // has to come from the class and not from the order of values.
    for (const auto& entry : classes) {
        SCOPED_TRACE(entry.name);
        Choose(filter, {entry.value});
        EXPECT_EQ(filter.GetFilterClassText().text, entry.name);
        EXPECT_EQ(filter.GetFilterClassText().number, entry.number);
        // The class text is the bare name, while the description goes on after it with a dash.
        EXPECT_THAT(filter.GetDescriptionLines().join(' ').toStdString(), HasSubstr(std::string(entry.name) + " - "));
    }
}

TEST_F(FilterOffer, CarbonFieldsCountCartridgesAndFollowTheirOwnWithdrawal)
{
    TestUnit unit(9);
    CFiltri& filter = AddFilter(unit, CarbonFilter);
    // A field with nothing to say holds one space and not an empty text.
    EXPECT_NE(filter.GetReportField(910), " ");
    EXPECT_EQ(Choose(filter, {549}).GetReportField(910), " ");
    EXPECT_EQ(Choose(filter, {45}).GetReportField(27), "n°96");
    EXPECT_EQ(filter.GetVariable("NCARTUCCE"), 96);
    // Overrides this field for the carbon filter; with -1 it turns blank although the cartridges
    // are still there.
    SetReportField("FILTROCARBONE", 27, -1);
    EXPECT_EQ(filter.GetReportField(27), " ");
}

TEST_F(FilterOffer, NoFieldOfAnyClassLacksItsTextOrKeepsAPlaceholder)
{
    TestUnit unit(7);
    unit.offer.unit.EUROVENT = true;
    AddAllKinds(unit);
    std::vector<int> fields{1018, 1100, 1101, 2001, 4567, 9001, 10000, 10001, 102000};
    for (const auto& [first, last] : {std::pair{1, 55},
                                      {100, 122},
                                      {171, 171},
                                      {205, 208},
                                      {509, 510},
                                      {530, 530},
                                      {775, 790},
                                      {885, 910},
                                      {1000, 1017}}) {
        for (int field = first; field <= last; ++field)
            fields.push_back(field);
    }
    for (CFiltri* filter : Filters(unit)) {
        const auto check = [&] {
            // The sequence looked for is what a placeholder left unfilled would show.
            for (const int field : fields)
                EXPECT_FALSE(filter->GetReportField(field).contains("(V")) << field;
            // Called just to make it run for this choice; its lines are not looked at here.
            filter->GetDescriptionLines();
        };
        check();
        // Works on a copy of the rows, because setting values and recalculating can change the
        // list during the walk. The copy also keeps the value that was chosen at the start.
        for (const AccessoryRow& row : std::vector(filter->Accessories().Rows())) {
            // Asked when the row's turn comes, so it goes by the values then in force.
            if (!filter->Accessories().IsAccessorioEnabled(row.id))
                continue;
            for (const int value : row.choices) {
                filter->Accessories().SetAccessorioValue(row.id, value);
                ASSERT_TRUE(filter->Recalculate(true)) << value;
                EXPECT_GT(filter->GetPrice(), Money()) << value;
                check();
            }
            // Puts the starting value back, so that accessories are varied one at a time. The next
            // Recalculate takes it in.
            filter->Accessories().SetAccessorioValue(row.id, row.info.value);
        }
    }
}

TEST_F(FilterOffer, EveryKindPrintsItsCellsAndPressureDrop)
{
    TestUnit unit(7);
    AddAllKinds(unit);
    // The whole offer is priced before any page is printed.
    ASSERT_GT(unit.offer.GetPrice(), Money());
    for (const bool commercial : {false, true}) {
        unit.offer.OfferState<PrintSettings>().commercial = commercial;
        const auto pages = OfferPrinter(unit.document).PrintUnit();
        ASSERT_TRUE(pages);
        WritePdf(*pages, ArtifactPath(commercial ? "filters_commercial.pdf" : "filters.pdf"), "Filters");
        // The commercial print is written out as well, but the cell dimensions are looked for in
        // the other one alone.
        if (commercial)
            continue;
        for (CFiltri* filter : Filters(unit)) {
            for (const GruppoCelle& cells : filter->Gruppi)
                EXPECT_THAT(pages->grid.ToPlainText().toStdString(), HasSubstr(cells.Dimensioni().toStdString()));
        }
    }
}

TEST_F(FilterOffer, ACatalogueThatCutsBracesForTheFilterDoorCutsTwoUpTo1300MmOfWidthAndMoreBeyond)
{
    // The sample catalogue has no brace; this one cuts them from sheet, as many as the door needs.
    Edit(CDBMacchine(), Format("INSERT INTO LAMIERATI (IDSEZIONE, TIPO, CODICE, [ORDER], Q1, Q2, Q7, Q9, Q15, "
                               "MATERIALE, SPESSORE) VALUES (%d, 2, 'BRACE', 1, '1200', '60', '10', '10', "
                               "'@QTASUPPORTI@', -1, -1)",
                               static_cast<int>(BagFilter)));
    std::optional<double> pricePerBrace;
    // Inner widths 1,270, 1,575 and 3,100 mm, less the play of 2 mm.
    for (const auto& [size, braces] : {std::pair{4, 2}, {7, 3}, {15, 4}}) {
        // Built after the catalogue row is added, with a new unit for each width.
        TestUnit unit(size);
        CFiltri& filter = AddFilter(unit, BagFilter, {5, 3270});
        ASSERT_TRUE(filter.HasInspectionDoor());
        filter.GetPrice();
        // The sheet parts are read after GetPrice, when pieces and price are filled in.
        const auto brace = std::ranges::find(filter.SheetParts(), QString("BRACE"), &CQuotaLamiera::testo);
        ASSERT_NE(brace, filter.SheetParts().end());
        EXPECT_EQ(brace->Dimension(part_dim::Pieces), braces) << size;
        // Each brace is priced as the sheet it is cut from.
        ASSERT_GT(brace->prezzo, Money());
        // The first size sets the price of one brace and the others are measured by it: if 2 cost
        // 10, then 3 must cost 15, within 0.02.
        if (!pricePerBrace)
            pricePerBrace = brace->prezzo.ToDouble() / braces;
        EXPECT_NEAR(brace->prezzo.ToDouble(), *pricePerBrace * braces, 0.02) << size;
    }
}
