#include "core/format.h"
#include "model/offer/unit_drawing.h"
#include "model/sections/accessory_ids.h"
#include "model/sections/section_selection.h"
#include "model/sections/section_symbol.h"
#include "model/sections/symbol_parts.h"
#include "support/inked_pictures.h"
#include "support/sample_offers.h"
#include "support/sample_test.h"
#include "support/stand_in_sections.h"
#include "support/test_unit.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using enum SectionType;

/// A page that keeps where each filled shape went, such as a dimension's figure, and draws nothing.
class FilledShapes : public QPaintDevice {
public:
    explicit FilledShapes(QSize size) : m_size(size) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<QRectF>& Shapes() const { return m_engine.shapes; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return m_size.width();
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        Type type() const override { return User; }
        void drawPath(const QPainterPath& path) override
        {
            if (painter()->pen().style() == Qt::NoPen && painter()->brush().style() != Qt::NoBrush)
                shapes.push_back(painter()->combinedTransform().map(path).boundingRect());
        }
        std::vector<QRectF> shapes;
    };

    QSize m_size;
    mutable Engine m_engine;
};

class Drawing : public SampleTest {
protected:
    Drawing() { unit.offer.unit.AUTOISPEZIONE = false; }

    CBaseSect& Add(SectionType type, const QString& picture, bool onTop = false)
    {
        CBaseSect& section = unit.Add(type, onTop);
        section.Symbol().picture.Load(picture + ".emf");
        return section;
    }

    /// Lays the unit out, checks that each section is found where it shows, and keeps a picture of it.
    void Draw(const QString& name)
    {
        unit.editor.RicomponiModuli();
        unit.offer.VerificaUnita();
        unit.offer.totals.m_price = Money::FromUnits(1000);
        const UnitDrawing drawing(unit.offer, {.marks = true});
        const std::vector<UnitDrawing::Place>& places = drawing.Places();
        for (auto place = places.begin(); place != places.end(); ++place) {
            if (place->box.isEmpty())
                continue;
            EXPECT_TRUE(drawing.Bounds().contains(place->box));
            // Where a section drawn later closes up on it, that one shows.
            const QRectF inside = place->box.adjusted(0.1, 0.1, -0.1, -0.1);
            for (const QPointF point : {inside.topLeft(), inside.bottomRight()}) {
                const auto onTop = std::find_if(place + 1, places.end(), [&](const UnitDrawing::Place& later) {
                    return later.box.contains(point);
                });
                EXPECT_EQ(drawing.SectionAt(point), onTop == places.end() ? place->section : onTop->section);
            }
        }
        QImage image(1400, 520, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(drawing.FitInto(image.rect()));
        drawing.DrawUnit(painter);
        image.save(ArtifactPath(name + ".png"));
    }

    static QRectF Box(const CBaseSect& section) { return section.Symbol().box; }

    StandInSections standIns{CellFilter, BagFilter, HotWaterCoil,   ColdWaterCoil,
                             Fan,        Silencer,  PlateExchanger, ThreeWayMixingBox};
    TestUnit unit;
};

TEST_F(Drawing, OneDeckRunsFromLeftToRightAndHasDimensionsOnlyWithAPrice)
{
    EXPECT_FALSE(RecordUnitDrawing(unit.offer).HasPicture());
    const CBaseSect& filter = Add(BagFilter, "tascaPre");
    Add(HotWaterCoil, "battCalda");
    Add(ColdWaterCoil, "battFreddaSep");
    unit.Add(Inspection).SetValAccessorio(acc::InspectionPorthole, val::InspectionPorthole);
    Add(Fan, "Vent1A").SetValAccessorio(acc::FanOutlet, val::OutletOnEnd);
    const CBaseSect& silencer = Add(Silencer, "silenziatore");
    Draw("one_deck");
    EXPECT_LT(Box(filter).right(), Box(silencer).left());
    EXPECT_EQ(Box(filter).top(), Box(silencer).top());

    const CPictureImage priced = RecordUnitDrawing(unit.offer);
    priced.CreateBitmap().save(ArtifactPath("recorded.png"));
    unit.offer.ResetPrice();
    EXPECT_LT(RecordUnitDrawing(unit.offer).GetHeight(), priced.GetHeight());
}

TEST_F(Drawing, EachUnitOfAPrintShowsItsOwnDrawing)
{
    Add(BagFilter, "tascaPre");
    Add(Fan, "Vent1A");
    UnitDrawingShelf shelf;
    const QImage shorter = shelf.Record(unit.offer).CreateBitmap();
    Add(Silencer, "silenziatore");
    const QImage longer = shelf.Record(unit.offer).CreateBitmap();
    EXPECT_NE(longer.size(), shorter.size());
    EXPECT_EQ(longer, RecordUnitDrawing(unit.offer).CreateBitmap());
    EXPECT_EQ(shelf.Record(unit.offer).CreateBitmap(), longer);
}

TEST_F(Drawing, TwoDecksMeetAtTheHeatRecovery)
{
    const CBaseSect& intake = Add(BagFilter, "tasca", true);
    const CBaseSect& exhaust = Add(Fan, "VentPF");
    const CBaseSect& recovery = Add(PlateExchanger, "RecStaticoByPassnoF");
    Add(Fan, "VentEC", true);
    const CBaseSect& extract = Add(CellFilter, "sintetico", true);
    const CBaseSect& coil = Add(ColdWaterCoil, "battFreddaSep");
    Add(HotWaterCoil, "battCalda");
    Add(Fan, "VentPF");
    Draw("two_decks");
    EXPECT_EQ(Box(recovery).height(), 2 * UnitDrawing::kDeckHeight);
    for (const auto& [upper, lower] : {std::pair{&intake, &exhaust}, {&extract, &coil}}) {
        EXPECT_EQ(Box(*upper).top(), Box(recovery).top());
        EXPECT_EQ(Box(*lower).bottom(), Box(recovery).bottom());
    }
    EXPECT_LE(std::max(Box(intake).right(), Box(exhaust).right()), Box(recovery).left());
    EXPECT_GE(std::min(Box(extract).left(), Box(coil).left()), Box(recovery).right());
}

TEST_F(Drawing, TheReturnLineOfAVerticalUnitIsFoldedBack)
{
    unit.offer.unit.Verticale = true;
    const CBaseSect& first = Add(CellFilter, "sintetico");
    const CBaseSect& fan = Add(Fan, "Vent1A");
    const CBaseSect& box = Add(ThreeWayMixingBox, "3serrVerticale");
    const CBaseSect& filter = Add(BagFilter, "rigidaPre");
    Add(HotWaterCoil, "battCalda");
    Add(Fan, "Vent1B");
    Draw("vertical");
    EXPECT_GE(Box(fan).left(), Box(box).right());
    EXPECT_GE(Box(first).left(), Box(fan).right());
    EXPECT_EQ(Box(first).bottom(), Box(filter).top());
}

TEST_F(Drawing, ATurningPlenumSendsTheRestBackOverTheStart)
{
    const CBaseSect& first = Add(BagFilter, "tasca");
    Add(ColdWaterCoil, "battEvapSep");
    CBaseSect& turn = unit.Add(EmptySection);
    const CBaseSect& fan = Add(Fan, "VentPF");
    turn.Selection().ChooseAccessory(acc::PlenumReversal, val::ReversalTwoLevels);
    Draw("turning");
    EXPECT_EQ(turn.GetLength(), 500) << "the fan blows away from it";
    EXPECT_LE(Box(fan).right(), Box(turn).left());
    EXPECT_EQ(Box(fan).bottom(), Box(first).top());
}

TEST_F(Drawing, WhatFollowsAnUpwardFanStandsOnIt)
{
    Add(BagFilter, "tasca");
    CBaseSect& fan = Add(Fan, "Vent2");
    fan.SetValAccessorio(acc::FanOutlet, val::OutletUpwards);
    dynamic_cast<StandInFan&>(fan).upwards = true;
    const CBaseSect& silencer = Add(Silencer, "silenziatore");
    Add(HotWaterCoil, "battCalda");
    Draw("upward_fan");
    EXPECT_EQ(Box(silencer).bottom(), Box(fan).top());
    EXPECT_GE(Box(silencer).left(), Box(fan).left());
}

TEST_F(Drawing, ThePiecesOfATopOpeningStackUpwards)
{
    StandInSection box(unit.offer, TwoWayMixingBox);
    const auto cover = [&](TopOpening opening) {
        return DrawSimboliSerrandaVerticale(nullptr, box, 0, 200, 0, opening);
    };
    const QRectF damper = cover({});
    EXPECT_EQ(damper.left(), 20);
    EXPECT_EQ(damper.right(), 150);
    EXPECT_DOUBLE_EQ(cover({.joint = true}).top(), damper.top() + cover({.damper = false, .joint = true}).top());
    EXPECT_GT(cover({.internal = true}).top(), 0);
    box.SetValAccessorio(acc::SecondDamperKind, val::NoSecondDamper);
    EXPECT_TRUE(cover({}).isEmpty());
}

/// The part of a section's picture that is drawn, with a border 2 wide: the blank ends lie outside.
struct InkedPicture {
    double width;
    double inkFrom;
    double inkTo;

    QString Write(const QString& folder, const QString& name, const char* colour) const
    {
        const QString path = folder + '/' + name + ".svg";
        EXPECT_TRUE(WriteInkedPicture(path, width, inkFrom, inkTo, colour, 2));
        return path;
    }
};

// Two neighbours close up over the blank ends of their pictures, by at most 20/35 of a deck, and only after a section
// wider than 15/35 of a deck; what either draws stays in sight, and the marks below them apart. Seen on the drawing
// that the printed page shows, at its own size of one pixel a unit.
TEST_F(Drawing, NeighboursCloseUpOverTheBlankEndsOfTheirPictures)
{
    struct Case {
        const char* what;
        InkedPicture first, second;
        bool firstReversed;
        double overlap;
    };
    constexpr double kMost = 20.0 / 35 * UnitDrawing::kDeckHeight;
    const Case cases[] = {
        {"blank ends wider than the most", {100, 10, 60}, {100, 40, 90}, false, kMost},
        {"narrower blank ends", {80, 0, 70}, {60, 5, 60}, false, (80 - 71) + (5 - 1)},
        {"after a narrow section", {40, 15, 25}, {100, 40, 90}, false, 0},
        {"drawn to their ends", {100, 0, 100}, {60, 0, 60}, false, 0},
        {"a reversed section's picture mirrored", {100, 0, 60}, {100, 10, 100}, true, 10 - 1},
        {"marks kept apart", {50, 0, 10}, {20, 10, 20}, false, (50 + 20) / 2.0 - 13 - 3},
    };
    const QTemporaryDir folder;
    int written = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ++written;
        TestUnit twoSections;
        twoSections.offer.unit.AUTOISPEZIONE = false;
        CBaseSect& first = twoSections.Add(CellFilter);
        CBaseSect& second = twoSections.Add(HotWaterCoil);
        first.Symbol().picture.Load(test.first.Write(folder.path(), Format("first%d", written), "#ff0000"));
        second.Symbol().picture.Load(test.second.Write(folder.path(), Format("second%d", written), "#0000ff"));
        twoSections.editor.RicomponiModuli();
        first.m_reversedFlow = test.firstReversed;
        const UnitDrawing drawing(twoSections.offer, {.marks = true});
        const QRectF one = Box(first), other = Box(second);
        EXPECT_NEAR(one.right() - other.left(), test.overlap, 0.3);

        const QImage page = RecordUnitDrawing(twoSections.offer).CreateBitmap();
        page.save(ArtifactPath(Format("closing_up_%d.png", written)));
        const Columns red = ColumnsOf(page, qRgb(255, 0, 0)), blue = ColumnsOf(page, qRgb(0, 0, 255));
        // The border reaches 1 out at each side, less what its smoothed edges blend with the white.
        EXPECT_NEAR(red.Width(), test.first.inkTo - test.first.inkFrom + 1, 1.5) << "the first picture shows whole";
        EXPECT_NEAR(blue.Width(), test.second.inkTo - test.second.inkFrom + 1, 1.5) << "the second picture shows whole";
        EXPECT_LT(red.last, blue.first) << "the pictures do not run into each other";
        EXPECT_GE(std::abs(other.center().x() - one.center().x()), 13 + 3) << "the marks stand apart";
    }
}

// A row that ends at the section joining the decks still ends there when its sections close up; the junctions on
// either side of it are narrow, so that what follows one does not close up on it.
TEST_F(Drawing, TheRowsBesideTheSectionThatJoinsTheDecksCloseUpOverItsJunctions)
{
    const QTemporaryDir folder;
    const QString before = folder.filePath("before"), after = folder.filePath("after");
    ASSERT_TRUE(WriteInkedPicture(before + ".svg", 100, 0, 80, "#ff0000"));
    ASSERT_TRUE(WriteInkedPicture(after + ".svg", 100, 15, 100, "#0000ff"));
    Add(BagFilter, "tasca", true);
    const CBaseSect& fan = Add(Fan, before);
    const CBaseSect& recovery = Add(PlateExchanger, "RecStaticoByPassnoF");
    Add(Fan, "VentEC", true);
    const CBaseSect& coil = Add(ColdWaterCoil, after);
    Add(HotWaterCoil, "battCalda");
    Draw("joined_decks");
    const auto junctionAt = [&](double x) -> const CBaseSect& {
        for (const CBaseSect* section : unit.offer.Sections())
            if (section->Is(Junction) && Box(*section).bottom() > 0 && Box(*section).contains(x, 50))
                return *section;
        throw std::out_of_range("no junction on the lower deck there");
    };
    const CBaseSect& inlet = junctionAt(Box(recovery).left() - 1);
    EXPECT_EQ(Box(inlet).right(), Box(recovery).left());
    EXPECT_NEAR(Box(fan).right() - Box(inlet).left(), 20, 0.3) << "over the junction's whole width and beyond";
    EXPECT_EQ(Box(coil).left(), Box(junctionAt(Box(recovery).right() + 1)).right());
}

// The sample's pictures are drawn to their ends, so its neighbours stand end to end: no section of the sample offers
// covers another's casing, door, filter or coil.
TEST_F(Drawing, TheSampleOffersSectionsStandEndToEnd)
{
    for (const char* file : {kSupplyUnitOffer, kReferenceUnitOffer, kWheelUnitsOffer}) {
        TestUnit sample;
        ImportSampleOffer(sample.document, file);
        for (const RigheOffertaS& row : std::vector(sample.offer.units)) {
            SCOPED_TRACE(Format("%s, unit %d", file, row.POSMACCHINA).toStdString());
            ASSERT_TRUE(sample.editor.OpenUnit(row.IDOFFERRIGHE));
            const UnitDrawing drawing(sample.offer, {.marks = true});
            for (const bool upper : {false, true}) {
                std::vector<UnitDrawing::Place> deck;
                for (const UnitDrawing::Place& place : drawing.Places())
                    if (!place.box.isEmpty() && (place.bothDecks || place.upperDeck == upper))
                        deck.push_back(place);
                std::ranges::sort(deck, {}, [](const UnitDrawing::Place& place) { return place.box.left(); });
                for (size_t index = 1; index < deck.size(); ++index) {
                    const QRectF before = deck[index - 1].box, after = deck[index].box;
                    SCOPED_TRACE(deck[index].section->GetSectionName().toStdString());
                    if (before.bottom() <= after.top() || after.bottom() <= before.top())
                        continue; // one stands on the other
                    EXPECT_NEAR(after.left(), before.right(), 1e-6);
                }
            }
        }
    }
}

} // namespace

// A short module beside another: 350 and 990 on the wheel unit's lower deck. At the sketch's scale their figures are
// wider than the modules, and one of them moves off the row rather than run into the other ("35990"). In a strip that
// leaves the unit 20 px, two figures move off, and the second goes further rather than run into the first.
TEST_F(Drawing, TheModulesFiguresStandApartEvenWhereAModuleIsShorterThanItsFigure)
{
    ImportSampleOffer(unit.document, kWheelUnitsOffer);
    unit.editor.RecalcUnit(); // priced, the sketch has its dimensions
    const UnitDrawing drawing(unit.offer, {.marks = true, .leastFigureHeight = 11});
    // The main window's strip on a screen of 1366 x 768: 820 x 132 pixels, less the room of the dimensions; and the
    // same strip below a header of two lines.
    for (const double room : {42, 20}) {
        SCOPED_TRACE(room);
        FilledShapes page({820, 132});
        QPainter painter(&page);
        const QTransform toPage = drawing.FitInto(QRectF(8, 30, 804, room), 130);
        painter.setTransform(toPage);
        drawing.DrawUnit(painter);
        painter.end();

        double casingBottom = 0;
        for (const UnitDrawing::Place& place : drawing.Places())
            casingBottom = std::max(casingBottom, toPage.mapRect(place.box).bottom());
        std::vector<QRectF> figures;
        for (const QRectF& shape : page.Shapes())
            if (shape.top() > casingBottom)
                figures.push_back(shape);
        ASSERT_GE(figures.size(), 3U) << "the lower deck's modules and the unit's length";
        for (size_t one = 0; one < figures.size(); ++one)
            for (size_t other = one + 1; other < figures.size(); ++other)
                EXPECT_FALSE(figures[one].intersects(figures[other]))
                    << "figures " << one << " and " << other << " meet at x = " << figures[one].left();
    }
}
