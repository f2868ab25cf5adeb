/*
 * Checks what a mixing box contributes to an offer: its price and bill, its text in the offer and
 * reports, and where its parts stand in the unit's drawing. A test builds a TestUnit from section
 * types, finds a box by its type, chooses accessories on it or on the sub-dampers it holds in
 * m_pCamera2 and m_pCamera3, and reads the outcome back as money, text or pixels. The drawing
 * tests build a new drawing after a change, then compare pictures or measure a section's reach
 * against its casing. Some also leave a picture or a PDF among the artifacts.
 */
#include "box_unit.h"

#include "core/format.h"
#include "core/prices.h"
#include "formats/pages/grid_document.h"
#include "formats/pages/page_files.h"
#include "model/offer/unit_drawing.h"
#include "model/pricing/damper_prices.h"
#include "model/sections/offer_lines.h"
#include "model/sections/section_symbol.h"
#include "output/printing/offer_printer.h"
#include "sections/other/mixing/mixing_selection.h"
#include "support/printers.h"

#include <QImage>
#include <QPainter>

namespace {

// Accessory values for the dampers' servos. kMiddleModulating goes with acc::MiddleDamperServo,
// the other two with acc::SecondDamperServo.
constexpr int kOnOff = 629;
constexpr int kModulating = 643;
constexpr int kMiddleModulating = 634;

class MixingOfferTest : public BoxTest {
protected:
    // Matches the start of the article code, so "SRVPROP1" also finds a longer code that begins
    // with it. Gives nullptr when no bill line matches; the caller tests the result for that
    // alone.
    static const elemdistbase* OnBill(CCamereMiscela& box, const QString& prefix)
    {
        const auto& bom = box.Prices().bom;
        const auto found = std::ranges::find_if(bom, [&](const auto& item) { return item.code.startsWith(prefix); });
        return found == bom.end() ? nullptr : &*found;
    }

    // Collects the box's offer rows in a new grid and flattens them to text, so a test can search
    // for a value or count how often it appears without knowing its row or column.
    static QString Detail(CCamereMiscela& box)
    {
        GridDocument grid;
        OfferLines lines(grid, "EUR");
        box.WriteOfferLines(lines);
        return grid.ToPlainText();
    }

    // Draws the whole unit, not the box alone, so comparing two sketches also catches a change in
    // a neighbouring section.
    static QImage Sketch(TestUnit& unit) { return RecordUnitDrawing(unit.offer).CreateBitmap(); }
};

// The parts pile up on one box from pass to pass, so each is measured against the state its
// predecessors left. Parts chosen on the outdoor sub-damper must raise the price and weight of the
// box that holds it.
TEST_F(MixingOfferTest, EveryPartShowsInTheTotalTheBillAndTheSymbol)
{
    TestUnit unit(8, 9000, {TwoWayMixingBox, Silencer});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    CCamereMiscela& outdoor = *box.m_pCamera2;
    const struct {
        CCamereMiscela& holder;
        int accessory;
        int value;
        const char* article;
        bool drawn;
    } parts[] = {{box, acc::DamperGrille, val::DamperGrille, "GRIGLIAALL", true},
                 {outdoor, acc::SecondDamperMesh, val::SecondDamperMesh, "RETEANTI", true},
                 {outdoor, 349, 2991, "FLANGIASERR", true},
                 {outdoor, acc::SecondDamperServo, kModulating, "SRVPROP1", false},
                 {box, acc::DamperServo, 2033, "SRVPROP-R1", false},
                 {outdoor, 269, 972, "SERRTENUTA", false}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.article);
        // Price, weight and picture are taken before the choice, since they are what the new
        // values are compared with.
        const Money before = box.GetPrice();
        const double weight = box.GetWeight();
        const QImage sketch = Sketch(unit);
        part.holder.Selection().ChooseAccessory(part.accessory, part.value);
        EXPECT_GT(box.GetPrice(), before);
        EXPECT_GT(box.GetWeight(), weight);
        EXPECT_TRUE(OnBill(box, part.article));
        // Works both ways: the grille, mesh and flange must alter the picture, while the servos
        // and the last part must leave it pixel for pixel the same.
        EXPECT_EQ(Sketch(unit) != sketch, part.drawn);
    }
    // Adds up the bill independently, as price times quantity for each line. The sum must equal
    // the total exactly, with no tolerance for rounding.
    Money bill;
    for (const elemdistbase& item : box.Prices().bom)
        bill += item.price * item.quantity;
    EXPECT_EQ(bill, box.Prices().total);
}

TEST_F(MixingOfferTest, EveryBoxHasAPriceAtEverySize)
{
    for (int size = 1; size <= 16; ++size) {
        // Find counts mixing boxes only, so index 2 below is the one-way box although it is the
        // fourth section.
        TestUnit unit(size, 0, {TwoWayMixingBox, ThreeWayMixingBox, Silencer, OneWayMixingBox});
        unit.Find<CCamereMiscela>(0).Selection().ChooseAccessory(acc::DamperGrille, val::DamperGrille);
        unit.Find<CCamereMiscela>(1).m_pCamera2->Selection().ChooseAccessory(acc::MiddleDamperServo, kMiddleModulating);
        unit.Find<CCamereMiscela>(2).Selection().ChooseAccessory(acc::DamperHood, val::DamperHood);
        // The message carries the size, because a price missing from one size's row would
        // otherwise not tell which of the 16 failed.
        EXPECT_GT(unit.offer.GetPrice(), Money()) << size;
    }
}

TEST_F(MixingOfferTest, APairOfDampersIsBilledByThePieceAndSharesTheFlow)
{
    TestUnit unit(16, 0, {TwoWayMixingBox, Silencer});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    Choose(box, acc::DamperGrille, val::DamperGrille);
    const infoSerranda& damper = box.Damper();
    // The prices and the velocity below hold only for a pair, so the test stops here if size 16
    // gets another number of dampers.
    ASSERT_EQ(damper.count, 2);
    // Called for its effect, as the result is dropped: the loop below copies the damper and grille
    // lines, so pricing has to come first.
    box.GetPrice();
    // The second member selects the price list passed to GetPrezzoSerranda: 0 for the damper, 1
    // for its grille. The bill has to carry the price of one piece and leave the pair to the
    // quantity.
    for (const auto& [line, list] : {std::pair{box.m_lines.damper, 0}, {box.m_lines.grille, 1}}) {
        const auto piece = pricing::GetPrezzoSerranda(unit.offer, int(damper.height), int(damper.width), 2, list);
        EXPECT_EQ(box.Prices().BomLineOf(line)->price, piece.price);
        EXPECT_GE(line.quantity, 2);
    }
    // Area() is that of one damper, hence the 2; 3600 turns the hourly flow into a flow per
    // second. A flow of 36,000 through two dampers of 1 m² each would read "5.0 m/s".
    const double velocity = box.m_portataDim / 3600 / (2 * damper.Area());
    EXPECT_TRUE(Detail(box).contains(Format("%.1f m/s", velocity)));
}

TEST_F(MixingOfferTest, EachActuatorHasItsOwnRowAndThePriceOfItsOwnSize)
{
    TestUnit unit(12, 0, {Silencer, ThreeWayMixingBox, Silencer});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    // The two outer dampers differ by just 10 in one side, yet the codes expected below for their
    // on/off servos are different ones, SRVONOFF1 and SRVONOFF2.
    Type(box, 1000, 800);
    Type(*box.m_pCamera2, 1000, 1010);
    Type(*box.m_pCamera3, 1000, 810);
    Choose(*box.m_pCamera2, acc::MiddleDamperServo, kMiddleModulating);
    // The box itself and its third damper take the same SecondDamper accessory ids; the holder
    // decides which damper gets the part.
    for (CCamereMiscela* holder : {&box, box.m_pCamera3.get()}) {
        Choose(*holder, acc::SecondDamperGrille, val::SecondDamperGrille);
        Choose(*holder, acc::SecondDamperServo, kOnOff);
    }
    box.GetPrice();
    const QString detail = Detail(box);
    // Counting instead of searching shows a row that was merged with another or written twice.
    EXPECT_EQ(detail.count(UiText(TextId{11520})), 2);
    EXPECT_EQ(detail.count(UiText(TextId{12245})), 2);
    // A count of one also needs the three prices to differ from each other and from the other
    // amounts in the text. If a price change makes two equal, this fails although the rows are
    // right.
    for (const char* code : {"SRVONOFF1", "SRVPROP2RIC", "SRVONOFF2"})
        EXPECT_EQ(detail.count(FormatPrice("EUR", CPrezzi::Find(code)->price)), 1) << code;
}

// Reads the values that price formulas ask for by name. Sizes are typed first, so that the results
// do not depend on the calculated ones: BCUFFIA gives back the box's typed width of 1000.
TEST_F(MixingOfferTest, FormulasReachTheSubDampers)
{
    TestUnit unit(8, 9000, {TwoWayMixingBox, Silencer, OneWayMixingBox});
    CCamereMiscela& box = unit.Find<CCamereMiscela>();
    Type(box, 1000, 500);
    Type(*box.m_pCamera2, 1200, 1002);
    // Upper and lower case are mixed in the names, and both forms must resolve. Some names are
    // expected to give -1 and NRPARATIE 0, so these two results are not interchangeable.
    const std::pair<const char*, double> expected[] = {
        {"posmqserr", 11}, {"POSMQSERR2", 13}, {"CONDTEMPI3", 2}, {"ACCR41", 93},    {"ACE41", 93},   {"accric41", -1},
        {"ACR45", -1},     {"LCUFFIAEX", 495}, {"BCUFFIA", 1000}, {"POSYSERR1", -1}, {"NRPARATIE", 0}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(box.GetVariable(name), value) << name;
    // The digit in the placeholder picks the damper. The second resolves to a servo article though
    // this test chooses none, while a third damper asked of the one-way box gives the text
    // "ERROR".
    EXPECT_EQ(box.ResolvePriceCode("@srvcode2@"), "SRVPROP2");
    EXPECT_EQ(unit.Find<CCamereMiscela>(1).ResolvePriceCode("@SRVCODE3@"), "ERROR");
}

TEST_F(MixingOfferTest, ThePagesDescribeEveryDamper)
{
    TestUnit unit(8, 9000, {TwoWayMixingBox, Silencer, ThreeWayMixingBox, Silencer, OneWayMixingBox});
    // Index 1 is the three-way box; the silencers are not counted.
    CCamereMiscela& box = unit.Find<CCamereMiscela>(1);
    // Saved before OnVerticale(true), so this picture shows the unit still flat.
    Sketch(unit).save(ArtifactPath("mixing_flat.png"));
    MixingSelection::Of(box).OnVerticale(true);
    box.m_pCamera3->Selection().ChooseAccessory(acc::SecondDamperHood, val::SecondDamperHood);
    box.m_pCamera3->Selection().ChooseAccessory(acc::SecondDamperServo, kModulating);
    unit.Find<CCamereMiscela>(2).Selection().ChooseAccessory(acc::DamperJoint, val::DamperJoint);

    Type(*box.m_pCamera2, 1000, 500);
    EXPECT_TRUE(box.GetReportField(5).contains("n°1x L1000xH500")) << box.GetReportField(5).toStdString();
    EXPECT_TRUE(box.GetReportField(5).contains("15.0 Pa"));
    // An unused report field gives a single space, not an empty string, whereas the label two
    // lines below is really empty. Comparing with "" here would fail.
    EXPECT_EQ(box.GetReportField(2), " ");
    EXPECT_NE(box.GetReportField(1251), " ");
    EXPECT_EQ(box.GetReportLabel({1251, true}), "");

    const auto pages = OfferPrinter(unit.document).PrintUnit();
    // Stops the test before the result is dereferenced, should printing give nothing.
    ASSERT_TRUE(pages);
    WritePdf(*pages, ArtifactPath("mixing.pdf"), "Mixing boxes");
}

} // namespace

TEST_F(MixingOfferTest, TheDamperPicturesAtTheUnitsEndsBelongToTheirBox)
{
    // A box that only closes the unit's end is drawn a few units wide; its damper, grille and joint stand out beyond.
    TestUnit unit(8, 9000, {OneWayMixingBox, Silencer, OneWayMixingBox});
    for (const int n : {0, 1}) {
        CCamereMiscela& box = unit.Find<CCamereMiscela>(n);
        Choose(box, acc::DamperPosition, val::DamperOnEnd);
        Choose(box, acc::DamperJoint, val::DamperJoint);
        Choose(box, acc::DamperGrille, val::DamperGrille);
    }
    const UnitDrawing drawing(unit.offer, {.marks = true});
    const std::vector<UnitDrawing::Place>& places = drawing.Places();
    ASSERT_EQ(places.size(), 3u);
    // A point at the given x, halfway up the section's casing.
    const auto middle = [](const UnitDrawing::Place& place, double x) { return QPointF(x, place.box.center().y()); };
    const UnitDrawing::Place &first = places.front(), &last = places.back();
    // The points tested below lie halfway between the casing and the end of the reach. Unless the
    // pictures stand out by a clear margin, those points would fall on the casing and prove
    // nothing.
    ASSERT_LT(first.reach.left(), first.box.left() - 10);
    ASSERT_GT(last.reach.right(), last.box.right() + 10);
    EXPECT_EQ(drawing.SectionAt(middle(first, (first.reach.left() + first.box.left()) / 2)), first.section);
    EXPECT_EQ(drawing.SectionAt(middle(last, (last.reach.right() + last.box.right()) / 2)), last.section);
    EXPECT_EQ(drawing.SectionAt(middle(places[1], places[1].box.center().x())), places[1].section);
    // One unit past the reach belongs to no section, which keeps the reach from being too
    // generous.
    EXPECT_EQ(drawing.SectionAt(middle(first, first.reach.left() - 1)), nullptr);
}

TEST_F(MixingOfferTest, TheOffersNozzlesAndHoodsStandOutsideTheEndBoxesOfTheirAccessoryTypes)
{
    // Pictures of 14 and 20 by 50 in a row of half a deck's height: drawn as wide as they are.
    constexpr double kNozzle = 14;
    constexpr double kHood = 20;
    // Each flag is a pointer to a bool of UnitRow, set on the unit and not on a box; the box's
    // type decides whether it takes effect. In the first case type 4 gets nozzle and hood, 14 + 20
    // = 34, while type 42 gets only the hood, 20. In the last case no flag fits either type, so
    // nothing may move.
    const struct {
        int firstType;
        int lastType;
        std::vector<bool UnitRow::*> flags;
        double left; ///< how much further out the first box's pictures reach
        double right;
    } cases[] = {
        {4, 42, {&UnitRow::BOCCAGLIOACC4, &UnitRow::CUFFIAACC4}, kNozzle + kHood, kHood},
        {7, 5, {&UnitRow::BOCCAGLIOACC7, &UnitRow::CUFFIAACC7, &UnitRow::BOCCAGLIOACC5}, kNozzle + kHood, kNozzle},
        {6, 41, {&UnitRow::BOCCAGLIOACC6}, kNozzle, 0},
        {5, 7, {&UnitRow::BOCCAGLIOACC4, &UnitRow::CUFFIAACC4, &UnitRow::BOCCAGLIOACC6}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstType);
        TestUnit unit(8, 9000, {OneWayMixingBox, Silencer, OneWayMixingBox});
        for (const int n : {0, 1})
            Choose(unit.Find<CCamereMiscela>(n), acc::DamperPosition, val::DamperOnEnd);
        unit.Find<CCamereMiscela>(0).IDACCHRH = c.firstType;
        unit.Find<CCamereMiscela>(1).IDACCHRH = c.lastType;
        // Builds a new drawing at each call, so it sees the flags set since the last one. The
        // rectangles are copied into the pair because the drawing ends with the call.
        const auto reach = [&] {
            const UnitDrawing drawing(unit.offer);
            return std::pair(drawing.Places().front().reach, drawing.Places().back().reach);
        };
        // The damper's own picture already stands out here. Taking the difference from this state
        // leaves just the nozzles and hoods.
        const auto [firstBefore, lastBefore] = reach();
        for (bool UnitRow::*flag : c.flags)
            unit.offer.unit.*flag = true;
        const auto [first, last] = reach();
        // Further out means a smaller x on the left and a larger one on the right, hence the
        // opposite order of the two subtractions.
        EXPECT_NEAR(firstBefore.left() - first.left(), c.left, 1);
        EXPECT_NEAR(last.right() - lastBefore.right(), c.right, 1);

        // Flags and box types must survive the file: the same lambda, reading the reopened offer,
        // has to give exactly the same rectangles.
        unit.SaveAndReopen();
        const auto [firstAgain, lastAgain] = reach();
        EXPECT_EQ(firstAgain, first);
        EXPECT_EQ(lastAgain, last);
    }
}

TEST_F(MixingOfferTest, AnOpeningWithoutDamperKeepsItsJointAndWhatFollowsToTheMiddleOfTheRow)
{
    // Pictures 10 (damper), 9 (joint), 14 (nozzle) and 20 (hood) wide in a row 50 high; without a damper the joint's
    // band is 0.8 x 0.6 of the row.
    constexpr double kBand = 0.48;
    // With a damper, the joint keeps its full width: 10 + 9 = 19. Without one, the joint and what
    // follows shrink to the band: 9 x 0.48 = 4.32, or 43 x 0.48 = 20.64 with nozzle and hood. With
    // neither damper nor joint, nozzle and hood are back at full width, 34.
    const struct {
        int kind;
        bool joint;
        bool nozzleAndHood;
        double out; ///< how far the pictures stand out from each end box
    } cases[] = {
        {val::WithDamper, true, false, 10 + 9},
        {val::NoDamper, true, false, 9 * kBand},
        {val::NoDamper, true, true, (9 + 14 + 20) * kBand},
        {val::NoDamper, false, true, 14 + 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.joint << " " << c.nozzleAndHood);
        TestUnit unit(8, 9000, {OneWayMixingBox, Silencer, OneWayMixingBox});
        for (const int n : {0, 1}) {
            CCamereMiscela& box = unit.Find<CCamereMiscela>(n);
            Choose(box, acc::DamperPosition, val::DamperOnEnd);
            Choose(box, acc::DamperKind, c.kind);
            if (c.joint)
                Choose(box, acc::DamperJoint, val::DamperJoint);
            box.IDACCHRH = 4;
        }
        unit.offer.unit.BOCCAGLIOACC4 = unit.offer.unit.CUFFIAACC4 = c.nozzleAndHood;
        const UnitDrawing drawing(unit.offer);
        const UnitDrawing::Place &first = drawing.Places().front(), &last = drawing.Places().back();
        // The ink is counted in whole units.
        EXPECT_NEAR(first.box.left() - first.reach.left(), c.out, 1.5);
        EXPECT_NEAR(last.reach.right() - last.box.right(), c.out, 1.5);
    }
}

/// Where drawing the unit changes when one of its boxes changes, in the drawing's units.
QRectF InkChange(TestUnit& unit, const std::function<void(bool)>& change)
{
    // Indexed by the bool itself: 0 is the unchanged unit, 1 the changed one.
    std::array<QImage, 2> images;
    // The frame is measured once, in the unchanged state, and used for both images. With a frame
    // for each, a shift of the bounds would make the whole picture differ. The margins leave room
    // for ink the change adds outside those bounds.
    change(false);
    const QRectF frame = UnitDrawing(unit.offer).Bounds().adjusted(-50, -50, 50, 100);
    for (const bool changed : {false, true}) {
        // The true pass comes last, so the unit is left in its changed state when the function
        // returns.
        change(changed);
        const UnitDrawing drawing(unit.offer);
        QImage& image = images[changed];
        image = QImage(frame.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(-frame.topLeft());
        drawing.DrawUnit(painter);
    }
    // Starts empty and grows by one pixel for each difference. With identical images it stays
    // empty.
    QRect changed;
    for (int y = 0; y < images[0].height(); ++y)
        for (int x = 0; x < images[0].width(); ++x)
            if (images[0].pixel(x, y) != images[1].pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    // Undoes the painter's shift: with the frame's left edge at -50, a change at pixel 60 lies at
    // x = 10.
    return QRectF(changed).translated(frame.topLeft());
}

TEST_F(MixingOfferTest, AnInternalDamperStandsInFromTheEndsOfItsBoxAndAFloorDamperStartsATenthIn)
{
    // Where the damper's picture begins and ends: a part of the box's length from its left edge, and drawing units
    // more (the end damper's picture is 10 wide).
    struct Edge {
        double ofBox;
        double more;
    };
    // In the second row both edges are tied to 94 % of the box: the picture ends there and begins
    // 10 units before. The floor damper has no fixed width and runs from 10 % to 75 % of the box.
    const struct {
        const char* what;
        SectionType type;
        int position;
        int with;
        int box; ///< 0 the first, 1 the last
        Edge left;
        Edge right;
    } cases[] = {
        {"two-way box beginning the unit",
         TwoWayMixingBox,
         val::DamperOnEnd,
         val::InternalDamper,
         0,
         {0.1, 0},
         {0.1, 10}},
        {"two-way box ending the unit",
         TwoWayMixingBox,
         val::DamperOnEnd,
         val::InternalDamper,
         1,
         {0.94, -10},
         {0.94, 0}},
        {"damper in the floor", OneWayMixingBox, val::DamperOnBottom, val::WithDamper, 0, {0.1, 0}, {0.75, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestUnit unit(8, 9000, {c.type, Silencer, c.type});
        CCamereMiscela& box = unit.Find<CCamereMiscela>(c.box);
        Choose(box, acc::DamperPosition, c.position);
        // Switching between a damper and none, with the position fixed beforehand, makes the
        // damper's picture the only difference.
        const QRectF ink =
            InkChange(unit, [&](bool with) { Choose(box, acc::DamperKind, with ? c.with : val::NoDamper); });
        // Places also counts the silencer between the boxes, so the second box is place 2.
        const QRectF casing = UnitDrawing(unit.offer).Places()[c.box == 0 ? 0 : 2].box;
        // For a casing that starts at 100 and is 200 wide, {0.94, -10} gives 100 + 188 - 10 = 278.
        const auto at = [&](Edge edge) { return casing.left() + edge.ofBox * casing.width() + edge.more; };
        EXPECT_NEAR(ink.left(), at(c.left), 1.5);
        EXPECT_NEAR(ink.right(), at(c.right), 1.5);
    }
}

TEST_F(MixingOfferTest, AHoodSlopesDownAwayFromTheCasingAtEitherEnd)
{
    TestUnit unit(8, 9000, {OneWayMixingBox, Silencer, OneWayMixingBox});
    for (const int n : {0, 1}) {
        Choose(unit.Find<CCamereMiscela>(n), acc::DamperPosition, val::DamperOnEnd);
        unit.Find<CCamereMiscela>(n).IDACCHRH = 4;
    }
    unit.offer.unit.CUFFIAACC4 = true;
    const UnitDrawing drawing(unit.offer);
    // Two spare pixels each way, so that rounding the bounds to whole pixels cuts nothing off at
    // the right or bottom.
    QImage image(drawing.Bounds().size().toSize() + QSize(2, 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-drawing.Bounds().topLeft());
    drawing.DrawUnit(painter);
    // Painting must be finished before the image is saved and its pixels are read.
    painter.end();
    image.save(ArtifactPath("mixing_hoods.png"));

    // The hood hangs from the casing's side of its picture, 20 wide, in the band from a fifth of the deck down.
    const auto filled = [&](double x, double y) {
        return image.pixelColor((QPointF(x, y) - drawing.Bounds().topLeft()).toPoint()) != Qt::white;
    };
    const UnitDrawing::Place &first = drawing.Places().front(), &last = drawing.Places().back();
    const double top = first.box.top() + 0.2 * UnitDrawing::kDeckHeight;
    // The hood is the outermost picture and 20 wide, so 17 in from the reach is 3 from its inner
    // side and 3 in is near its outer edge. At 8 below the band's top the inner point is inside
    // the hood and the outer one still above its slope. The last box mirrors this.
    EXPECT_TRUE(filled(first.reach.left() + 17, top + 8));
    EXPECT_FALSE(filled(first.reach.left() + 3, top + 8));
    EXPECT_TRUE(filled(last.reach.right() - 17, top + 8));
    EXPECT_FALSE(filled(last.reach.right() - 3, top + 8));
}
