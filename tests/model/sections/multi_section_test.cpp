/*
 * Checks a section that is made of other sections: how it sums, saves, loads, draws and links its
 * parts. The fixture puts one multi-section into the unit and fills it with parts of 200, 300 and
 * 400, whose prices equal their lengths, so one set of numbers serves both sums. The multi-section
 * owns the parts, and the tests hold plain pointers to them.
 */
#include "model/sections/bare_unit.h"
#include "model/sections/multi_section.h"
#include "model/sections/price_lines.h"
#include "model/sections/section_selection.h"
#include "model/sections/section_storage.h"
#include "model/sections/section_symbol.h"

#include <QImage>
#include <QPainter>

namespace {

/// Costs as much as it is long, and stores a damper of its own after its row.
struct Part : CBaseSect {
    // A custom length makes the part independent of the catalogue's lengths and formulas.
    Part(COffer& offer, int length) : CBaseSect(offer, kSpareType) { LENCUSTOM = length; }
    void ComputePrice() override { Prices().own.emplace_back(Money::FromUnits(LENCUSTOM)); }
    bool Save(const SaveContext& context) override
    {
        // The extra row follows the part's own, so reading back cannot simply take the next row
        // for the next part. If the part's own row fails, the damper is not written.
        CBaseSect damper(Offer(), SectionType::RecoveryDamper);
        return CBaseSect::Save(context) && SaveSubSection(damper, context);
    }
};

class MultiSection : public BareUnitTest {
protected:
    std::vector<CBaseSect*> Fill(CMultiSezione& section, std::initializer_list<int> lengths)
    {
        for (const int length : lengths)
            section.AddSubSection(std::make_unique<Part>(offer, length));
        // Runs after the parts are added, so that they are initialised along with their owner.
        section.InitMachine(offer.unit.IDMacchina);
        return section.SubSections();
    }

    CMultiSezione& multi = Put<CMultiSezione>(SectionType::FirstMultiSection);
    // Has to stay declared after multi, since members are initialised in declaration order and
    // Fill works on it.
    std::vector<CBaseSect*> parts = Fill(multi, {200, 300, 400});
};

} // namespace

TEST_F(MultiSection, AddsUpItsPartsAndHandsHintsOnToThem)
{
    EXPECT_EQ(multi.GetLength(), 900);
    EXPECT_EQ(multi.GetPrice(), Money::FromUnits(900));

    // One part that is not ready spoils the whole: the answers are -1 and a negative price, not
    // the 600 of the other two.
    parts[1]->m_initialised = false;
    EXPECT_FALSE(multi.IsInitialized());
    EXPECT_EQ(multi.GetLength(), -1);
    EXPECT_TRUE(multi.GetPrice().IsNegative());

    offer.SendHint(Hint::Reinitialise);
    EXPECT_TRUE(parts[2]->m_reinitialise);
}

TEST_F(MultiSection, ItsPartsAreNeighboursOfEachOtherAndOfTheSectionsAround)
{
    CBaseSect& after = Put(kSpareType, 500);
    EXPECT_EQ(parts[0]->Next(), parts[1]);
    // Counting steps leaves the multi-section at its last part, and going back from the section
    // behind enters it there, so the owner itself is not a neighbour.
    EXPECT_EQ(parts[1]->Next(2), &after);
    EXPECT_EQ(after.Prev(), parts[2]);
    EXPECT_EQ(parts[0]->Prev(), nullptr);
    EXPECT_TRUE(parts[0]->IsPrima());
    EXPECT_FALSE(parts[1]->IsPrima());
}

TEST_F(MultiSection, EachPartReadsItsOwnRowsBack)
{
    constexpr int kUnitId = 77;
    parts[2]->SetValAccessorio(166, 447);
    ASSERT_TRUE(SaveSection(multi, CDBOfferte(), kUnitId));
    const std::vector<SectionRow> rows = ReadSectionRows(CDBOfferte(), kUnitId).value();
    // Three parts and their dampers were saved too, but the list holds just the row of the owner.
    ASSERT_EQ(rows.size(), 1u);

    CMultiSezione loaded(offer, SectionType::FirstMultiSection);
    // The parts start at length 1, so a total of 900 can come only from the stored rows.
    const std::vector<CBaseSect*> loadedParts = Fill(loaded, {1, 1, 1});
    ASSERT_TRUE(LoadSection(loaded, CDBOfferte(), rows[0]));
    EXPECT_EQ(loaded.GetLength(), 900);
    EXPECT_EQ(loadedParts[1]->GetValAccessorio(166), -1);
    EXPECT_EQ(loadedParts[2]->GetValAccessorio(166), 447);
}

TEST_F(MultiSection, DrawsItsPartsSideBySide)
{
    parts[0]->Symbol().widthPercent = 40;
    parts[1]->Symbol().doorMark = true;
    QImage image(400, 160, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QPainter painter(&image);

    // The symbol is 140 - 20 = 120 high. A width of 40 percent gives 48 and the other two are
    // square, so the third box starts at 20 + 48 + 120 = 188. The result is the width drawn,
    // without the starting 20.
    EXPECT_DOUBLE_EQ(multi.DrawSymbol({&painter, 20, 20, 140}), 48 + 120 + 120);
    EXPECT_EQ(parts[2]->Symbol().box, QRectF(188, 20, 120, 120));
    image.save(ArtifactPath("multi_section.png"));
}

TEST_F(MultiSection, TheCatalogueComposesEveryType)
{
    // Walks the codes from first to last inclusive, so a type added within the range needs a
    // composition of at least two parts.
    for (int code = Code(SectionType::FirstMultiSection); code <= Code(SectionType::LastMultiSection); ++code)
        EXPECT_GE(CMultiSezione::Composition(static_cast<SectionType>(code)).size(), 2u) << code;
}
