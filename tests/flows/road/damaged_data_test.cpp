// Damaged layouts, pictures, formulas and language texts give a message, never a crash, and never a wrong price.

#include "core/cached.h"
#include "core/database.h"
#include "core/paths.h"
#include "model/pricing/price_command.h"
#include "model/sections/section_selection.h"
#include "output/printing/offer_printer.h"
#include "support/sample_test.h"
#include "support/test_unit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <random>

using enum SectionType;

namespace {

/// Ways in which a file is found damaged.
enum class DamageKind { Empty, Truncated, Garbled };

QByteArray Damaged(QByteArray content, DamageKind damage, std::mt19937& random)
{
    switch (damage) {
    case DamageKind::Empty: return {};
    case DamageKind::Truncated: return content.left(static_cast<int>(random() % (content.size() + 1)));
    case DamageKind::Garbled:
        for (int i = 0; i < 1 + content.size() / 20; ++i)
            content[static_cast<int>(random() % content.size())] = static_cast<char>(random());
        return content;
    }
    return content;
}

class DamagedData : public SampleTest {
protected:
    DamagedData()
    {
        messages.Allow({});
        for (int index = 0; index < unit.offer.GetSectionCount(); ++index) {
            CBaseSect& section = *unit.offer.GetSection(index);
            if (!section.IsInitialized())
                section.Selection().OnCalcola();
        }
        pricing::OnCalcoloPrezzo(unit.document);
        price = unit.offer.totals.m_price;
    }

    /// Prices and prints the unit. A price that comes out is the right one, or none.
    void PriceAndPrint()
    {
        pricing::OnCalcoloPrezzo(unit.document);
        const Money now = unit.offer.totals.m_price;
        EXPECT_TRUE(now == price || now <= Money()) << FormatCurrency(now).toStdString();
        Print();
    }

    void Print()
    {
        OfferPrinter(unit.document).PrintUnit();
        TakeDataFaults();
    }

    /// Copies of the supplied files of the folder, damaged, in the installation's own folder that is searched first.
    /// All at once, or each by itself in turn, in one of the ways.
    void Damage(const QString& supplied, Folder folder, bool oneByOne, unsigned seed = 18)
    {
        std::mt19937 random(seed);
        const QDir from(SuppliedDataFolder() + supplied);
        QStringList copies;
        int next = 0;
        for (QDirIterator files(from.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString copy = FolderPath(folder) + from.relativeFilePath(path);
            QDir().mkpath(QFileInfo(copy).path());
            const auto damage = static_cast<DamageKind>(next++ % 3);
            ASSERT_TRUE(WriteFileAtomically(copy, Damaged(file.readAll(), damage, random)));
            copies << copy;
            if (oneByOne) {
                SCOPED_TRACE(copy.toStdString());
                ResetCaches();
                Print();
                QFile::remove(copy);
            }
        }
        ResetCaches();
        if (!oneByOne)
            Print();
        for (const QString& copy : copies)
            QFile::remove(copy);
        ResetCaches();
    }

    TestUnit unit{6, 0, {TwoWayMixingBox, BagFilter, ColdWaterCoil, HotWaterCoil, Fan}};
    Money price;
};

} // namespace

TEST_F(DamagedData, ALayoutOrAPicture)
{
    ASSERT_GT(price, Money());
    // A damaged layout ends the printing, so each is damaged alone; pictures are all damaged together.
    Damage("layouts", Folder::Reports, true);
    for (int round = 0; round < 3; ++round) {
        Damage("pictures/print", Folder::PrintPictures, false, round);
        Damage("pictures/drawings", Folder::Drawings, false, round);
    }
}

TEST_F(DamagedData, AFormula)
{
    ASSERT_GT(price, Money());
    // An unknown variable reads -1 and an empty formula gives 0, as the catalogue's formulas expect; these are wrong.
    for (const char* broken : {"((@LENCATALOGO@ +", "1 / 0", "@LENCATALOGO@ @LENCATALOGO@", "?NOSUCHCODE? *"}) {
        SCOPED_TRACE(broken);
        Edit(CDBMacchine(), QString("UPDATE [FORMULE LUNGHEZZE] SET FORMULA = '%1'").arg(broken));
        Edit(CDBMacchine(), QString("UPDATE [TEMPI MANODOPERA] SET TEMPO = '%1'").arg(broken));
        const size_t before = messages.All().size();
        PriceAndPrint();
        EXPECT_GT(messages.All().size(), before);
    }
}

TEST_F(DamagedData, ALanguageText)
{
    ASSERT_GT(price, Money());
    for (const char* broken : {"%s %d %f %n %999999999s", "%", "\xff\xfe broken", ""}) {
        SCOPED_TRACE(broken);
        Edit(CDBLanguage(), QString("UPDATE TESTI SET TESTO = '%1'").arg(QString::fromLatin1(broken)));
        PriceAndPrint();
    }
}

TEST_F(DamagedData, AQueryThatFailsWhilePricingFailsThePriceAndIsNotRemembered)
{
    ASSERT_GT(price, Money());
    // As a damaged page of the catalogue does: the labour times cannot be read.
    ASSERT_TRUE(CDBMacchine().ExecuteSQL("ALTER TABLE [TEMPI MANODOPERA] RENAME TO DAMAGED"));
    ResetCaches();
    pricing::OnCalcoloPrezzo(unit.document);
    EXPECT_LE(unit.offer.totals.m_price, Money()) << "a price without labour is no price";
    TakeDataFaults();

    ASSERT_TRUE(CDBMacchine().ExecuteSQL("ALTER TABLE DAMAGED RENAME TO [TEMPI MANODOPERA]"));
    pricing::OnCalcoloPrezzo(unit.document);
    EXPECT_EQ(unit.offer.totals.m_price, price) << "the failure was kept";
}
