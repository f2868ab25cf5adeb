#include "sections/other/multizone/multizone.h"

#include "model/sections/accessory_ids.h"
#include "model/sections/section_symbol.h"
#include "support/inked_pictures.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using enum SectionType;

/// A multizone that ends its unit, sketched in a cell one deck high; both decks stand in the picture.
class MultizoneSymbolTest : public SampleTest {
protected:
    MultizoneSymbolTest()
    {
        zones = &dynamic_cast<CMultizonaSect&>(unit.Add(Multizone));
        zones->Selection().OnCalcola();
    }

    QImage Sketch(const QString& name)
    {
        QImage image(1200, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        zones->DrawSymbol(SymbolCell{.painter = &painter, .left = kLeft, .top = kTop, .bottom = kBottom});
        painter.end();
        image.save(ArtifactPath("multizone_symbol/" + name + ".png"));
        return image;
    }

    /// The band of the hot deck's damper above the cell, and of the cold deck's in it, widened by the pixels of
    /// smoothing and the pen.
    static QRect Band(double from, double to, double x1, double x2)
    {
        return QRect(QPoint(int(x1) - 2, int(from) - 2), QPoint(int(x2) + 2, int(to) + 2));
    }

    static constexpr double kLeft = 300, kTop = 300, kBottom = 500;
    static constexpr double kHeight = kBottom - kTop;

    TestUnit unit{5, 0, {CellFilter}};
    CMultizonaSect* zones = nullptr;
};

// The hot deck's parts line up before its damper's face, the cold deck's follow its damper outwards.
TEST_F(MultizoneSymbolTest, EachDecksPartsStandInItsOwnBandBesideItsDamper)
{
    ASSERT_TRUE(zones->IsLast());
    const QImage bare = Sketch("bare");
    const double end = zones->Symbol().box.right();
    const double hotTop = kTop - 0.72 * kHeight, hotBottom = kTop - 0.13 * kHeight;
    const double coldTop = kBottom - 0.77 * kHeight, coldBottom = kBottom - 0.18 * kHeight;

    zones->HotDamper().SetValAccessorio(acc::RecoveryDamperGrille, val::RecoveryDamperGrille);
    const QRect grille = DifferingPixels(bare, Sketch("hot_grille"));
    ASSERT_FALSE(grille.isEmpty());
    EXPECT_TRUE(Band(hotTop, hotBottom, end - kHeight, end).contains(grille)) << "before the face";

    zones->HotDamper().SetValAccessorio(acc::RecoveryDamperGrille, -1);
    zones->ColdDamper().SetValAccessorio(acc::RecoveryDamperJoint, val::RecoveryDamperJoint);
    const QRect joint = DifferingPixels(bare, Sketch("cold_joint"));
    ASSERT_FALSE(joint.isEmpty());
    EXPECT_TRUE(Band(coldTop, coldBottom, end, end + kHeight).contains(joint)) << "past the damper";
    EXPECT_GT(joint.left(), end + 2) << "the damper's picture stands between";
}

TEST_F(MultizoneSymbolTest, AnOpeningWithoutBladesHasNoDamperPicture)
{
    const QImage bare = Sketch("with_damper");
    const double end = zones->Symbol().box.right();
    zones->HotDamper().SetValAccessorio(acc::RecoveryDamperKind, val::NoRecoveryDamper);
    // Past the outlet end the hot deck's damper picture is gone, and nothing else changed.
    const QRect gone = DifferingPixels(bare, Sketch("hot_opening"));
    ASSERT_FALSE(gone.isEmpty());
    EXPECT_TRUE(Band(kTop - 0.72 * kHeight, kTop - 0.13 * kHeight, end, end + kHeight).contains(gone));
}

} // namespace
